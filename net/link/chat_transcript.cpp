/*
 * Keeps the chat text behind one mutex and lets each reader fetch just what its own mark has not
 * covered.
 */
#include "chat_transcript.h"

void ChatTranscript::Append(std::string_view text)
{
    const std::lock_guard lock(m_mutex);
    m_transcript.append(text);
}

void ChatTranscript::Replace(std::string_view text)
{
    const std::lock_guard lock(m_mutex);
    m_transcript.assign(text);
    ++m_replacements;
}

std::string ChatTranscript::Text() const
{
    const std::lock_guard lock(m_mutex);
    return m_transcript;
}

ChatTranscript::Change ChatTranscript::ChangeSince(ReadMark& mark) const
{
    const std::lock_guard lock(m_mutex);
    Change change;
    change.m_replaced = mark.m_replacements != m_replacements;
    // A mark at size 10 in a text of 15 gets the last 5 bytes; after a Replace, its old size means
    // nothing.
    change.m_text = m_transcript.substr(change.m_replaced ? 0 : mark.m_size);
    mark = {m_replacements, m_transcript.size()};
    return change;
}
