#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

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

// A text too long for one line of the panel, cut between words into lines
// that fit it, the lines after the first indented as the game's own are.
std::vector<std::string> PanelLines(std::string_view text);
