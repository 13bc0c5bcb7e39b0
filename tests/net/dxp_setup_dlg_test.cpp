/*
 * Drives the setup dialog through its real widgets. The fixture opens it with given fields and
 * finds each radio button by its visible label. One test opens it with every pairing of player and
 * time setting and checks that Fields() hands the same values back. The other clicks through the
 * choices and checks what gets enabled and what Fields() then returns.
 */
#include "net/ui/dxp_setup_dlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class DxpSetupDialog : public testing::Test {
protected:
    void Open(const DxpSetupFields& initial)
    {
        // Assigning a new dialog destroys the one from an earlier Open, so widget pointers must
        // not be kept from one call to the next.
        m_dialog = std::make_unique<CDxpSetupDlg>(initial);
        m_dialog->show();
    }

    // The whole label must match, accents and colon included. The callers use the result without a
    // null check, so a label changed in the dialog has to be changed here too.
    QRadioButton* Radio(const char* text) const
    {
        for (QRadioButton* radio : m_dialog->findChildren<QRadioButton*>())
            if (radio->text() == QString::fromUtf8(text))
                return radio;
        return nullptr;
    }
    QRadioButton* MouseRadio() const { return Radio("Le joueur, à la souris"); }
    QRadioButton* ComputerRadio() const { return Radio("L'ordinateur"); }
    QRadioButton* LevelRadio() const { return Radio("Niveau:"); }
    QRadioButton* TimeRadio() const { return Radio("Temps par coup (secondes):"); }
    // On the button's mark: a row-wide button takes clicks on its mark and label only.
    static void Click(QRadioButton* radio) { QTest::mouseClick(radio, Qt::LeftButton, {}, {8, radio->height() / 2}); }

    std::unique_ptr<CDxpSetupDlg> m_dialog;
};

// Who plays and how the computer plays are two choices: each shows one
// button checked, whatever the fields it opens with.
TEST_F(DxpSetupDialog, EachChoiceShowsItsCheckedButton)
{
    struct Case {
        bool computerPlays;
        std::optional<int> seconds;
    };
    for (const Case c : {Case{false, std::nullopt}, Case{false, 7}, Case{true, std::nullopt}, Case{true, 7}}) {
        SCOPED_TRACE(testing::Message() << c.computerPlays << " " << c.seconds.value_or(0));
        DxpSetupFields initial;
        initial.m_computerPlays = c.computerPlays;
        initial.m_secondsPerMove = c.seconds;
        Open(initial);
        EXPECT_EQ(MouseRadio()->isChecked(), !c.computerPlays);
        EXPECT_EQ(ComputerRadio()->isChecked(), c.computerPlays);
        // A move time without a value means playing by level, so exactly one of these two buttons
        // is checked in each case.
        EXPECT_EQ(LevelRadio()->isChecked(), !c.seconds);
        EXPECT_EQ(TimeRadio()->isChecked(), c.seconds.has_value());
        const DxpSetupFields fields = m_dialog->Fields();
        EXPECT_EQ(fields.m_computerPlays, c.computerPlays);
        EXPECT_EQ(fields.m_secondsPerMove, c.seconds);
    }
}

TEST_F(DxpSetupDialog, ClicksGiveTheFieldsAndEnableWhatApplies)
{
    Open({});
    auto* host = m_dialog->findChild<QLineEdit*>();
    EXPECT_FALSE(host->isEnabled()) << "listening needs no address";
    Click(Radio("Se connecter à l'autre programme"));
    EXPECT_TRUE(host->isEnabled());
    host->setText(QStringLiteral(" 10.0.0.2 "));
    Click(Radio("L'autre programme propose les parties"));
    EXPECT_FALSE(m_dialog->findChild<QComboBox*>()->isEnabled()) << "the initiator sets the colours";
    EXPECT_FALSE(LevelRadio()->isEnabled());
    // The computer has to be chosen before the time: the level button was still disabled just
    // above, and a disabled button ignores clicks.
    Click(ComputerRadio());
    Click(TimeRadio());
    EXPECT_TRUE(MouseRadio()->isEnabled());
    EXPECT_FALSE(MouseRadio()->isChecked());
    EXPECT_TRUE(ComputerRadio()->isChecked()) << "the second choice leaves the first alone";

    const DxpSetupFields fields = m_dialog->Fields();
    EXPECT_FALSE(fields.m_listen);
    EXPECT_EQ(fields.m_host, QStringLiteral("10.0.0.2"));
    EXPECT_FALSE(fields.m_initiator);
    EXPECT_TRUE(fields.m_computerPlays);
    // No number is typed in this test, so 5 is what choosing a time gives by itself.
    EXPECT_EQ(fields.m_secondsPerMove, 5);
}

} // namespace
