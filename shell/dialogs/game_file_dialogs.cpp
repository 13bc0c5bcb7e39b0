/*
 * Asks for the file to load, save, export or import, through one QFileDialog subclass that the
 * five functions at the end set up with their own title, filter and mode. Run() opens the dialog
 * in the caller's last folder, waits for it and returns the chosen path. A name without quotes
 * goes through Qt's normal handling. A quoted one is resolved and checked in accept(), kept in
 * m_typedPath and preferred over Qt's own selection, while an event filter keeps the accept button
 * usable.
 */
#include "game_file_dialogs.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>

#include <algorithm>

namespace {

// QFileDialog reads double quotes in its name field as a list of names
// ("a" "b"), keeping only what stands between them. Here a typed name is
// always one file name, quotes included; names without quotes take the
// dialog's own way.
class GameFileDialog : public QFileDialog {
public:
    // `suffix` is added to a name typed without an extension when saving.
    GameFileDialog(QWidget* parent, const QString& title, AcceptMode mode, const char* filter, const QString& suffix)
        : QFileDialog(parent, title)
    {
        // The class has no Q_OBJECT, so a plain tr() would look the text up under QFileDialog
        // instead of this context.
        setNameFilter(QCoreApplication::translate("GameFileDialog", filter));
        setAcceptMode(mode);
        setFileMode(mode == AcceptOpen ? ExistingFile : AnyFile);
        if (mode == AcceptSave)
            setDefaultSuffix(suffix);
    }

    // A null or empty `lastFolder` leaves the starting folder to Qt. On cancel the caller's folder
    // stays as it was; choosing /games/a.vlm sets it to /games.
    std::optional<QString> Run(QString* lastFolder)
    {
        if (lastFolder != nullptr && !lastFolder->isEmpty())
            setDirectory(*lastFolder);
        const std::optional<QString> chosen = Chosen();
        if (chosen && lastFolder != nullptr)
            *lastFolder = QFileInfo(*chosen).absolutePath();
        return chosen;
    }

protected:
    // The name field and the buttons exist once the dialog shows, unless the
    // platform's own dialog stands in.
    void showEvent(QShowEvent* event) override
    {
        QFileDialog::showEvent(event);
        // A dialog can be shown more than once; the connection and the filter must be installed a
        // single time.
        if (m_nameEdit != nullptr)
            return;
        FitColumns();
        // These are the object names Qt gives its own widgets. If the field is not found,
        // IsQuotedName() stays false and the dialog behaves as a plain QFileDialog.
        m_nameEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (m_nameEdit == nullptr || buttons == nullptr)
            return;
        m_acceptButton = buttons->button(acceptMode() == AcceptOpen ? QDialogButtonBox::Open : QDialogButtonBox::Save);
        // The dialog greys its button whenever the names it reads between
        // the quotes are not files; the whole name may well be one.
        connect(m_nameEdit, &QLineEdit::textChanged, this, [this] { KeepQuotedNameAcceptable(); });
        // The dialog may disable the button after the text handler has run, so changes of its
        // enabled state are watched as well.
        if (m_acceptButton != nullptr)
            m_acceptButton->installEventFilter(this);
        KeepQuotedNameAcceptable();
    }

    // For a quoted name this replaces QFileDialog::accept(), which would split the text at the
    // quotes, and so repeats the checks for folders, extension and existing files.
    void accept() override
    {
        if (!IsQuotedName()) {
            QFileDialog::accept();
            return;
        }
        // A relative name is taken from the folder on display and an absolute one stays: in
        // /games, ../"a".vlm becomes /"a".vlm.
        QString path = QDir::cleanPath(directory().absoluteFilePath(m_nameEdit->text()));
        // A typed folder is opened rather than returned, and the field is emptied for the next
        // name.
        if (QFileInfo(path).isDir()) {
            setDirectory(path);
            m_nameEdit->clear();
            return;
        }
        // The extension goes on before the existence test, so the question is about the file that
        // will really be written. Any dot in the name counts as an extension: my "best" becomes my
        // "best".vlm, while "v1.2" stays as typed.
        if (acceptMode() == AcceptSave) {
            if (!defaultSuffix().isEmpty() && !QFileInfo(path).fileName().contains(QLatin1Char('.')))
                path += QLatin1Char('.') + defaultSuffix();
            if (QFileInfo::exists(path) && !ConfirmReplace(path))
                return;
        } else if (!QFileInfo::exists(path)) {
            ReportMissing(path);
            return;
        }
        // Goes straight to QDialog::accept() to end the dialog without Qt parsing the name again.
        m_typedPath = path;
        QDialog::accept();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_acceptButton && event->type() == QEvent::EnabledChange)
            KeepQuotedNameAcceptable();
        return QFileDialog::eventFilter(watched, event);
    }

private:
    // Qt's own dialog opens small, its columns cut to "Dernière modifica"
    // and "4 janv...17:43": wide enough for the French headers and dates.
    void FitColumns()
    {
        // Only ever enlarges: a dialog already wider or higher keeps that size.
        resize(std::max(width(), kWidth), std::max(height(), kHeight));
        if (auto* details = findChild<QTreeView*>(QStringLiteral("treeView"))) {
            QHeaderView* header = details->header();
            // The name column takes the spare width in place of the last one, and the others fit
            // their contents.
            header->setStretchLastSection(false);
            header->setSectionResizeMode(0, QHeaderView::Stretch);
            for (int column = 1; column < header->count(); ++column)
                header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
        if (auto* places = findChild<QListView*>(QStringLiteral("sidebar")))
            places->setMinimumWidth(places->sizeHintForColumn(0) + 2 * places->frameWidth() + 8);
    }

    static constexpr int kWidth = 820;
    static constexpr int kHeight = 480;

    // The typed path comes first, since selectedFiles() would read the quotes as separators.
    std::optional<QString> Chosen()
    {
        if (exec() != QDialog::Accepted)
            return std::nullopt;
        if (m_typedPath)
            return m_typedPath;
        if (selectedFiles().isEmpty())
            return std::nullopt;
        return selectedFiles().constFirst();
    }

    [[nodiscard]] bool IsQuotedName() const
    {
        return m_nameEdit != nullptr && m_nameEdit->text().contains(QLatin1Char('"'));
    }

    // Enabling the button raises another EnabledChange, which leads back here through the filter;
    // the isEnabled() test ends that loop.
    void KeepQuotedNameAcceptable()
    {
        if (m_acceptButton != nullptr && IsQuotedName() && !m_acceptButton->isEnabled())
            m_acceptButton->setEnabled(true);
    }

    // The dialog's own questions and warnings, in its own words.
    bool ConfirmReplace(const QString& path)
    {
        const QString question =
            QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName());
        // No is the default button, so a stray Return does not replace the file.
        return QMessageBox::warning(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               == QMessageBox::Yes;
    }

    void ReportMissing(const QString& path)
    {
        const QString message = QFileDialog::tr("%1\nFile not found.\nPlease verify the correct file name was given.")
                                    .arg(QFileInfo(path).fileName());
        QMessageBox::warning(this, windowTitle(), message);
    }

    QLineEdit* m_nameEdit = nullptr;       // none in a native dialog
    QPushButton* m_acceptButton = nullptr; // Open or Save
    // Set only when a quoted name has been accepted.
    std::optional<QString> m_typedPath;
};

// Only marked for translation here; the constructor looks the text up at run time.
constexpr char kVelmorFiles[] = QT_TRANSLATE_NOOP("GameFileDialog", "Fichiers Velmor (*.vlm)");
constexpr char kPdnFiles[] = QT_TRANSLATE_NOOP("GameFileDialog", "Parties PDN (*.pdn)");

} // namespace

std::optional<QString> ChooseGameToLoad(QWidget* parent, QString* lastFolder)
{
    // The temporary dialog lives until the end of the statement, long enough for Run() to return
    // its path by value.
    return GameFileDialog(parent, QCoreApplication::translate("GameFileDialog", "VELMOR: Charger une partie"),
                          QFileDialog::AcceptOpen, kVelmorFiles, QStringLiteral("vlm"))
        .Run(lastFolder);
}

std::optional<QString> ChooseGameToSave(QWidget* parent, QString* lastFolder)
{
    return GameFileDialog(parent,
                          QCoreApplication::translate("GameFileDialog", "VELMOR: Enregistrer la partie en cours"),
                          QFileDialog::AcceptSave, kVelmorFiles, QStringLiteral("vlm"))
        .Run(lastFolder);
}

std::optional<QString> ChoosePdnToExport(QWidget* parent, QString* lastFolder)
{
    return GameFileDialog(parent, QCoreApplication::translate("GameFileDialog", "VELMOR: Exporter la partie (PDN)"),
                          QFileDialog::AcceptSave, kPdnFiles, QStringLiteral("pdn"))
        .Run(lastFolder);
}

// When opening, the extension passed along has no effect, as the constructor sets it for saving
// only.
std::optional<QString> ChoosePdnToImport(QWidget* parent, QString* lastFolder)
{
    return GameFileDialog(parent, QCoreApplication::translate("GameFileDialog", "VELMOR: Importer une partie (PDN)"),
                          QFileDialog::AcceptOpen, kPdnFiles, QStringLiteral("pdn"))
        .Run(lastFolder);
}

std::optional<QString> ChoosePdnCollection(QWidget* parent, QString* lastFolder)
{
    return GameFileDialog(parent, QCoreApplication::translate("GameFileDialogs", "VELMOR: Ouvrir une collection PDN"),
                          QFileDialog::AcceptOpen, kPdnFiles, QStringLiteral("pdn"))
        .Run(lastFolder);
}
