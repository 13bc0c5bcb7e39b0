<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Application</name>
    <message>
        <source>Jeu de Dames</source>
        <translation>Draughts</translation>
    </message>
    <message>
        <source>Fichier Velmor invalide: démarrer Velmor.exe</source>
        <translation>Invalid Velmor file: start Velmor.exe</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>A propos de VELMOR</source>
        <translation>About VELMOR</translation>
    </message>
</context>
<context>
    <name>CAnalysisDlg</name>
    <message>
        <source>Analyser la partie</source>
        <translation>Analyse the game</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Temps par coup (jeu fort) :</source>
        <translation>Time per move (strong engine):</translation>
    </message>
    <message>
        <source>Analyser</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 coups à juger.</source>
        <translation>%1 moves to judge.</translation>
    </message>
    <message>
        <source>Analyse en cours...</source>
        <translation>Analysing...</translation>
    </message>
    <message>
        <source>Analyse : position %1 sur %2</source>
        <translation>Analysis: position %1 of %2</translation>
    </message>
    <message>
        <source>Analyse terminée : %1 gaffes (??), %2 erreurs (?), %3 coups douteux (?!).</source>
        <translation>Analysis done: %1 blunders (??), %2 mistakes (?), %3 dubious moves (?!).</translation>
    </message>
    <message>
        <source>Analyse annulée.</source>
        <translation>Analysis cancelled.</translation>
    </message>
</context>
<context>
    <name>CChatInputDlg</name>
    <message>
        <source>Envoyer Message</source>
        <translation>Send Message</translation>
    </message>
</context>
<context>
    <name>CCollectionModel</name>
    <message>
        <source>N°</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Blancs</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Noirs</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Événement</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Résultat</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Coups</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Fault</translation>
    </message>
</context>
<context>
    <name>CCollectionWindow</name>
    <message>
        <source>Collection PDN</source>
        <translation>PDN collection</translation>
    </message>
    <message>
        <source>Joueur, événement ou date</source>
        <translation>Player, event or date</translation>
    </message>
    <message>
        <source>Filtre :</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Partie précédente</source>
        <translation>Previous game</translation>
    </message>
    <message>
        <source>Partie suivante</source>
        <translation>Next game</translation>
    </message>
    <message>
        <source>Collection PDN - %1</source>
        <translation>PDN collection - %1</translation>
    </message>
    <message>
        <source>Lecture du fichier...</source>
        <translation>Reading the file...</translation>
    </message>
    <message>
        <source>Lecture du fichier : %1 parties</source>
        <translation>Reading the file: %1 games</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier : %1</source>
        <translation>Cannot read the file: %1</translation>
    </message>
    <message>
        <source>%1 parties, dont %2 refusées par les règles.</source>
        <translation>%1 games, %2 of them refused by the rules.</translation>
    </message>
    <message>
        <source>Impossible de relire le fichier : %1</source>
        <translation>Cannot read the file again: %1</translation>
    </message>
    <message>
        <source>%1 parties. Vérification des coups...</source>
        <translation>%1 games. Checking the moves...</translation>
    </message>
    <message>
        <source>%1 parties. Vérification des coups : %2 / %1</source>
        <translation>%1 games. Checking the moves: %2 / %1</translation>
    </message>
    <message>
        <source>Lecture annulée.</source>
        <translation>Reading cancelled.</translation>
    </message>
    <message>
        <source>Vérification annulée : les parties restent utilisables.</source>
        <translation>Check cancelled: the games can still be used.</translation>
    </message>
    <message>
        <source>Partie %1 : %2</source>
        <translation>Game %1: %2</translation>
    </message>
    <message>
        <source>Partie %1 sur le damier.</source>
        <translation>Game %1 on the board.</translation>
    </message>
</context>
<context>
    <name>CDifficultyDlg</name>
    <message>
        <source>Paramétrage de la difficulté</source>
        <translation>Difficulty settings</translation>
    </message>
    <message>
        <source>Niveau de recherche de l&apos;ordinateur:</source>
        <translation>Computer&apos;s search level:</translation>
    </message>
    <message>
        <source>Profondeur de recherche</source>
        <translation>Search depth</translation>
    </message>
    <message>
        <source>Ce niveau doit être &gt;= 1 (Niveau Très facile) </source>
        <translation>This level must be &gt;= 1 (Very easy level) </translation>
    </message>
    <message>
        <source>          Aux niveaux impairs l&apos;ordinateur cherche ses meilleurs coups (à partir du niveau précédent), les pairs sont ceux où il repère les meilleures réponses du joueur pour les éviter. Augmenter le niveau d&apos;une unité multiplie environ par 4 le temps de recherche: au delà du niveau 13, le temps est supérieur à 10mn. </source>
        <translation>          At odd levels the computer looks for its best moves (starting from the level below); at even levels it spots the player&apos;s best replies so as to avoid them. Raising the level by one multiplies the search time by about 4: beyond level 13, it takes more than 10 min. </translation>
    </message>
    <message>
        <source>Activer l&apos;agressivité</source>
        <translation>Play aggressively</translation>
    </message>
    <message>
        <source>(Cherche la dame)</source>
        <translation>(Goes for a king)</translation>
    </message>
    <message>
        <source>Activer la défense</source>
        <translation>Play defensively</translation>
    </message>
    <message>
        <source>(Défend ses arrières)</source>
        <translation>(Guards its back rows)</translation>
    </message>
    <message>
        <source>Paramètres de l&apos;évaluation statique</source>
        <translation>Static evaluation settings</translation>
    </message>
    <message>
        <source>         L&apos;activation de l&apos;agressivité ou de la défense, change le style de jeu de l&apos;ordinateur mais ralentit la recherche et son efficacité n&apos;est pas évidente.</source>
        <translation>         Aggressive or defensive play changes the computer&apos;s style but slows the search, and it is not clear that it plays better.</translation>
    </message>
    <message>
        <source>Chercher jusqu&apos;au niveau de recherche choisi</source>
        <translation>Search to the chosen search level</translation>
    </message>
    <message>
        <source>Réfléchir un temps fixe par coup:</source>
        <translation>Think a fixed time per move:</translation>
    </message>
    <message>
        <source>secondes</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Temps de réflexion</source>
        <translation>Thinking time</translation>
    </message>
    <message>
        <source>          Avec un temps par coup, l&apos;ordinateur cherche niveau après niveau et joue le meilleur coup du niveau le plus profond qu&apos;il a achevé dans ce temps. C&apos;est un temps au plus: un niveau qui ne pourrait s&apos;achever à temps n&apos;est pas commencé, et le coup vient souvent plus tôt.</source>
        <translation>          With a time per move, the computer searches level after level and plays the best move of the deepest level it completed in that time. It is a time at most: a level that could not be completed in time is not started, and the move often comes sooner.</translation>
    </message>
    <message>
        <source>Jeu fort</source>
        <translation>Strong play</translation>
    </message>
    <message>
        <source>Temps de réflexion par coup (secondes):</source>
        <translation>Thinking time per move (seconds):</translation>
    </message>
    <message>
        <source>          Le moteur fort, un autre ordinateur que celui des niveaux, réfléchit ce temps à chaque coup et donne aussi les conseils. Ce choix reste celui du programme: une partie enregistrée garde son niveau.</source>
        <translation>          The strong engine, a different computer player from the levels&apos;, thinks this long on every move and also gives the hints. This choice stays with the program: a saved game keeps its level.</translation>
    </message>
    <message>
        <source>Entrez un entier compris entre 1 et 99.</source>
        <translation>Enter a whole number from 1 to 99.</translation>
    </message>
    <message>
        <source>Le temps de réflexion doit être un nombre de secondes entre %1 et %2.</source>
        <translation>The thinking time must be a number of seconds from %1 to %2.</translation>
    </message>
    <message>
        <source>Le temps de réflexion doit être un nombre de secondes entre 1 et 999.</source>
        <translation>The thinking time must be a number of seconds from 1 to 999.</translation>
    </message>
</context>
<context>
    <name>CDxpSetupDlg</name>
    <message>
        <source>Partie DXP suivante</source>
        <translation>Next DXP game</translation>
    </message>
    <message>
        <source>Partie DXP</source>
        <translation>DXP game</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Attendre l&apos;autre programme sur le port</source>
        <translation>Wait for the other program on port</translation>
    </message>
    <message>
        <source>Se connecter à l&apos;autre programme</source>
        <translation>Connect to the other program</translation>
    </message>
    <message>
        <source>Adresse:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Rôle</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Velmor propose les parties</source>
        <translation>Velmor proposes the games</translation>
    </message>
    <message>
        <source>L&apos;autre programme propose les parties</source>
        <translation>The other program proposes the games</translation>
    </message>
    <message>
        <source>Blancs</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Noirs</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>sans limite</source>
        <translation>no limit</translation>
    </message>
    <message>
        <source>Couleur de Velmor:</source>
        <translation>Velmor&apos;s colour:</translation>
    </message>
    <message>
        <source>Temps de réflexion (minutes):</source>
        <translation>Thinking time (minutes):</translation>
    </message>
    <message>
        <source>Nombre de coups:</source>
        <translation>Number of moves:</translation>
    </message>
    <message>
        <source>Qui joue pour Velmor</source>
        <translation>Who plays for Velmor</translation>
    </message>
    <message>
        <source>Le joueur, à la souris</source>
        <translation>The player, with the mouse</translation>
    </message>
    <message>
        <source>L&apos;ordinateur</source>
        <translation>The computer</translation>
    </message>
    <message>
        <source>Niveau:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Temps par coup (secondes):</source>
        <translation>Time per move (seconds):</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
</context>
<context>
    <name>CMoveListDlg</name>
    <message>
        <source>Liste des coups</source>
        <translation>Move list</translation>
    </message>
    <message>
        <source>Reprendre ici</source>
        <translation>Resume here</translation>
    </message>
    <message>
        <source>Retour à la partie</source>
        <translation>Back to the game</translation>
    </message>
    <message>
        <source>les blancs gagnent en %1</source>
        <translation>White wins in %1</translation>
    </message>
    <message>
        <source>les noirs gagnent en %1</source>
        <translation>Black wins in %1</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> ; meilleur : %1</source>
        <translation>; best: %1</translation>
    </message>
    <message>
        <source> ; suite : %1</source>
        <translation>; line: %1</translation>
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
        <translation>   First connect to the internet if you want to play
on two different computers that are not already on
one network. If you are the server, type IPCONFIG under
DOS to find out your IP address.
Then give it to the other player (the client).
The port number must be the same for both players.
</translation>
    </message>
    <message>
        <source>Configurer une partie par Internet</source>
        <translation>Set up an internet game</translation>
    </message>
    <message>
        <source>Commencer avec les blancs et être Serveur.</source>
        <translation>Start with White and be the server.</translation>
    </message>
    <message>
        <source>Prendre les noirs en tant que Client</source>
        <translation>Take Black as the client</translation>
    </message>
    <message>
        <source>Numéro de port: </source>
        <translation>Port number: </translation>
    </message>
    <message>
        <source>Adresse IP du Serveur:</source>
        <translation>Server&apos;s IP address:</translation>
    </message>
    <message>
        <source>Entrer votre nom:</source>
        <translation>Enter your name:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Entrez un entier compris entre %1 et %2.</source>
        <translation>Enter a whole number from %1 to %2.</translation>
    </message>
    <message>
        <source>Entrez au plus %1 caractères.</source>
        <translation>Enter at most %1 characters.</translation>
    </message>
    <message>
        <source>Entrez une adresse IP de la forme %1.</source>
        <translation>Enter an IP address of the form %1.</translation>
    </message>
</context>
<context>
    <name>CNewGameDlg</name>
    <message>
        <source>Très Facile    (Niveau 1)</source>
        <translation>Very easy      (Level 1)</translation>
    </message>
    <message>
        <source>Facile            (Niveau 3)</source>
        <translation>Easy              (Level 3)</translation>
    </message>
    <message>
        <source>Moyen           (Niveau 5)</source>
        <translation>Medium          (Level 5)</translation>
    </message>
    <message>
        <source>Assez difficile (Niveau 7)</source>
        <translation>Fairly hard      (Level 7)</translation>
    </message>
    <message>
        <source>Difficile           (Niveau 9)</source>
        <translation>Hard               (Level 9)</translation>
    </message>
    <message>
        <source>Expert            (Niveau 11)</source>
        <translation>Expert            (Level 11)</translation>
    </message>
    <message>
        <source>Démarrer une nouvelle partie.</source>
        <translation>Start a new game.</translation>
    </message>
    <message>
        <source>Blancs : vous commencez.</source>
        <translation>White : you start.</translation>
    </message>
    <message>
        <source>Noirs    : l&apos;ordinateur commence.</source>
        <translation>Black   : the computer starts.</translation>
    </message>
    <message>
        <source>Choisissez votre couleur:</source>
        <translation>Choose your colour:</translation>
    </message>
    <message>
        <source>Choisissez le niveau de difficulté:</source>
        <translation>Choose the difficulty level:</translation>
    </message>
    <message>
        <source>Paramétrer la difficulté</source>
        <translation>Set the difficulty</translation>
    </message>
    <message>
        <source>Temps de réflexion: </source>
        <translation>Thinking time: </translation>
    </message>
</context>
<context>
    <name>CPositionEditorDlg</name>
    <message>
        <source>Éditer une position</source>
        <translation>Set up a position</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>To move</translation>
    </message>
    <message>
        <source>Aux blancs</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Aux noirs</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Vider</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Position initiale</source>
        <translation>Starting position</translation>
    </message>
    <message>
        <source>Coller FEN</source>
        <translation>Paste FEN</translation>
    </message>
    <message>
        <source>Copier FEN</source>
        <translation>Copy FEN</translation>
    </message>
    <message>
        <source>Jouer</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Avec « Jouer », vous aurez les blancs.</source>
        <translation>With “Play”, you will have White.</translation>
    </message>
    <message>
        <source>Avec « Jouer », vous aurez les noirs.</source>
        <translation>With “Play”, you will have Black.</translation>
    </message>
</context>
<context>
    <name>CRulesDlg</name>
    <message>
        <source>Règles du jeu de dames internationales:</source>
        <translation>Rules of international draughts:</translation>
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
        <translation>The aim of the game is to capture all the opponent&apos;s pieces or to block them completely.
A game is drawn when both players agree that neither can win any more.
(But the computer will never resign.)

* Course of the game: the players move in turn, the player with the white
pieces moving first.
* Moving the pieces: - a man moves one square diagonally forward onto an
empty square. It may not move backwards, except to capture. When a man reaches
the last row (in the opponent&apos;s camp), it becomes a king.
- A king moves diagonally over empty squares, in all 4 directions and as many
squares as it likes.

* Capturing the opponent&apos;s pieces:
   When a man is next to an opposing piece with an empty square behind it,
it jumps over that piece and lands on the empty square. The opposing piece
is &quot;captured&quot; and taken off the board. Men capture forwards as well as backwards.
   A king captures like a man, but may cross several empty squares before
jumping over the piece and after it.
   If several opposing pieces can be captured one after another, the man or
the king must capture them all: this is a multiple capture. A square may be
passed more than once, but a piece may not be jumped more than once.
The pieces are taken off only once the capture is complete, which can limit
the number of pieces captured.
   A man that reaches the last row during a capture but goes on capturing
is not crowned &quot;in passing&quot;.
   Capturing is compulsory; the &quot;huffing&quot; rule does not apply in the
current version of international draughts.
   A player who has a choice between several captures must play the one
that captures the most opposing pieces. When they are equal, he may choose freely.
The kind of the pieces captured does not count: capturing a king
has no priority over capturing a man.

* Note: the right mouse button shows every allowed move of the player&apos;s
pieces when none is selected; when one is, only the moves allowed for that
piece appear.</translation>
    </message>
</context>
<context>
    <name>CScoreGraph</name>
    <message>
        <source>Score après chaque coup, du côté des blancs ; un clic montre la position</source>
        <translation>Score after each move, from White&apos;s side; a click shows the position</translation>
    </message>
</context>
<context>
    <name>ChatWindow</name>
    <message>
        <source>*** Problème: autre joueur déconnecté ***</source>
        <translation>*** Problem: other player disconnected ***</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Conversation</translation>
    </message>
    <message>
        <source>Votre message</source>
        <translation>Your message</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>Remplacer la partie en cours par %1 ?</source>
        <translation>Replace the game in progress with %1?</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>la position collée</source>
        <translation>the pasted position</translation>
    </message>
    <message>
        <source>la partie collée</source>
        <translation>the pasted game</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>Impossible d&apos;enregistrer la partie dans le fichier</source>
        <translation>Could not save the game in the file</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier PDN</source>
        <translation>Could not write the PDN file</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier PDN</source>
        <translation>Could not read the PDN file</translation>
    </message>
</context>
<context>
    <name>GameFileDialog</name>
    <message>
        <source>Fichiers Velmor (*.vlm)</source>
        <translation>Velmor files (*.vlm)</translation>
    </message>
    <message>
        <source>Parties PDN (*.pdn)</source>
        <translation>PDN games (*.pdn)</translation>
    </message>
    <message>
        <source>VELMOR: Charger une partie</source>
        <translation>VELMOR: Load a game</translation>
    </message>
    <message>
        <source>VELMOR: Enregistrer la partie en cours</source>
        <translation>VELMOR: Save the game in progress</translation>
    </message>
    <message>
        <source>VELMOR: Exporter la partie (PDN)</source>
        <translation>VELMOR: Export the game (PDN)</translation>
    </message>
    <message>
        <source>VELMOR: Importer une partie (PDN)</source>
        <translation>VELMOR: Import a game (PDN)</translation>
    </message>
</context>
<context>
    <name>GameFileDialogs</name>
    <message>
        <source>VELMOR: Ouvrir une collection PDN</source>
        <translation>VELMOR: Open a PDN collection</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>&gt;&gt; Tu as gagné, Bravo!!!</source>
        <translation>&gt;&gt; You won, well done!!!</translation>
    </message>
    <message>
        <source>   Et si on rejouait avec un niveau</source>
        <translation>   How about another game at a</translation>
    </message>
    <message>
        <source>   de difficulté plus important.</source>
        <translation>   higher difficulty level?</translation>
    </message>
    <message>
        <source>&gt;&gt; J&apos;ai gagné, AH! AH!</source>
        <translation>&gt;&gt; I won, HA! HA!</translation>
    </message>
    <message>
        <source>Velmor: Mémoire insuffisante pour le stockage des coups</source>
        <translation>Velmor: not enough memory to store the moves</translation>
    </message>
    <message>
        <source>&gt;&gt; Conseil: l&apos;ordinateur réfléchit...</source>
        <translation>&gt;&gt; Hint: the computer is thinking...</translation>
    </message>
    <message>
        <source>   (H ou Échap pour l&apos;arrêter)</source>
        <translation>   (H or Esc to stop it)</translation>
    </message>
    <message>
        <source>Deux prises possibles:</source>
        <translation>Two captures possible:</translation>
    </message>
    <message>
        <source>Plusieurs prises possibles:</source>
        <translation>Several captures possible:</translation>
    </message>
    <message>
        <source>cliquez une case de passage,</source>
        <translation>click a square it passes,</translation>
    </message>
    <message>
        <source>ou encore l&apos;arrivée pour la première</source>
        <translation>or the landing square for the first</translation>
    </message>
    <message>
        <source>(ses cases de passage en violet).</source>
        <translation>(its squares on the way in purple).</translation>
    </message>
    <message>
        <source>Édition d&apos;une position</source>
        <translation>Setting up a position</translation>
    </message>
    <message>
        <source>Trait aux blancs</source>
        <translation>White to move</translation>
    </message>
    <message>
        <source>Trait aux noirs</source>
        <translation>Black to move</translation>
    </message>
    <message>
        <source>Clic gauche: vide, pion blanc,</source>
        <translation>Left click: empty, white man,</translation>
    </message>
    <message>
        <source>dame blanche, pion noir, dame noire</source>
        <translation>white king, black man, black king</translation>
    </message>
    <message>
        <source>Un clic sur le damier: retour</source>
        <translation>A click on the board: back</translation>
    </message>
    <message>
        <source>à la partie.</source>
        <translation>to the game.</translation>
    </message>
    <message>
        <source>Reprendre ici: dans la liste.</source>
        <translation>Resume here: in the list.</translation>
    </message>
    <message>
        <source>*** Probleme: autre joueur déconnecté ***</source>
        <translation>*** Problem: other player disconnected ***</translation>
    </message>
    <message>
        <source>les blancs ont gagné</source>
        <translation>White has won</translation>
    </message>
    <message>
        <source>les noirs ont gagné</source>
        <translation>Black has won</translation>
    </message>
    <message>
        <source>partie nulle</source>
        <translation>drawn game</translation>
    </message>
    <message>
        <source>perdue pour les deux camps</source>
        <translation>lost for both sides</translation>
    </message>
    <message>
        <source>Position de départ, aucun coup joué</source>
        <translation>Starting position, no move played</translation>
    </message>
    <message>
        <source>Position de départ</source>
        <translation>Starting position</translation>
    </message>
    <message>
        <source>Position actuelle,</source>
        <translation>Current position,</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>&gt;&gt; Partie DXP gagnée contre</source>
        <translation>&gt;&gt; DXP game won against</translation>
    </message>
    <message>
        <source>&gt;&gt; Partie DXP perdue contre</source>
        <translation>&gt;&gt; DXP game lost against</translation>
    </message>
    <message>
        <source>&gt;&gt; Partie terminée (%1):</source>
        <translation>&gt;&gt; Game over (%1):</translation>
    </message>
    <message>
        <source>   %1.</source>
        <translation>   %1.</translation>
    </message>
    <message>
        <source>&gt;&gt; Conseil: gagne en %1</source>
        <translation>&gt;&gt; Hint: wins in %1</translation>
    </message>
    <message>
        <source>&gt;&gt; Conseil: perd en %1</source>
        <translation>&gt;&gt; Hint: loses in %1</translation>
    </message>
    <message>
        <source>&gt;&gt; Conseil: %1</source>
        <translation>&gt;&gt; Hint: %1</translation>
    </message>
    <message>
        <source>Suite:%1</source>
        <translation>Line:%1</translation>
    </message>
    <message>
        <source>après %1 (coup %2 des blancs)</source>
        <translation>after %1 (White&apos;s move %2)</translation>
    </message>
    <message>
        <source>après %1 (coup %2 des noirs)</source>
        <translation>after %1 (Black&apos;s move %2)</translation>
    </message>
    <message>
        <source>Jeu fort, %1 s par coup</source>
        <translation>Strong play, %1 s per move</translation>
    </message>
    <message>
        <source>%1 s par coup</source>
        <translation>%1 s per move</translation>
    </message>
    <message>
        <source>Connexion abandonnée.</source>
        <translation>Connection given up.</translation>
    </message>
    <message>
        <source>Pas de connexion</source>
        <translation>No connection</translation>
    </message>
    <message>
        <source>En attente de l&apos;autre programme</source>
        <translation>Waiting for the other program</translation>
    </message>
    <message>
        <source>(partie terminée)</source>
        <translation>(game over)</translation>
    </message>
    <message>
        <source>Permission refusée</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Opération non permise</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Système de fichiers en lecture seule</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Fichier ou dossier introuvable</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>Un élément du chemin n&apos;est pas un dossier</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>C&apos;est un dossier</source>
        <translation>It is a folder</translation>
    </message>
    <message>
        <source>Plus de place sur le disque</source>
        <translation>No space left on the disk</translation>
    </message>
    <message>
        <source>Quota de disque dépassé</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Fichier trop gros</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Nom de fichier trop long</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Trop de liens symboliques</source>
        <translation>Too many symbolic links</translation>
    </message>
    <message>
        <source>Le fichier existe déjà</source>
        <translation>The file already exists</translation>
    </message>
    <message>
        <source>Fichier occupé</source>
        <translation>File busy</translation>
    </message>
    <message>
        <source>Périphérique ou ressource occupé</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>Trop de fichiers ouverts</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Trop de fichiers ouverts dans le système</source>
        <translation>Too many open files in the system</translation>
    </message>
    <message>
        <source>Erreur d&apos;entrée-sortie</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Périphérique introuvable</source>
        <translation>No such device</translation>
    </message>
    <message>
        <source>Mémoire insuffisante</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Nom ou argument invalide</source>
        <translation>Invalid name or argument</translation>
    </message>
    <message>
        <source>Adresse déjà utilisée</source>
        <translation>Address already in use</translation>
    </message>
    <message>
        <source>Adresse non disponible</source>
        <translation>Address not available</translation>
    </message>
    <message>
        <source>Connexion refusée</source>
        <translation>Connection refused</translation>
    </message>
    <message>
        <source>Délai d&apos;attente dépassé</source>
        <translation>Timed out</translation>
    </message>
    <message>
        <source>Machine inaccessible</source>
        <translation>Host unreachable</translation>
    </message>
    <message>
        <source>Réseau inaccessible</source>
        <translation>Network unreachable</translation>
    </message>
    <message>
        <source>Résultat: %1</source>
        <translation>Result: %1</translation>
    </message>
    <message>
        <source>%1 (blancs)  %2</source>
        <translation>%1 (White)  %2</translation>
    </message>
    <message>
        <source>%1 (noirs)  %2</source>
        <translation>%1 (Black)  %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;attendre l&apos;autre programme sur le port %1: %2.</source>
        <translation>Could not wait for the other program on port %1: %2.</translation>
    </message>
    <message>
        <source>Impossible d&apos;attendre l&apos;autre programme sur le port %1.</source>
        <translation>Could not wait for the other program on port %1.</translation>
    </message>
    <message>
        <source>Impossible d&apos;accepter la connexion sur le port %1: %2.</source>
        <translation>Could not accept the connection on port %1: %2.</translation>
    </message>
    <message>
        <source>Impossible d&apos;accepter la connexion sur le port %1.</source>
        <translation>Could not accept the connection on port %1.</translation>
    </message>
    <message>
        <source>Impossible de se connecter à %1: machine inconnue.</source>
        <translation>Could not connect to %1: unknown host.</translation>
    </message>
    <message>
        <source>Impossible de se connecter à %1: %2.</source>
        <translation>Could not connect to %1: %2.</translation>
    </message>
    <message>
        <source>Impossible de se connecter à %1.</source>
        <translation>Could not connect to %1.</translation>
    </message>
    <message>
        <source>*** Connexion abandonnée ***</source>
        <translation>*** Connection given up ***</translation>
    </message>
    <message>
        <source>***  tu as gagné, Bravo! ***</source>
        <translation>***  you won, well done! ***</translation>
    </message>
    <message>
        <source>***  tu as perdu, désolé! ***</source>
        <translation>***  you lost, sorry! ***</translation>
    </message>
    <message>
        <source>*** déconnection puis reconnection pour recommencer ***</source>
        <translation>*** disconnect and connect again to play again ***</translation>
    </message>
    <message>
        <source>Partie interrompue: la connexion est perdue.</source>
        <translation>Game interrupted: the connection is lost.</translation>
    </message>
    <message>
        <source>connexion fermée.</source>
        <translation>connection closed.</translation>
    </message>
    <message>
        <source>l&apos;autre programme</source>
        <translation>the other program</translation>
    </message>
    <message>
        <source>sans limite de coups</source>
        <translation>no move limit</translation>
    </message>
    <message>
        <source>blancs</source>
        <translation>White</translation>
    </message>
    <message>
        <source>noirs</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>demande de revenir au coup précédent envoyée.</source>
        <translation>request to take back the last move sent.</translation>
    </message>
    <message>
        <source>Velmor termine la partie par la nulle.</source>
        <translation>Velmor ends the game in a draw.</translation>
    </message>
    <message>
        <source>Le nombre de coups de la partie est atteint.</source>
        <translation>The game&apos;s number of moves is reached.</translation>
    </message>
    <message>
        <source>le nombre de coups de la partie est atteint.</source>
        <translation>the game&apos;s number of moves is reached.</translation>
    </message>
    <message>
        <source>Partie terminée: le nombre de coups est atteint, les tables de finales donnent la nulle.</source>
        <translation>Game over: the number of moves is reached, the endgame tables say it is a draw.</translation>
    </message>
    <message>
        <source>DXP: %1</source>
        <translation>DXP: %1</translation>
    </message>
    <message>
        <source>attente de l&apos;autre programme sur le port %1...</source>
        <translation>waiting for the other program on port %1...</translation>
    </message>
    <message>
        <source>connexion à %1...</source>
        <translation>connecting to %1...</translation>
    </message>
    <message>
        <source>partie proposée (%1 minutes, %2).</source>
        <translation>game proposed (%1 minutes, %2).</translation>
    </message>
    <message>
        <source>%1 coups</source>
        <translation>%1 moves</translation>
    </message>
    <message>
        <source>%1 ne répond pas à la demande de partie depuis %2 secondes.</source>
        <translation>%1 has not answered the game request for %2 seconds.</translation>
    </message>
    <message>
        <source>Velmor abandonne, %1 gagne.</source>
        <translation>Velmor resigns, %1 wins.</translation>
    </message>
    <message>
        <source>Le temps de Velmor est écoulé, %1 gagne.</source>
        <translation>Velmor&apos;s time is up, %1 wins.</translation>
    </message>
    <message>
        <source>le temps de Velmor est écoulé, %1 gagne.</source>
        <translation>Velmor&apos;s time is up, %1 wins.</translation>
    </message>
    <message>
        <source>Le temps de %1 est écoulé, Velmor gagne.</source>
        <translation>%1&apos;s time is up, Velmor wins.</translation>
    </message>
    <message>
        <source>%1 ne joue plus, son temps est écoulé depuis plus de %2 secondes.</source>
        <translation>%1 no longer plays, its time has been up for more than %2 seconds.</translation>
    </message>
    <message>
        <source>%1 propose une partie de %2 minutes, %3, depuis une position: refusée, Velmor joue depuis la position de départ.</source>
        <translation>%1 proposes a game of %2 minutes, %3, from a position: refused, Velmor plays from the starting position.</translation>
    </message>
    <message>
        <source>%1 propose une partie de %2 minutes, %3.</source>
        <translation>%1 proposes a game of %2 minutes, %3.</translation>
    </message>
    <message>
        <source>la partie contre %1 commence, Velmor a les %2.</source>
        <translation>the game against %1 begins, Velmor has %2.</translation>
    </message>
    <message>
        <source>%1 refuse la partie (code %2).</source>
        <translation>%1 refuses the game (code %2).</translation>
    </message>
    <message>
        <source>%1 ne veut plus d&apos;autre partie.</source>
        <translation>%1 wants no more games.</translation>
    </message>
    <message>
        <source>%1 envoie plus de %2 messages de conversation en %3 secondes, connexion coupée.</source>
        <translation>%1 sends more than %2 chat messages in %3 seconds, connection cut.</translation>
    </message>
    <message>
        <source>%1 demande de revenir en arrière: refusé, la partie continue.</source>
        <translation>%1 asks to take back a move: refused, the game goes on.</translation>
    </message>
    <message>
        <source>%1 accepte de revenir au coup précédent.</source>
        <translation>%1 agrees to take back the last move.</translation>
    </message>
    <message>
        <source>%1 refuse de revenir au coup précédent.</source>
        <translation>%1 refuses to take back the last move.</translation>
    </message>
    <message>
        <source>plus de %1 messages refusés, connexion coupée.</source>
        <translation>more than %1 messages refused, connection cut.</translation>
    </message>
    <message>
        <source>Partie terminée: Velmor n&apos;a plus de coup, %1 gagne.</source>
        <translation>Game over: Velmor has no move left, %1 wins.</translation>
    </message>
    <message>
        <source>Partie terminée: %1 n&apos;a plus de coup, Velmor gagne.</source>
        <translation>Game over: %1 has no move left, Velmor wins.</translation>
    </message>
    <message>
        <source>Partie terminée: le nombre de coups est atteint, sans résultat décidé, comptée nulle (matériel %1 pour les blancs, %2 pour les noirs).</source>
        <translation>Game over: the number of moves is reached with no result decided, counted as a draw (material %1 for White, %2 for Black).</translation>
    </message>
    <message>
        <source>Partie terminée: le nombre de coups est atteint, les tables de finales donnent la victoire aux %1.</source>
        <translation>Game over: the number of moves is reached, the endgame tables give the win to %1.</translation>
    </message>
    <message>
        <source>Partie terminée: %1 déclare la partie gagnée, ce que le damier ne montre pas (matériel %2 pour les blancs, %3 pour les noirs).</source>
        <translation>Game over: %1 claims the game won, which the board does not show (material %2 for White, %3 for Black).</translation>
    </message>
    <message>
        <source>Partie terminée: le temps de %1 est écoulé, Velmor gagne.</source>
        <translation>Game over: %1&apos;s time is up, Velmor wins.</translation>
    </message>
    <message>
        <source>Partie terminée: %1 abandonne.</source>
        <translation>Game over: %1 resigns.</translation>
    </message>
    <message>
        <source>Partie terminée: %1 déclare la partie nulle.</source>
        <translation>Game over: %1 declares the game drawn.</translation>
    </message>
    <message>
        <source>Partie terminée: %1 déclare la partie gagnée.</source>
        <translation>Game over: %1 claims the game won.</translation>
    </message>
    <message>
        <source>Partie terminée par %1, sans résultat.</source>
        <translation>Game ended by %1, with no result.</translation>
    </message>
    <message>
        <source>Partie terminée: %1</source>
        <translation>Game over: %1</translation>
    </message>
    <message>
        <source>PDN invalide: aucune partie dans ce texte</source>
        <translation>Invalid PDN: no game in this text</translation>
    </message>
    <message>
        <source>un commentaire { n&apos;est pas fermé</source>
        <translation>a comment { is not closed</translation>
    </message>
    <message>
        <source>une variante ( n&apos;est pas fermée</source>
        <translation>a variation ( is not closed</translation>
    </message>
    <message>
        <source>FEN invalide: plus de 20 pièces blanches</source>
        <translation>Invalid FEN: more than 20 white pieces</translation>
    </message>
    <message>
        <source>FEN invalide: plus de 20 pièces noires</source>
        <translation>Invalid FEN: more than 20 black pieces</translation>
    </message>
    <message>
        <source>FEN invalide: elle commence par W ou B, le camp qui a le trait</source>
        <translation>Invalid FEN: it starts with W or B, the side to move</translation>
    </message>
    <message>
        <source>FEN invalide: les pièces d&apos;une couleur y sont données deux fois</source>
        <translation>Invalid FEN: the pieces of one colour are given twice</translation>
    </message>
    <message>
        <source>FEN invalide: il faut la liste des blancs (W) et celle des noirs (B)</source>
        <translation>Invalid FEN: it needs White&apos;s list (W) and Black&apos;s (B)</translation>
    </message>
    <message>
        <source>Le damier est vide</source>
        <translation>The board is empty</translation>
    </message>
    <message>
        <source>Les blancs n&apos;ont aucune pièce</source>
        <translation>White has no piece</translation>
    </message>
    <message>
        <source>Les noirs n&apos;ont aucune pièce</source>
        <translation>Black has no piece</translation>
    </message>
    <message>
        <source>Les blancs ont le trait mais aucun coup permis</source>
        <translation>White is to move but has no legal move</translation>
    </message>
    <message>
        <source>Les noirs ont le trait mais aucun coup permis</source>
        <translation>Black is to move but has no legal move</translation>
    </message>
    <message>
        <source>PDN invalide, tag FEN: %1</source>
        <translation>Invalid PDN, FEN tag: %1</translation>
    </message>
    <message>
        <source>PDN invalide, %1 (%2): %3</source>
        <translation>Invalid PDN, %1 (%2): %3</translation>
    </message>
    <message>
        <source>PDN invalide: ce n&apos;est pas un fichier texte (octet %1 à la position %2)</source>
        <translation>Invalid PDN: this is not a text file (byte %1 at position %2)</translation>
    </message>
    <message>
        <source>PDN invalide: %1</source>
        <translation>Invalid PDN: %1</translation>
    </message>
    <message>
        <source>le tag [%1] n&apos;a pas de valeur entre guillemets</source>
        <translation>the tag [%1] has no value in quotes</translation>
    </message>
    <message>
        <source>la valeur du tag [%1] n&apos;est pas fermée</source>
        <translation>the value of the tag [%1] is not closed</translation>
    </message>
    <message>
        <source>le tag [%1] n&apos;est pas fermé par ]</source>
        <translation>the tag [%1] is not closed by ]</translation>
    </message>
    <message>
        <source>coup %1 des blancs</source>
        <translation>White&apos;s move %1</translation>
    </message>
    <message>
        <source>coup %1 des noirs</source>
        <translation>Black&apos;s move %1</translation>
    </message>
    <message>
        <source>GameType &quot;%1&quot;: ce n&apos;est pas une partie de dames internationales (GameType 20)</source>
        <translation>GameType &quot;%1&quot;: this is not a game of international draughts (GameType 20)</translation>
    </message>
    <message>
        <source>FEN invalide: &quot;%1&quot; n&apos;est pas une case de 1 à 50</source>
        <translation>Invalid FEN: &quot;%1&quot; is not a square from 1 to 50</translation>
    </message>
    <message>
        <source>FEN invalide: la case %1 est donnée deux fois</source>
        <translation>Invalid FEN: square %1 is given twice</translation>
    </message>
    <message>
        <source>FEN invalide: &quot;%1&quot; ne commence pas par W ou B</source>
        <translation>Invalid FEN: &quot;%1&quot; does not start with W or B</translation>
    </message>
    <message>
        <source>&quot;%1&quot; n&apos;est pas un coup: des cases de 1 à 50 séparées par - (déplacement) ou par x (prise)</source>
        <translation>&quot;%1&quot; is not a move: squares from 1 to 50 separated by - (move) or by x (capture)</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un coup permis dans cette position</source>
        <translation>%1 is not a legal move in this position</translation>
    </message>
    <message>
        <source>%1 peut désigner plusieurs prises (%2): indiquer les cases d&apos;arrivée intermédiaires</source>
        <translation>%1 can mean several captures (%2): give the squares landed on in between</translation>
    </message>
    <message>
        <source>Un pion blanc sur la case %1: arrivé sur cette rangée, il serait devenu dame</source>
        <translation>A white man on square %1: having reached that row, it would have become a king</translation>
    </message>
    <message>
        <source>Un pion noir sur la case %1: arrivé sur cette rangée, il serait devenu dame</source>
        <translation>A black man on square %1: having reached that row, it would have become a king</translation>
    </message>
    <message>
        <source>Des pions blancs sur les cases %1: arrivés sur cette rangée, ils seraient devenus dames</source>
        <translation>White men on squares %1: having reached that row, they would have become kings</translation>
    </message>
    <message>
        <source>Des pions noirs sur les cases %1: arrivés sur cette rangée, ils seraient devenus dames</source>
        <translation>Black men on squares %1: having reached that row, they would have become kings</translation>
    </message>
    <message>
        <source>Trop de pièces blanches: %1 sur le damier, 20 au plus</source>
        <translation>Too many white pieces: %1 on the board, 20 at most</translation>
    </message>
    <message>
        <source>Trop de pièces noires: %1 sur le damier, 20 au plus</source>
        <translation>Too many black pieces: %1 on the board, 20 at most</translation>
    </message>
    <message>
        <source>%1 et %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>coup de %1 refusé par le damier, connexion coupée.</source>
        <translation>move of %1 refused by the board, connection closed.</translation>
    </message>
    <message>
        <source>Velmor n&apos;a plus de coup.</source>
        <translation>Velmor has no move left.</translation>
    </message>
    <message>
        <source>pas de connexion.</source>
        <translation>no connection.</translation>
    </message>
    <message>
        <source>l&apos;autre programme a fermé la connexion</source>
        <translation>the other program closed the connection</translation>
    </message>
    <message>
        <source>la connexion a échoué</source>
        <translation>the connection failed</translation>
    </message>
    <message>
        <source>l&apos;autre programme ne lit plus rien depuis %1 secondes, connexion coupée</source>
        <translation>the other program has read nothing for %1 seconds, connection closed</translation>
    </message>
    <message>
        <source>l&apos;autre programme ne lit pas ce qui lui est envoyé (plus de %1 octets en attente), connexion coupée</source>
        <translation>the other program does not read what it is sent (more than %1 bytes waiting), connection closed</translation>
    </message>
    <message>
        <source>l&apos;autre programme envoie plus que la fenêtre ne peut lire (plus de %1 octets en attente), connexion coupée</source>
        <translation>the other program sends more than the window can read (more than %1 bytes waiting), connection closed</translation>
    </message>
    <message>
        <source>plus aucune partie n&apos;est prévue sur cette connexion</source>
        <translation>no further game is planned on this connection</translation>
    </message>
    <message>
        <source>seul l&apos;initiateur demande une partie</source>
        <translation>only the initiator asks for a game</translation>
    </message>
    <message>
        <source>une partie est déjà en cours ou demandée</source>
        <translation>a game is already in progress or requested</translation>
    </message>
    <message>
        <source>aucune partie n&apos;a été demandée</source>
        <translation>no game was requested</translation>
    </message>
    <message>
        <source>ce n&apos;est pas à l&apos;autre programme de jouer</source>
        <translation>it is not the other program&apos;s turn to move</translation>
    </message>
    <message>
        <source>un programme ne termine la partie qu&apos;à son tour de jouer</source>
        <translation>a program ends the game only on its own turn</translation>
    </message>
    <message>
        <source>aucune partie en cours</source>
        <translation>no game in progress</translation>
    </message>
    <message>
        <source>la reprise déjà demandée attend encore sa réponse</source>
        <translation>the take-back already asked for still awaits its answer</translation>
    </message>
    <message>
        <source>ce coup n&apos;a pas été joué dans cette partie</source>
        <translation>that move has not been played in this game</translation>
    </message>
    <message>
        <source>aucune reprise n&apos;a été demandée</source>
        <translation>no take-back was asked for</translation>
    </message>
    <message>
        <source>CHAT sans texte</source>
        <translation>CHAT without text</translation>
    </message>
    <message>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <source>nom de l&apos;initiateur</source>
        <translation>initiator&apos;s name</translation>
    </message>
    <message>
        <source>couleur du suiveur</source>
        <translation>follower&apos;s colour</translation>
    </message>
    <message>
        <source>temps de réflexion</source>
        <translation>thinking time</translation>
    </message>
    <message>
        <source>nombre de coups</source>
        <translation>number of moves</translation>
    </message>
    <message>
        <source>position de départ</source>
        <translation>starting position</translation>
    </message>
    <message>
        <source>couleur au trait</source>
        <translation>colour to move</translation>
    </message>
    <message>
        <source>position</source>
        <translation>position</translation>
    </message>
    <message>
        <source>temps du coup</source>
        <translation>time of the move</translation>
    </message>
    <message>
        <source>case de départ</source>
        <translation>from square</translation>
    </message>
    <message>
        <source>case d&apos;arrivée</source>
        <translation>to square</translation>
    </message>
    <message>
        <source>nombre de pièces prises</source>
        <translation>number of captured pieces</translation>
    </message>
    <message>
        <source>case prise</source>
        <translation>captured square</translation>
    </message>
    <message>
        <source>nom du suiveur</source>
        <translation>follower&apos;s name</translation>
    </message>
    <message>
        <source>code d&apos;acceptation</source>
        <translation>acceptance code</translation>
    </message>
    <message>
        <source>raison de fin</source>
        <translation>end reason</translation>
    </message>
    <message>
        <source>code d&apos;arrêt</source>
        <translation>stop code</translation>
    </message>
    <message>
        <source>numéro du coup</source>
        <translation>move number</translation>
    </message>
    <message>
        <source>code de reprise</source>
        <translation>take-back code</translation>
    </message>
    <message>
        <source>message vide reçu (un octet nul seul), connexion coupée</source>
        <translation>empty message received (a NUL byte alone), connection closed</translation>
    </message>
    <message>
        <source>message de plus de 127 caractères reçu (pas d&apos;octet nul), connexion coupée</source>
        <translation>message of more than 127 characters received (no NUL byte), connection closed</translation>
    </message>
    <message>
        <source>message refusé « %1 »: %2</source>
        <translation>message refused “%1”: %2</translation>
    </message>
    <message>
        <source>version %1 du protocole non prise en charge</source>
        <translation>protocol version %1 not supported</translation>
    </message>
    <message>
        <source>%1 prenant %2</source>
        <translation>%1 capturing %2</translation>
    </message>
    <message>
        <source>position, case %1: e, w, z, W ou Z attendu, pas « %2 »</source>
        <translation>position, square %1: e, w, z, W or Z expected, not “%2”</translation>
    </message>
    <message>
        <source>longueur de %1 hors de 1 à 127</source>
        <translation>length of %1 outside 1 to 127</translation>
    </message>
    <message>
        <source>caractère %1 hors de 1 à 127</source>
        <translation>character %1 outside 1 to 127</translation>
    </message>
    <message>
        <source>type de message « %1 » inconnu</source>
        <translation>unknown message type “%1”</translation>
    </message>
    <message>
        <source>%1: %2 chiffres attendus, pas « %3 »</source>
        <translation>%1: %2 digits expected, not “%3”</translation>
    </message>
    <message>
        <source>%1 « %2 » hors de %3 à %4</source>
        <translation>%1 “%2” outside %3 to %4</translation>
    </message>
    <message>
        <source>%1: W ou Z attendu, pas « %2 »</source>
        <translation>%1: W or Z expected, not “%2”</translation>
    </message>
    <message>
        <source>%1: un de « %2 » attendu, pas « %3 »</source>
        <translation>%1: one of “%2” expected, not “%3”</translation>
    </message>
    <message>
        <source>%1 commence par une espace</source>
        <translation>%1 begins with a space</translation>
    </message>
    <message>
        <source>%1 manque ou est trop court (%2 caractères)</source>
        <translation>%1 missing or too short (%2 characters)</translation>
    </message>
    <message>
        <source>%1 trop long de %2 caractère(s)</source>
        <translation>%1 too long by %2 character(s)</translation>
    </message>
    <message>
        <source>%1 pièce(s) prise(s) annoncée(s) mais %2 caractère(s) de cases prises au lieu de %3</source>
        <translation>%1 captured piece(s) announced but %2 character(s) of captured squares instead of %3</translation>
    </message>
    <message>
        <source>octet %1 reçu, hors des caractères 1 à 127, connexion coupée</source>
        <translation>byte %1 received, outside characters 1 to 127, connection closed</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>(au prochain démarrage)</source>
        <translation>(from the next start)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Paramétrage 	(%1)</source>
        <translation>Settings 	(%1)</translation>
    </message>
    <message>
        <source>&amp;Nouvelle Partie</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>&amp;Charger une partie</source>
        <translation>&amp;Load a game</translation>
    </message>
    <message>
        <source>&amp;Enregistrer la partie</source>
        <translation>&amp;Save the game</translation>
    </message>
    <message>
        <source>Exporter la partie (PDN)...</source>
        <translation>Export the game (PDN)...</translation>
    </message>
    <message>
        <source>Importer une partie (PDN)...</source>
        <translation>Import a game (PDN)...</translation>
    </message>
    <message>
        <source>Éditer une position...</source>
        <translation>Set up a position...</translation>
    </message>
    <message>
        <source>Copier la position (FEN)	Ctrl+C</source>
        <translation>Copy the position (FEN)	Ctrl+C</translation>
    </message>
    <message>
        <source>Copier la partie (PDN)	Ctrl+Maj+C</source>
        <translation>Copy the game (PDN)	Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Coller	Ctrl+V</source>
        <translation>Paste	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Quitter </source>
        <translation>&amp;Quit </translation>
    </message>
    <message>
        <source>Très Facile 	(Niveau 1)</source>
        <translation>Very Easy 	(Level 1)</translation>
    </message>
    <message>
        <source>Facile	(Niveau 3)</source>
        <translation>Easy	(Level 3)</translation>
    </message>
    <message>
        <source>Moyen	(Niveau 5)</source>
        <translation>Medium	(Level 5)</translation>
    </message>
    <message>
        <source>Assez Difficile	(Niveau 7)</source>
        <translation>Fairly Hard	(Level 7)</translation>
    </message>
    <message>
        <source>Difficile	(Niveau 9)</source>
        <translation>Hard	(Level 9)</translation>
    </message>
    <message>
        <source>Expert 	(Niveau 11)</source>
        <translation>Expert 	(Level 11)</translation>
    </message>
    <message>
        <source>Paramétrage 	</source>
        <translation>Settings 	</translation>
    </message>
    <message>
        <source>Revenir au coup précédent</source>
        <translation>Take back the last move</translation>
    </message>
    <message>
        <source>Conseil	H</source>
        <translation>Hint	H</translation>
    </message>
    <message>
        <source>Son </source>
        <translation>Sound </translation>
    </message>
    <message>
        <source>Lumière coup </source>
        <translation>Highlight move </translation>
    </message>
    <message>
        <source>Aide Bouton-droit</source>
        <translation>Right-button help</translation>
    </message>
    <message>
        <source>Damier sombre</source>
        <translation>Dark board</translation>
    </message>
    <message>
        <source>Liste des coups</source>
        <translation>Move list</translation>
    </message>
    <message>
        <source>Démarrer une partie par Internet</source>
        <translation>Start an internet game</translation>
    </message>
    <message>
        <source>Partie DXP...</source>
        <translation>DXP game...</translation>
    </message>
    <message>
        <source>Abandonner la partie DXP</source>
        <translation>Resign the DXP game</translation>
    </message>
    <message>
        <source>Terminer la partie DXP par la nulle</source>
        <translation>End the DXP game in a draw</translation>
    </message>
    <message>
        <source>&amp;Règle du Jeu</source>
        <translation>&amp;Rules of the Game</translation>
    </message>
    <message>
        <source>&amp;A propos de Velmor...</source>
        <translation>&amp;About Velmor...</translation>
    </message>
    <message>
        <source>&amp;Démarrer/Sauvegarder     </source>
        <translation>&amp;Start/Save     </translation>
    </message>
    <message>
        <source>D&amp;ifficulté   </source>
        <translation>D&amp;ifficulty   </translation>
    </message>
    <message>
        <source>Options  </source>
        <translation>Options  </translation>
    </message>
    <message>
        <source>2 Joueurs</source>
        <translation>2 Players</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Ouvrir une collection PDN...</source>
        <translation>Open a PDN collection...</translation>
    </message>
    <message>
        <source>Analyser la partie</source>
        <translation>Analyse the game</translation>
    </message>
</context>
<context>
    <name>NetworkSession</name>
    <message>
        <source>Impossible d&apos;ouvrir le port réseau: il est peut-être déjà utilisé.</source>
        <translation>Could not open the network port: it may already be in use.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
File not found.
Please verify the correct file name was given.</translation>
    </message>
</context>
</TS>
