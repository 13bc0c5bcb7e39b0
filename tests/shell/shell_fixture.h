#pragma once

#include "tests/support/modal_helpers.h"

#include "shell/app/main_frame.h"
#include "shell/app/velmor1_app.h"
#include "view/velmor1_view.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// A freshly started program: the application's start-up with an empty
// command line, then the main window and its view.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;

    static CVelmor1App& App() { return *static_cast<CVelmor1App*>(qApp); }
    [[nodiscard]] CMainFrame& Frame() const { return *App().MainFrame(); }
    [[nodiscard]] CVelmor1View& View() const { return Frame().View(); }

    // The popup that holds the command's item, shown and hidden again as a
    // user would open it, so that its state rules have run.
    QAction* ShownAction(int command) const;
    // Chooses the item from its menu; does nothing when it is disabled.
    void Choose(int command) const;

    // Writes `bytes` into a file of the test's own directory.
    [[nodiscard]] QString WriteFile(const char* name, const std::string& bytes) const;
    [[nodiscard]] std::string ReadFile(const QString& path) const;

    QTemporaryDir m_dir;
};

// Answers the next file dialog with `path`, or cancels it for an empty path,
// recording its title. `afterward` runs once the dialog has closed, before
// the command goes on: the place to watch for what the command shows next.
void AnswerFileDialog(
    const QString& path, QString& seenTitle, std::function<void()> afterward = [] {});
