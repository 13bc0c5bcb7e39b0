#pragma once

#include <QDialog>

class QTextEdit;

// The rules of international draughts, read-only.
class CRulesDlg : public QDialog {
    Q_OBJECT

public:
    explicit CRulesDlg(QWidget* parent = nullptr);

    [[nodiscard]] QString RulesText() const;

private:
    QTextEdit* m_text = nullptr;
};
