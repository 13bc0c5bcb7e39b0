#pragma once

#include <QDialog>

class ChatTranscript;
class QPlainTextEdit;

// The transcript's font, as the window was designed with it on Windows.
inline constexpr char kChatLogFontFamily[] = "Comic Sans MS";

// Lets Comic Neue, a free font drawn after Comic Sans, stand in for it where
// the machine lacks the Windows font. Called once at start-up; without either
// font the toolkit's own fallback draws the transcript.
void InstallChatLogFontSubstitute();

// The transcript window: frameless, floating over the game, showing the
// whole transcript as plain text, so that nothing a peer sends is ever read
// as markup.
class CChatLogDlg : public QDialog {
    Q_OBJECT

public:
    CChatLogDlg(ChatTranscript& transcript, QWidget* owner);

    [[nodiscard]] ChatTranscript& Transcript() const { return m_transcript; }

    // Writes the whole transcript into the window, which then shows its start.
    void Refresh();
    // Scrolls to the end of the text: the newest line at the bottom, the
    // lines before it above, as many as the window holds in its font.
    void ScrollToNewestLines();

    // Stays open for the rest of the run: Escape does not hide it.
    void reject() override {}

private:
    ChatTranscript& m_transcript;
    QPlainTextEdit* m_text = nullptr;
};
