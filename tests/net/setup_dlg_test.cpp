/*
 * Drives the network set-up dialog through its own widgets, with simulated clicks and keystrokes,
 * and checks what the user sees and what Fields() hands back. Every test gets a fresh dialog from
 * the fixture, built from the same initial fields and already shown, and reaches the widgets by
 * their visible text or their order. "Connection" is pressed under a MessageBoxWatch, so a refusal
 * comes back as a list of boxes to compare. A table of ports and addresses then tries both sides
 * of the accepted range.
 */
#include "message_box_watch.h"
#include "net/ui/network_setup_dlg.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SetupDialog : public testing::Test {
protected:
    // Runs once m_initial and m_dialog are built. The dialog has to be visible from the start
    // because the tests tell an open dialog from a closed one by isVisible().
    SetupDialog() { m_dialog.show(); }

    // Looks a radio button up by its exact label, so a changed label gives null here. The other
    // tests use the result unchecked; only the opening test asserts that both buttons exist.
    QRadioButton* Radio(const char* text) const
    {
        for (QRadioButton* radio : m_dialog.findChildren<QRadioButton*>())
            if (radio->text() == QString::fromUtf8(text))
                return radio;
        return nullptr;
    }
    QRadioButton* ServerRadio() const { return Radio("Commencer avec les blancs et être Serveur."); }
    QRadioButton* ClientRadio() const { return Radio("Prendre les noirs en tant que Client"); }
    // Line edits are told apart only by their position among the dialog's children: 0 is the port,
    // 1 the address, 2 the name. Another line edit created before one of these would shift the
    // indexes and make the tests type into the wrong field.
    QLineEdit* Edit(int index) const { return m_dialog.findChildren<QLineEdit*>().at(index); }
    QLineEdit* PortEdit() const { return Edit(0); }
    QLineEdit* AddressEdit() const { return Edit(1); }
    QLineEdit* NameEdit() const { return Edit(2); }
    QPushButton* Button(const char* text) const
    {
        for (QPushButton* button : m_dialog.findChildren<QPushButton*>())
            if (button->text() == QString::fromUtf8(text))
                return button;
        return nullptr;
    }

    // Presses "Connection"; the message boxes it raises are answered.
    std::vector<SeenBox> PressConnection()
    {
        // The watch has to exist before the click, since the boxes appear while mouseClick is
        // still running.
        const MessageBoxWatch watch;
        QTest::mouseClick(Button("Connection"), Qt::LeftButton);
        return watch.Seen();
    }

    // Types `text` over the edit's content; QTest types ASCII only, so other
    // characters go in as the input method would put them.
    static void Retype(QLineEdit* edit, const QString& text)
    {
        // Clearing first means that an empty text leaves an empty field, which the rows with an
        // empty port or address depend on.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        // For "Zoé", Z and o arrive as key presses and é, which is U+00E9 and so not below 0x80,
        // through insert().
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(edit, c.toLatin1());
            else
                edit->insert(QString(c));
        }
    }

    // Must stay declared before m_dialog: members are built in declaration order, and the dialog
    // is constructed from these fields.
    NetworkSetupFields m_initial{NetworkRole::Client, 1234, QStringLiteral("10.0.0.7"), QStringLiteral("Zoé")};
    CNetworkSetupDlg m_dialog{m_initial};
};

TEST_F(SetupDialog, OpensAsTheServerNamedBlancs)
{
    EXPECT_EQ(m_dialog.windowTitle(), QString::fromUtf8("Configurer une partie par Internet"));
    // Stops the test before a missing button is dereferenced below.
    ASSERT_TRUE(ServerRadio() && ClientRadio());
    // The initial fields say Client and Zoé, yet the dialog opens as the server named BLANCS. Only
    // the port and the address are taken over from them.
    EXPECT_TRUE(ServerRadio()->isChecked());
    EXPECT_FALSE(ClientRadio()->isChecked());
    EXPECT_EQ(PortEdit()->text(), QStringLiteral("1234"));
    EXPECT_EQ(AddressEdit()->text(), QStringLiteral("10.0.0.7"));
    EXPECT_FALSE(AddressEdit()->isEnabled());
    EXPECT_EQ(NameEdit()->text(), QStringLiteral("BLANCS"));
    ASSERT_TRUE(Button("Connection") && Button("Annuler"));
    EXPECT_TRUE(Button("Connection")->isDefault());

    // Found by its object name, so the widget must keep the name "info".
    const auto* info = m_dialog.findChild<QPlainTextEdit*>(QStringLiteral("info"));
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isReadOnly());
    EXPECT_EQ(info->toPlainText(), QString::fromUtf8("   Connectez vous d'abord à internet, si vous voulez jouer\n"
                                                     "sur deux ordinateurs différents et qui ne sont pas déjà\n"
                                                     "en réseau. Si vous êtes serveur, tapez IPCONFIG sous \n"
                                                     "DOS pour connaître votre adresse IP.\n"
                                                     "Communiquez la alors à l'autre joueur(le client). \n"
                                                     "Le numéro de port doît être identique chez les deux joueurs.\n"));
}

TEST_F(SetupDialog, IsWideEnoughForItsTitle)
{
    m_dialog.show();
    QFont bold = m_dialog.font();
    bold.setBold(true);
    // Layouts take no account of the window title, so the width has to be compared with it
    // explicitly: the title measured in bold, plus 100 pixels.
    EXPECT_GE(m_dialog.width(), QFontMetrics(bold).horizontalAdvance(m_dialog.windowTitle()) + 100);
}

TEST_F(SetupDialog, DefaultsAreThePrivateAddressAndPort8080)
{
    const NetworkSetupFields defaults;
    EXPECT_EQ(defaults.m_port, 8080U);
    EXPECT_EQ(defaults.m_serverAddress, QStringLiteral("192.168.1.10"));
}

TEST_F(SetupDialog, RadiosSwapTheDefaultNamesOnly)
{
    QTest::mouseClick(ClientRadio(), Qt::LeftButton);
    EXPECT_FALSE(ServerRadio()->isChecked());
    EXPECT_TRUE(ClientRadio()->isChecked());
    EXPECT_TRUE(AddressEdit()->isEnabled());
    EXPECT_EQ(NameEdit()->text(), QStringLiteral("NOIRS"));

    QTest::mouseClick(ServerRadio(), Qt::LeftButton);
    EXPECT_TRUE(ServerRadio()->isChecked());
    EXPECT_FALSE(ClientRadio()->isChecked());
    EXPECT_FALSE(AddressEdit()->isEnabled());
    EXPECT_EQ(NameEdit()->text(), QStringLiteral("BLANCS"));

    // Only the text counts, not how it got there: NOIRS typed by hand is still taken for a default
    // name. A click on the server radio puts BLANCS back even though that radio was already
    // chosen.
    Retype(NameEdit(), QStringLiteral("NOIRS"));
    QTest::mouseClick(ServerRadio(), Qt::LeftButton);
    EXPECT_EQ(NameEdit()->text(), QStringLiteral("BLANCS"));

    // A name that is neither BLANCS nor NOIRS survives the switch in both directions.
    Retype(NameEdit(), QStringLiteral("Zoé"));
    QTest::mouseClick(ClientRadio(), Qt::LeftButton);
    EXPECT_EQ(NameEdit()->text(), QStringLiteral("Zoé"));
    QTest::mouseClick(ServerRadio(), Qt::LeftButton);
    EXPECT_EQ(NameEdit()->text(), QStringLiteral("Zoé"));

    // Clicking the radio already chosen keeps it chosen.
    QTest::mouseClick(ServerRadio(), Qt::LeftButton);
    EXPECT_TRUE(ServerRadio()->isChecked());
}

TEST_F(SetupDialog, ConnectionHandsBackTheFields)
{
    // Must come before the address is typed, because the address field is disabled for a server
    // and a disabled field ignores key presses.
    QTest::mouseClick(ClientRadio(), Qt::LeftButton);
    Retype(PortEdit(), QStringLiteral("9999"));
    Retype(AddressEdit(), QStringLiteral("127.0.0.1"));
    Retype(NameEdit(), QStringLiteral("Zoé"));
    EXPECT_TRUE(PressConnection().empty());
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    const NetworkSetupFields fields = m_dialog.Fields();
    EXPECT_EQ(fields.m_role, NetworkRole::Client);
    EXPECT_EQ(fields.m_port, 9999U);
    EXPECT_EQ(fields.m_serverAddress, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(fields.m_playerName, QStringLiteral("Zoé"));
}

TEST_F(SetupDialog, AnnulerRejects)
{
    QTest::mouseClick(Button("Annuler"), Qt::LeftButton);
    EXPECT_EQ(m_dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(m_dialog.isVisible());
}

TEST_F(SetupDialog, EditsTakeNoMoreThanTheirLimits)
{
    // 25 letters are typed and 20 stay.
    Retype(NameEdit(), QString(25, QLatin1Char('a')));
    EXPECT_EQ(NameEdit()->text().size(), 20);
    QTest::mouseClick(ClientRadio(), Qt::LeftButton);
    // Of these 17 characters the first 15 stay, the length of the longest dotted address.
    Retype(AddressEdit(), QStringLiteral("192.168.100.100.5"));
    EXPECT_EQ(AddressEdit()->text(), QStringLiteral("192.168.100.100"));
    // The letter and the minus sign are turned away one by one, while the digits around them still
    // get in: 8, 0, 8.
    Retype(PortEdit(), QStringLiteral("8a0-8"));
    EXPECT_EQ(PortEdit()->text(), QStringLiteral("808"));
}

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores. The address is typed for a client only; a server row leaves it
// empty and the dialog keeps 10.0.0.7.
struct FieldCase {
    const char* name;
    NetworkRole mode;
    const char* port;
    const char* address;
    const char* refusal; // nullptr when "Connection" accepts
};

class SetupDialogChecks : public SetupDialog, public testing::WithParamInterface<FieldCase> {};

TEST_P(SetupDialogChecks, RefuseABadFieldAndStayOpen)
{
    const FieldCase& c = GetParam();
    if (c.mode == NetworkRole::Client)
        QTest::mouseClick(ClientRadio(), Qt::LeftButton);
    Retype(PortEdit(), QString::fromUtf8(c.port));
    if (c.mode == NetworkRole::Client)
        Retype(AddressEdit(), QString::fromUtf8(c.address));
    const std::vector<SeenBox> seen = PressConnection();
    if (c.refusal == nullptr) {
        EXPECT_TRUE(seen.empty());
        EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
        return;
    }
    // Fatal on purpose of the indexing below: seen[0] exists only if a box was raised, and a
    // second box would be wrong too.
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0].m_caption, QStringLiteral("Jeu de Dames"));
    EXPECT_EQ(seen[0].m_text, QString::fromUtf8(c.refusal));
    EXPECT_TRUE(m_dialog.isVisible());
    // A dialog that has not been closed already reports Rejected, so this check says little
    // without the visibility check before it.
    EXPECT_NE(m_dialog.result(), QDialog::Accepted);
}

// Compared word for word with the text of the box, so these two must change together with the
// dialog's messages.
constexpr char kPortRule[] = "Entrez un entier compris entre 1 et 9999.";
constexpr char kAddressRule[] = "Entrez une adresse IP de la forme 192.168.1.10.";

// The port rows sit on both sides of each limit: 0 and 10000 are refused, 1 and 9999 accepted.
// "10000" can be typed in full, so it is the check behind "Connection" that refuses it. An address
// needs four parts of at most 255, and a host name does not pass.
INSTANTIATE_TEST_SUITE_P(
    Table, SetupDialogChecks,
    testing::Values(FieldCase{"PortZero", NetworkRole::Server, "0", "", kPortRule},
                    FieldCase{"Port10000", NetworkRole::Server, "10000", "", kPortRule},
                    FieldCase{"PortEmpty", NetworkRole::Server, "", "", kPortRule},
                    FieldCase{"Port9999", NetworkRole::Server, "9999", "", nullptr},
                    FieldCase{"Port1", NetworkRole::Server, "1", "", nullptr},
                    FieldCase{"ThreePartAddress", NetworkRole::Client, "8080", "192.168.1", kAddressRule},
                    FieldCase{"PartAbove255", NetworkRole::Client, "8080", "192.168.1.256", kAddressRule},
                    FieldCase{"EmptyAddress", NetworkRole::Client, "8080", "", kAddressRule},
                    FieldCase{"HostName", NetworkRole::Client, "8080", "localhost", kAddressRule},
                    FieldCase{"LoopbackAddress", NetworkRole::Client, "8080", "127.0.0.1", nullptr}),
    [](const testing::TestParamInfo<FieldCase>& info) { return info.param.name; });

} // namespace
