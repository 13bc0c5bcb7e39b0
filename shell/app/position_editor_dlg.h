#pragma once

#include "rules/types.h"

#include <QDialog>

class CVelmor1View;
class QLabel;
class QRadioButton;

// "Éditer une position...": the editor's commands beside the board, whose
// squares the player clicks. A non-modal child of the main window; closing
// it gives the board back to the game as it was.
class CPositionEditorDlg : public QDialog {
    Q_OBJECT

public:
    CPositionEditorDlg(CVelmor1View& view, QWidget* parent);

    // Opens the editor on the game's board with the game's own position.
    void Start();
    // The side to move as the buttons show it, after a paste.
    void ShowSideToMove();
    // Where the move list goes: beside `window`, else over `board`'s corner
    // that holds neither the squares being edited nor the message panel.
    void PlaceBeside(const QWidget& window, const QWidget& board);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void OnPlay();
    void OnPasteFen();
    void OnCopyFen();
    void ShowWhoPlays(Colour sideToMove);

    CVelmor1View& m_view;
    QRadioButton* m_pWhiteToMove = nullptr; // children, owned by the window
    QRadioButton* m_pBlackToMove = nullptr;
    QLabel* m_pWhoPlays = nullptr;
};
