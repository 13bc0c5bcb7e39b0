/*
 * Shows the translated rules in a read-only box above an OK button. TextSize measures the text
 * after translation, so the box fits the longest line of whichever language is in use.
 */
#include "rules_dlg.h"

#include "dialog_buttons.h"
#include "resources/title_width.h"
#include "rules_text.h"

#include "resources/utf8.h"

#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The lines carry their own breaks; wide enough for the longest of them, so
// that the text never wraps in the middle of a line.
QSize TextSize(const QTextEdit& edit, const QString& text)
{
    const QFontMetrics metrics(edit.font());
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(line));
    const int frame = 2 * edit.frameWidth() + 2 * static_cast<int>(edit.document()->documentMargin());
    const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
    // The scroll bar's width is added whatever the length, so that it takes no room from the text
    // when it appears. The height stops at 28 lines: 40 lines get the room of 28, 10 lines the
    // room of 10.
    return {width + frame + edit.verticalScrollBar()->sizeHint().width(),
            std::min(lines, 28) * metrics.lineSpacing() + frame};
}

} // namespace

CRulesDlg::CRulesDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Règles du jeu de dames internationales:"));

    const QString text = tr(kRulesText.data());
    m_text = new QTextEdit;
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QTextEdit::NoWrap);
    m_text->setPlainText(text);
    m_text->setMinimumSize(TextSize(*m_text, text));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(OkButton(this));
    FitTitle(*this);
}

QString CRulesDlg::RulesText() const { return m_text->toPlainText(); }
