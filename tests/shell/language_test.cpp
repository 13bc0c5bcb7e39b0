#include "shell_fixture.h"

#include "shell/app/language.h"

#include <QMenuBar>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

struct LanguageCase {
    const char* m_chosen;
    QStringList m_system;
    const char* m_spoken;
};

class LanguageChoice : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageChoice, TheMenuOverridesTheSystemWhichOverridesFrench)
{
    const LanguageCase& c = GetParam();
    EXPECT_EQ(LanguageToUse(QString::fromLatin1(c.m_chosen), c.m_system), QLatin1String(c.m_spoken));
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageChoice,
                         ::testing::Values(LanguageCase{"", {"en-US", "en"}, "en"}, LanguageCase{"", {"nl-BE"}, "nl"},
                                           LanguageCase{"", {"nl_NL"}, "nl"}, LanguageCase{"", {"fr-FR"}, "fr"},
                                           // A language without a catalogue gives way to the next one the system names.
                                           LanguageCase{"", {"de-DE", "nl-NL"}, "nl"},
                                           LanguageCase{"", {"de-DE", "it"}, "fr"}, LanguageCase{"", {"C"}, "fr"},
                                           LanguageCase{"", {}, "fr"}, LanguageCase{"nl", {"en-US"}, "nl"},
                                           LanguageCase{"fr", {"en-GB"}, "fr"},
                                           // A setting written by a later version the program cannot speak.
                                           LanguageCase{"de", {"en-US"}, "en"}));

class LanguageMenuTest : public ShellTest {
protected:
    void TearDown() override { QSettings().remove(QStringLiteral("langue")); }

    [[nodiscard]] QMenu* LanguageMenu() const
    {
        return Frame().menuBar()->findChild<QMenu*>(QStringLiteral("languageMenu"));
    }
};

TEST_F(LanguageMenuTest, NamesEachLanguageInItsOwnAndKeepsTheChoiceForTheNextStart)
{
    QMenu* menu = LanguageMenu();
    ASSERT_NE(menu, nullptr);
    // Before the help menu, the last one.
    const QList<QAction*> popups = Frame().menuBar()->actions();
    ASSERT_GE(popups.size(), 2);
    EXPECT_EQ(popups[popups.size() - 2]->menu(), menu);
    EXPECT_EQ(menu->title(), QStringLiteral("Langue"));
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[0]->text(), QString::fromUtf8("Français"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("English"));
    EXPECT_EQ(items[2]->text(), QStringLiteral("Nederlands"));
    EXPECT_TRUE(items[3]->isSeparator());
    EXPECT_EQ(items[4]->text(), QString::fromUtf8("(au prochain démarrage)"));
    EXPECT_FALSE(items[4]->isEnabled());

    items[2]->trigger();
    EXPECT_EQ(ReadChosenLanguage(QSettings()), QStringLiteral("nl"));
    EXPECT_TRUE(items[2]->isChecked());
    EXPECT_FALSE(items[0]->isChecked());
}

} // namespace
