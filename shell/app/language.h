#pragma once

#include "qt_translations.h"

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <array>

class QCoreApplication;
class QSettings;

// The languages the window speaks: French, in which its texts are written,
// and those with a catalogue. Each is named in its own language.
struct Language {
    const char* m_code; // as in the catalogues' names: velmor_en.qm
    const char* m_name;
};
inline constexpr std::array kLanguages{Language{"fr", "Français"}, Language{"en", "English"},
                                       Language{"nl", "Nederlands"}};

// The language to speak: the one chosen in the menu when there is one,
// otherwise the first of the system's languages (QLocale::uiLanguages(),
// "nl-BE", "en", ...) that the program knows, otherwise French.
QString LanguageToUse(const QString& chosen, const QStringList& systemLanguages);

// The menu's choice, empty while none was made.
QString ReadChosenLanguage(const QSettings& settings);
void WriteChosenLanguage(QSettings& settings, const QString& code);

// The program's catalogue and Qt's own for one language, installed in the
// application; French needs none of the program's.
class CLanguageTranslators {
public:
    void Install(QCoreApplication& application, const QString& code);

private:
    void Remove(QCoreApplication& application);

    QTranslator m_program;
    CQtTranslations m_qt;
    bool m_programInstalled = false;
    bool m_qtInstalled = false;
};
