/*
 * Answers Qt's translation lookups from one wrapped qtbase catalogue, asking it again under the
 * file dialog when an icon provider text is missing.
 */
#include "qt_translations.h"

#include <QLibraryInfo>
#include <QLocale>

#include <cstring>

bool CQtTranslations::Load(const QString& language)
{
    return m_qtbase.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString CQtTranslations::translate(const char* context, const char* source, const char* disambiguation, int n) const
{
    QString text = m_qtbase.translate(context, source, disambiguation, n);
    // The null test must precede strcmp, which cannot take a null context.
    if (text.isEmpty() && context != nullptr && std::strcmp(context, "QAbstractFileIconProvider") == 0)
        text = m_qtbase.translate("QFileDialog", source, disambiguation, n);
    return text;
}
