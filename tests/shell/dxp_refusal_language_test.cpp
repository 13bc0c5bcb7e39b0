/*
 * Drives a DXP dialogue into a chosen stage, hands it one bad message or a broken stream, and
 * checks the line it gives in French, then that line's translation in the window's language.
 * LineFor builds a new dialogue for each line, so no state passes between rows. The decoder's own
 * bounds are checked by calling the decoder directly. One test compares whole lines and the other
 * compares only the start of each line, up to the field's name. The language is a stored setting
 * that has to be written before the window is set up.
 */
#include "shell_fixture.h"

#include "tests/support/dxp_peer.h"

#include "net/dxp/dialogue.h"
#include "net/dxp/frame_reader.h"
#include "net/dxp/messages.h"
#include "net/dxp/own_game.h"
#include "resources/message_box.h"
#include "resources/translated_text.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

// Where the dialogue stands when the peer's bytes come.
enum class Stage {
    // No bytes are fed first for this stage, so an answer or a take-back finds no request and no
    // game to belong to.
    Waiting,     // a follower before any request
    Initiating,  // an initiator before its request
    PeersTurn,   // in a game, the peer (white) to move
    VelmorsTurn, // in a game, Velmor (white) to move
    // Reached by feeding E00 to a follower that has played nothing: the end alone is enough to
    // make a later move count as belonging to no planned game.
    Finished,    // the peer has ended the connection's games
};

// The line the dialogue gives for `bytes`, as the chat column receives it:
// a refused message or a broken stream.
std::string LineFor(Stage stage, const std::string& bytes)
{
    // Declared before the dialogue that is given it, and so destroyed after it.
    dxp::OwnGame game;
    // Only Initiating makes Velmor the initiator. The in-game stages need a follower, because they
    // begin by receiving a request and an initiator refuses one.
    dxp::Dialogue dialogue(stage == Stage::Initiating ? dxp::Part::Initiator : dxp::Part::Follower, "Velmor", game);
    // Pointer and size go together, so a NUL inside the bytes is passed on like the others: a lone
    // NUL arrives as one byte, not as an empty string. The time given is zero throughout, so no
    // thinking time passes.
    const auto feed = [&](const std::string& wire) {
        dialogue.Receive(std::span(reinterpret_cast<const unsigned char*>(wire.data()), wire.size()), dxp::Millis(0));
    };
    if (stage == Stage::PeersTurn || stage == Stage::VelmorsTurn) {
        // The letter after the padded name is the follower's colour, and the follower here is
        // Velmor. Z makes Velmor black, so the peer has white and moves first; W makes Velmor
        // white, so the first turn is Velmor's. The tail 001050A holds a thinking time of 1, 50
        // moves and starting position code A.
        feed(dxp::Framed("R01" + Padded("Peer") + (stage == Stage::PeersTurn ? "Z" : "W") + "001050A"));
        // A request alone starts no game. Until it is accepted, a move or an end would be refused
        // for another reason than the one the row is about.
        dialogue.AnswerGameRequest(dxp::AcceptCode::Accepted, dxp::Millis(0));
    } else if (stage == Stage::Finished) {
        // Sent without a request before it, so no game is opened or closed on the way to this
        // stage.
        feed(dxp::Framed("E00"));
    }
    (void)dialogue.TakeEvents();
    // Sent as given, with no framing added. Callers that test the stream itself rely on this: 128
    // characters without a NUL must arrive without one, and two framed messages can be joined to
    // arrive in a single call.
    feed(bytes);
    std::string line;
    // Other kinds of event are passed over, and a later refusal or break replaces an earlier one.
    // For two take-backs sent together, the first is a valid question and the line kept is the
    // refusal of the second.
    for (const dxp::Event& event : dialogue.TakeEvents()) {
        if (const auto* refused = std::get_if<dxp::Refused>(&event))
            line = refused->m_line;
        else if (const auto* broken = std::get_if<dxp::StreamBroken>(&event))
            line = broken->m_line;
    }
    // Empty when nothing was refused or broken. The callers compare with a full French line, so a
    // message that was wrongly accepted fails there.
    return line;
}

// For rows about a message's content: the framing is added here, so the stream is sound and the
// refusal comes from the decoder or from the stage.
std::string Refused(Stage stage, const std::string& message) { return LineFor(stage, dxp::Framed(message)); }

// A well-formed request, so the rows that use it are refused for the stage alone. It is quoted
// whole in the expected lines, padding of the name included.
const std::string kRequest = "R01" + Padded("Peer") + "Z001050A";

// The line m_line is what the dialogue really wrote when the row was built; the three language
// members are what is expected of it. They are strings and not literals because text from the wire
// is joined into some of them.
struct RefusalLine {
    const char* m_what;
    std::string m_line; // as the dialogue writes it
    std::string m_french;
    std::string m_english;
    std::string m_dutch;
};

// Every reason the dialogue gives for refusing a message, every error of its
// decoder and every break of the byte stream. What the other program sent
// stays as it sent it, even where it spells one of the game's words.
std::vector<RefusalLine> RefusalLines()
{
    // The quoting changes with the language: French has spaces inside its marks, while English and
    // Dutch have none and Dutch opens with a low mark. The message between the marks stays the
    // same in all three.
    const std::string request = "« " + kRequest + " »: ";
    const std::string requestEn = "“" + kRequest + "”: ";
    const std::string requestNl = "„" + kRequest + "”: ";
    // Building the list runs the dialogues, so every line exists before the first row is checked.
    // Most moves differ from a sound one in a single place: in M00003228012 the time is 0000, the
    // squares are 32 and 28, and the count 01 calls for two characters of captured square, but
    // only the 2 follows.
    return {
        {"no further game", Refused(Stage::Finished, "M0000322800"),
         "DXP: message refusé « M0000322800 »: plus aucune partie n'est prévue sur cette connexion",
         "DXP: message refused “M0000322800”: no further game is planned on this connection",
         "DXP: bericht geweigerd „M0000322800”: er staat geen partij meer gepland op deze verbinding"},
        {"a request to the initiator", Refused(Stage::Initiating, kRequest),
         "DXP: message refusé " + request + "seul l'initiateur demande une partie",
         "DXP: message refused " + requestEn + "only the initiator asks for a game",
         "DXP: bericht geweigerd " + requestNl + "alleen de initiatiefnemer vraagt een partij aan"},
        {"a request during a game", Refused(Stage::PeersTurn, kRequest),
         "DXP: message refusé " + request + "une partie est déjà en cours ou demandée",
         "DXP: message refused " + requestEn + "a game is already in progress or requested",
         "DXP: bericht geweigerd " + requestNl + "er is al een partij bezig of aangevraagd"},
        {"another version", Refused(Stage::Waiting, "R02" + Padded("Peer") + "Z001050A"),
         "DXP: message refusé « R02" + Padded("Peer") + "Z001050A »: version 2 du protocole non prise en charge",
         "DXP: message refused “R02" + Padded("Peer") + "Z001050A”: protocol version 2 not supported",
         "DXP: bericht geweigerd „R02" + Padded("Peer") + "Z001050A”: protocolversie 2 wordt niet ondersteund"},
        {"an answer to no request", Refused(Stage::Waiting, "A" + Padded("Peer") + "0"),
         "DXP: message refusé « A" + Padded("Peer") + "0 »: aucune partie n'a été demandée",
         "DXP: message refused “A" + Padded("Peer") + "0”: no game was requested",
         "DXP: bericht geweigerd „A" + Padded("Peer") + "0”: er is geen partij aangevraagd"},
        {"a move on Velmor's turn", Refused(Stage::VelmorsTurn, "M0000322800"),
         "DXP: message refusé « M0000322800 »: ce n'est pas à l'autre programme de jouer",
         "DXP: message refused “M0000322800”: it is not the other program's turn to move",
         "DXP: bericht geweigerd „M0000322800”: het andere programma is niet aan zet"},
        {"an end on Velmor's turn", Refused(Stage::VelmorsTurn, "E10"),
         "DXP: message refusé « E10 »: un programme ne termine la partie qu'à son tour de jouer",
         "DXP: message refused “E10”: a program ends the game only on its own turn",
         "DXP: bericht geweigerd „E10”: een programma beëindigt de partij alleen als het zelf aan zet is"},
        {"a take-back outside a game", Refused(Stage::Waiting, "B001W"),
         "DXP: message refusé « B001W »: aucune partie en cours", "DXP: message refused “B001W”: no game in progress",
         "DXP: bericht geweigerd „B001W”: geen partij bezig"},
        {"a second take-back", LineFor(Stage::PeersTurn, dxp::Framed("B001W") + dxp::Framed("B001W")),
         "DXP: message refusé « B001W »: la reprise déjà demandée attend encore sa réponse",
         "DXP: message refused “B001W”: the take-back already asked for still awaits its answer",
         "DXP: bericht geweigerd „B001W”: het al gevraagde terugnemen wacht nog op antwoord"},
        {"a take-back of a move not played", Refused(Stage::PeersTurn, "B005W"),
         "DXP: message refusé « B005W »: ce coup n'a pas été joué dans cette partie",
         "DXP: message refused “B005W”: that move has not been played in this game",
         "DXP: bericht geweigerd „B005W”: die zet is in deze partij niet gespeeld"},
        {"an answer to no take-back", Refused(Stage::PeersTurn, "K0"),
         "DXP: message refusé « K0 »: aucune reprise n'a été demandée",
         "DXP: message refused “K0”: no take-back was asked for",
         "DXP: bericht geweigerd „K0”: er is geen terugnemen gevraagd"},
        {"a move not legal", Refused(Stage::PeersTurn, "M0000322300"),
         "DXP: message refusé « M0000322300 »: 32-23 n'est pas un coup permis dans cette position",
         "DXP: message refused “M0000322300”: 32-23 is not a legal move in this position",
         "DXP: bericht geweigerd „M0000322300”: 32-23 is geen geldige zet in deze stelling"},
        {"a capture not legal", Refused(Stage::PeersTurn, "M000032230128"),
         "DXP: message refusé « M000032230128 »: 32x23 prenant 28 n'est pas un coup permis dans cette position",
         "DXP: message refused “M000032230128”: 32x23 capturing 28 is not a legal move in this position",
         "DXP: bericht geweigerd „M000032230128”: 32x23 met slag op 28 is geen geldige zet in deze stelling"},
        {"a number with a letter", Refused(Stage::PeersTurn, "M00a1322800"),
         "DXP: message refusé « M00a1322800 »: temps du coup: 4 chiffres attendus, pas « 00a1 »",
         "DXP: message refused “M00a1322800”: time of the move: 4 digits expected, not “00a1”",
         "DXP: bericht geweigerd „M00a1322800”: tijd van de zet: 4 cijfers verwacht, niet „00a1”"},
        {"a number out of range", Refused(Stage::PeersTurn, "M0000992800"),
         "DXP: message refusé « M0000992800 »: case de départ « 99 » hors de 01 à 50",
         "DXP: message refused “M0000992800”: from square “99” outside 01 to 50",
         "DXP: bericht geweigerd „M0000992800”: beginveld „99” buiten 01 tot 50"},
        {"a colour not W or Z", Refused(Stage::Waiting, "R01" + Padded("Peer") + "X001050A"),
         "DXP: message refusé « R01" + Padded("Peer") + "X001050A »: couleur du suiveur: W ou Z attendu, pas « X »",
         "DXP: message refused “R01" + Padded("Peer") + "X001050A”: follower's colour: W or Z expected, not “X”",
         "DXP: bericht geweigerd „R01" + Padded("Peer") + "X001050A”: kleur van de volger: W of Z verwacht, niet „X”"},
        {"a code not listed", Refused(Stage::PeersTurn, "E50"),
         "DXP: message refusé « E50 »: raison de fin: un de « 0123 » attendu, pas « 5 »",
         "DXP: message refused “E50”: end reason: one of “0123” expected, not “5”",
         "DXP: bericht geweigerd „E50”: reden van het einde: een van „0123” verwacht, niet „5”"},
        {"a name after a space", Refused(Stage::Initiating, "A" + Padded(" Peer") + "0"),
         "DXP: message refusé « A" + Padded(" Peer") + "0 »: nom du suiveur commence par une espace",
         "DXP: message refused “A" + Padded(" Peer") + "0”: follower's name begins with a space",
         "DXP: bericht geweigerd „A" + Padded(" Peer") + "0”: naam van de volger begint met een spatie"},
        {"a message cut short", Refused(Stage::PeersTurn, "M00003228"),
         "DXP: message refusé « M00003228 »: nombre de pièces prises manque ou est trop court (2 caractères)",
         "DXP: message refused “M00003228”: number of captured pieces missing or too short (2 characters)",
         "DXP: bericht geweigerd „M00003228”: aantal geslagen stukken ontbreekt of is te kort (2 tekens)"},
        {"a message too long", Refused(Stage::PeersTurn, "K00"),
         "DXP: message refusé « K00 »: BACKACC trop long de 1 caractère(s)",
         "DXP: message refused “K00”: BACKACC too long by 1 character(s)",
         "DXP: bericht geweigerd „K00”: BACKACC is 1 teken(s) te lang"},
        {"a square of a position",
         Refused(Stage::Waiting, "R01" + Padded("Peer") + "Z001050BWx" + std::string(49, 'e')),
         "DXP: message refusé « R01" + Padded("Peer") + "Z001050BWx" + std::string(49, 'e')
             + " »: position, case 1: e, w, z, W ou Z attendu, pas « x »",
         "DXP: message refused “R01" + Padded("Peer") + "Z001050BWx" + std::string(49, 'e')
             + "”: position, square 1: e, w, z, W or Z expected, not “x”",
         "DXP: bericht geweigerd „R01" + Padded("Peer") + "Z001050BWx" + std::string(49, 'e')
             + "”: stelling, veld 1: e, w, z, W of Z verwacht, niet „x”"},
        {"captures miscounted", Refused(Stage::PeersTurn, "M00003228012"),
         "DXP: message refusé « M00003228012 »: 1 pièce(s) prise(s) annoncée(s) mais 1 caractère(s) de cases prises "
         "au lieu de 2",
         "DXP: message refused “M00003228012”: 1 captured piece(s) announced but 1 character(s) of captured squares "
         "instead of 2",
         "DXP: bericht geweigerd „M00003228012”: 1 geslagen stuk(ken) aangekondigd maar 1 teken(s) aan geslagen "
         "velden in plaats van 2"},
        {"a chat without text", Refused(Stage::PeersTurn, "C"), "DXP: message refusé « C »: CHAT sans texte",
         "DXP: message refused “C”: CHAT without text", "DXP: bericht geweigerd „C”: CHAT zonder tekst"},
        {"an unknown type", Refused(Stage::PeersTurn, "Q1"),
         "DXP: message refusé « Q1 »: type de message « Q » inconnu",
         "DXP: message refused “Q1”: unknown message type “Q”",
         "DXP: bericht geweigerd „Q1”: onbekend berichttype „Q”"},
        {"a word of the game's on the wire", Refused(Stage::PeersTurn, "Position"),
         "DXP: message refusé « Position »: type de message « P » inconnu",
         "DXP: message refused “Position”: unknown message type “P”",
         "DXP: bericht geweigerd „Position”: onbekend berichttype „P”"},
        {"a marker on the wire", Refused(Stage::PeersTurn, "Q%2%1"),
         "DXP: message refusé « Q%2%1 »: type de message « Q » inconnu",
         "DXP: message refused “Q%2%1”: unknown message type “Q”",
         "DXP: bericht geweigerd „Q%2%1”: onbekend berichttype „Q”"},
        {"an empty message", LineFor(Stage::PeersTurn, std::string(1, '\0')),
         "DXP: message vide reçu (un octet nul seul), connexion coupée",
         "DXP: empty message received (a NUL byte alone), connection closed",
         "DXP: leeg bericht ontvangen (alleen een nulbyte), verbinding verbroken"},
        {"no NUL byte", LineFor(Stage::PeersTurn, std::string(128, 'C')),
         "DXP: message de plus de 127 caractères reçu (pas d'octet nul), connexion coupée",
         "DXP: message of more than 127 characters received (no NUL byte), connection closed",
         "DXP: bericht van meer dan 127 tekens ontvangen (geen nulbyte), verbinding verbroken"},
        {"a byte above 127", LineFor(Stage::PeersTurn, "C\xc8"),
         "DXP: octet 200 reçu, hors des caractères 1 à 127, connexion coupée",
         "DXP: byte 200 received, outside characters 1 to 127, connection closed",
         "DXP: byte 200 ontvangen, buiten de tekens 1 tot 127, verbinding verbroken"},
        // The decoder's own bounds, behind the framing's.
        {"a length out of range", "DXP: " + dxp::Decode(std::string(128, 'C')).m_error,
         "DXP: longueur de 128 hors de 1 à 127", "DXP: length of 128 outside 1 to 127",
         "DXP: lengte 128 buiten 1 tot 127"},
        {"a character out of range", "DXP: " + dxp::Decode("C\x80").m_error, "DXP: caractère 128 hors de 1 à 127",
         "DXP: character 128 outside 1 to 127", "DXP: teken 128 buiten 1 tot 127"},
    };
}

// Each field the decoder names, in a message cut just before it.
struct FieldName {
    // What stands before the missing field must be valid, or the decoder would stop earlier and
    // name another field. The row M00003228011a is the one that carries its field, with a bad
    // value: a count of 01 needs two characters after it, and fewer would give the miscount line,
    // which does not name the captured square.
    std::string m_message;
    const char* m_french;
    const char* m_english;
    const char* m_dutch;
};

// The rows follow the order of the fields in each message, one step longer each time. A new field
// in a message needs a row here, placed after the prefix that leads to it. The colour to move
// appears twice because both a given starting position and a take-back carry it.
const std::vector<FieldName> kFieldNames = {
    {"R", "version", "version", "versie"},
    {"R01", "nom de l'initiateur", "initiator's name", "naam van de initiatiefnemer"},
    {"R01" + Padded("Peer"), "couleur du suiveur", "follower's colour", "kleur van de volger"},
    {"R01" + Padded("Peer") + "Z", "temps de réflexion", "thinking time", "bedenktijd"},
    {"R01" + Padded("Peer") + "Z001", "nombre de coups", "number of moves", "aantal zetten"},
    {"R01" + Padded("Peer") + "Z001050", "position de départ", "starting position", "beginstelling"},
    {"R01" + Padded("Peer") + "Z001050B", "couleur au trait", "colour to move", "kleur aan zet"},
    {"R01" + Padded("Peer") + "Z001050BW", "position", "position", "stelling"},
    {"M", "temps du coup", "time of the move", "tijd van de zet"},
    {"M0000", "case de départ", "from square", "beginveld"},
    {"M000032", "case d'arrivée", "to square", "eindveld"},
    {"M00003228", "nombre de pièces prises", "number of captured pieces", "aantal geslagen stukken"},
    {"M00003228011a", "case prise", "captured square", "geslagen veld"},
    {"A", "nom du suiveur", "follower's name", "naam van de volger"},
    {"A" + Padded("Peer"), "code d'acceptation", "acceptance code", "acceptatiecode"},
    {"E", "raison de fin", "end reason", "reden van het einde"},
    {"E1", "code d'arrêt", "stop code", "stopcode"},
    {"B", "numéro du coup", "move number", "zetnummer"},
    {"B001", "couleur au trait", "colour to move", "kleur aan zet"},
    {"K", "code de reprise", "take-back code", "terugneemcode"},
};

// Opens the settings anew on each call. QSettings cannot be copied; returning it this way builds
// it directly in the caller. Objects opened with the same two names in one process see each
// other's changes at once, so a value written through one temporary is there for the next reader.
QSettings ProgramSettings()
{
    return QSettings(QStringLiteral("Local AppWizard-Generated Applications"), QString::fromUtf8(kApplicationTitle));
}

// The window started in a language: the dialogue's own lines reach its DXP
// chat column in it, French byte for byte.
class DxpRefusalLanguage : public ShellTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        // Written before the base class sets up the window, since the language belongs to the
        // window's start. In the other order the test would run in whatever language was found
        // then.
        ProgramSettings().setValue(QStringLiteral("langue"), QString::fromLatin1(GetParam()));
        ShellTest::SetUp();
    }
    // GoogleTest calls this even after a failed assertion, so the key does not stay behind to set
    // the language of a later test.
    void TearDown() override { ProgramSettings().remove(QStringLiteral("langue")); }

    // Compared as strings: two const char pointers would compare addresses and not the letters.
    [[nodiscard]] static bool Speaks(const char* code) { return std::string(GetParam()) == code; }
    // Works for both row types because they name their language members alike. The result is a
    // string for a RefusalLine and a const char pointer for a FieldName.
    template <class Row>
    [[nodiscard]] static auto InLanguage(const Row& row)
    {
        // French is the fallback, so a new language code added to the suite also needs a branch
        // here, or its rows would be compared with the French text.
        return Speaks("en") ? row.m_english : Speaks("nl") ? row.m_dutch : row.m_french;
    }
};

TEST_P(DxpRefusalLanguage, EveryRefusalOfTheDialogueIsShownInIt)
{
    for (const RefusalLine& row : RefusalLines()) {
        SCOPED_TRACE(row.m_what);
        // Fatal, because the translation starts from this very line: once the French has changed,
        // a mismatch in the other languages would say nothing about the translations. It also
        // stops on an empty line, which means that nothing was refused.
        ASSERT_EQ(row.m_line, row.m_french) << "the dialogue's line changed";
        // In French the expected text is the line itself, so the translation must hand it back
        // unchanged. In the other languages the words change while the numbers and the quoted
        // message stay.
        EXPECT_EQ(Translated(kGameTextContext, row.m_line).toStdString(), InLanguage(row));
    }
}

// `line` goes on from `start` with the field's name, then a space or a colon.
bool NamesField(const std::string& line, const std::string& start, const std::string& field)
{
    const std::string named = start + field;
    // The character after the name must end the word, so "version" does not match a line that goes
    // on with "versions". A line that stops right at the name fails too, since an error has to
    // follow it. What that error says is left unchecked here.
    return line.starts_with(named) && line.size() > named.size()
           && (line[named.size()] == ' ' || line[named.size()] == ':');
}

TEST_P(DxpRefusalLanguage, EveryFieldTheDecoderNamesIsInIt)
{
    for (const FieldName& field : kFieldNames) {
        SCOPED_TRACE(field.m_message);
        // A game is running, yet cut requests and cut answers are expected to name their missing
        // field, not to be refused for coming at the wrong time. This holds because decoding fails
        // before the stage is looked at, so one stage serves all the rows.
        const std::string line = Refused(Stage::PeersTurn, field.m_message);
        // The French line is checked first and fatally, so that a failure further down points to
        // the translation and not to the decoder's choice of field.
        ASSERT_TRUE(NamesField(line, "DXP: message refusé « " + field.m_message + " »: ", field.m_french)) << line;
        // Built by hand for each language, quotation marks included, so the check also covers the
        // words in front of the field's name.
        const std::string start = Speaks("en")   ? "DXP: message refused “" + field.m_message + "”: "
                                  : Speaks("nl") ? "DXP: bericht geweigerd „" + field.m_message + "”: "
                                                 : "DXP: message refusé « " + field.m_message + " »: ";
        const std::string shown = Translated(kGameTextContext, line).toStdString();
        EXPECT_TRUE(NamesField(shown, start, InLanguage(field))) << shown;
    }
}

// Each test runs once per language. The code itself becomes the end of the test's name in place of
// an index, so codes must be unique and made of letters, digits or underscores, as GoogleTest asks
// of such names.
INSTANTIATE_TEST_SUITE_P(Languages, DxpRefusalLanguage, ::testing::Values("en", "nl", "fr"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
