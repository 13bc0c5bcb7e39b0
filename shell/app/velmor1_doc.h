#pragma once

#include <QObject>

// The document of the document/view design. The game lives in the view, so
// the document holds nothing and is never modified; renewing it (Ctrl+N)
// only asks its view to repaint.
class CVelmor1Doc : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Always succeeds: there is nothing to reset.
    bool OnNewDocument();

signals:
    void UpdateAllViews();
};
