#pragma once

#include <array>
#include <span>
#include <string_view>

// Command numbers of the menu and the accelerators. They identify the menu's
// actions, so they keep the values the saved menu resource always had.
constexpr int kNewGameCommand = 32784;
constexpr int kLoadGameCommand = 57601;
constexpr int kSaveGameCommand = 57604;
constexpr int kExitCommand = 57665;
constexpr int kVeryEasyCommand = 32771;
constexpr int kEasyCommand = 32772;
constexpr int kMediumCommand = 32773;
constexpr int kFairlyHardCommand = 32783;
constexpr int kHardCommand = 32775;
constexpr int kExpertCommand = 32777;
constexpr int kSetDifficultyCommand = 32778;
constexpr int kUndoMoveCommand = 32792;
constexpr int kSoundCommand = 32785;
constexpr int kHighlightLastMoveCommand = 32786;
constexpr int kRightButtonHelpCommand = 32787;
constexpr int kDarkBoardCommand = 32788;
constexpr int kNetworkGameCommand = 32790;
constexpr int kRulesCommand = 32779;
constexpr int kAboutCommand = 57664;
constexpr int kNewDocumentCommand = 57600; // Ctrl+N only, no menu item
constexpr int kExportPdnCommand = 32800;
constexpr int kImportPdnCommand = 32801;
constexpr int kMoveListCommand = 32802;
constexpr int kEditPositionCommand = 32803;
constexpr int kCopyPositionCommand = 32804;
constexpr int kCopyGameCommand = 32805;
constexpr int kPasteCommand = 32806;
constexpr int kHintCommand = 32807;
// Keys only, no menu item: looking back through the game.
constexpr int kBrowseBackCommand = 32808;
constexpr int kBrowseForwardCommand = 32809;
constexpr int kBrowseStartCommand = 32810;
constexpr int kBrowseEndCommand = 32811;
constexpr int kDxpGameCommand = 32812;
constexpr int kDxpResignCommand = 32813;
constexpr int kDxpDrawCommand = 32814;
constexpr int kOpenCollectionCommand = 32815;
constexpr int kAnalyseGameCommand = 32816;

constexpr int kSeparator = 0;

struct MenuItem {
    int m_command;           // kSeparator for a separator line
    std::string_view m_text; // UTF-8; '&' marks the mnemonic, text after '\t' is the hint
};

struct MenuPopup {
    std::string_view m_title;
    std::span<const MenuItem> m_items;
};

inline constexpr std::array kGameMenuItems{
    MenuItem{kNewGameCommand, "&Nouvelle Partie"},
    MenuItem{kLoadGameCommand, "&Charger une partie"},
    MenuItem{kSaveGameCommand, "&Enregistrer la partie"},
    MenuItem{kExportPdnCommand, "Exporter la partie (PDN)..."},
    MenuItem{kImportPdnCommand, "Importer une partie (PDN)..."},
    MenuItem{kOpenCollectionCommand, "Ouvrir une collection PDN..."},
    MenuItem{kAnalyseGameCommand, "Analyser la partie"},
    MenuItem{kEditPositionCommand, "Éditer une position..."},
    MenuItem{kSeparator, ""},
    MenuItem{kCopyPositionCommand, "Copier la position (FEN)\tCtrl+C"},
    MenuItem{kCopyGameCommand, "Copier la partie (PDN)\tCtrl+Maj+C"},
    MenuItem{kPasteCommand, "Coller\tCtrl+V"},
    MenuItem{kSeparator, ""},
    MenuItem{kExitCommand, "&Quitter "},
};

inline constexpr std::array kDifficultyMenuItems{
    MenuItem{kSeparator, ""},
    MenuItem{kVeryEasyCommand, "Très Facile \t(Niveau 1)"},
    MenuItem{kEasyCommand, "Facile\t(Niveau 3)"},
    MenuItem{kMediumCommand, "Moyen\t(Niveau 5)"},
    MenuItem{kFairlyHardCommand, "Assez Difficile\t(Niveau 7)"},
    MenuItem{kHardCommand, "Difficile\t(Niveau 9)"},
    MenuItem{kExpertCommand, "Expert \t(Niveau 11)"},
    MenuItem{kSeparator, ""},
    MenuItem{kSetDifficultyCommand, "Paramétrage \t"},
};

inline constexpr std::array kOptionsMenuItems{
    MenuItem{kUndoMoveCommand, "Revenir au coup précédent"},
    MenuItem{kHintCommand, "Conseil\tH"},
    MenuItem{kSeparator, ""},
    MenuItem{kSoundCommand, "Son "},
    MenuItem{kHighlightLastMoveCommand, "Lumière coup "},
    MenuItem{kRightButtonHelpCommand, "Aide Bouton-droit"},
    MenuItem{kDarkBoardCommand, "Damier sombre"},
    MenuItem{kMoveListCommand, "Liste des coups"},
};

inline constexpr std::array kTwoPlayersMenuItems{
    MenuItem{kNetworkGameCommand, "Démarrer une partie par Internet"},
    MenuItem{kDxpGameCommand, "Partie DXP..."},
    MenuItem{kDxpResignCommand, "Abandonner la partie DXP"},
    MenuItem{kDxpDrawCommand, "Terminer la partie DXP par la nulle"},
};

inline constexpr std::array kHelpMenuItems{
    MenuItem{kRulesCommand, "&Règle du Jeu"},
    MenuItem{kSeparator, ""},
    MenuItem{kAboutCommand, "&A propos de Velmor..."},
};

// The popup titles keep their trailing spaces: they space the menu bar out.
inline constexpr std::array kMenuBar{
    MenuPopup{"&Démarrer/Sauvegarder     ", kGameMenuItems},
    MenuPopup{"D&ifficulté   ", kDifficultyMenuItems},
    MenuPopup{"Options  ", kOptionsMenuItems},
    MenuPopup{"2 Joueurs", kTwoPlayersMenuItems},
    MenuPopup{"&?", kHelpMenuItems},
};
