#pragma once

#include <array>
#include <string>

class ISurfacePresenter;

// A few lines of text beside the board, written one by one and then shown
// together directly on the window, so the next copy of the picture removes them.
class MessagePanel {
public:
    static constexpr int kLineCount = 15;

    MessagePanel() { m_messageLines.fill(" "); }

    void AddMessageLine(std::string line);
    void ShowMessages(ISurfacePresenter& surface);

    [[nodiscard]] int Count() const { return m_messageCount; }
    [[nodiscard]] const std::string& Line(int i) const { return m_messageLines[static_cast<std::size_t>(i)]; }

private:
    std::array<std::string, kLineCount> m_messageLines;
    int m_messageCount = 0;
};
