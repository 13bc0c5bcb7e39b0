/*
 * Builds the menu from kLanguages as a group where one item at most is checked. Choosing one only
 * writes its code to the settings; the installed translators stay as they are.
 */
#include "language_menu.h"

#include "language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

void AddLanguageMenu(QMenuBar& bar, const QString& spoken)
{
    auto* menu = new QMenu(QCoreApplication::translate("LanguageMenu", "Langue"), &bar);
    menu->setObjectName(QStringLiteral("languageMenu"));
    auto* choices = new QActionGroup(menu);
    for (const Language& language : kLanguages) {
        const QString code = QLatin1String(language.m_code);
        QAction* action = menu->addAction(QString::fromUtf8(language.m_name));
        action->setObjectName(QStringLiteral("language_") + code);
        action->setCheckable(true);
        action->setChecked(code == spoken);
        choices->addAction(action);
        // The code is captured by value, as the loop's variable is gone by the time an item is
        // chosen.
        QObject::connect(action, &QAction::triggered, menu, [code] {
            QSettings settings;
            WriteChosenLanguage(settings, code);
        });
    }
    menu->addSeparator();
    menu->addAction(QCoreApplication::translate("LanguageMenu", "(au prochain démarrage)"))->setEnabled(false);
    // The last menu is taken to be the help menu, so it must already be there; on an empty bar the
    // null action appends.
    const QList<QAction*> popups = bar.actions();
    bar.insertMenu(popups.isEmpty() ? nullptr : popups.last(), menu);
}
