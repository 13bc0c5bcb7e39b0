#pragma once

#include <QDialog>
#include <QFrame>
#include <QVBoxLayout>

// Both chat windows have no title bar and a thin border; returns the layout
// inside that border.
inline QVBoxLayout* FramelessChatWindowLayout(QDialog* window)
{
    window->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* border = new QFrame;
    border->setFrameShape(QFrame::Box);
    border->setLineWidth(1);
    outer->addWidget(border);
    return new QVBoxLayout(border);
}
