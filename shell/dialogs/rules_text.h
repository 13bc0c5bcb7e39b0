#pragma once

#include <QtGlobal>

#include <string_view>

// The rules as the rules dialog shows them, one line feed between lines and
// none after the last.
inline constexpr std::string_view kRulesText = QT_TRANSLATE_NOOP(
    "CRulesDlg", "Le but du jeu est de prendre tous les pions de l'adversaire ou de le bloquer complètement.\n"
                 "Un match nul est déclaré si les deux joueurs s'accordent sur le fait qu'il n'y a plus de\n"
                 "gain possible. (Mais l'ordinateur n'abandonnera jamais.)\n"
                 "\n"
                 "* Déroulement de la partie: chaque joueur joue un coup à tour de rôle, le joueur ayant\n"
                 "les blancs débutant la partie.\n"
                 "* Déplacement des pièces: -le pion se déplace d'une case en diagonale vers l'avant et sur\n"
                 "une case vide. Il lui est interdit de reculer, sauf pour prendre. Lorsqu'un pion parvient\n"
                 "sur la dernière rangée(dans le camps adverse), il se transforme en dame.\n"
                 "- La dame se déplace diagonalement sur les cases vides, dans les 4 directions et d'autant\n"
                 "de cases qu'elle le veut.\n"
                 "\n"
                 "* Prises des pièces adverses:\n"
                 "   Lorsqu'un pion est en contact avec une pièce adverse derrière laquelle se trouve une\n"
                 "case vide, il saute par dessus cette pièce et se pose sur la case libre. La pièce adverse\n"
                 "est \"prise\" et ôtée du jeu. La prise s'effectue en avant comme en arrière.\n"
                 "   La Dame prend comme le pion, mais peut franchir plusieurs cases vides avant de sauter\n"
                 "par dessus le pion ou après l'avoir enjambé.\n"
                 "   Si plusieurs pièces adverses sont en position d'être successivement prises, le pion ou\n"
                 "la dame doivent les prendre obligatoirement toutes: c'est une \"rafle\". Il est permis de\n"
                 "passer plusieurs fois sur une même case vide mais il est interdit de passer plus d'une fois\n"
                 "sur une même pièce. Les pièces sont retirées du jeu qu'une fois la rafle terminée, ce qui\n"
                 "peut limiter le nombre de prises.\n"
                 "   Un pion qui touche la dernière rangée, lors d'une rafle, mais poursuit son mouvement\n"
                 "n'est pas promu Dame \"en passant\"\n"
                 "   La prise est absolument obligatoire, la règle du \"soufflée mais pas jouée\" n'est pas\n"
                 "valable dans la version actuelle du jeu de dames internationales.\n"
                 "   Un joueur qui a le choix entre plusieurs prises doit effectuer le mouvement qui lui\n"
                 "permet de capturer le plus de pièces ennemies. En cas d'égalité, il peut choisir librement.\n"
                 "La qualité des pièces prises n'entre pas en ligne de compte, c'est à dire que la prise\n"
                 "d'une Dame n'a pas priorité sur la prise d'un pion.\n"
                 "\n"
                 "* Remarque: le bouton droit de la souris affiche tous les mouvements autorisés des pièces\n"
                 "du joueur si aucune n'est sélectionnée, par contre si une l'est: seuls les mouvements permis\n"
                 "pour cette pièce apparaîssent.");
