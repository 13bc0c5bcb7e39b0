/*
 * Moves a cursor over the game's record and draws the position it stands on. The navigation
 * methods note whether an earlier position was shown, move the cursor, then pass that old state to
 * Shown, which decides what to discard and repaint. Resume hands the shown ply to the game, which
 * cuts itself back to it.
 */
#include "study_mode.h"

#include "game_core.h"
#include "still_picture.h"

#include "record/cut_back.h"

void StudyMode::StepBack()
{
    const bool was = IsBrowsing();
    m_cursor.StepBack(Record());
    Shown(was);
}

void StudyMode::StepForward()
{
    const bool was = IsBrowsing();
    m_cursor.StepForward(Record());
    Shown(was);
}

void StudyMode::ShowStart()
{
    const bool was = IsBrowsing();
    m_cursor.ShowStart();
    Shown(was);
}

void StudyMode::ShowCurrent()
{
    const bool was = IsBrowsing();
    m_cursor.ShowCurrent();
    Shown(was);
}

void StudyMode::ShowPly(std::size_t plies)
{
    const bool was = IsBrowsing();
    m_cursor.ShowPly(Record(), plies);
    Shown(was);
}

void StudyMode::ShowListedMove(std::size_t line, Colour colour)
{
    // With no ply for that line and colour, the view stays as it is.
    if (const auto plies = PlyAfterListedMove(Record(), line, colour))
        ShowPly(*plies);
}

bool StudyMode::IsBrowsing() const { return !m_cursor.IsAtCurrentPosition(Record()); }

bool StudyMode::CanResume() const
{
    // The plan is only tried here and dropped; ResumeFrom makes its own before applying it.
    return IsBrowsing() && m_game.HowMovesAreTakenBack() == TakeBack::AtWill
           && PlanCutBack(Record(), m_game.History(), ShownPly()).has_value();
}

bool StudyMode::Resume()
{
    if (!CanResume())
        return false;
    // Read before the cursor goes back to the current position, which would lose the chosen ply.
    const std::size_t ply = ShownPly();
    m_cursor.ShowCurrent();
    return m_game.ResumeFrom(ply);
}

void StudyMode::Draw() const
{
    const GameRecord& record = Record();
    std::vector<CSquare> outlined;
    if (const std::optional<CMove> move = m_cursor.OutlinedMove(record)) {
        outlined.push_back(move->From());
        outlined.push_back(move->To());
    }
    DrawStillPosition(m_surface, m_cursor.ShownPosition(record), outlined,
                      BrowseCaptionLines(m_cursor.Caption(record), CanResume()));
}

const GameRecord& StudyMode::Record() const { return m_game.Record(); }

void StudyMode::Shown(bool wasBrowsing)
{
    // The game's picture is composed again when it comes back: the shown
    // position's trays may have been shorter.
    if (wasBrowsing && !IsBrowsing())
        m_surface.DiscardPicture();
    // Leaving needs a repaint too; only a step that both starts and ends at the current position
    // asks for none.
    if (wasBrowsing || IsBrowsing())
        m_surface.RequestRepaint();
}

std::vector<std::string> BrowseCaptionLines(const std::string& caption, bool canResume)
{
    std::vector<std::string> lines;
    // The panel is narrow: the move goes on a line of its own.
    const std::size_t after = caption.find(" après ");
    // The cut drops the space before the word: "abc après def" gives "abc" and "après def".
    // Without the word the caption stays whole.
    if (after == std::string::npos) {
        lines.push_back(caption);
    } else {
        lines.push_back(caption.substr(0, after));
        lines.push_back(caption.substr(after + 1));
    }
    lines.emplace_back(" ");
    lines.emplace_back("Un clic sur le damier: retour");
    lines.emplace_back("à la partie.");
    if (canResume)
        lines.emplace_back("Reprendre ici: dans la liste.");
    return lines;
}
