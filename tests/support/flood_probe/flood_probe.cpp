// Measures how long a flood from a hostile peer freezes the real game window:
// the program's main window plays the server of a network game while a
// scripted peer floods it, and a timer on the window thread records every
// turn of the event loop that came late.
//
//   flood-probe chat|refused|random    (under an X server, e.g. Xvfb)
#include "tests/support/loopback.h"

#include "net/ui/network_session.h"
#include "net/wire/move_message.h"
#include "net/wire/text_message.h"
#include "shell/app/main_frame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kProbeIntervalMs = 5;
constexpr int kQuietEndMs = 3000;

// Builds all the bytes in advance, so that the peer only has to send them. Any kind other than
// "chat" and "refused" gives the random flood.
std::vector<unsigned char> Flood(const std::string& kind)
{
    std::vector<unsigned char> bytes;
    if (kind == "chat") {
        for (int i = 0; i < 10000; ++i) {
            const TextMessageBytes line = BuildTextMessage("NOIRS>> ligne " + std::to_string(i));
            bytes.insert(bytes.end(), line.begin(), line.end());
        }
    } else if (kind == "refused") {
        const MoveMessageBytes offTheBoard{'j', 2, 0, 6, 3, 10, 4};
        for (int i = 0; i < 11363; ++i)
            bytes.insert(bytes.end(), offTheBoard.begin(), offTheBoard.end());
    } else {
        // The fixed seed makes every run send the same 1,048,576 bytes, so that runs can be
        // compared.
        std::mt19937 random(24);
        bytes.resize(std::size_t{1} << 20);
        for (unsigned char& byte : bytes)
            byte = static_cast<unsigned char>(random());
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::string kind = argc > 1 ? argv[1] : "chat";
    CMainFrame frame;
    frame.show();

    int port = 0;
    // The returned descriptor is not kept, so the port is released again at once and the session
    // can listen on it.
    ReserveClosedPort(port);
    NetworkSetupFields fields;
    fields.m_port = static_cast<unsigned int>(port);
    fields.m_playerName = QStringLiteral("BLANCS");
    if (!frame.NetworkSession().StartNetworkGame(fields))
        return 1;

    const std::vector<unsigned char> flood = Flood(kind);
    std::thread peer([port, &flood] {
        const UniqueFd socket = RawConnect(port);
        TextMessageBytes greeting{};
        // The flood starts only after the server has sent as many bytes as one text message holds.
        RawReceive(socket.Get(), greeting);
        RawSend(socket.Get(), flood);
        // Holds the connection open for 5000 ms after the flood, longer than the quiet time that
        // ends the probe, so that the disconnect does not normally fall into the measurement.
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
        // Lateness is the gap between two ticks beyond the planned 5 ms. Ticks at 100 and 145 ms
        // give 145 - 100 - 5 = 40 ms, which is counted; a gap of 9 ms gives 4 and is ignored as
        // jitter.
        const qint64 late = now - last - kProbeIntervalMs;
        last = now;
        if (late > kProbeIntervalMs) {
            frozenMs += late;
            longestMs = std::max(longestMs, late);
            lastLateAt = now;
        }
        // Ends the run once 3000 ms have passed without a late tick. lastLateAt starts at 0, so a
        // run that is never late ends shortly after 3000 ms.
        if (now > 1000 && now - lastLateAt > kQuietEndMs)
            app.quit();
    });
    probe.start(kProbeIntervalMs);
    // Taken again after the setup, so that the first tick is not charged with it.
    last = clock.elapsed();
    app.exec();
    // The thread uses the flood by reference and must be joined before either is destroyed; this
    // waits out the peer's final sleep.
    peer.join();
    std::printf("flood %s (%zu bytes): window thread late %lld ms in total, longest %lld ms\n", kind.c_str(),
                flood.size(), static_cast<long long>(frozenMs), static_cast<long long>(longestMs));
    return 0;
}
