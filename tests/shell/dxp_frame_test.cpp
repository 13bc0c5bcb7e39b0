#include "shell_fixture.h"
#include "tests/support/board_picture.h"

#include "net/dxp/messages.h"
#include "net/link/unique_fd.h"
#include "net/ui/dxp_game.h"
#include "rules/position.h"
#include "shell/core/commands.h"

#include <QTest>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <string>

namespace {

std::string Padded(std::string name) { return name + std::string(dxp::kNameWidth - name.size(), ' '); }

// The other program, on a port of 127.0.0.1, scripted by the test: it reads
// whole messages and writes what it is told, while the window's events go on.
class ScriptedDxpPeer {
public:
    ScriptedDxpPeer()
    {
        m_listener.Reset(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        const auto* any = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(::bind(m_listener.Get(), any, size), 0);
        EXPECT_EQ(::listen(m_listener.Get(), 1), 0);
        EXPECT_EQ(::getsockname(m_listener.Get(), reinterpret_cast<sockaddr*>(&address), &size), 0);
        m_port = ntohs(address.sin_port);
    }

    [[nodiscard]] int Port() const { return m_port; }

    bool Accept()
    {
        return WaitUntil([this] {
            if (!m_socket.IsValid())
                m_socket.Reset(::accept4(m_listener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
            return m_socket.IsValid();
        });
    }

    // The next message Velmor sent, without its NUL; empty when none came.
    std::string Read()
    {
        std::string::size_type end = std::string::npos;
        WaitUntil([&] {
            char buffer[256];
            const ssize_t count = ::recv(m_socket.Get(), buffer, sizeof buffer, MSG_DONTWAIT);
            if (count > 0)
                m_received.append(buffer, static_cast<std::size_t>(count));
            end = m_received.find('\0');
            return end != std::string::npos;
        });
        if (end == std::string::npos)
            return {};
        std::string message = m_received.substr(0, end);
        m_received.erase(0, end + 1);
        return message;
    }

    bool Send(const std::string& message)
    {
        const std::string bytes = dxp::Framed(message);
        return ::send(m_socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

private:
    UniqueFd m_listener;
    UniqueFd m_socket;
    int m_port = 0;
    std::string m_received;
};

// Velmor's colour and what that changes: the peer's colour in the request,
// the peer's opening move when it has white, and Velmor's first move as the
// peer reads it, without its seconds (the same squares clicked at the bottom
// of the board).
struct ColourCase {
    Colour m_local;
    const char* m_requestTail;
    const char* m_peerOpening;
    const char* m_localMove;
};

class DxpFrameTest : public ShellTest, public ::testing::WithParamInterface<ColourCase> {
protected:
    // Velmor connects as the initiator with the mouse.
    void ConnectAsInitiator()
    {
        DxpSetupFields fields;
        fields.m_listen = false;
        fields.m_port = m_peer.Port();
        fields.m_localColour = GetParam().m_local;
        fields.m_minutes = 1;
        Frame().DxpGame().Start(fields);
        ASSERT_TRUE(m_peer.Accept()) << "Velmor did not connect";
    }

    // The request is read and accepted: the board is set up for the game,
    // and a peer with white opens it.
    void AcceptTheGame()
    {
        const std::string request = m_peer.Read();
        ASSERT_EQ(request.substr(0, 3), "R01");
        EXPECT_EQ(request.substr(3 + dxp::kNameWidth), GetParam().m_requestTail);
        ASSERT_TRUE(m_peer.Send("A" + Padded("Peer") + "0"));
        ASSERT_TRUE(WaitUntil([this] { return Frame().DxpGame().IsPlaying() && !View().IsTurnStepRunning(); }));
        EXPECT_EQ(View().Core().CurrentPosition().m_board, InitialBoardFor(GetParam().m_local))
            << "the old game stayed on the board";
        EXPECT_EQ(View().Core().Record().Size(), 0u);
        if (*GetParam().m_peerOpening == '\0')
            return;
        ASSERT_TRUE(m_peer.Send(GetParam().m_peerOpening));
        ASSERT_TRUE(WaitUntil([this] { return View().Core().Record().Size() == 1 && !View().IsTurnStepRunning(); }));
    }

    void ClickSquare(int row, int col)
    {
        const QPoint at = SquareCentreInView(View().size(), row, col);
        QTest::mouseMove(&View(), at);
        QTest::mouseClick(&View(), Qt::LeftButton, {}, at);
    }

    // A man of the second row from the bottom steps forward to the right.
    void PlayAMoveWithTheMouse()
    {
        ClickSquare(6, 1);
        ClickSquare(5, 2);
        // Its seconds are the window's real time: only the squares are known.
        const std::string move = m_peer.Read();
        EXPECT_EQ(move.substr(0, 1) + move.substr(5), std::string("M") + GetParam().m_localMove)
            << "the move was not sent";
        EXPECT_EQ(View().Core().CurrentPosition().m_sideToMove, Opposite(GetParam().m_local));
    }

    static Board InitialBoardFor(Colour colour)
    {
        Position position;
        SetUpInitialPosition(position, colour);
        return position.m_board;
    }

    ScriptedDxpPeer m_peer;
};

// The peer ends the first game on its turn; the command then asks for the
// next one on the same connection, and that game is played from the start.
TEST_P(DxpFrameTest, TheInitiatorsNextGameStartsAfreshOnTheSameConnection)
{
    ASSERT_NO_FATAL_FAILURE(ConnectAsInitiator());
    ASSERT_NO_FATAL_FAILURE(AcceptTheGame());
    PlayAMoveWithTheMouse();
    ASSERT_TRUE(m_peer.Send("E00"));
    EXPECT_EQ(m_peer.Read(), "E00") << "the end was not answered";
    ASSERT_TRUE(WaitUntil([this] { return !Frame().DxpGame().IsPlaying() && !View().IsTurnStepRunning(); }));
    EXPECT_TRUE(Frame().DxpGame().CanRequestNextGame());

    Choose(kDxpGameCommand);
    ASSERT_NO_FATAL_FAILURE(AcceptTheGame());
    PlayAMoveWithTheMouse();
}

INSTANTIATE_TEST_SUITE_P(Colours, DxpFrameTest,
                         ::testing::Values(ColourCase{Colour::White, "Z001050A", "", "312700"},
                                           ColourCase{Colour::Black, "W001050A", "M0000322800", "202400"}),
                         [](const auto& info) { return info.param.m_local == Colour::White ? "White" : "Black"; });

} // namespace
