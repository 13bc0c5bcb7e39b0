#pragma once

#include <QDialog>

class ChatTranscript;
class QPlainTextEdit;

// How far the transcript scrolls back from its end: after a local chat line,
// and after a text received from the peer.
inline constexpr int kLinesBackAfterLocalLine = 15;
inline constexpr int kLinesBackAfterReceivedText = 16;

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
    // Scrolls as far forward as the text goes, then `linesBack` lines back.
    void ScrollToNewestLines(int linesBack);

    // Stays open for the rest of the run: Escape does not hide it.
    void reject() override {}

private:
    ChatTranscript& m_transcript;
    QPlainTextEdit* m_text = nullptr;
};
