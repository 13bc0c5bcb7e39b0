/*
 * Runs a DXP game between the setup dialog, a network thread and the game window. Accepted fields
 * go to Start, which builds a session and then a link; what the link receives comes back to the
 * window thread through one posted ReadLink, which feeds the session. The session answers through
 * the ITable overrides, which send bytes, write the transcript or pass the game on to the host.
 * Session and link are replaced together by Start, and EndConnection drops the link but keeps the
 * session. Dialogs and session calls can let other events run, so state tested before them is
 * tested again afterwards.
 */
#include "dxp_game.h"

#include "chat_log_dlg.h"
#include "chat_window_frame.h"
#include "chat_window_place.h"

#include "record/errno_text.h"
#include "resources/message_box.h"
#include "resources/translated_text.h"
#include "resources/utf8.h"

#include <QMetaObject>
#include <QScreen>

namespace {

// Wider than a network game's: the players' names stand in its title.
constexpr QSize kDxpChatLogSize(420, 285);
constexpr QSize kChatInputSize(225, 135);
// The clocks and a few lines of the conversation.
constexpr int kMinChatLogHeight = 150;
constexpr int kClockPeriodMs = 1000;

// An error of 0 adds nothing, so a failed accept on port 27531 then reads "Impossible d'accepter
// la connexion sur le port 27531."
std::string Reason(int error) { return error != 0 ? ": " + FrenchSystemError(error) : std::string(); }

// Why no connection was made, in French, for the message box.
std::string FailureText(const dxp::ConnectFailure& failure)
{
    const std::string port = std::to_string(failure.m_port);
    const std::string where = failure.m_host + ":" + port;
    switch (failure.m_step) {
    case dxp::ConnectFailure::Step::Listen:
        return "Impossible d'attendre l'autre programme sur le port " + port + Reason(failure.m_error) + ".";
    case dxp::ConnectFailure::Step::Accept:
        return "Impossible d'accepter la connexion sur le port " + port + Reason(failure.m_error) + ".";
    case dxp::ConnectFailure::Step::Resolve: return "Impossible de se connecter à " + where + ": machine inconnue.";
    case dxp::ConnectFailure::Step::Connect:
        return "Impossible de se connecter à " + where + Reason(failure.m_error) + ".";
    case dxp::ConnectFailure::Step::GivenUp: break;
    }
    return "Connexion abandonnée.";
}

} // namespace

CDxpGame::CDxpGame(IDxpGameHost& host, const IClock& clock, dxp::LinkLimits limits)
    : m_host(host), m_clock(clock), m_limits(limits)
{
    // The timer is only prepared here: Start sets it running and EndConnection stops it.
    m_clockTimer.setInterval(kClockPeriodMs);
    connect(&m_clockTimer, &QTimer::timeout, this, &CDxpGame::OnClockTick);
}

void CDxpGame::OnClockTick()
{
    if (m_session)
        m_session->Tick();
    ShowClocks();
}

// The network thread goes first: it may be posting to this object.
CDxpGame::~CDxpGame() { m_link.reset(); }

bool CDxpGame::CanRequestNextGame() const
{
    // The order matters, as the pointers are tested before they are used. OnDxpGameCommand asks
    // this twice, before and after its dialog.
    return m_session && m_link && m_session->GetPart() == dxp::Part::Initiator
           && m_session->GetPhase() == dxp::Phase::BetweenGames && !m_session->IsConnectionOver()
           && m_link->GetState() == dxp::LinkThread::State::Open;
}

void CDxpGame::OnDxpGameCommand()
{
    if (CanRequestNextGame()) {
        // Matches swap colours from game to game; the player may keep them.
        DxpSetupFields next = m_fields;
        // Only the copy is changed, so cancelling leaves m_fields as the last game had them. After
        // a game as White the dialog offers Black.
        next.m_localColour = Opposite(m_fields.m_localColour);
        CDxpSetupDlg dialog(next, m_host.OwnerWindow(), CDxpSetupDlg::Kind::NextGame);
        // The dialog runs its own event loop, in which the connection may end or the phase change;
        // the conditions are therefore tested again before anything is sent.
        if (dialog.exec() != QDialog::Accepted || !CanRequestNextGame())
            return;
        // RequestNextGame builds its request from m_fields, so they must be stored first.
        m_fields = dialog.Fields();
        RequestNextGame();
        return;
    }
    // Also reached during a game, or as follower. The current connection lasts until the dialog is
    // accepted, when Start ends it.
    CDxpSetupDlg dialog(m_fields, m_host.OwnerWindow());
    if (dialog.exec() == QDialog::Accepted)
        Start(dialog.Fields());
}

void CDxpGame::Start(const DxpSetupFields& fields)
{
    // Must come while m_session is still the earlier session, so that this one is told of the
    // close before it is replaced.
    EndConnection();
    m_fields = fields;
    // The windows are made and placed once. Later connections reuse them where the player left
    // them, with the same transcript.
    if (!m_chatLog) {
        m_chatLog = std::make_unique<CChatLogDlg>(m_transcript, m_host.OwnerWindow());
        m_chatInput = std::make_unique<CChatInputDlg>(m_host.OwnerWindow());
        ChatColumn column;
        // The larger of each dimension is kept: a minimum of 450 by 200 gives 450 by 285.
        column.m_logSize = kDxpChatLogSize.expandedTo(m_chatLog->minimumSize());
        column.m_inputSize = kChatInputSize.expandedTo(m_chatInput->minimumSize());
        column.m_minLogHeight = kMinChatLogHeight;
        column.m_clear = m_host.MessagesOnScreen();
        column.m_freeCorner = m_host.FreeCornerOnScreen();
        PlaceChatColumn(*m_chatLog, *m_chatInput, *m_host.OwnerWindow()->window(), column);
    }
    m_chatInput->SetUp(*m_chatLog, QStringLiteral("Velmor>> "), QStringLiteral(" "));
    m_chatInput->AttachPeerLink(this);
    m_chatLog->show();
    m_chatInput->show();

    const dxp::Part part = fields.m_initiator ? dxp::Part::Initiator : dxp::Part::Follower;
    m_session = std::make_shared<dxp::Session>(part, "Velmor", *this, [this] { return dxp::Millis(m_clock.NowMs()); });
    dxp::Endpoint endpoint;
    // When listening, the host stays at its default and the port goes into both m_listenPort and
    // m_port; when connecting, m_listenPort stays at its default.
    if (fields.m_listen)
        endpoint.m_listenPort = fields.m_port;
    else
        endpoint.m_host = fields.m_host.toStdString();
    endpoint.m_port = fields.m_port;
    Say(fields.m_listen ? "DXP: attente de l'autre programme sur le port " + std::to_string(fields.m_port) + "..."
                        : "DXP: connexion à " + endpoint.m_host + ":" + std::to_string(fields.m_port) + "...");
    // Made after the session, because ReadLink returns without reading when there is none. The
    // callback belongs to the network thread: it touches only the two atomics and posts the rest.
    m_link = std::make_unique<dxp::LinkThread>(
        endpoint,
        [this] {
            // Only the report that turns the flag from false to true stores a time and posts.
            // Those that follow before ReadLink clears it change nothing, so the time kept is that
            // of the earliest unread bytes.
            if (!m_readPosted.exchange(true)) {
                m_unreadSince = std::chrono::steady_clock::now().time_since_epoch().count();
                QMetaObject::invokeMethod(
                    this, [this] { ReadLink(); }, Qt::QueuedConnection);
            }
        },
        m_limits);
    m_clockTimer.start();
    ShowClocks();
}

void CDxpGame::ReadLink()
{
    // Read before the flag is cleared, since a new report may overwrite the time from then on. If
    // the post waited 300 ms and the clock now shows 10000, the bytes are dated 9700; a negative
    // wait counts as zero.
    const std::chrono::steady_clock::duration waited =
        std::chrono::steady_clock::now().time_since_epoch() - std::chrono::steady_clock::duration(m_unreadSince.load());
    // Cleared before the bytes are taken: a report that comes during the reading then posts
    // another read, where clearing later could lose it.
    m_readPosted = false;
    if (!m_link || !m_session)
        return;
    // Sampled before the bytes are taken, so that an end which comes after this line is not acted
    // on ahead of bytes this read has not seen.
    const dxp::LinkThread::State state = m_link->GetState();
    // The window may have been busy drawing when the bytes came: the peer's
    // clock stops when they came, as the peer itself counts.
    const dxp::Millis arrivedAt =
        dxp::Millis(m_clock.NowMs())
        - std::chrono::duration_cast<dxp::Millis>(std::max(waited, std::chrono::steady_clock::duration::zero()));
    // Kept for comparison only. After Receive it may point to a destroyed link and must not be
    // dereferenced.
    const dxp::LinkThread* const reading = m_link.get();
    m_session->Receive(m_link->TakeReceived(), arrivedAt);
    // What the session told the window may have let posted events run, a
    // dropped peer's end of the connection among them, or another connection.
    if (m_link.get() != reading) {
        ShowClocks();
        return;
    }
    // An empty peer name marks the first request, which goes out by itself. Once the name is
    // known, the next game waits for the player's command.
    if (state == dxp::LinkThread::State::Open && m_fields.m_initiator
        && m_session->GetPhase() == dxp::Phase::BetweenGames && m_session->PeerName().empty()
        && !m_session->IsConnectionOver())
        RequestNextGame();
    if (state == dxp::LinkThread::State::Ended) {
        const std::optional<dxp::ConnectFailure> failure = m_link->Failure();
        if (!failure) {
            m_session->ConnectionEnded(m_link->EndText());
        } else if (!m_session->IsConnectionOver()) {
            // The session is told before the message box opens, so that a read which runs while
            // the box is up meets a session already informed.
            const std::string text = FailureText(*failure);
            m_session->ConnectionEnded("DXP: " + text);
            ShowMessage(m_host.OwnerWindow(), Translated(kGameTextContext, text));
        }
    }
    ShowClocks();
}

void CDxpGame::RequestNextGame()
{
    dxp::GameRequest request;
    request.m_initiatorName = "Velmor";
    // The request names the other side's colour: with Velmor as White, the follower gets Black.
    request.m_followerColour = Opposite(m_fields.m_localColour);
    request.m_minutes = m_fields.m_minutes;
    request.m_moves = m_fields.m_moves;
    // The proposal is written to the transcript only if the session accepted the request; 0 moves
    // reads "sans limite de coups".
    if (m_session->RequestGame(request))
        Say("DXP: partie proposée (" + std::to_string(m_fields.m_minutes) + " minutes, "
            + (m_fields.m_moves == 0 ? std::string("sans limite de coups")
                                     : std::to_string(m_fields.m_moves) + " coups")
            + ").");
}

bool CDxpGame::CanEndGameOnLocalTurn() const
{
    // The dialogue is asked for the turn only once the phase is known to be Playing.
    return m_session && m_link && m_session->IsInGame() && m_session->GetPhase() == dxp::Phase::Playing
           && m_session->GetDialogue().IsLocalTurn();
}

void CDxpGame::EndGameOnLocalTurn(dxp::EndReason reason)
{
    // Tested again, as the turn may have passed since the command was offered; the call then only
    // refreshes the clocks.
    if (CanEndGameOnLocalTurn())
        m_session->EndByLocalChoice(reason);
    ShowClocks();
}

void CDxpGame::OnGameReplaced()
{
    if (m_link)
        EndConnection();
}

void CDxpGame::EndConnection()
{
    m_clockTimer.stop();
    // The link goes before the session is closed, so whatever the session sends while closing is
    // dropped in Send. The session itself stays for ShowClocks and Session() until Start replaces
    // it.
    m_link.reset();
    if (m_session && !m_session->IsConnectionOver())
        m_session->CloseNow("DXP: connexion fermée.");
    // The clocks' timer no longer runs to bring the heading up to date.
    ShowClocks();
}

void CDxpGame::Send(const std::string& bytes)
{
    if (m_link)
        m_link->Send(bytes);
}

void CDxpGame::Say(const std::string& line)
{
    m_transcript.Append(line + "\n");
    if (m_chatLog)
        m_chatLog->ScheduleRefresh();
}

void CDxpGame::StartGame(Colour localColour)
{
    // The colour comes from the session, not from m_fields, whose colour counts only as initiator.
    m_host.StartDxpGame(m_session, m_fields, localColour);
    ShowClocks();
}

void CDxpGame::GameOver(const std::string& text)
{
    m_host.DxpGameOver(text);
    ShowClocks();
}

void CDxpGame::Drop()
{
    // Called from within the session: the link goes at the next turn of the loop.
    QMetaObject::invokeMethod(
        this, [this] { EndConnection(); }, Qt::QueuedConnection);
}

bool CDxpGame::CanSendChat() const
{
    // No phase is tested, so chat is possible between games too, but not while the link still
    // waits to open.
    return m_session && m_link && !m_session->IsConnectionOver() && m_link->GetState() == dxp::LinkThread::State::Open;
}

void CDxpGame::SendChat(const std::string& utf8Text)
{
    if (m_session)
        m_session->SendChat(utf8Text);
}

// The title names the players; the clocks, too long for a title bar, stand
// above the transcript.
void CDxpGame::ShowClocks()
{
    if (!m_chatLog || !m_session)
        return;
    const std::string& peer = m_session->PeerName();
    m_chatLog->setWindowTitle(FromUtf8(peer.empty() ? std::string("DXP") : "DXP: Velmor - " + peer));
    QStringList heading;
    // Each line is translated on its own, then the lines are joined again.
    for (const QString& line : FromUtf8(m_session->ClockText()).split(u'\n'))
        heading << Translated(kGameTextContext, line.toStdString());
    m_chatLog->SetHeading(heading.join(u'\n'));
}
