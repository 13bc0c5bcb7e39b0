#pragma once

#include "net/link/chat_transcript.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;

// The transcript's font, as the window was designed with it on Windows.
inline constexpr char kChatLogFontFamily[] = "Comic Sans MS";

// Lets Comic Neue, a free font drawn after Comic Sans, stand in for it where
// the machine lacks the Windows font. Called once at start-up; without either
// font the toolkit's own fallback draws the transcript.
void InstallChatLogFontSubstitute();

// The transcript window, showing the whole transcript as plain text, so that
// nothing a peer sends is ever read as markup. It takes only what is new
// since it last looked, and always shows the newest line: a flood of lines
// costs one refresh per turn of the event loop, and each line the same
// however long the transcript has grown.
class CChatLogDlg : public QDialog {
    Q_OBJECT

public:
    CChatLogDlg(ChatTranscript& transcript, QWidget* owner);

    [[nodiscard]] ChatTranscript& Transcript() const { return m_transcript; }

    // Shows what the transcript gained, the newest line at the bottom.
    void Refresh();
    // A Refresh at the next turn of the event loop; more requests meanwhile share it.
    void ScheduleRefresh();

    // Lines above the transcript (a DamExchange game's clocks), in a font
    // larger than the transcript's; none when empty.
    void SetHeading(const QString& text);
    [[nodiscard]] QString Heading() const;

    // Stays open for the rest of the run: neither Escape nor the player's
    // close hides it, but the program's own quit closes it.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ScrollToNewestLine();

    ChatTranscript& m_transcript;
    ChatTranscript::ReadMark m_shown;
    bool m_refreshScheduled = false;
    QLabel* m_heading = nullptr;
    QPlainTextEdit* m_text = nullptr;
};
