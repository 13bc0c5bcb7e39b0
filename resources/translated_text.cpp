/*
 * Finds the window's language for French texts written by code that knows no toolkit, through Qt's
 * catalogues. Fixed sentences are listed so that lupdate collects them; sentences with holes (%1,
 * %2...) are also compiled, on first use, into expressions kept for later calls. A lookup tries
 * the whole text, then the patterns in table order. The first that fits gives the pieces standing
 * in its holes, which go through the same lookup unless quoted, then fill the translated pattern.
 * A text that fits nothing comes back in French.
 */
#include "translated_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <vector>

namespace {

// The texts the game writes, as it writes them (game/, record/): listed
// here, where lupdate reads them, since the game knows no toolkit.
[[maybe_unused]] constexpr const char* kGameTexts[] = {
    QT_TRANSLATE_NOOP("GameText", ">> Tu as gagné, Bravo!!!"),
    QT_TRANSLATE_NOOP("GameText", "   Et si on rejouait avec un niveau"),
    QT_TRANSLATE_NOOP("GameText", "   de difficulté plus important."),
    QT_TRANSLATE_NOOP("GameText", ">> J'ai gagné, AH! AH!"),
    QT_TRANSLATE_NOOP("GameText", "Velmor: Mémoire insuffisante pour le stockage des coups"),
    QT_TRANSLATE_NOOP("GameText", ">> Conseil: l'ordinateur réfléchit..."),
    QT_TRANSLATE_NOOP("GameText", "   (H ou Échap pour l'arrêter)"),
    QT_TRANSLATE_NOOP("GameText", "Deux prises possibles:"),
    QT_TRANSLATE_NOOP("GameText", "Plusieurs prises possibles:"),
    QT_TRANSLATE_NOOP("GameText", "cliquez une case de passage,"),
    QT_TRANSLATE_NOOP("GameText", "ou encore l'arrivée pour la première"),
    QT_TRANSLATE_NOOP("GameText", "(ses cases de passage en violet)."),
    QT_TRANSLATE_NOOP("GameText", "Édition d'une position"),
    QT_TRANSLATE_NOOP("GameText", "Trait aux blancs"),
    QT_TRANSLATE_NOOP("GameText", "Trait aux noirs"),
    QT_TRANSLATE_NOOP("GameText", "Clic gauche: vide, pion blanc,"),
    QT_TRANSLATE_NOOP("GameText", "dame blanche, pion noir, dame noire"),
    QT_TRANSLATE_NOOP("GameText", "Un clic sur le damier: retour"),
    QT_TRANSLATE_NOOP("GameText", "à la partie."),
    QT_TRANSLATE_NOOP("GameText", "Reprendre ici: dans la liste."),
    QT_TRANSLATE_NOOP("GameText", "*** Probleme: autre joueur déconnecté ***"),
    QT_TRANSLATE_NOOP("GameText", "les blancs ont gagné"),
    QT_TRANSLATE_NOOP("GameText", "les noirs ont gagné"),
    QT_TRANSLATE_NOOP("GameText", "partie nulle"),
    QT_TRANSLATE_NOOP("GameText", "perdue pour les deux camps"),
    QT_TRANSLATE_NOOP("GameText", "Position de départ, aucun coup joué"),
    QT_TRANSLATE_NOOP("GameText", "Position de départ"),
    QT_TRANSLATE_NOOP("GameText", "Position actuelle,"),
    QT_TRANSLATE_NOOP("GameText", "Position"),
    QT_TRANSLATE_NOOP("GameText", ">> Partie DXP gagnée contre"),
    QT_TRANSLATE_NOOP("GameText", ">> Partie DXP perdue contre"),
    QT_TRANSLATE_NOOP("GameText", "Connexion abandonnée."),
    QT_TRANSLATE_NOOP("GameText", "Pas de connexion"),
    QT_TRANSLATE_NOOP("GameText", "En attente de l'autre programme"),
    QT_TRANSLATE_NOOP("GameText", "(partie terminée)"),
    // Why a pasted or imported text, or a position set up, cannot be played.
    QT_TRANSLATE_NOOP("GameText", "PDN invalide: aucune partie dans ce texte"),
    QT_TRANSLATE_NOOP("GameText", "un commentaire { n'est pas fermé"),
    QT_TRANSLATE_NOOP("GameText", "une variante ( n'est pas fermée"),
    QT_TRANSLATE_NOOP("GameText", "FEN invalide: plus de 20 pièces blanches"),
    QT_TRANSLATE_NOOP("GameText", "FEN invalide: plus de 20 pièces noires"),
    QT_TRANSLATE_NOOP("GameText", "FEN invalide: elle commence par W ou B, le camp qui a le trait"),
    QT_TRANSLATE_NOOP("GameText", "FEN invalide: les pièces d'une couleur y sont données deux fois"),
    QT_TRANSLATE_NOOP("GameText", "FEN invalide: il faut la liste des blancs (W) et celle des noirs (B)"),
    QT_TRANSLATE_NOOP("GameText", "Le damier est vide"),
    QT_TRANSLATE_NOOP("GameText", "Les blancs n'ont aucune pièce"),
    QT_TRANSLATE_NOOP("GameText", "Les noirs n'ont aucune pièce"),
    QT_TRANSLATE_NOOP("GameText", "Les blancs ont le trait mais aucun coup permis"),
    QT_TRANSLATE_NOOP("GameText", "Les noirs ont le trait mais aucun coup permis"),
    // The lines of the chat transcript the programs write themselves.
    QT_TRANSLATE_NOOP("GameText", "*** Connexion abandonnée ***"),
    QT_TRANSLATE_NOOP("GameText", "***  tu as gagné, Bravo! ***"),
    QT_TRANSLATE_NOOP("GameText", "***  tu as perdu, désolé! ***"),
    QT_TRANSLATE_NOOP("GameText", "*** déconnection puis reconnection pour recommencer ***"),
    QT_TRANSLATE_NOOP("GameText", "Partie interrompue: la connexion est perdue."),
    QT_TRANSLATE_NOOP("GameText", "connexion fermée."),
    QT_TRANSLATE_NOOP("GameText", "Velmor n'a plus de coup."),
    QT_TRANSLATE_NOOP("GameText", "pas de connexion."),
    QT_TRANSLATE_NOOP("GameText", "l'autre programme a fermé la connexion"),
    QT_TRANSLATE_NOOP("GameText", "la connexion a échoué"),
    QT_TRANSLATE_NOOP("GameText", "l'autre programme"),
    QT_TRANSLATE_NOOP("GameText", "sans limite de coups"),
    QT_TRANSLATE_NOOP("GameText", "blancs"),
    QT_TRANSLATE_NOOP("GameText", "noirs"),
    QT_TRANSLATE_NOOP("GameText", "demande de revenir au coup précédent envoyée."),
    QT_TRANSLATE_NOOP("GameText", "Velmor termine la partie par la nulle."),
    QT_TRANSLATE_NOOP("GameText", "Le nombre de coups de la partie est atteint."),
    QT_TRANSLATE_NOOP("GameText", "le nombre de coups de la partie est atteint."),
    QT_TRANSLATE_NOOP("GameText",
                      "Partie terminée: le nombre de coups est atteint, les tables de finales donnent la nulle."),
    // Why a file or a connection failed, as record/errno_text.cpp names it.
    QT_TRANSLATE_NOOP("GameText", "Permission refusée"),
    QT_TRANSLATE_NOOP("GameText", "Opération non permise"),
    QT_TRANSLATE_NOOP("GameText", "Système de fichiers en lecture seule"),
    QT_TRANSLATE_NOOP("GameText", "Fichier ou dossier introuvable"),
    QT_TRANSLATE_NOOP("GameText", "Un élément du chemin n'est pas un dossier"),
    QT_TRANSLATE_NOOP("GameText", "C'est un dossier"),
    QT_TRANSLATE_NOOP("GameText", "Plus de place sur le disque"),
    QT_TRANSLATE_NOOP("GameText", "Quota de disque dépassé"),
    QT_TRANSLATE_NOOP("GameText", "Fichier trop gros"),
    QT_TRANSLATE_NOOP("GameText", "Nom de fichier trop long"),
    QT_TRANSLATE_NOOP("GameText", "Trop de liens symboliques"),
    QT_TRANSLATE_NOOP("GameText", "Le fichier existe déjà"),
    QT_TRANSLATE_NOOP("GameText", "Fichier occupé"),
    QT_TRANSLATE_NOOP("GameText", "Périphérique ou ressource occupé"),
    QT_TRANSLATE_NOOP("GameText", "Trop de fichiers ouverts"),
    QT_TRANSLATE_NOOP("GameText", "Trop de fichiers ouverts dans le système"),
    QT_TRANSLATE_NOOP("GameText", "Erreur d'entrée-sortie"),
    QT_TRANSLATE_NOOP("GameText", "Périphérique introuvable"),
    QT_TRANSLATE_NOOP("GameText", "Mémoire insuffisante"),
    QT_TRANSLATE_NOOP("GameText", "Nom ou argument invalide"),
    QT_TRANSLATE_NOOP("GameText", "Adresse déjà utilisée"),
    QT_TRANSLATE_NOOP("GameText", "Adresse non disponible"),
    QT_TRANSLATE_NOOP("GameText", "Connexion refusée"),
    QT_TRANSLATE_NOOP("GameText", "Délai d'attente dépassé"),
    QT_TRANSLATE_NOOP("GameText", "Machine inaccessible"),
    QT_TRANSLATE_NOOP("GameText", "Réseau inaccessible"),
    // Why the DamExchange dialogue refuses a message (net/dxp/dialogue.cpp).
    QT_TRANSLATE_NOOP("GameText", "plus aucune partie n'est prévue sur cette connexion"),
    QT_TRANSLATE_NOOP("GameText", "seul l'initiateur demande une partie"),
    QT_TRANSLATE_NOOP("GameText", "une partie est déjà en cours ou demandée"),
    QT_TRANSLATE_NOOP("GameText", "aucune partie n'a été demandée"),
    QT_TRANSLATE_NOOP("GameText", "ce n'est pas à l'autre programme de jouer"),
    QT_TRANSLATE_NOOP("GameText", "un programme ne termine la partie qu'à son tour de jouer"),
    QT_TRANSLATE_NOOP("GameText", "aucune partie en cours"),
    QT_TRANSLATE_NOOP("GameText", "la reprise déjà demandée attend encore sa réponse"),
    QT_TRANSLATE_NOOP("GameText", "ce coup n'a pas été joué dans cette partie"),
    QT_TRANSLATE_NOOP("GameText", "aucune reprise n'a été demandée"),
    // A DamExchange message that cannot be read (net/dxp/messages.cpp), and
    // the fields its errors name.
    QT_TRANSLATE_NOOP("GameText", "CHAT sans texte"),
    QT_TRANSLATE_NOOP("GameText", "version"),
    QT_TRANSLATE_NOOP("GameText", "nom de l'initiateur"),
    QT_TRANSLATE_NOOP("GameText", "couleur du suiveur"),
    QT_TRANSLATE_NOOP("GameText", "temps de réflexion"),
    QT_TRANSLATE_NOOP("GameText", "nombre de coups"),
    QT_TRANSLATE_NOOP("GameText", "position de départ"),
    QT_TRANSLATE_NOOP("GameText", "couleur au trait"),
    QT_TRANSLATE_NOOP("GameText", "position"),
    QT_TRANSLATE_NOOP("GameText", "temps du coup"),
    QT_TRANSLATE_NOOP("GameText", "case de départ"),
    QT_TRANSLATE_NOOP("GameText", "case d'arrivée"),
    QT_TRANSLATE_NOOP("GameText", "nombre de pièces prises"),
    QT_TRANSLATE_NOOP("GameText", "case prise"),
    QT_TRANSLATE_NOOP("GameText", "nom du suiveur"),
    QT_TRANSLATE_NOOP("GameText", "code d'acceptation"),
    QT_TRANSLATE_NOOP("GameText", "raison de fin"),
    QT_TRANSLATE_NOOP("GameText", "code d'arrêt"),
    QT_TRANSLATE_NOOP("GameText", "numéro du coup"),
    QT_TRANSLATE_NOOP("GameText", "code de reprise"),
    // A DamExchange byte stream that breaks (net/dxp/frame_reader.cpp).
    QT_TRANSLATE_NOOP("GameText", "message vide reçu (un octet nul seul), connexion coupée"),
    QT_TRANSLATE_NOOP("GameText", "message de plus de 127 caractères reçu (pas d'octet nul), connexion coupée"),
};

// The texts the game and the menus build around names, numbers and moves,
// each of its pieces standing for %1, %2, ...
struct PatternSource {
    // The catalogue context of the pattern itself, "Menu" for one entry. It is not compared with
    // the context the caller gave, so a text asked for in one context can be recognised by a
    // pattern of another.
    const char* m_context;
    // The French text in UTF-8, both the key looked up in the catalogue and the model its
    // expression is built from. QT_TRANSLATE_NOOP leaves the literal as it is and only marks it
    // for lupdate, so a change of wording here must go with the code that writes the sentence and
    // with the catalogues.
    const char* m_source;
};
// The order counts, since the first pattern that fits is taken. "Jeu fort, %1 s par coup" stands
// before "%1 s par coup", which would otherwise take "Jeu fort, 5 s par coup" with "Jeu fort, 5"
// as its piece. Within an entry the holes must be numbered %1, %2, ... in order of appearance,
// each used once, because pieces are numbered by where they are captured. Each entry also needs
// some fixed text besides its holes: that is what makes pieces shorter than the text and ends the
// recursion.
constexpr PatternSource kPatterns[] = {
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", ">> Partie terminée (%1):")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "   %1.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", ">> Conseil: gagne en %1")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", ">> Conseil: perd en %1")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", ">> Conseil: %1")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "Suite:%1")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "après %1 (coup %2 des blancs)")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "après %1 (coup %2 des noirs)")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "Jeu fort, %1 s par coup")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "%1 s par coup")},
    PatternSource{"Menu", QT_TRANSLATE_NOOP("Menu", "Paramétrage \t(%1)")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "Résultat: %1")},
    // The DamExchange clocks: a player's name, colour and time left.
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "%1 (blancs)  %2")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "%1 (noirs)  %2")},
    // The DamExchange session's lines; the more precise before the more general.
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "DXP: %1")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "attente de l'autre programme sur le port %1...")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "connexion à %1...")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "partie proposée (%1 minutes, %2).")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "%1 coups")},
    PatternSource{"GameText",
                  QT_TRANSLATE_NOOP("GameText", "%1 ne répond pas à la demande de partie depuis %2 secondes.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "Velmor abandonne, %1 gagne.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "Le temps de Velmor est écoulé, %1 gagne.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "le temps de Velmor est écoulé, %1 gagne.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "Le temps de %1 est écoulé, Velmor gagne.")},
    PatternSource{"GameText",
                  QT_TRANSLATE_NOOP("GameText", "%1 ne joue plus, son temps est écoulé depuis plus de %2 secondes.")},
    PatternSource{"GameText",
                  QT_TRANSLATE_NOOP("GameText", "%1 propose une partie de %2 minutes, %3, depuis une position: "
                                                "refusée, Velmor joue depuis la position de départ.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "%1 propose une partie de %2 minutes, %3.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "la partie contre %1 commence, Velmor a les %2.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "%1 refuse la partie (code %2).")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "%1 ne veut plus d'autre partie.")},
    PatternSource{"GameText",
                  QT_TRANSLATE_NOOP("GameText",
                                    "%1 envoie plus de %2 messages de conversation en %3 secondes, connexion coupée.")},
    PatternSource{"GameText",
                  QT_TRANSLATE_NOOP("GameText", "%1 demande de revenir en arrière: refusé, la partie continue.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "%1 accepte de revenir au coup précédent.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "%1 refuse de revenir au coup précédent.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "plus de %1 messages refusés, connexion coupée.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "l'autre programme ne lit plus rien depuis %1 secondes, "
                                                            "connexion coupée")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "l'autre programme ne lit pas ce qui lui est envoyé (plus "
                                                            "de %1 octets en attente), connexion coupée")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "l'autre programme envoie plus que la fenêtre ne peut lire "
                                                            "(plus de %1 octets en attente), connexion coupée")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "coup de %1 refusé par le damier, connexion coupée.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "Partie terminée: Velmor n'a plus de coup, %1 gagne.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "Partie terminée: %1 n'a plus de coup, Velmor gagne.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP(
                                  "GameText", "Partie terminée: le nombre de coups est atteint, sans résultat décidé, "
                                              "comptée nulle (matériel %1 pour les blancs, %2 pour les noirs).")},
    PatternSource{
        "GameText",
        QT_TRANSLATE_NOOP(
            "GameText",
            "Partie terminée: le nombre de coups est atteint, les tables de finales donnent la victoire aux %1.")},
    PatternSource{"GameText",
                  QT_TRANSLATE_NOOP("GameText", "Partie terminée: %1 déclare la partie gagnée, ce que le damier ne "
                                                "montre pas (matériel %2 pour les blancs, %3 pour les noirs).")},
    PatternSource{"GameText",
                  QT_TRANSLATE_NOOP("GameText", "Partie terminée: le temps de %1 est écoulé, Velmor gagne.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "Partie terminée: %1 abandonne.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "Partie terminée: %1 déclare la partie nulle.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "Partie terminée: %1 déclare la partie gagnée.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "Partie terminée par %1, sans résultat.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "Partie terminée: %1")},
    // Why a pasted or imported text, or a position set up, cannot be played.
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "PDN invalide, tag FEN: %1")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "PDN invalide, %1 (%2): %3")},
    PatternSource{
        "GameText",
        QT_TRANSLATE_NOOP("GameText", "PDN invalide: ce n'est pas un fichier texte (octet %1 à la position %2)")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "PDN invalide: %1")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "le tag [%1] n'a pas de valeur entre guillemets")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "la valeur du tag [%1] n'est pas fermée")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "le tag [%1] n'est pas fermé par ]")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "coup %1 des blancs")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "coup %1 des noirs")},
    PatternSource{"GameText",
                  QT_TRANSLATE_NOOP("GameText",
                                    "GameType \"%1\": ce n'est pas une partie de dames internationales (GameType 20)")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "FEN invalide: \"%1\" n'est pas une case de 1 à 50")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "FEN invalide: la case %1 est donnée deux fois")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "FEN invalide: \"%1\" ne commence pas par W ou B")},
    PatternSource{
        "GameText",
        QT_TRANSLATE_NOOP(
            "GameText", "\"%1\" n'est pas un coup: des cases de 1 à 50 séparées par - (déplacement) ou par x (prise)")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "%1 n'est pas un coup permis dans cette position")},
    PatternSource{
        "GameText",
        QT_TRANSLATE_NOOP("GameText",
                          "%1 peut désigner plusieurs prises (%2): indiquer les cases d'arrivée intermédiaires")},
    PatternSource{
        "GameText",
        QT_TRANSLATE_NOOP("GameText", "Un pion blanc sur la case %1: arrivé sur cette rangée, il serait devenu dame")},
    PatternSource{
        "GameText",
        QT_TRANSLATE_NOOP("GameText", "Un pion noir sur la case %1: arrivé sur cette rangée, il serait devenu dame")},
    PatternSource{
        "GameText",
        QT_TRANSLATE_NOOP("GameText",
                          "Des pions blancs sur les cases %1: arrivés sur cette rangée, ils seraient devenus dames")},
    PatternSource{
        "GameText",
        QT_TRANSLATE_NOOP("GameText",
                          "Des pions noirs sur les cases %1: arrivés sur cette rangée, ils seraient devenus dames")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "Trop de pièces blanches: %1 sur le damier, 20 au plus")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "Trop de pièces noires: %1 sur le damier, 20 au plus")},
    // A DamExchange connection not made; the more precise first.
    PatternSource{"GameText",
                  QT_TRANSLATE_NOOP("GameText", "Impossible d'attendre l'autre programme sur le port %1: %2.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "Impossible d'attendre l'autre programme sur le port %1.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "Impossible d'accepter la connexion sur le port %1: %2.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "Impossible d'accepter la connexion sur le port %1.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "Impossible de se connecter à %1: machine inconnue.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "Impossible de se connecter à %1: %2.")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "Impossible de se connecter à %1.")},
    // A DamExchange message refused (net/dxp/): what it said stands between
    // « and », the other program's own text, never translated.
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "message refusé « %1 »: %2")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "version %1 du protocole non prise en charge")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "%1 prenant %2")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "position, case %1: e, w, z, W ou Z attendu, pas « %2 »")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "longueur de %1 hors de 1 à 127")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "caractère %1 hors de 1 à 127")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "type de message « %1 » inconnu")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "%1: %2 chiffres attendus, pas « %3 »")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "%1 « %2 » hors de %3 à %4")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "%1: W ou Z attendu, pas « %2 »")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "%1: un de « %2 » attendu, pas « %3 »")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "%1 commence par une espace")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "%1 manque ou est trop court (%2 caractères)")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "%1 trop long de %2 caractère(s)")},
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "%1 pièce(s) prise(s) annoncée(s) mais %2 caractère(s) de "
                                                            "cases prises au lieu de %3")},
    PatternSource{"GameText",
                  QT_TRANSLATE_NOOP("GameText", "octet %1 reçu, hors des caractères 1 à 127, connexion coupée")},
    // Last, as it fits much: the squares a sentence lists, "3, 4 et 5".
    PatternSource{"GameText", QT_TRANSLATE_NOOP("GameText", "%1 et %2")},
};

// A text every catalogue translates: while it stays French, so does everything.
constexpr char kSpokenProbe[] = ">> Partie terminée (%1):";

// "%1" to "%9", the pieces of a pattern, its number captured.
const QRegularExpression& Markers()
{
    // Built once and shared by the code that finds quotes, builds expressions and fills
    // translations, so that they agree on what a marker is. A marker has one digit: "%10" would be
    // read as %1 followed by a 0, and a pattern can have nine pieces at most.
    static const QRegularExpression markers(QStringLiteral("%([1-9])"));
    return markers;
}

// One entry of kPatterns made ready for matching. It holds nothing in the window's language: the
// translation is asked for at each lookup, so these can be kept for the whole run even if the
// catalogue changes.
struct Pattern {
    // Copies the two pointers, not the texts; they point to string literals, which last as long as
    // the program.
    PatternSource m_source;
    QString m_start; // the text before the first piece: most texts are told apart by it alone
    // Made by MatchOf: its capture group 1 is the piece for %1, group 2 the one for %2, and so on.
    QRegularExpression m_match;
    // Counted from 0 while the markers count from 1: m_quoted[0] tells about %1.
    std::vector<bool> m_quoted; // per piece: between « and », kept as it is
};

// A piece quoted « like this » is what another program sent: not words of
// the game's, though it may spell one ("Position").
std::vector<bool> QuotedPieces(const QString& pattern)
{
    // One entry for each marker, in order of appearance, the same order as the capture groups of
    // MatchOf. For "%1 « %2 » hors de %3 à %4" the result is false, true, false, false.
    std::vector<bool> quoted;
    for (auto it = Markers().globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch marker = it.next();
        // Both marks are needed, each with its space, hence two characters on either side. The
        // comparison is made on decoded text, where « counts as one character though it takes two
        // bytes in UTF-8. A marker at the very start, as in "%1 et %2", has nothing before it:
        // mid() then returns less than two characters, which can't equal the opening mark, and the
        // piece counts as unquoted.
        quoted.push_back(pattern.mid(marker.capturedStart() - 2, 2) == QString::fromUtf8("« ")
                         && pattern.mid(marker.capturedEnd(), 2) == QString::fromUtf8(" »"));
    }
    return quoted;
}

// Builds the expression that recognises a text made from the pattern: the fixed parts must be
// found letter for letter, and each marker becomes a capture group. "après %1 (coup %2 des
// blancs)" thus fits "après 32-28 (coup 1 des blancs)" and captures "32-28" and "1".
QRegularExpression MatchOf(const QString& pattern)
{
    // Anchored at the start, so that a pattern can't be recognised in the middle of a longer
    // sentence and drop what comes before it.
    QString expression = QStringLiteral("^");
    // Where the fixed text not yet copied begins: just after the last marker handled.
    qsizetype from = 0;
    for (auto it = Markers().globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch marker = it.next();
        // The fixed parts hold parentheses, dots and brackets that mean something in an
        // expression. Unescaped, the parentheses of "(coup %2 des blancs)" would open a group of
        // their own and shift the numbers of the pieces.
        expression += QRegularExpression::escape(pattern.mid(from, marker.capturedStart() - from));
        // As short as possible, so a text where the separator comes twice is cut at the first one:
        // "%1 et %2" on "a et b et c" gives "a" and "b et c", and the second piece is cut again
        // when it is looked up in turn. An empty piece is accepted.
        expression += QStringLiteral("(.*?)");
        from = marker.capturedEnd();
    }
    // The end anchor matters as much as the start: without it a pattern that ends with a marker,
    // such as "DXP: %1", would stop at once with an empty piece, the shortest that fits.
    expression += QRegularExpression::escape(pattern.mid(from)) + QStringLiteral("$");
    // A piece may run over several lines; by default the dot would stop at a line break and the
    // pattern would not fit.
    return QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
}

// The table in the form used for matching, made at the first call and then kept, since compiling
// all the expressions for each text shown would be wasteful. It keeps the order of kPatterns, on
// which the choice between two fitting patterns depends.
const std::vector<Pattern>& Patterns()
{
    static const std::vector<Pattern> patterns = [] {
        std::vector<Pattern> all;
        for (const PatternSource& source : kPatterns) {
            const QString pattern = QString::fromUtf8(source.m_source);
            // The start is all that precedes the first %, and so relies on that sign being a
            // marker. "DXP: %1" gives "DXP: ", while "%1 coups" gives an empty start, which rules
            // nothing out and leaves the decision to the expression.
            all.push_back({source, pattern.left(pattern.indexOf(u'%')), MatchOf(pattern), QuotedPieces(pattern)});
        }
        return all;
    }();
    return patterns;
}

// The pattern's markers replaced in one pass: a piece that itself holds a
// "%2" (another program's text) stays as it is.
QString Filled(const QString& pattern, const QStringList& pieces)
{
    // Built apart from the pattern, which is only read: text already put in is never searched for
    // markers again.
    QString text;
    qsizetype from = 0;
    for (auto it = Markers().globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch marker = it.next();
        // The piece is chosen by the marker's number, not by its place, so a translation may put
        // %2 before %1 or use a piece twice. The digit is 1 to 9, so the index can't be negative.
        const qsizetype index = marker.captured(1).toInt() - 1;
        text += pattern.mid(from, marker.capturedStart() - from);
        // A translation that asks for a piece the French pattern doesn't have shows the marker as
        // it is, instead of reading past the end of the list.
        text += index < pieces.size() ? pieces[index] : marker.captured();
        from = marker.capturedEnd();
    }
    // The fixed text after the last marker, or the whole pattern when it has no marker.
    return text + pattern.mid(from);
}

// Looks the text up as one catalogue entry. Qt hands back the source text, decoded from UTF-8,
// when it has no translation, so the caller learns of a failure by comparing the result with the
// original.
QString Whole(const char* context, const QByteArray& french)
{
    return QCoreApplication::translate(context, french.constData());
}

} // namespace

// Calls itself for the pieces, so sentences may be nested. "DXP: partie proposée (5 minutes, 75
// coups)." fits "DXP: %1"; its piece fits "partie proposée (%1 minutes, %2).", which gives "5" and
// "75 coups"; the latter fits "%1 coups", and "75" fits nothing and stays. The translations are
// then filled from the innermost outwards.
QString Translated(const char* context, std::string_view french)
{
    // A copy, because a string_view need not end with a zero byte while translate() takes a C
    // string; a QByteArray adds one.
    const QByteArray source(french.data(), static_cast<qsizetype>(french.size()));
    // Serves three ends: telling whether the whole lookup found something, being matched against
    // the patterns, and being the answer when all else fails.
    const QString original = QString::fromUtf8(source);
    // A translation spelled exactly like the French counts as not found. The search then goes on
    // to the patterns, which do no harm to a plain word: it comes back as it was.
    if (const QString whole = Whole(context, source); whole != original)
        return whole;
    // In French, the game's own words, nothing has a catalogue to look in.
    if (QCoreApplication::translate(kGameTextContext, kSpokenProbe) == QLatin1String(kSpokenProbe))
        return original;
    // Tried one after the other up to the first fit; there is no search for a better one further
    // down.
    for (const Pattern& pattern : Patterns()) {
        // Spares the cost of running the expression for the patterns whose fixed beginning already
        // differs. It can't discard a text that would fit, as the expression demands the same
        // beginning.
        if (!original.startsWith(pattern.m_start))
            continue;
        // The beginning alone is not enough: "Partie terminée: " opens many patterns, and what
        // follows tells them apart.
        const QRegularExpressionMatch match = pattern.m_match.match(original);
        if (!match.hasMatch())
            continue;
        // In the order of the markers, pieces[0] being the one for %1, as Filled expects.
        QStringList pieces;
        // Each piece is shorter than the text: the lookup ends.
        for (int i = 1; i <= match.lastCapturedIndex(); ++i) {
            // Group 0 is the whole text, hence the count from 1; looking that one up again would
            // never end.
            const QString piece = match.captured(i);
            // The group number counts from 1 and m_quoted from 0, so group i is entry i - 1, and
            // the size test comes first to keep that read within the vector.
            const bool quoted = static_cast<std::size_t>(i) <= pattern.m_quoted.size() && pattern.m_quoted[i - 1];
            // Pieces are looked up among the game's texts whatever the context of the pattern: the
            // one in "Paramétrage \t(%1)" is a game text though the pattern belongs to "Menu". The
            // temporary string lives until the call returns, so the view made on it stays valid
            // throughout.
            pieces << (quoted ? piece : Translated(kGameTextContext, piece.toStdString()));
        }
        // If the catalogue lacks the pattern, translate() returns it in French and the pieces are
        // set into that, each translated or not on its own account.
        return Filled(QCoreApplication::translate(pattern.m_source.m_context, pattern.m_source.m_source), pieces);
    }
    // Names, numbers and moves usually end here, as do sentences missing from both tables.
    return original;
}
