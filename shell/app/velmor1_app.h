#pragma once

#include "language.h"
#include "velmor1_doc.h"

#include <QApplication>

#include <memory>
#include <span>
#include <string>

class CMainFrame;

// The application: starts up in a fixed order, owns the document and the
// main window, and handles the about box and the new-document accelerator.
class CVelmor1App : public QApplication {
    Q_OBJECT

public:
    CVelmor1App(int& argc, char** argv);
    ~CVelmor1App() override;

    // `commandLine` holds the arguments after the program's name. False when
    // the program must end at once, with exit status 0: the saved game it
    // names is invalid, and the message has been shown.
    bool InitInstance(std::span<const std::string> commandLine);

    [[nodiscard]] CMainFrame* MainFrame() const { return m_pMainFrame.get(); }
    [[nodiscard]] CVelmor1Doc& Document() { return m_document; }

    void OnAppAbout();
    void OnFileNew();

private:
    CVelmor1Doc m_document;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    // The program's and Qt's own words in the language spoken, French
    // unless the system or the menu says otherwise.
    CLanguageTranslators m_translators;
};
