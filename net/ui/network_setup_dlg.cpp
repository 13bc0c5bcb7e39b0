/*
 * Builds the network set-up form and moves its values between the widgets and m_fields, which the
 * caller gets through Fields(). Typing changes only the widgets: ReadControls copies them into
 * m_fields, and FillControls writes m_fields back. A click on a role reads, changes the role and
 * perhaps the name, then fills. "Connection" reads, checks, and closes the dialog only when the
 * check passes.
 */
#include "network_setup_dlg.h"

#include "net/link/ipv4_address.h"
#include "resources/message_box.h"
#include "resources/title_width.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

constexpr unsigned int kMinPort = 1;
constexpr unsigned int kMaxPort = 9999;
constexpr int kMaxAddressLength = 15;
constexpr int kMaxNameLength = 20;
constexpr int kMaxPortDigits = 9; // enough to show an out-of-range number, never to overflow

// Both names stay untranslated, because the role handlers compare the name field with them letter
// for letter.
constexpr char kWhiteName[] = "BLANCS";
constexpr char kBlackName[] = "NOIRS";

constexpr char kInfo[] =
    QT_TRANSLATE_NOOP("CNetworkSetupDlg", "   Connectez vous d'abord à internet, si vous voulez jouer\n"
                                          "sur deux ordinateurs différents et qui ne sont pas déjà\n"
                                          "en réseau. Si vous êtes serveur, tapez IPCONFIG sous \n"
                                          "DOS pour connaître votre adresse IP.\n"
                                          "Communiquez la alors à l'autre joueur(le client). \n"
                                          "Le numéro de port doît être identique chez les deux joueurs.\n");

// Turns off Qt's automatic exclusion between sibling radios, which would refuse to uncheck the
// checked one; FillControls sets both buttons instead. The caller marks `text` for translation,
// since it is looked up only here.
QRadioButton* ManualRadio(const char* text)
{
    auto* radio = new QRadioButton(QCoreApplication::translate("CNetworkSetupDlg", text));
    radio->setAutoExclusive(false);
    return radio;
}

QLineEdit* LimitedEdit(int maxLength)
{
    auto* edit = new QLineEdit;
    edit->setMaxLength(maxLength);
    return edit;
}

} // namespace

CNetworkSetupDlg::CNetworkSetupDlg(const NetworkSetupFields& initial, QWidget* parent)
    : QDialog(parent), m_fields(initial)
{
    setWindowTitle(tr("Configurer une partie par Internet"));

    auto* info = new QPlainTextEdit(tr(kInfo));
    info->setReadOnly(true);
    info->setObjectName(QStringLiteral("info"));

    m_serverRadio = ManualRadio(QT_TRANSLATE_NOOP("CNetworkSetupDlg", "Commencer avec les blancs et être Serveur."));
    m_clientRadio = ManualRadio(QT_TRANSLATE_NOOP("CNetworkSetupDlg", "Prendre les noirs en tant que Client"));
    connect(m_serverRadio, &QRadioButton::clicked, this, &CNetworkSetupDlg::OnServerRadio);
    connect(m_clientRadio, &QRadioButton::clicked, this, &CNetworkSetupDlg::OnClientRadio);

    m_portEdit = LimitedEdit(kMaxPortDigits);
    // The pattern also matches an empty field, so CheckFields must still refuse a missing number.
    // The edit is the validator's parent and deletes it.
    m_portEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_portEdit));
    m_addressEdit = LimitedEdit(kMaxAddressLength);
    m_nameEdit = LimitedEdit(kMaxNameLength);

    auto* fields = new QFormLayout;
    fields->addRow(tr("Numéro de port: "), m_portEdit);
    fields->addRow(tr("Adresse IP du Serveur:"), m_addressEdit);
    fields->addRow(tr("Entrer votre nom:"), m_nameEdit);

    auto* buttons = new QDialogButtonBox;
    QPushButton* connectButton = buttons->addButton(tr("Connection"), QDialogButtonBox::AcceptRole);
    connectButton->setDefault(true);
    buttons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole);
    // This reaches the override below, so the fields are checked before the dialog can close.
    connect(buttons, &QDialogButtonBox::accepted, this, &CNetworkSetupDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CNetworkSetupDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addWidget(m_serverRadio);
    layout->addWidget(m_clientRadio);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    FitTitle(*this);

    // Replaces the role and name copied from `initial` before the first fill, which needs all the
    // widgets to exist. setChecked emits no clicked signal, so filling does not run the role
    // handlers.
    m_fields.m_role = NetworkRole::Server;
    m_fields.m_playerName = QString::fromUtf8(kWhiteName);
    FillControls();
}

void CNetworkSetupDlg::accept()
{
    // m_fields may be older than what was typed, so it is read again before the check. After a
    // refusal it keeps the refused values until the next read.
    ReadControls();
    if (CheckFields())
        QDialog::accept();
}

void CNetworkSetupDlg::OnServerRadio()
{
    // Without this read, FillControls would overwrite what was typed since the last one. Only the
    // other role's default name is swapped: "NOIRS" becomes "BLANCS", while "Joueur" stays.
    ReadControls();
    m_fields.m_role = NetworkRole::Server;
    if (m_fields.m_playerName == QString::fromUtf8(kBlackName))
        m_fields.m_playerName = QString::fromUtf8(kWhiteName);
    FillControls();
}

void CNetworkSetupDlg::OnClientRadio()
{
    ReadControls();
    m_fields.m_role = NetworkRole::Client;
    if (m_fields.m_playerName == QString::fromUtf8(kWhiteName))
        m_fields.m_playerName = QString::fromUtf8(kBlackName);
    // A click on a radio already checked unchecks it, as the two are not exclusive; filling checks
    // it again.
    FillControls();
}

// Leaves the role alone: the radios' state after a click does not tell it, so m_role changes only
// in the constructor and the two handlers.
void CNetworkSetupDlg::ReadControls()
{
    bool isNumber = false;
    const unsigned int port = m_portEdit->text().toUInt(&isNumber);
    // 0 stands for "no number": CheckFields refuses it and FillControls shows it as an empty
    // field. Nine digits give at most 999999999, which fits, so 10000 reaches the range check
    // unchanged.
    m_fields.m_port = isNumber ? port : 0;
    m_fields.m_serverAddress = m_addressEdit->text();
    m_fields.m_playerName = m_nameEdit->text();
}

void CNetworkSetupDlg::FillControls()
{
    m_portEdit->setText(m_fields.m_port == 0 ? QString() : QString::number(m_fields.m_port));
    m_addressEdit->setText(m_fields.m_serverAddress);
    m_nameEdit->setText(m_fields.m_playerName);
    const bool server = m_fields.m_role == NetworkRole::Server;
    m_serverRadio->setChecked(server);
    m_clientRadio->setChecked(!server);
    // The address is disabled but not cleared, so it is still there when the user goes back to the
    // client role.
    m_addressEdit->setEnabled(!server);
}

bool CNetworkSetupDlg::CheckFields()
{
    // Returns false so that a failed rule can report and leave in one statement. The checks stop
    // at the first failure, and its text is selected for retyping.
    const auto refuse = [this](QLineEdit* edit, const QString& rule) {
        ShowMessage(this, rule);
        edit->setFocus();
        edit->selectAll();
        return false;
    };
    if (m_fields.m_port < kMinPort || m_fields.m_port > kMaxPort)
        return refuse(m_portEdit, tr("Entrez un entier compris entre %1 et %2.").arg(kMinPort).arg(kMaxPort));
    if (m_fields.m_serverAddress.size() > kMaxAddressLength)
        return refuse(m_addressEdit, tr("Entrez au plus %1 caractères.").arg(kMaxAddressLength));
    // Only the client connects to it; the server's disabled field is not its business.
    if (m_fields.m_role == NetworkRole::Client && !IsDottedIPv4Address(m_fields.m_serverAddress.toStdString()))
        return refuse(m_addressEdit,
                      tr("Entrez une adresse IP de la forme %1.").arg(QString::fromLatin1(kDefaultServerAddress)));
    if (m_fields.m_playerName.size() > kMaxNameLength)
        return refuse(m_nameEdit, tr("Entrez au plus %1 caractères.").arg(kMaxNameLength));
    return true;
}
