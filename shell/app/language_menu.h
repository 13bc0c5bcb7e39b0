#pragma once

class QMenuBar;
class QString;

// "Langue", before the help menu: the languages, each named in its own, the
// one spoken now checked. A choice is kept in the settings and spoken from
// the next start, as the menu says; the system's language is followed until
// one is made.
void AddLanguageMenu(QMenuBar& bar, const QString& spoken);
