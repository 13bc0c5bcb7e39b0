#pragma once

class CPositionEditorDlg;
class CVelmor1View;
class QWidget;

// "Copier la position (FEN)": the position on the board, the one being set
// up or looked back at included.
void OnCopyPosition(const CVelmor1View& view);
// "Copier la partie (PDN)": the game so far, as the PDN export writes it.
void OnCopyGame(const CVelmor1View& view);
// "Coller": a FEN is played as the editor's "Jouer" would, and a position
// no game could play is opened in the editor with its fault shown; a PDN
// game is gone on with as the PDN import would. Anything unreadable only
// shows what is wrong, and the game stays as it was.
void OnPaste(QWidget* parent, CVelmor1View& view, CPositionEditorDlg& editor);
