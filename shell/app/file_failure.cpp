/*
 * Joins the translated sentence, the path with the platform's separators between guillemets, and
 * the translated reason into one message.
 */
#include "file_failure.h"

#include "resources/translated_text.h"

#include <QCoreApplication>
#include <QDir>

QString FileFailureMessage(const char* what, const QString& path, const std::string& reason)
{
    return QCoreApplication::translate("FileFailure", what) + QStringLiteral(" \u00ab ")
           + QDir::toNativeSeparators(path) + QStringLiteral(" \u00bb: ") + Translated(kGameTextContext, reason);
}
