/*
 * Cuts text into panel lines and holds the lines waiting to be drawn beside the board. PanelLines
 * leaves the panel untouched; AddMessageLine fills the slots in order, and ShowMessages draws them
 * and empties the panel, so a batch is drawn once.
 */
#include "message_panel.h"

#include "layout.h"
#include "surface_presenter.h"

#include <algorithm>
#include <utility>

namespace {

// The panel's width in characters of its font, right of the board.
constexpr std::size_t kPanelLineLength = 34;
constexpr std::string_view kIndent = "   ";

} // namespace

std::vector<std::string> PanelLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t length = 0; // characters on the line, not bytes
    int words = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        at = end + 1;
        if (word.empty())
            continue;
        // UTF-8 continuation bytes (10xxxxxx) are skipped: a two-byte accented letter counts as
        // one.
        const auto wordLength = static_cast<std::size_t>(std::count_if(
            word.begin(), word.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        // With 30 characters on the line, a 3-letter word fits (34) and a 4-letter one wraps (35).
        // A word too long for any line stays whole.
        if (words > 0 && length + 1 + wordLength > kPanelLineLength) {
            lines.push_back(std::exchange(line, std::string(kIndent)));
            length = kIndent.size();
            words = 0;
        }
        if (words > 0) {
            line += ' ';
            ++length;
        }
        line += word;
        length += wordLength;
        ++words;
    }
    // Empty or all-space text gives no line.
    if (words > 0)
        lines.push_back(std::move(line));
    return lines;
}

void MessagePanel::AddMessageLine(std::string line)
{
    m_messageLines[static_cast<std::size_t>(m_messageCount)] = std::move(line);
    // Wraps after fourteen lines; the game never writes more than three at once.
    m_messageCount = m_messageCount < kLineCount - 1 ? m_messageCount + 1 : 0;
}

void MessagePanel::ShowMessages(ISurfacePresenter& surface)
{
    for (int i = 0; i < m_messageCount; ++i)
        surface.DrawWindowText(MessageLineAt(i), Line(i));
    m_messageCount = 0;
    m_messageLines.fill(" ");
}
