#include "strong_choice_settings.h"

#include "shell/core/levels.h"

#include <QSettings>

namespace {

const QString kChosenKey = QStringLiteral("jeuFort/choisi");
const QString kSecondsKey = QStringLiteral("jeuFort/secondesParCoup");
const QString kThreadsKey = QStringLiteral("jeuFort/fils");
constexpr int kMaxThreads = 256;

} // namespace

std::optional<int> ReadStrongChoice(const QSettings& settings)
{
    if (!settings.value(kChosenKey, false).toBool())
        return std::nullopt;
    bool isNumber = false;
    const int seconds = settings.value(kSecondsKey).toInt(&isNumber);
    // A file edited by hand may say anything: the levels play then.
    if (!isNumber || seconds < kMinSecondsPerMove || seconds > kMaxSecondsPerMove)
        return std::nullopt;
    return seconds;
}

void WriteStrongChoice(QSettings& settings, std::optional<int> secondsPerMove)
{
    settings.setValue(kChosenKey, secondsPerMove.has_value());
    // The time stays when the levels come back, for the next time the strong engine is chosen.
    if (secondsPerMove)
        settings.setValue(kSecondsKey, *secondsPerMove);
    settings.sync();
}

std::optional<int> ReadStrongThreads(const QSettings& settings)
{
    bool isNumber = false;
    const int threads = settings.value(kThreadsKey).toInt(&isNumber);
    if (!isNumber || threads < 1 || threads > kMaxThreads)
        return std::nullopt;
    return threads;
}
