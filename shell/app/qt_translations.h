#pragma once

#include <QTranslator>

// Qt's own words (file dialogs, standard buttons) in French. The French
// catalogue that comes with the system predates Qt 6's move of the file
// dialog's kinds of entry ("Folder", "Drive") to the icon provider; those
// are looked up under the file dialog, where the catalogue has them.
class CQtTranslations : public QTranslator {
public:
    // False when the system has no French catalogue for Qt.
    bool Load();
    [[nodiscard]] bool isEmpty() const override { return m_qtbase.isEmpty(); }
    [[nodiscard]] QString translate(const char* context, const char* source, const char* disambiguation,
                                    int n) const override;

private:
    QTranslator m_qtbase;
};
