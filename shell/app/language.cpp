/*
 * Settles the language to speak, stores the menu's choice and swaps the installed translators. A
 * stored code is tested when it is used, not when it is read or written, so an unknown one gives
 * way to the system's languages.
 */
#include "language.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

const QString kChosenLanguageKey = QStringLiteral("langue");

bool IsKnown(const QString& code)
{
    for (const Language& language : kLanguages)
        if (code == QLatin1String(language.m_code))
            return true;
    return false;
}

} // namespace

QString LanguageToUse(const QString& chosen, const QStringList& systemLanguages)
{
    if (IsKnown(chosen))
        return chosen;
    for (const QString& name : systemLanguages) {
        // Cuts the country off at either separator: "nl-BE" and "nl_BE" both give "nl".
        const QString code = name.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (IsKnown(code))
            return code;
    }
    return QStringLiteral("fr");
}

QString ReadChosenLanguage(const QSettings& settings) { return settings.value(kChosenLanguageKey).toString(); }

void WriteChosenLanguage(QSettings& settings, const QString& code) { settings.setValue(kChosenLanguageKey, code); }

void CLanguageTranslators::Install(QCoreApplication& application, const QString& code)
{
    // The old translators leave the application before the same objects are loaded again.
    Remove(application);
    if (code != QLatin1String("fr") && m_program.load(QStringLiteral(":/i18n/velmor_%1.qm").arg(code)))
        m_programInstalled = application.installTranslator(&m_program);
    // Tried for French too, since Qt's own texts are written in English.
    if (m_qt.Load(code))
        m_qtInstalled = application.installTranslator(&m_qt);
}

void CLanguageTranslators::Remove(QCoreApplication& application)
{
    if (m_programInstalled)
        application.removeTranslator(&m_program);
    if (m_qtInstalled)
        application.removeTranslator(&m_qt);
    m_programInstalled = m_qtInstalled = false;
}
