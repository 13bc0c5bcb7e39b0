#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QPlainTextEdit;

// A small window beside the board with the game's moves in standard
// notation, one line per move number. It never takes the game's input: it
// only shows what it is given.
class CMoveListDlg : public QDialog {
    Q_OBJECT

public:
    explicit CMoveListDlg(QWidget* parent);

    void SetLines(const std::vector<std::string>& lines);
    // To the right of `window` when the screen has room there, else to its
    // left, otherwise inside `board`, the view, where it covers neither the
    // squares nor the message panel.
    void PlaceBeside(const QWidget& window, const QWidget& board);
    [[nodiscard]] QString Text() const;

private:
    QPlainTextEdit* m_pText = nullptr; // a child, owned by the window
};
