// The generator is deterministic: a fresh run writes exactly the bytes that
// the build embedded.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// EXPECT rather than ASSERT, since a fatal assertion cannot return from a function that yields a
// value.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

TEST(AssetGenerator, RewritesTheEmbeddedFilesByteForByte)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral(VELMOR_ASSET_GENERATOR), {out.path()});
    // -1 waits without a time limit.
    ASSERT_TRUE(generator.waitForFinished(-1));
    // Checked before the exit code, which means something just after a normal exit.
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().constData();

    int written = 0;
    QDirIterator files(out.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // The path below the output folder is also the resource path: images/light.png is compared
        // with :/images/light.png.
        const QString resource = QStringLiteral(":/") + QDir(out.path()).relativeFilePath(path);
        SCOPED_TRACE(qPrintable(resource));
        ASSERT_TRUE(QFile::exists(resource)) << "written but not embedded";
        EXPECT_TRUE(ReadAll(path) == ReadAll(resource)) << "differs from the embedded file";
        ++written;
    }

    // The loop above finds files written but not embedded; comparing the counts finds the reverse,
    // files embedded but no longer written.
    int embedded = 0;
    for (const char* folder : {":/images", ":/icons", ":/sounds"})
        embedded += static_cast<int>(QDir(QLatin1String(folder)).entryList(QDir::Files).size());
    EXPECT_EQ(written, embedded);
    // Pins the total at 30, so a file that disappears from both sides is noticed too.
    EXPECT_EQ(embedded, 17 + 6 + 7);
}

TEST(AssetGenerator, RefusesUnknownArguments)
{
    QProcess generator;
    generator.start(QStringLiteral(VELMOR_ASSET_GENERATOR), {QStringLiteral("--frobnicate")});
    ASSERT_TRUE(generator.waitForFinished(-1));
    EXPECT_NE(generator.exitCode(), 0);
}

} // namespace
