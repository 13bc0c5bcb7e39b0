/*
 * Plays a user of the collection window, the analysis dialog, the move list and its score graph,
 * and checks what reaches the study board, the game record and an exported PDN text. Reading a
 * collection and analysing a game run on after the call that starts them, so a finished result is
 * looked at only after a wait on IsWorking. Putting a game on the board takes time as well: Settle
 * has to stand between such an action and a look at the record or the shown ply.
 */
#include "shell_fixture.h"

#include "record/pdn.h"
#include "shell/app/analysis_dlg.h"
#include "shell/app/collection_window.h"
#include "shell/app/move_list_dlg.h"
#include "shell/app/score_graph.h"
#include "shell/core/commands.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTest>

#include "tests/support/qt_printers.h"

namespace {

// Anne against Paul is five plies, which the Moves column counts as 3. In the second game 28-22
// passes over the compulsory capture 28x19, so the game is refused. Bruno's is legal and two plies
// long, which tells it from Anne's on the board.
const std::string kCollection = "[Event \"Open\"]\n[White \"Anne\"]\n[Black \"Paul\"]\n[Result \"2-0\"]\n"
                                "1. 32-28 19-23 2. 28x19 14x23 3. 33-28 2-0\n\n"
                                "[Event \"Club\"]\n[White \"Zoe\"]\n[Black \"Anne\"]\n"
                                "1. 32-28 19-23 2. 28-22 *\n\n"
                                "[Event \"Club\"]\n[White \"Bruno\"]\n[Black \"Roux\"]\n1. 31-26 16-21 *\n";

// White's 12. 35-30 drops the man on 29 to 20-24 29x20 15x35.
constexpr char kBlunderGame[] =
    "1. 35-30 16-21 2. 40-35 11-16 3. 45-40 6-11 4. 50-45 1-6 5. 34-29 19-24 6. 30x19 14x34 7. 40x29 9-14 "
    "8. 45-40 3-9 9. 40-34 13-19 10. 44-40 8-13 11. 49-44 2-8 12. 35-30 20-24 13. 29x20 15x35 *\n";

QPushButton* ButtonNamed(const QWidget& window, const QString& text)
{
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

QString Cell(const CCollectionModel& model, int row, int column)
{
    return model.data(model.index(row, column), Qt::DisplayRole).toString();
}

bool Settled(const CCollectionWindow& window)
{
    return WaitUntil([&] { return !window.IsWorking(); }, 30000);
}

class CollectionTest : public ShellTest {
protected:
    void Settle() const
    {
        // These passes let a step that is still queued begin. Without them the wait below could
        // see no step running yet and end before the game is on the board.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        ASSERT_TRUE(WaitUntil([&] { return !View().IsTurnStepRunning(); }, 30000));
    }
};

TEST_F(CollectionTest, ListsFiltersSortsAndOpensGamesForStudyFaultsMarked)
{
    CCollectionWindow& window = Frame().Collection();
    window.show();
    window.Open(WriteFile("club.pdn", kCollection));
    ASSERT_TRUE(Settled(window));
    const CCollectionModel& model = window.Model();
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(Cell(model, 0, CCollectionModel::White), "Anne");
    EXPECT_EQ(Cell(model, 0, CCollectionModel::Moves), "3");
    EXPECT_EQ(Cell(model, 0, CCollectionModel::Result), "2-0");
    EXPECT_TRUE(Cell(model, 1, CCollectionModel::Fault).contains("28-22"))
        << Cell(model, 1, CCollectionModel::Fault).toStdString();
    EXPECT_TRUE(model.data(model.index(1, CCollectionModel::White), Qt::ForegroundRole).isValid());
    EXPECT_TRUE(Cell(model, 0, CCollectionModel::Fault).isEmpty());
    EXPECT_TRUE(window.Status().contains("3 parties, dont 1 refusées")) << window.Status().toStdString();

    // The filter ignores case and looks at both players: Anne is White in the first game and Black
    // in the second, which is why Zoe's row stays.
    QTest::keyClicks(&window.Filter(), "ANNE");
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(Cell(model, 1, CCollectionModel::White), "Zoe");
    window.Filter().clear();
    window.Table().sortByColumn(CCollectionModel::White, Qt::AscendingOrder);
    EXPECT_EQ(Cell(model, 0, CCollectionModel::White), "Anne");
    EXPECT_EQ(Cell(model, 1, CCollectionModel::White), "Bruno");
    EXPECT_EQ(Cell(model, 2, CCollectionModel::White), "Zoe");

    // Enter on a row: its game from its start on the study board.
    window.Table().setFocus();
    window.Table().setCurrentIndex(model.index(0, 0));
    QTest::keyClick(&window.Table(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(View().Core().Record().Size(), 5U);
    EXPECT_TRUE(View().Study().IsBrowsing());
    EXPECT_EQ(View().Study().ShownPly(), 0U);
    View().BrowseForward();
    EXPECT_EQ(View().Study().ShownPly(), 1U);

    // The next game of the table, sorted by White: Bruno's.
    ButtonNamed(window, "Partie suivante")->click();
    Settle();
    EXPECT_EQ(View().Core().Record().Size(), 2U);
    EXPECT_EQ(View().Core().Record().Tags().at("White"), "Bruno");
    // Zoe's game is refused: the board keeps Bruno's.
    ButtonNamed(window, "Partie suivante")->click();
    Settle();
    EXPECT_EQ(View().Core().Record().Tags().at("White"), "Bruno");
    EXPECT_TRUE(window.Status().contains("28-22")) << window.Status().toStdString();
    // The place in the table moved on to Zoe's row though the board did not follow. One step back
    // therefore gives Bruno again, and it takes a second one to reach Anne.
    ButtonNamed(window, "Partie précédente")->click();
    Settle();
    EXPECT_EQ(View().Core().Record().Tags().at("White"), "Bruno");
    ButtonNamed(window, "Partie précédente")->click();
    Settle();
    EXPECT_EQ(View().Core().Record().Tags().at("White"), "Anne");

    // A double click opens too.
    const QRect cell = window.Table().visualRect(model.index(1, CCollectionModel::White));
    // A real double click: the second press comes as a double click.
    QTest::mouseClick(window.Table().viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(window.Table().viewport(), Qt::LeftButton, {}, cell.center());
    Settle();
    EXPECT_EQ(View().Core().Record().Tags().at("White"), "Bruno");
}

TEST_F(CollectionTest, CancelledReadingShowsNothingAndRemembersTheLastGameOpened)
{
    std::string many;
    for (int i = 0; i < 5000; ++i)
        many += "[White \"W" + std::to_string(i) + "\"]\n1. 32-28 19-23 2. 28x19 14x23 *\n\n";
    const QString path = WriteFile("many.pdn", many);
    QSettings settings(m_dir.filePath("velmor.conf"), QSettings::IniFormat);
    {
        CCollectionWindow window(nullptr);
        window.KeepSettingsIn(&settings);
        window.Open(path);
        window.Cancel();
        EXPECT_FALSE(window.IsWorking());
        // The window gets its chance to deliver a late result of the cancelled reading. If one
        // came through, the rows would show in the check below.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(window.Model().rowCount(), 0);
        EXPECT_EQ(window.Status(), "Lecture annulée.");

        window.Open(path);
        ASSERT_TRUE(Settled(window));
        EXPECT_EQ(window.Model().rowCount(), 5000);
        // The table is unsorted here, so row 4000 is also game 4000 of the file. The window leaves
        // that number in the settings, from which the second window picks its row.
        window.OpenRow(4000);
        EXPECT_EQ(window.OpenedGame(), 4000U);
    }
    CCollectionWindow again(nullptr);
    again.KeepSettingsIn(&settings);
    EXPECT_EQ(again.LastCollection(), path);
    again.Open(path);
    ASSERT_TRUE(Settled(again));
    ASSERT_TRUE(again.Table().currentIndex().isValid());
    EXPECT_EQ(again.Table().currentIndex().row(), 4000);
}

TEST_F(CollectionTest, AnalysedGameShowsMarksAndGraphBrowsesByItAndIsExportedWithThem)
{
    const Parsed<GameRecord> game = ReadPdn(kBlunderGame, Colour::White);
    ASSERT_TRUE(game) << game.m_error;
    View().InstallGameRecord(*game.m_value);
    Settle();
    // The checks below count one blunder and expect a score that starts with -1. The engine
    // therefore gets set limits before the analysis is started from the menu.
    analysis::Settings fixed;
    fixed.nodes = 20000;
    fixed.hashMegabytes = 16;
    CAnalysisDlg& dialog = Frame().Analysis();
    dialog.SetEngineSettings(fixed);
    Choose(kAnalyseGameCommand);
    ASSERT_TRUE(dialog.isVisible());
    ButtonNamed(dialog, "Analyser")->click();
    ASSERT_TRUE(WaitUntil([&] { return !dialog.IsWorking(); }, 60000));
    EXPECT_TRUE(dialog.Status().contains("1 gaffes")) << dialog.Status().toStdString();
    // White's twelfth move is ply 2 * 12 - 1 = 23, counting from 1. The same ply is used for the
    // graph, the study board and the file read back.
    EXPECT_EQ(View().Core().Record().MoveMark(23), "??");

    CMoveListDlg& list = Frame().MoveList();
    ASSERT_TRUE(list.isVisible());
    EXPECT_TRUE(list.Text().contains(" 12. 35-30??")) << list.Text().toStdString();
    CScoreGraph& graph = list.Graph();
    ASSERT_TRUE(graph.isVisible());
    ASSERT_TRUE(graph.HasScores());
    // Widget coordinates grow downwards, so a larger y is a worse score for White.
    EXPECT_GT(graph.PointOfPly(23).y(), graph.height() / 2) << "Black's advantage below the middle";
    QTest::mouseClick(&graph, Qt::LeftButton, {}, graph.PointOfPly(23));
    EXPECT_TRUE(View().Study().IsBrowsing());
    EXPECT_EQ(View().Study().ShownPly(), 23U);
    const QString judged = list.JudgementText();
    EXPECT_TRUE(judged.startsWith("12. 35-30?? : -1,")) << judged.toStdString();
    EXPECT_TRUE(judged.contains(" ; meilleur : ")) << judged.toStdString();
    // This line explains the -1: 29x20 takes the man on 24, then 15x35 takes those on 20 and 30,
    // which leaves White one man down.
    EXPECT_TRUE(judged.contains(" ; suite : 20-24 29x20 15x35")) << judged.toStdString();
    QTest::mouseClick(&graph, Qt::LeftButton, {}, graph.PointOfPly(1));
    EXPECT_EQ(View().Study().ShownPly(), 1U);

    QString title;
    const QString exported = m_dir.filePath(QStringLiteral("analysed.pdn"));
    AnswerFileDialog(exported, title);
    Choose(kExportPdnCommand);
    const std::string text = ReadFile(exported);
    // The exported score has a decimal point, where the list writes "-1," with a comma in French.
    EXPECT_NE(text.find("12. 35-30?? {eval -1."), std::string::npos) << text;
    const Parsed<GameRecord> back = ReadPdn(text, Colour::White);
    ASSERT_TRUE(back) << back.m_error;
    EXPECT_EQ(back.m_value->MoveMark(23), "??");

    // Cancelled, an analysis leaves the record as it was.
    dialog.SetGame(View().Core().Record());
    // The record handed over already carries the mark of the first analysis, so a cancelled run
    // that wiped or rewrote the marks would show at ply 23.
    dialog.Start();
    dialog.Cancel();
    EXPECT_EQ(dialog.Status(), "Analyse annulée.");
    EXPECT_EQ(View().Core().Record().MoveMark(23), "??");
    ButtonNamed(dialog, "Fermer")->click();
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
