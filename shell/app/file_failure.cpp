/*
 * Puts the path, with the platform's own separators, in guillemets between the other two texts.
 */
#include "file_failure.h"

#include <QDir>

QString FileFailureMessage(const char* what, const QString& path, const std::string& reason)
{
    return QString::fromUtf8(what) + QStringLiteral(" \u00ab ") + QDir::toNativeSeparators(path)
           + QStringLiteral(" \u00bb: ") + QString::fromStdString(reason);
}
