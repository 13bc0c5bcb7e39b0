#pragma once

#include <QString>
#include <QTimer>

#include <vector>

struct SeenBox {
    QString m_caption;
    QString m_text;
};

// Answers every message box that opens while it lives, and records each; it
// stops watching when it goes, so it never acts in a later test.
class MessageBoxWatch {
public:
    MessageBoxWatch();

    [[nodiscard]] const std::vector<SeenBox>& Seen() const { return m_seen; }

private:
    QTimer m_timer;
    std::vector<SeenBox> m_seen;
};
