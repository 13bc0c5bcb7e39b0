/*
 * Starts the application for each test and works it as a user would, through menu items and
 * dialogs. Choose() goes through ShownAction(), so an item's state is brought up to date before it
 * is triggered. AnswerFileDialog() is called before the command that opens the dialog, since its
 * callback acts when the modal window appears.
 */
#include "shell_fixture.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>

void ShellTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    ASSERT_TRUE(App().InitInstance({}));
    ASSERT_NE(App().MainFrame(), nullptr);
}

// Searches the top-level menus for the first item whose data is `command`. When there is none, the
// test is marked as failed and null is returned, which Choose() tolerates.
QAction* ShellTest::ShownAction(int command) const
{
    for (QAction* popup : Frame().menuBar()->actions()) {
        QMenu* menu = popup->menu();
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && action->data().toInt() == command) {
                menu->popup(Frame().mapToGlobal(QPoint(0, 0)));
                menu->hide();
                return action;
            }
    }
    ADD_FAILURE() << "no menu item for command " << command;
    return nullptr;
}

void ShellTest::Choose(int command) const
{
    if (QAction* action = ShownAction(command))
        action->trigger();
}

QString ShellTest::WriteFile(const char* name, const std::string& bytes) const
{
    const QString path = m_dir.filePath(QString::fromUtf8(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
}

std::string ShellTest::ReadFile(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

void AnswerFileDialog(const QString& path, QString& seenTitle, std::function<void()> afterward)
{
    // `seenTitle` is held by reference and written later, so the caller's string must outlive the
    // dialog; `path` is copied.
    WhenModalAppears([path, &seenTitle, afterward](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr) {
            ADD_FAILURE() << "expected a file dialog, got " << modal->windowTitle().toStdString();
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        seenTitle = dialog->windowTitle();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed into the name field: selectFile() leaves the field alone
        // while it has the keyboard focus.
        const QFileInfo file(path);
        dialog->setDirectory(file.absolutePath());
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file.fileName());
        // Called through the base class because QFileDialog makes accept() protected; being
        // virtual, its own version still runs.
        static_cast<QDialog*>(dialog)->accept();
        // Still open means the name was refused. Without the reject() the command would wait on
        // the dialog for good.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the file dialog did not take " << path.toStdString();
            dialog->reject();
            return;
        }
        afterward();
    });
}
