// velmor-asset-gen: draws the game's images and icons and synthesises its
// sounds, the same bytes on every run.
//
//   velmor-asset-gen DIRECTORY               write every asset under DIRECTORY
//   velmor-asset-gen --preview FILE [--dark] compose a board in play into FILE

#include "asset_writer.h"
#include "board_set.h"
#include "preview.h"

#include <QImage>
#include <QStringList>

#include <cstdio>

namespace {

int Usage()
{
    std::fputs("usage: velmor-asset-gen DIRECTORY\n"
               "       velmor-asset-gen --preview FILE.png [--dark]\n",
               stderr);
    return 2;
}

int WritePreview(const QString& path, bool darkBoard)
{
    if (!ComposePreview(RenderBoardSet(), darkBoard).save(path, "PNG")) {
        std::fprintf(stderr, "velmor-asset-gen: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Painting into images needs no window system, so there is no
    // application object and no platform plugin to load.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    if (args.size() == 1 && !args[0].startsWith(QLatin1Char('-')))
        return WriteAllAssets(args[0]) ? 0 : 1;
    if ((args.size() == 2 || args.size() == 3) && args[0] == QLatin1String("--preview")) {
        const bool dark = args.size() == 3;
        if (dark && args[2] != QLatin1String("--dark"))
            return Usage();
        return WritePreview(args[1], dark);
    }
    return Usage();
}
