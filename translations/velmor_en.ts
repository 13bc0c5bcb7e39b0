<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Application</name>
    <message>
        <source>Jeu de Dames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier Velmor invalide: démarrer Velmor.exe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>A propos de VELMOR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChatInputDlg</name>
    <message>
        <source>Envoyer Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDifficultyDlg</name>
    <message>
        <source>Paramétrage de la difficulté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niveau de recherche de l&apos;ordinateur:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profondeur de recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce niveau doit être &gt;= 1 (Niveau Très facile) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          Aux niveaux impairs l&apos;ordinateur cherche ses meilleurs coups (à partir du niveau précédent), les pairs sont ceux où il repère les meilleures réponses du joueur pour les éviter. Augmenter le niveau d&apos;une unité multiplie environ par 4 le temps de recherche: au delà du niveau 13, le temps est supérieur à 10mn. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activer l&apos;agressivité</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Cherche la dame)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activer la défense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Défend ses arrières)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paramètres de l&apos;évaluation statique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>         L&apos;activation de l&apos;agressivité ou de la défense, change le style de jeu de l&apos;ordinateur mais ralentit la recherche et son efficacité n&apos;est pas évidente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chercher jusqu&apos;au niveau de recherche choisi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réfléchir un temps fixe par coup:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>secondes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temps de réflexion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          Avec un temps par coup, l&apos;ordinateur cherche niveau après niveau et joue le meilleur coup du niveau le plus profond qu&apos;il a achevé dans ce temps. C&apos;est un temps au plus: un niveau qui ne pourrait s&apos;achever à temps n&apos;est pas commencé, et le coup vient souvent plus tôt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeu fort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temps de réflexion par coup (secondes):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>          Le moteur fort, un autre ordinateur que celui des niveaux, réfléchit ce temps à chaque coup et donne aussi les conseils. Ce choix reste celui du programme: une partie enregistrée garde son niveau.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrez un entier compris entre 1 et 99.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le temps de réflexion doit être un nombre de secondes entre %1 et %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le temps de réflexion doit être un nombre de secondes entre 1 et 999.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDxpSetupDlg</name>
    <message>
        <source>Partie DXP suivante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partie DXP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attendre l&apos;autre programme sur le port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se connecter à l&apos;autre programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rôle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmor propose les parties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;autre programme propose les parties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blancs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noirs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sans limite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couleur de Velmor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temps de réflexion (minutes):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de coups:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qui joue pour Velmor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le joueur, à la souris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;ordinateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niveau:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temps par coup (secondes):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMoveListDlg</name>
    <message>
        <source>Liste des coups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprendre ici</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retour à la partie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNetworkSetupDlg</name>
    <message>
        <source>   Connectez vous d&apos;abord à internet, si vous voulez jouer
sur deux ordinateurs différents et qui ne sont pas déjà
en réseau. Si vous êtes serveur, tapez IPCONFIG sous 
DOS pour connaître votre adresse IP.
Communiquez la alors à l&apos;autre joueur(le client). 
Le numéro de port doît être identique chez les deux joueurs.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurer une partie par Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commencer avec les blancs et être Serveur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prendre les noirs en tant que Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro de port: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse IP du Serveur:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrer votre nom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrez un entier compris entre %1 et %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrez au plus %1 caractères.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrez une adresse IP de la forme %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNewGameDlg</name>
    <message>
        <source>Très Facile    (Niveau 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facile            (Niveau 3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyen           (Niveau 5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assez difficile (Niveau 7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficile           (Niveau 9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert            (Niveau 11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Démarrer une nouvelle partie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blancs : vous commencez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noirs    : l&apos;ordinateur commence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisissez votre couleur:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choisissez le niveau de difficulté:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paramétrer la difficulté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temps de réflexion: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPositionEditorDlg</name>
    <message>
        <source>Éditer une position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux blancs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aux noirs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position initiale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller FEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier FEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jouer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec « Jouer », vous aurez les blancs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avec « Jouer », vous aurez les noirs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRulesDlg</name>
    <message>
        <source>Règles du jeu de dames internationales:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le but du jeu est de prendre tous les pions de l&apos;adversaire ou de le bloquer complètement.
Un match nul est déclaré si les deux joueurs s&apos;accordent sur le fait qu&apos;il n&apos;y a plus de
gain possible. (Mais l&apos;ordinateur n&apos;abandonnera jamais.)

* Déroulement de la partie: chaque joueur joue un coup à tour de rôle, le joueur ayant
les blancs débutant la partie.
* Déplacement des pièces: -le pion se déplace d&apos;une case en diagonale vers l&apos;avant et sur
une case vide. Il lui est interdit de reculer, sauf pour prendre. Lorsqu&apos;un pion parvient
sur la dernière rangée(dans le camps adverse), il se transforme en dame.
- La dame se déplace diagonalement sur les cases vides, dans les 4 directions et d&apos;autant
de cases qu&apos;elle le veut.

* Prises des pièces adverses:
   Lorsqu&apos;un pion est en contact avec une pièce adverse derrière laquelle se trouve une
case vide, il saute par dessus cette pièce et se pose sur la case libre. La pièce adverse
est &quot;prise&quot; et ôtée du jeu. La prise s&apos;effectue en avant comme en arrière.
   La Dame prend comme le pion, mais peut franchir plusieurs cases vides avant de sauter
par dessus le pion ou après l&apos;avoir enjambé.
   Si plusieurs pièces adverses sont en position d&apos;être successivement prises, le pion ou
la dame doivent les prendre obligatoirement toutes: c&apos;est une &quot;rafle&quot;. Il est permis de
passer plusieurs fois sur une même case vide mais il est interdit de passer plus d&apos;une fois
sur une même pièce. Les pièces sont retirées du jeu qu&apos;une fois la rafle terminée, ce qui
peut limiter le nombre de prises.
   Un pion qui touche la dernière rangée, lors d&apos;une rafle, mais poursuit son mouvement
n&apos;est pas promu Dame &quot;en passant&quot;
   La prise est absolument obligatoire, la règle du &quot;soufflée mais pas jouée&quot; n&apos;est pas
valable dans la version actuelle du jeu de dames internationales.
   Un joueur qui a le choix entre plusieurs prises doit effectuer le mouvement qui lui
permet de capturer le plus de pièces ennemies. En cas d&apos;égalité, il peut choisir librement.
La qualité des pièces prises n&apos;entre pas en ligne de compte, c&apos;est à dire que la prise
d&apos;une Dame n&apos;a pas priorité sur la prise d&apos;un pion.

* Remarque: le bouton droit de la souris affiche tous les mouvements autorisés des pièces
du joueur si aucune n&apos;est sélectionnée, par contre si une l&apos;est: seuls les mouvements permis
pour cette pièce apparaîssent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChatWindow</name>
    <message>
        <source>*** Problème: autre joueur déconnecté ***</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>Remplacer la partie en cours par %1 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la position collée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la partie collée</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>Impossible d&apos;enregistrer la partie dans le fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier PDN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de lire le fichier PDN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameFileDialog</name>
    <message>
        <source>Fichiers Velmor (*.vlm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parties PDN (*.pdn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELMOR: Charger une partie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELMOR: Enregistrer la partie en cours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELMOR: Exporter la partie (PDN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELMOR: Importer une partie (PDN)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>&gt;&gt; Tu as gagné, Bravo!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Et si on rejouait avec un niveau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   de difficulté plus important.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt; J&apos;ai gagné, AH! AH!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmor: Mémoire insuffisante pour le stockage des coups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt; Conseil: l&apos;ordinateur réfléchit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   (H ou Échap pour l&apos;arrêter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deux prises possibles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plusieurs prises possibles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cliquez une case de passage,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ou encore l&apos;arrivée pour la première</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ses cases de passage en violet).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Édition d&apos;une position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trait aux blancs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trait aux noirs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clic gauche: vide, pion blanc,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dame blanche, pion noir, dame noire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un clic sur le damier: retour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>à la partie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprendre ici: dans la liste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*** Probleme: autre joueur déconnecté ***</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les blancs ont gagné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les noirs ont gagné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>partie nulle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>perdue pour les deux camps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position de départ, aucun coup joué</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position de départ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position actuelle,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt; Partie DXP gagnée contre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt; Partie DXP perdue contre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt; Partie terminée (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt; Conseil: gagne en %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt; Conseil: perd en %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt; Conseil: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suite:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>après %1 (coup %2 des blancs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>après %1 (coup %2 des noirs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeu fort, %1 s par coup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s par coup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Langue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(au prochain démarrage)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Paramétrage 	(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nouvelle Partie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Charger une partie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enregistrer la partie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporter la partie (PDN)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importer une partie (PDN)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éditer une position...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier la position (FEN)	Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copier la partie (PDN)	Ctrl+Maj+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coller	Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quitter </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Très Facile 	(Niveau 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facile	(Niveau 3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moyen	(Niveau 5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assez Difficile	(Niveau 7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficile	(Niveau 9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert 	(Niveau 11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paramétrage 	</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revenir au coup précédent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conseil	H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Son </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumière coup </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide Bouton-droit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damier sombre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liste des coups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Démarrer une partie par Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partie DXP...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abandonner la partie DXP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminer la partie DXP par la nulle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Règle du Jeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;A propos de Velmor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Démarrer/Sauvegarder     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;ifficulté   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Joueurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkSession</name>
    <message>
        <source>Impossible d&apos;ouvrir le port réseau: il est peut-être déjà utilisé.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
