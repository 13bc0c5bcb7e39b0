/*
 * Starts the program up and connects its parts. Names and translations are set first, then the
 * main window is built, its menu actions and the document's update signal are connected, and a
 * game named on the command line is loaded before the window is shown. The new-document command
 * goes through the document, whose signal comes back to the view as an update.
 */
#include "velmor1_app.h"

#include "language.h"
#include "language_menu.h"
#include "main_frame.h"
#include "resources/message_box.h"
#include "shell/core/command_line.h"
#include "shell/core/commands.h"
#include "shell/dialogs/about_dlg.h"

#include "net/ui/chat_log_dlg.h"
#include "view/velmor1_view.h"

#include <QAction>
#include <QIcon>
#include <QLocale>
#include <QMenuBar>
#include <QSettings>

namespace {

constexpr int kIconSizes[]{16, 32, 48, 64, 128, 256};

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const int size : kIconSizes)
        icon.addFile(QStringLiteral(":/icons/velmor-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

CVelmor1App::CVelmor1App(int& argc, char** argv) : QApplication(argc, argv) {}

CVelmor1App::~CVelmor1App() = default;

bool CVelmor1App::InitInstance(std::span<const std::string> commandLine)
{
    // The settings key of the program, where it keeps the strong engine's
    // and the language's choice.
    setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
    setApplicationName(QString::fromUtf8(kApplicationTitle));
    // A default-constructed QSettings finds its store by the organisation and application names,
    // so both must be set before this read.
    const QString language = LanguageToUse(ReadChosenLanguage(QSettings()), QLocale::system().uiLanguages());
    // Installed before the main window is built, so that texts translated during its construction
    // already come out in the chosen language.
    m_translators.Install(*this, language);
    InstallChatLogFontSubstitute();
    setDesktopFileName(QStringLiteral("velmor"));
    setWindowIcon(ApplicationIcon());

    m_pMainFrame = std::make_unique<CMainFrame>();
    AddLanguageMenu(*m_pMainFrame->menuBar(), language);
    m_pMainFrame->KeepSettingsIn(std::make_unique<QSettings>());
    CVelmor1View& view = m_pMainFrame->View();
    // The view is the connection's context object, so Qt drops the connection when the view is
    // destroyed and the captured reference is not used afterwards.
    connect(&m_document, &CVelmor1Doc::UpdateAllViews, &view, [&view] { view.OnUpdate(); });
    connect(m_pMainFrame->Action(kNewDocumentCommand), &QAction::triggered, this, &CVelmor1App::OnFileNew);
    connect(m_pMainFrame->Action(kAboutCommand), &QAction::triggered, this, &CVelmor1App::OnAppAbout);

    if (const auto path = GamePathFromCommandLine(commandLine)) {
        if (!view.LoadGameFile(*path)) {
            ShowMessage(nullptr, InvalidGameFileMessage());
            // The window goes before returning, so a failed start leaves none behind; it has not
            // been shown yet.
            m_pMainFrame.reset();
            return false;
        }
    }

    m_pMainFrame->setWindowTitle(QStringLiteral("VELMOR"));
    m_pMainFrame->showMaximized();
    return true;
}

void CVelmor1App::OnAppAbout()
{
    CAboutDlg dialog(m_pMainFrame.get());
    dialog.exec();
}

void CVelmor1App::OnFileNew() { m_document.OnNewDocument(); }
