#include "message_panel.h"

#include "layout.h"
#include "surface_presenter.h"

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
