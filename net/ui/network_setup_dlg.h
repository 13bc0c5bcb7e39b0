#pragma once

#include "net/link/network_role.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QRadioButton;

inline constexpr unsigned int kDefaultPort = 8080;
// A private LAN address, only a suggestion for the client to overwrite.
inline constexpr char kDefaultServerAddress[] = "192.168.1.10";

struct NetworkSetupFields {
    NetworkRole m_role = NetworkRole::Server;
    unsigned int m_port = kDefaultPort;
    QString m_serverAddress = QString::fromLatin1(kDefaultServerAddress);
    QString m_playerName;
};

// "Configurer une partie par Internet". The two role radios are not grouped:
// each click sets both, and swaps the default names "BLANCS" and "NOIRS".
class CNetworkSetupDlg : public QDialog {
    Q_OBJECT

public:
    // The dialog opens as the server named "BLANCS", whatever `initial` says
    // of the role and the name; it keeps the port and the address.
    explicit CNetworkSetupDlg(const NetworkSetupFields& initial, QWidget* parent = nullptr);

    // The fields as "Connection" accepted them.
    [[nodiscard]] NetworkSetupFields Fields() const { return m_fields; }

    // "Connection": reads and checks the fields; one that fails keeps the
    // dialog open with a message saying the rule.
    void accept() override;

private:
    void OnServerRadio();
    void OnClientRadio();
    void ReadControls();
    void FillControls();
    bool CheckFields();

    NetworkSetupFields m_fields;
    QRadioButton* m_serverRadio = nullptr;
    QRadioButton* m_clientRadio = nullptr;
    QLineEdit* m_portEdit = nullptr;
    QLineEdit* m_addressEdit = nullptr;
    QLineEdit* m_nameEdit = nullptr;
};
