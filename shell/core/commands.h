/*
 * Defines the menu bar as constant data: command numbers, the items of each popup, and the bar
 * that lists the popups in order. The numbers link the tables to the rest of the program, since
 * the state rules decide by number what is enabled or checked, and the application looks up its
 * actions by number to connect them. Nothing here runs; behaviour for a command is supplied by the
 * code that receives its number. A few commands have a number but no entry in the tables, because
 * they are reached by keys alone.
 */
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
// The six level commands are not consecutive and not all in order of strength (32783 stands
// between 32773 and 32775), so a level cannot be computed from its number; the state rules go
// through LevelChoiceForCommand instead.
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

// Zero is free to mean a separator because no command above uses it; a new command must not take
// it either.
constexpr int kSeparator = 0;

// Marks a menu text for lupdate without the toolkit: the text is the French
// itself, which the window translates in the context "Menu".
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The text is a view, not a copy, so it must refer to storage that outlives the item, as the
// string literals below do.
struct MenuItem {
    int m_command;           // kSeparator for a separator line
    std::string_view m_text; // French, UTF-8; '&' marks the mnemonic, text after '\t' is the hint
};

// The span does not own its items either: it points into one of the arrays below, which have
// static storage and so last for the whole run.
struct MenuPopup {
    std::string_view m_title;
    std::span<const MenuItem> m_items;
};

// The array's size is deduced from the list, so an entry can be added without adjusting a count,
// provided that each one is spelled as a MenuItem. The French text is also the key for its
// translation, so changing even a trailing space or the hint after the tab means updating the
// catalogues too.
inline constexpr std::array kGameMenuItems{
    MenuItem{kNewGameCommand, QT_TRANSLATE_NOOP("Menu", "&Nouvelle Partie")},
    MenuItem{kLoadGameCommand, QT_TRANSLATE_NOOP("Menu", "&Charger une partie")},
    MenuItem{kSaveGameCommand, QT_TRANSLATE_NOOP("Menu", "&Enregistrer la partie")},
    MenuItem{kExportPdnCommand, QT_TRANSLATE_NOOP("Menu", "Exporter la partie (PDN)...")},
    MenuItem{kImportPdnCommand, QT_TRANSLATE_NOOP("Menu", "Importer une partie (PDN)...")},
    MenuItem{kOpenCollectionCommand, QT_TRANSLATE_NOOP("Menu", "Ouvrir une collection PDN...")},
    MenuItem{kAnalyseGameCommand, QT_TRANSLATE_NOOP("Menu", "Analyser la partie")},
    MenuItem{kEditPositionCommand, QT_TRANSLATE_NOOP("Menu", "Éditer une position...")},
    MenuItem{kSeparator, ""},
    MenuItem{kCopyPositionCommand, QT_TRANSLATE_NOOP("Menu", "Copier la position (FEN)\tCtrl+C")},
    MenuItem{kCopyGameCommand, QT_TRANSLATE_NOOP("Menu", "Copier la partie (PDN)\tCtrl+Maj+C")},
    MenuItem{kPasteCommand, QT_TRANSLATE_NOOP("Menu", "Coller\tCtrl+V")},
    MenuItem{kSeparator, ""},
    MenuItem{kExitCommand, QT_TRANSLATE_NOOP("Menu", "&Quitter ")},
};

// The settings item must stay last: DifficultyItemText takes its text from back() and a
// static_assert checks the command there. That text ends in a tab and a space so that the time in
// force, appended in brackets, falls in the hint column, where the level items show their number.
inline constexpr std::array kDifficultyMenuItems{
    MenuItem{kSeparator, ""},
    MenuItem{kVeryEasyCommand, QT_TRANSLATE_NOOP("Menu", "Très Facile \t(Niveau 1)")},
    MenuItem{kEasyCommand, QT_TRANSLATE_NOOP("Menu", "Facile\t(Niveau 3)")},
    MenuItem{kMediumCommand, QT_TRANSLATE_NOOP("Menu", "Moyen\t(Niveau 5)")},
    MenuItem{kFairlyHardCommand, QT_TRANSLATE_NOOP("Menu", "Assez Difficile\t(Niveau 7)")},
    MenuItem{kHardCommand, QT_TRANSLATE_NOOP("Menu", "Difficile\t(Niveau 9)")},
    MenuItem{kExpertCommand, QT_TRANSLATE_NOOP("Menu", "Expert \t(Niveau 11)")},
    MenuItem{kSeparator, ""},
    MenuItem{kSetDifficultyCommand, QT_TRANSLATE_NOOP("Menu", "Paramétrage \t")},
};

// The last five entries are the ones IsOptionToggle accepts, so they can carry a check mark. A new
// toggle added here also needs a line there and a case in IsChecked, or it would stay unchecked.
// The first two are plain commands, greyed while another position is browsed or edited.
inline constexpr std::array kOptionsMenuItems{
    MenuItem{kUndoMoveCommand, QT_TRANSLATE_NOOP("Menu", "Revenir au coup précédent")},
    MenuItem{kHintCommand, QT_TRANSLATE_NOOP("Menu", "Conseil\tH")},
    MenuItem{kSeparator, ""},
    MenuItem{kSoundCommand, QT_TRANSLATE_NOOP("Menu", "Son ")},
    MenuItem{kHighlightLastMoveCommand, QT_TRANSLATE_NOOP("Menu", "Lumière coup ")},
    MenuItem{kRightButtonHelpCommand, QT_TRANSLATE_NOOP("Menu", "Aide Bouton-droit")},
    MenuItem{kDarkBoardCommand, QT_TRANSLATE_NOOP("Menu", "Damier sombre")},
    MenuItem{kMoveListCommand, QT_TRANSLATE_NOOP("Menu", "Liste des coups")},
};

// The first two entries stay enabled while a connection is still awaited, so that it can be given
// up for another. The last two need a DXP game with the local side to move and no turn step
// running.
inline constexpr std::array kTwoPlayersMenuItems{
    MenuItem{kNetworkGameCommand, QT_TRANSLATE_NOOP("Menu", "Démarrer une partie par Internet")},
    MenuItem{kDxpGameCommand, QT_TRANSLATE_NOOP("Menu", "Partie DXP...")},
    MenuItem{kDxpResignCommand, QT_TRANSLATE_NOOP("Menu", "Abandonner la partie DXP")},
    MenuItem{kDxpDrawCommand, QT_TRANSLATE_NOOP("Menu", "Terminer la partie DXP par la nulle")},
};

// Neither command has a rule in CommandStateFor, so both stay enabled, during a network game as
// well.
inline constexpr std::array kHelpMenuItems{
    MenuItem{kRulesCommand, QT_TRANSLATE_NOOP("Menu", "&Règle du Jeu")},
    MenuItem{kSeparator, ""},
    MenuItem{kAboutCommand, QT_TRANSLATE_NOOP("Menu", "&A propos de Velmor...")},
};

// The popup titles keep their trailing spaces: they space the menu bar out.
inline constexpr std::array kMenuBar{
    MenuPopup{QT_TRANSLATE_NOOP("Menu", "&Démarrer/Sauvegarder     "), kGameMenuItems},
    MenuPopup{QT_TRANSLATE_NOOP("Menu", "D&ifficulté   "), kDifficultyMenuItems},
    MenuPopup{QT_TRANSLATE_NOOP("Menu", "Options  "), kOptionsMenuItems},
    MenuPopup{QT_TRANSLATE_NOOP("Menu", "2 Joueurs"), kTwoPlayersMenuItems},
    MenuPopup{QT_TRANSLATE_NOOP("Menu", "&?"), kHelpMenuItems},
};
