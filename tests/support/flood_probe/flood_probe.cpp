// Measures how long a flood from a hostile peer freezes the real game window:
// the program's main window plays the server of a network game while a
// scripted peer floods it, and a timer on the window thread records every
// turn of the event loop that came late.
//
//   flood-probe chat|refused|random|dxp-unknown|dxp-chat    (under an X server, e.g. Xvfb)
//
// The dxp kinds flood the window's DamExchange game, waiting as the
// follower: a million unknown messages, or a hundred thousand chat lines,
// in one write. The peak memory of the process is printed with the stalls.
#include "tests/support/loopback.h"

#include "net/ui/dxp_game.h"
#include "net/ui/network_session.h"
#include "net/wire/move_message.h"
#include "net/wire/text_message.h"
#include "shell/app/main_frame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kProbeIntervalMs = 5;
constexpr int kQuietEndMs = 3000;

std::vector<unsigned char> Flood(const std::string& kind)
{
    std::vector<unsigned char> bytes;
    if (kind == "chat") {
        for (int i = 0; i < 10000; ++i) {
            const TextMessageBytes line = BuildTextMessage("NOIRS>> ligne " + std::to_string(i));
            bytes.insert(bytes.end(), line.begin(), line.end());
        }
    } else if (kind == "dxp-unknown") {
        for (int i = 0; i < 1000000; ++i)
            bytes.insert(bytes.end(), {'Q', '1', '\0'});
    } else if (kind == "dxp-chat") {
        for (int i = 0; i < 100000; ++i) {
            const std::string line = "Cligne " + std::to_string(i);
            bytes.insert(bytes.end(), line.begin(), line.end());
            bytes.push_back('\0');
        }
    } else if (kind == "refused") {
        const MoveMessageBytes offTheBoard{'j', 2, 0, 6, 3, 10, 4};
        for (int i = 0; i < 11363; ++i)
            bytes.insert(bytes.end(), offTheBoard.begin(), offTheBoard.end());
    } else {
        std::mt19937 random(24);
        bytes.resize(std::size_t{1} << 20);
        for (unsigned char& byte : bytes)
            byte = static_cast<unsigned char>(random());
    }
    return bytes;
}

// The process's peak resident memory, in KiB, as the kernel counts it.
long PeakMemoryKiB()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return -1;
    char line[256];
    long peak = -1;
    while (std::fgets(line, sizeof line, status) != nullptr)
        if (std::sscanf(line, "VmHWM: %ld", &peak) == 1)
            break;
    std::fclose(status);
    return peak;
}

} // namespace

int main(int argc, char** argv)
{
    // The window drops a flooding peer mid-write: the peer's send must fail, not kill the probe.
    std::signal(SIGPIPE, SIG_IGN);
    QApplication app(argc, argv);
    const std::string kind = argc > 1 ? argv[1] : "chat";
    CMainFrame frame;
    frame.show();

    int port = 0;
    ReserveClosedPort(port);
    const bool dxp = kind.starts_with("dxp");
    if (dxp) {
        DxpSetupFields fields;
        fields.m_listen = true;
        fields.m_initiator = false;
        fields.m_port = port;
        frame.DxpGame().Start(fields);
    } else {
        NetworkSetupFields fields;
        fields.m_port = static_cast<unsigned int>(port);
        fields.m_playerName = QStringLiteral("BLANCS");
        if (!frame.NetworkSession().StartNetworkGame(fields))
            return 1;
    }
    const long peakBefore = PeakMemoryKiB();

    const std::vector<unsigned char> flood = Flood(kind);
    std::thread peer([port, dxp, &flood] {
        const UniqueFd socket = RawConnect(port);
        if (!dxp) {
            TextMessageBytes greeting{};
            RawReceive(socket.Get(), greeting);
        }
        RawSend(socket.Get(), flood);
        std::this_thread::sleep_for(std::chrono::milliseconds(kQuietEndMs + 2000));
    });

    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 frozenMs = 0;
    qint64 longestMs = 0;
    qint64 lastLateAt = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        const qint64 late = now - last - kProbeIntervalMs;
        last = now;
        if (late > kProbeIntervalMs) {
            frozenMs += late;
            longestMs = std::max(longestMs, late);
            lastLateAt = now;
        }
        if (now > 1000 && now - lastLateAt > kQuietEndMs)
            app.quit();
    });
    probe.start(kProbeIntervalMs);
    last = clock.elapsed();
    app.exec();
    peer.join();
    std::printf("flood %s (%zu bytes): window thread late %lld ms in total, longest %lld ms; peak memory %ld KiB "
                "before the flood, %ld KiB after\n",
                kind.c_str(), flood.size(), static_cast<long long>(frozenMs), static_cast<long long>(longestMs),
                peakBefore, PeakMemoryKiB());
    return 0;
}
