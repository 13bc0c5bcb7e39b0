#include "game_file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

namespace {

// QFileDialog reads double quotes in its name field as a list of names
// ("a" "b"), keeping only what stands between them. Here a typed name is
// always one file name, quotes included; names without quotes take the
// dialog's own way.
class GameFileDialog : public QFileDialog {
public:
    GameFileDialog(QWidget* parent, const QString& title) : QFileDialog(parent, title)
    {
        setNameFilter(QStringLiteral("Fichiers Velmor (*.vlm)"));
    }

    std::optional<QString> Run()
    {
        if (exec() != QDialog::Accepted)
            return std::nullopt;
        if (m_typedPath)
            return m_typedPath;
        if (selectedFiles().isEmpty())
            return std::nullopt;
        return selectedFiles().constFirst();
    }

protected:
    void accept() override
    {
        QLineEdit* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (edit == nullptr || !edit->text().contains(QLatin1Char('"'))) {
            QFileDialog::accept();
            return;
        }
        QString path = QDir::cleanPath(directory().absoluteFilePath(edit->text()));
        if (QFileInfo(path).isDir()) {
            setDirectory(path);
            edit->clear();
            return;
        }
        if (acceptMode() == AcceptSave) {
            if (!defaultSuffix().isEmpty() && !QFileInfo(path).fileName().contains(QLatin1Char('.')))
                path += QLatin1Char('.') + defaultSuffix();
            if (QFileInfo::exists(path) && !ConfirmReplace(path))
                return;
        } else if (!QFileInfo::exists(path)) {
            ReportMissing(path);
            return;
        }
        m_typedPath = path;
        QDialog::accept();
    }

private:
    // The dialog's own questions and warnings, in its own words.
    bool ConfirmReplace(const QString& path)
    {
        const QString question = tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName());
        return QMessageBox::warning(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No)
               == QMessageBox::Yes;
    }

    void ReportMissing(const QString& path)
    {
        const QString message = tr("%1\nFile not found.\nPlease verify the correct file name was given.")
                                    .arg(QFileInfo(path).fileName());
        QMessageBox::warning(this, windowTitle(), message);
    }

    std::optional<QString> m_typedPath;
};

} // namespace

std::optional<QString> ChooseGameToLoad(QWidget* parent)
{
    GameFileDialog dialog(parent, QStringLiteral("VELMOR: Charger une partie"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.Run();
}

std::optional<QString> ChooseGameToSave(QWidget* parent)
{
    GameFileDialog dialog(parent, QStringLiteral("VELMOR: Enregistrer la partie en cours"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("vlm"));
    return dialog.Run();
}
