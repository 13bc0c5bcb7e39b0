#pragma once

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// A private X server (Xvfb) for the tests that run the real program, and the
// X tools that look at its windows and type into them.
class XSession {
public:
    XSession() = default;
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession();

    // False when Xvfb is not installed: the only reason to skip.
    static bool IsAvailable();

    // Starts the server on a free display; false with `error` set on failure.
    bool Start(QString& error);

    // The environment of a program shown on this server.
    [[nodiscard]] QProcessEnvironment Environment() const;

    // Runs an X tool to its end; its standard output, or none when it failed.
    std::optional<QString> Run(const QString& program, const QStringList& arguments) const;

    // The first visible window whose whole name is `name`, polled for up to
    // `timeoutMs`; none if it never appears.
    std::optional<QString> WaitForWindow(const QString& name, int timeoutMs) const;
    [[nodiscard]] bool HasWindow(const QString& name) const;

    [[nodiscard]] QImage Screenshot(const QString& window) const;

    // Gives the window the keyboard and types an xdotool key sequence into it.
    bool TypeKeys(const QString& window, const QStringList& keys) const;

private:
    QProcess m_server;
    QString m_display;
    QTemporaryDir m_settings; // the programs' own settings, apart from the user's
};
