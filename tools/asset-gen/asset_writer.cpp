/*
 * Renders the game's images, icons and sounds and saves them under one directory. WriteAllAssets
 * creates the folders first, because the save helpers only open files, then writes board images,
 * icons and sounds in that order. The first failure is reported on stderr and stops the run,
 * leaving the files already saved in place.
 */
#include "asset_writer.h"

#include "board_set.h"
#include "piece_art.h"
#include "sounds.h"
#include "wave_file.h"

#include <QDir>
#include <QSaveFile>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

// The result is always false, so callers can report and fail in one return, or chain it after
// `commit() ||`.
bool Complain(const QString& path, const QString& why)
{
    std::fprintf(stderr, "velmor-asset-gen: cannot write %s: %s\n", qPrintable(path), qPrintable(why));
    return false;
}

bool SaveImage(const QDir& root, const QString& name, const QImage& image)
{
    const QString path = root.filePath(name);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Complain(path, file.errorString());
    // Returning before commit() discards the temporary file, so an image already at this path
    // survives a failed encoding.
    if (!image.save(&file, "PNG"))
        return Complain(path, QStringLiteral("PNG encoding failed"));
    return file.commit() || Complain(path, file.errorString());
}

bool SaveBytes(const QDir& root, const QString& name, const std::vector<std::uint8_t>& bytes)
{
    const QString path = root.filePath(name);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Complain(path, file.errorString());
    // The result needs no check here: QSaveFile remembers a write error and commit() then fails.
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return file.commit() || Complain(path, file.errorString());
}

// Pairs each output path with a pointer into `set`, so the set must outlive the list; passing a
// temporary would leave the pointers dangling.
std::vector<std::pair<QString, const QImage*>> ImageFiles(const BoardSet& set)
{
    return {
        {"images/background.png", &set.background},
        {"images/frame.png", &set.frame},
        {"images/light.png", &set.light},
        {"images/empty.png", &set.normal.empty},
        {"images/white_man.png", &set.normal.whiteMan},
        {"images/white_king.png", &set.normal.whiteKing},
        {"images/black_man.png", &set.normal.blackMan},
        {"images/black_king.png", &set.normal.blackKing},
        {"images/dark_empty.png", &set.dark.empty},
        {"images/dark_white_man.png", &set.dark.whiteMan},
        {"images/dark_white_king.png", &set.dark.whiteKing},
        {"images/dark_black_man.png", &set.dark.blackMan},
        {"images/dark_black_king.png", &set.dark.blackKing},
        {"images/tray_white_man.png", &set.trays[0]},
        {"images/tray_black_man.png", &set.trays[1]},
        {"images/tray_white_king.png", &set.trays[2]},
        {"images/tray_black_king.png", &set.trays[3]},
    };
}

} // namespace

bool WriteAllAssets(const QString& directory)
{
    QDir root(directory);
    for (const char* folder : {"images", "icons", "sounds"})
        if (!root.mkpath(QString::fromLatin1(folder)))
            return Complain(root.filePath(QString::fromLatin1(folder)), QStringLiteral("cannot create the folder"));

    const BoardSet set = RenderBoardSet();
    for (const auto& [name, image] : ImageFiles(set))
        if (!SaveImage(root, name, *image))
            return false;

    for (int size : kIconSizes)
        if (!SaveImage(root, QStringLiteral("icons/velmor-%1.png").arg(size), DrawIcon(size)))
            return false;

    // Each sound takes the next seed, 7 for the first recipe, 8 for the second. Inserting or
    // reordering recipes therefore changes the seed of those that move.
    std::uint32_t ditherSeed = 7;
    for (const SoundRecipe& sound : SoundRecipes()) {
        const Signal signal = sound.render(SampleCount(sound.seconds));
        // Built from pointer and length, so the name needs no terminating zero.
        const QLatin1String stem(sound.name.data(), static_cast<qsizetype>(sound.name.size()));
        const QString name = QStringLiteral("sounds/%1.wav").arg(stem);
        if (!SaveBytes(root, name, EncodeWave(signal, ditherSeed++)))
            return false;
    }
    return true;
}
