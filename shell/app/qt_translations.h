#pragma once

#include <QTranslator>

// Qt's own words (file dialogs, standard buttons) in the window's language.
// The catalogues that come with the system predate Qt 6's move of the file
// dialog's kinds of entry ("Folder", "Drive") to the icon provider; those
// are looked up under the file dialog, where the catalogues have them.
class CQtTranslations : public QTranslator {
public:
    // False when the system has no catalogue of Qt's for the language
    // ("fr", "en", "nl").
    bool Load(const QString& language);
    [[nodiscard]] bool isEmpty() const override { return m_qtbase.isEmpty(); }
    [[nodiscard]] QString translate(const char* context, const char* source, const char* disambiguation,
                                    int n) const override;

private:
    QTranslator m_qtbase;
};
