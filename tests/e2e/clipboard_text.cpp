#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>

// Prints the text of the X clipboard of $DISPLAY in UTF-8: what a program
// there last copied. The end-to-end tests read the chat windows this way,
// through the program's own "select all, copy".
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
