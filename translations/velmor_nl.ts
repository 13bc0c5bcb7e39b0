<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="fr">
<context>
    <name>Application</name>
    <message>
        <source>Jeu de Dames</source>
        <translation>Dammen</translation>
    </message>
    <message>
        <source>Fichier Velmor invalide: démarrer Velmor.exe</source>
        <translation>Ongeldig Velmor-bestand: start Velmor.exe</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>A propos de VELMOR</source>
        <translation>Over VELMOR</translation>
    </message>
</context>
<context>
    <name>CAnalysisDlg</name>
    <message>
        <source>Analyser la partie</source>
        <translation>Partij analyseren</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Temps par coup (jeu fort) :</source>
        <translation>Tijd per zet (sterk spel):</translation>
    </message>
    <message>
        <source>Analyser</source>
        <translation>Analyseren</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1 coups à juger.</source>
        <translation>%1 zetten te beoordelen.</translation>
    </message>
    <message>
        <source>Analyse en cours...</source>
        <translation>Bezig met analyseren...</translation>
    </message>
    <message>
        <source>Analyse : position %1 sur %2</source>
        <translation>Analyse: stelling %1 van %2</translation>
    </message>
    <message>
        <source>Analyse terminée : %1 gaffes (??), %2 erreurs (?), %3 coups douteux (?!).</source>
        <translation>Analyse klaar: %1 blunders (??), %2 fouten (?), %3 twijfelachtige zetten (?!).</translation>
    </message>
    <message>
        <source>Analyse annulée.</source>
        <translation>Analyse geannuleerd.</translation>
    </message>
</context>
<context>
    <name>CChatInputDlg</name>
    <message>
        <source>Envoyer Message</source>
        <translation>Bericht versturen</translation>
    </message>
</context>
<context>
    <name>CCollectionModel</name>
    <message>
        <source>N°</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Blancs</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Noirs</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Événement</source>
        <translation>Evenement</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Résultat</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Coups</source>
        <translation>Zetten</translation>
    </message>
    <message>
        <source>Défaut</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>CCollectionWindow</name>
    <message>
        <source>Collection PDN</source>
        <translation>PDN-verzameling</translation>
    </message>
    <message>
        <source>Joueur, événement ou date</source>
        <translation>Speler, evenement of datum</translation>
    </message>
    <message>
        <source>Filtre :</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Partie précédente</source>
        <translation>Vorige partij</translation>
    </message>
    <message>
        <source>Partie suivante</source>
        <translation>Volgende partij</translation>
    </message>
    <message>
        <source>Collection PDN - %1</source>
        <translation>PDN-verzameling - %1</translation>
    </message>
    <message>
        <source>Lecture du fichier...</source>
        <translation>Bestand lezen...</translation>
    </message>
    <message>
        <source>Lecture du fichier : %1 parties</source>
        <translation>Bestand lezen: %1 partijen</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier : %1</source>
        <translation>Kan het bestand niet lezen: %1</translation>
    </message>
    <message>
        <source>%1 parties, dont %2 refusées par les règles.</source>
        <translation>%1 partijen, waarvan %2 door de regels geweigerd.</translation>
    </message>
    <message>
        <source>Impossible de relire le fichier : %1</source>
        <translation>Kan het bestand niet opnieuw lezen: %1</translation>
    </message>
    <message>
        <source>%1 parties. Vérification des coups...</source>
        <translation>%1 partijen. Zetten controleren...</translation>
    </message>
    <message>
        <source>%1 parties. Vérification des coups : %2 / %1</source>
        <translation>%1 partijen. Zetten controleren: %2 / %1</translation>
    </message>
    <message>
        <source>Lecture annulée.</source>
        <translation>Lezen geannuleerd.</translation>
    </message>
    <message>
        <source>Vérification annulée : les parties restent utilisables.</source>
        <translation>Controle geannuleerd: de partijen blijven bruikbaar.</translation>
    </message>
    <message>
        <source>Partie %1 : %2</source>
        <translation>Partij %1: %2</translation>
    </message>
    <message>
        <source>Partie %1 sur le damier.</source>
        <translation>Partij %1 op het bord.</translation>
    </message>
</context>
<context>
    <name>CDifficultyDlg</name>
    <message>
        <source>Paramétrage de la difficulté</source>
        <translation>Moeilijkheid instellen</translation>
    </message>
    <message>
        <source>Niveau de recherche de l&apos;ordinateur:</source>
        <translation>Zoekniveau van de computer:</translation>
    </message>
    <message>
        <source>Profondeur de recherche</source>
        <translation>Zoekdiepte</translation>
    </message>
    <message>
        <source>Ce niveau doit être &gt;= 1 (Niveau Très facile) </source>
        <translation>Dit niveau moet &gt;= 1 zijn (niveau Zeer makkelijk) </translation>
    </message>
    <message>
        <source>          Aux niveaux impairs l&apos;ordinateur cherche ses meilleurs coups (à partir du niveau précédent), les pairs sont ceux où il repère les meilleures réponses du joueur pour les éviter. Augmenter le niveau d&apos;une unité multiplie environ par 4 le temps de recherche: au delà du niveau 13, le temps est supérieur à 10mn. </source>
        <translation>          Op de oneven niveaus zoekt de computer zijn beste zetten (vanaf het niveau eronder); op de even niveaus spoort hij de beste antwoorden van de speler op om ze te vermijden. Elk niveau hoger maakt de zoektijd ongeveer 4 keer zo lang: boven niveau 13 duurt het meer dan 10 min. </translation>
    </message>
    <message>
        <source>Activer l&apos;agressivité</source>
        <translation>Aanvallend spelen</translation>
    </message>
    <message>
        <source>(Cherche la dame)</source>
        <translation>(Zoekt een dam)</translation>
    </message>
    <message>
        <source>Activer la défense</source>
        <translation>Verdedigend spelen</translation>
    </message>
    <message>
        <source>(Défend ses arrières)</source>
        <translation>(Dekt de achterste rijen)</translation>
    </message>
    <message>
        <source>Paramètres de l&apos;évaluation statique</source>
        <translation>Instellingen van de statische evaluatie</translation>
    </message>
    <message>
        <source>         L&apos;activation de l&apos;agressivité ou de la défense, change le style de jeu de l&apos;ordinateur mais ralentit la recherche et son efficacité n&apos;est pas évidente.</source>
        <translation>         Aanvallend of verdedigend spelen verandert de speelstijl van de computer, maar vertraagt het zoeken, en of hij er beter door speelt is niet zeker.</translation>
    </message>
    <message>
        <source>Chercher jusqu&apos;au niveau de recherche choisi</source>
        <translation>Zoeken tot het gekozen zoekniveau</translation>
    </message>
    <message>
        <source>Réfléchir un temps fixe par coup:</source>
        <translation>Vaste denktijd per zet:</translation>
    </message>
    <message>
        <source>secondes</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>Temps de réflexion</source>
        <translation>Denktijd</translation>
    </message>
    <message>
        <source>          Avec un temps par coup, l&apos;ordinateur cherche niveau après niveau et joue le meilleur coup du niveau le plus profond qu&apos;il a achevé dans ce temps. C&apos;est un temps au plus: un niveau qui ne pourrait s&apos;achever à temps n&apos;est pas commencé, et le coup vient souvent plus tôt.</source>
        <translation>          Met een tijd per zet zoekt de computer niveau na niveau en speelt hij de beste zet van het diepste niveau dat hij in die tijd heeft afgerond. Het is een maximale tijd: een niveau dat niet op tijd klaar zou zijn, wordt niet begonnen, en de zet komt vaak eerder.</translation>
    </message>
    <message>
        <source>Jeu fort</source>
        <translation>Sterk spel</translation>
    </message>
    <message>
        <source>Temps de réflexion par coup (secondes):</source>
        <translation>Denktijd per zet (seconden):</translation>
    </message>
    <message>
        <source>          Le moteur fort, un autre ordinateur que celui des niveaux, réfléchit ce temps à chaque coup et donne aussi les conseils. Ce choix reste celui du programme: une partie enregistrée garde son niveau.</source>
        <translation>          De sterke engine, een andere computerspeler dan die van de niveaus, denkt bij elke zet zo lang na en geeft ook de tips. Deze keuze blijft bij het programma: een opgeslagen partij houdt haar niveau.</translation>
    </message>
    <message>
        <source>Entrez un entier compris entre 1 et 99.</source>
        <translation>Voer een geheel getal van 1 tot en met 99 in.</translation>
    </message>
    <message>
        <source>Le temps de réflexion doit être un nombre de secondes entre %1 et %2.</source>
        <translation>De denktijd moet een aantal seconden van %1 tot en met %2 zijn.</translation>
    </message>
    <message>
        <source>Le temps de réflexion doit être un nombre de secondes entre 1 et 999.</source>
        <translation>De denktijd moet een aantal seconden van 1 tot en met 999 zijn.</translation>
    </message>
</context>
<context>
    <name>CDxpSetupDlg</name>
    <message>
        <source>Partie DXP suivante</source>
        <translation>Volgende DXP-partij</translation>
    </message>
    <message>
        <source>Partie DXP</source>
        <translation>DXP-partij</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Attendre l&apos;autre programme sur le port</source>
        <translation>Op het andere programma wachten op poort</translation>
    </message>
    <message>
        <source>Se connecter à l&apos;autre programme</source>
        <translation>Verbinden met het andere programma</translation>
    </message>
    <message>
        <source>Adresse:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Rôle</source>
        <translation>Rol</translation>
    </message>
    <message>
        <source>Velmor propose les parties</source>
        <translation>Velmor stelt de partijen voor</translation>
    </message>
    <message>
        <source>L&apos;autre programme propose les parties</source>
        <translation>Het andere programma stelt de partijen voor</translation>
    </message>
    <message>
        <source>Blancs</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Noirs</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>sans limite</source>
        <translation>geen limiet</translation>
    </message>
    <message>
        <source>Couleur de Velmor:</source>
        <translation>Kleur van Velmor:</translation>
    </message>
    <message>
        <source>Temps de réflexion (minutes):</source>
        <translation>Bedenktijd (minuten):</translation>
    </message>
    <message>
        <source>Nombre de coups:</source>
        <translation>Aantal zetten:</translation>
    </message>
    <message>
        <source>Qui joue pour Velmor</source>
        <translation>Wie speelt voor Velmor</translation>
    </message>
    <message>
        <source>Le joueur, à la souris</source>
        <translation>De speler, met de muis</translation>
    </message>
    <message>
        <source>L&apos;ordinateur</source>
        <translation>De computer</translation>
    </message>
    <message>
        <source>Niveau:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>Temps par coup (secondes):</source>
        <translation>Tijd per zet (seconden):</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>Beginnen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
</context>
<context>
    <name>CMoveListDlg</name>
    <message>
        <source>Liste des coups</source>
        <translation>Zettenlijst</translation>
    </message>
    <message>
        <source>Reprendre ici</source>
        <translation>Hier verdergaan</translation>
    </message>
    <message>
        <source>Retour à la partie</source>
        <translation>Terug naar de partij</translation>
    </message>
    <message>
        <source>les blancs gagnent en %1</source>
        <translation>wit wint in %1</translation>
    </message>
    <message>
        <source>les noirs gagnent en %1</source>
        <translation>zwart wint in %1</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> ; meilleur : %1</source>
        <translation>; beste: %1</translation>
    </message>
    <message>
        <source> ; suite : %1</source>
        <translation>; vervolg: %1</translation>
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
        <translation>   Maak eerst verbinding met internet als je wilt spelen
op twee verschillende computers die nog niet in
hetzelfde netwerk zitten. Ben je de server, typ dan
IPCONFIG onder DOS om je IP-adres te weten te komen.
Geef het daarna aan de andere speler (de client).
Het poortnummer moet bij beide spelers hetzelfde zijn.
</translation>
    </message>
    <message>
        <source>Configurer une partie par Internet</source>
        <translation>Internetpartij instellen</translation>
    </message>
    <message>
        <source>Commencer avec les blancs et être Serveur.</source>
        <translation>Met wit beginnen en server zijn.</translation>
    </message>
    <message>
        <source>Prendre les noirs en tant que Client</source>
        <translation>Zwart nemen als client</translation>
    </message>
    <message>
        <source>Numéro de port: </source>
        <translation>Poortnummer: </translation>
    </message>
    <message>
        <source>Adresse IP du Serveur:</source>
        <translation>IP-adres van de server:</translation>
    </message>
    <message>
        <source>Entrer votre nom:</source>
        <translation>Je naam:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Entrez un entier compris entre %1 et %2.</source>
        <translation>Voer een geheel getal van %1 tot en met %2 in.</translation>
    </message>
    <message>
        <source>Entrez au plus %1 caractères.</source>
        <translation>Voer hoogstens %1 tekens in.</translation>
    </message>
    <message>
        <source>Entrez une adresse IP de la forme %1.</source>
        <translation>Voer een IP-adres in van de vorm %1.</translation>
    </message>
</context>
<context>
    <name>CNewGameDlg</name>
    <message>
        <source>Très Facile    (Niveau 1)</source>
        <translation>Zeer makkelijk (niveau 1)</translation>
    </message>
    <message>
        <source>Facile            (Niveau 3)</source>
        <translation>Makkelijk        (niveau 3)</translation>
    </message>
    <message>
        <source>Moyen           (Niveau 5)</source>
        <translation>Gemiddeld       (niveau 5)</translation>
    </message>
    <message>
        <source>Assez difficile (Niveau 7)</source>
        <translation>Vrij moeilijk    (niveau 7)</translation>
    </message>
    <message>
        <source>Difficile           (Niveau 9)</source>
        <translation>Moeilijk          (niveau 9)</translation>
    </message>
    <message>
        <source>Expert            (Niveau 11)</source>
        <translation>Expert            (niveau 11)</translation>
    </message>
    <message>
        <source>Démarrer une nouvelle partie.</source>
        <translation>Een nieuwe partij beginnen.</translation>
    </message>
    <message>
        <source>Blancs : vous commencez.</source>
        <translation>Wit     : jij begint.</translation>
    </message>
    <message>
        <source>Noirs    : l&apos;ordinateur commence.</source>
        <translation>Zwart  : de computer begint.</translation>
    </message>
    <message>
        <source>Choisissez votre couleur:</source>
        <translation>Kies je kleur:</translation>
    </message>
    <message>
        <source>Choisissez le niveau de difficulté:</source>
        <translation>Kies het moeilijkheidsniveau:</translation>
    </message>
    <message>
        <source>Paramétrer la difficulté</source>
        <translation>Moeilijkheid instellen</translation>
    </message>
    <message>
        <source>Temps de réflexion: </source>
        <translation>Denktijd: </translation>
    </message>
</context>
<context>
    <name>CPositionEditorDlg</name>
    <message>
        <source>Éditer une position</source>
        <translation>Stelling opzetten</translation>
    </message>
    <message>
        <source>Trait</source>
        <translation>Aan zet</translation>
    </message>
    <message>
        <source>Aux blancs</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Aux noirs</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Vider</source>
        <translation>Leegmaken</translation>
    </message>
    <message>
        <source>Position initiale</source>
        <translation>Beginstelling</translation>
    </message>
    <message>
        <source>Coller FEN</source>
        <translation>FEN plakken</translation>
    </message>
    <message>
        <source>Copier FEN</source>
        <translation>FEN kopiëren</translation>
    </message>
    <message>
        <source>Jouer</source>
        <translation>Spelen</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Avec « Jouer », vous aurez les blancs.</source>
        <translation>Met „Spelen” speel jij met wit.</translation>
    </message>
    <message>
        <source>Avec « Jouer », vous aurez les noirs.</source>
        <translation>Met „Spelen” speel jij met zwart.</translation>
    </message>
</context>
<context>
    <name>CRulesDlg</name>
    <message>
        <source>Règles du jeu de dames internationales:</source>
        <translation>Spelregels van het internationale dammen:</translation>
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
        <translation>Het doel van het spel is alle stukken van de tegenstander te slaan of ze volledig in te sluiten.
Een partij is remise wanneer beide spelers het erover eens zijn dat niemand meer kan
winnen. (Maar de computer geeft nooit op.)

* Verloop van de partij: de spelers doen om de beurt een zet; de speler met
wit begint.
* Verplaatsen van de stukken: - een schijf gaat één veld diagonaal vooruit naar
een leeg veld. Achteruit gaan mag niet, behalve om te slaan. Bereikt een schijf
de laatste rij (in het kamp van de tegenstander), dan wordt hij dam.
- Een dam gaat diagonaal over lege velden, in alle 4 richtingen en zo veel
velden als hij wil.

* Slaan van stukken van de tegenstander:
   Staat een schijf naast een stuk van de tegenstander met een leeg veld erachter,
dan springt hij over dat stuk heen en komt op het lege veld. Het stuk van de
tegenstander is &quot;geslagen&quot; en gaat van het bord. Een schijf slaat vooruit en achteruit.
   Een dam slaat zoals een schijf, maar mag vóór en na het geslagen stuk
meerdere lege velden overbruggen.
   Kunnen er meerdere stukken na elkaar geslagen worden, dan moet de schijf
of de dam ze allemaal slaan: een meerslag. Over hetzelfde lege veld mag je
meermaals gaan, maar over hetzelfde stuk niet meer dan één keer. De stukken
gaan pas van het bord als de slag af is, wat het aantal geslagen stukken
kan beperken.
   Een schijf die tijdens een slag de laatste rij raakt maar verder slaat,
wordt niet &quot;in het voorbijgaan&quot; dam.
   Slaan is verplicht; de regel van het &quot;blazen&quot; geldt niet in de huidige
versie van het internationale dammen.
   Wie kan kiezen tussen meerdere slagen, moet de slag spelen die de meeste
stukken van de tegenstander slaat. Bij gelijk aantal mag hij vrij kiezen.
Wat voor stukken er geslagen worden telt niet mee: het slaan van een dam
gaat niet voor het slaan van een schijf.

* Opmerking: de rechtermuisknop toont alle toegestane zetten van de stukken
van de speler als er geen geselecteerd is; is er wel een geselecteerd, dan
verschijnen alleen de zetten van dat stuk.</translation>
    </message>
</context>
<context>
    <name>CScoreGraph</name>
    <message>
        <source>Score après chaque coup, du côté des blancs ; un clic montre la position</source>
        <translation>Score na elke zet, vanuit wit gezien; een klik toont de stelling</translation>
    </message>
</context>
<context>
    <name>ChatWindow</name>
    <message>
        <source>*** Problème: autre joueur déconnecté ***</source>
        <translation>*** Probleem: andere speler niet verbonden ***</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Gesprek</translation>
    </message>
    <message>
        <source>Votre message</source>
        <translation>Jouw bericht</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>Remplacer la partie en cours par %1 ?</source>
        <translation>De lopende partij vervangen door %1?</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>la position collée</source>
        <translation>de geplakte stelling</translation>
    </message>
    <message>
        <source>la partie collée</source>
        <translation>de geplakte partij</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>Annuler</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>Impossible d&apos;enregistrer la partie dans le fichier</source>
        <translation>Kan de partij niet opslaan in het bestand</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier PDN</source>
        <translation>Kan het PDN-bestand niet schrijven</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier PDN</source>
        <translation>Kan het PDN-bestand niet lezen</translation>
    </message>
</context>
<context>
    <name>GameFileDialog</name>
    <message>
        <source>Fichiers Velmor (*.vlm)</source>
        <translation>Velmor-bestanden (*.vlm)</translation>
    </message>
    <message>
        <source>Parties PDN (*.pdn)</source>
        <translation>PDN-partijen (*.pdn)</translation>
    </message>
    <message>
        <source>VELMOR: Charger une partie</source>
        <translation>VELMOR: Partij laden</translation>
    </message>
    <message>
        <source>VELMOR: Enregistrer la partie en cours</source>
        <translation>VELMOR: Lopende partij opslaan</translation>
    </message>
    <message>
        <source>VELMOR: Exporter la partie (PDN)</source>
        <translation>VELMOR: Partij exporteren (PDN)</translation>
    </message>
    <message>
        <source>VELMOR: Importer une partie (PDN)</source>
        <translation>VELMOR: Partij importeren (PDN)</translation>
    </message>
</context>
<context>
    <name>GameFileDialogs</name>
    <message>
        <source>VELMOR: Ouvrir une collection PDN</source>
        <translation>VELMOR: PDN-verzameling openen</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>&gt;&gt; Tu as gagné, Bravo!!!</source>
        <translation>&gt;&gt; Je hebt gewonnen, bravo!!!</translation>
    </message>
    <message>
        <source>   Et si on rejouait avec un niveau</source>
        <translation>   Zullen we nog eens spelen op</translation>
    </message>
    <message>
        <source>   de difficulté plus important.</source>
        <translation>   een hoger niveau?</translation>
    </message>
    <message>
        <source>&gt;&gt; J&apos;ai gagné, AH! AH!</source>
        <translation>&gt;&gt; Ik heb gewonnen, HA! HA!</translation>
    </message>
    <message>
        <source>Velmor: Mémoire insuffisante pour le stockage des coups</source>
        <translation>Velmor: onvoldoende geheugen om de zetten op te slaan</translation>
    </message>
    <message>
        <source>&gt;&gt; Conseil: l&apos;ordinateur réfléchit...</source>
        <translation>&gt;&gt; Tip: de computer denkt na...</translation>
    </message>
    <message>
        <source>   (H ou Échap pour l&apos;arrêter)</source>
        <translation>   (H of Esc om te stoppen)</translation>
    </message>
    <message>
        <source>Deux prises possibles:</source>
        <translation>Twee slagen mogelijk:</translation>
    </message>
    <message>
        <source>Plusieurs prises possibles:</source>
        <translation>Meerdere slagen mogelijk:</translation>
    </message>
    <message>
        <source>cliquez une case de passage,</source>
        <translation>klik een veld onderweg aan,</translation>
    </message>
    <message>
        <source>ou encore l&apos;arrivée pour la première</source>
        <translation>of het eindveld voor de eerste</translation>
    </message>
    <message>
        <source>(ses cases de passage en violet).</source>
        <translation>(de velden onderweg in paars).</translation>
    </message>
    <message>
        <source>Édition d&apos;une position</source>
        <translation>Stelling opzetten</translation>
    </message>
    <message>
        <source>Trait aux blancs</source>
        <translation>Wit aan zet</translation>
    </message>
    <message>
        <source>Trait aux noirs</source>
        <translation>Zwart aan zet</translation>
    </message>
    <message>
        <source>Clic gauche: vide, pion blanc,</source>
        <translation>Linksklik: leeg, witte schijf,</translation>
    </message>
    <message>
        <source>dame blanche, pion noir, dame noire</source>
        <translation>witte dam, zwarte schijf, zwarte dam</translation>
    </message>
    <message>
        <source>Un clic sur le damier: retour</source>
        <translation>Een klik op het bord: terug</translation>
    </message>
    <message>
        <source>à la partie.</source>
        <translation>naar de partij.</translation>
    </message>
    <message>
        <source>Reprendre ici: dans la liste.</source>
        <translation>Hier verdergaan: in de lijst.</translation>
    </message>
    <message>
        <source>*** Probleme: autre joueur déconnecté ***</source>
        <translation>*** Probleem: andere speler niet verbonden ***</translation>
    </message>
    <message>
        <source>les blancs ont gagné</source>
        <translation>wit heeft gewonnen</translation>
    </message>
    <message>
        <source>les noirs ont gagné</source>
        <translation>zwart heeft gewonnen</translation>
    </message>
    <message>
        <source>partie nulle</source>
        <translation>remise</translation>
    </message>
    <message>
        <source>perdue pour les deux camps</source>
        <translation>verloren voor beide partijen</translation>
    </message>
    <message>
        <source>Position de départ, aucun coup joué</source>
        <translation>Beginstelling, nog geen zet gespeeld</translation>
    </message>
    <message>
        <source>Position de départ</source>
        <translation>Beginstelling</translation>
    </message>
    <message>
        <source>Position actuelle,</source>
        <translation>Huidige stelling,</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Stelling</translation>
    </message>
    <message>
        <source>&gt;&gt; Partie DXP gagnée contre</source>
        <translation>&gt;&gt; DXP-partij gewonnen van</translation>
    </message>
    <message>
        <source>&gt;&gt; Partie DXP perdue contre</source>
        <translation>&gt;&gt; DXP-partij verloren van</translation>
    </message>
    <message>
        <source>&gt;&gt; Partie terminée (%1):</source>
        <translation>&gt;&gt; Partij afgelopen (%1):</translation>
    </message>
    <message>
        <source>   %1.</source>
        <translation>   %1.</translation>
    </message>
    <message>
        <source>&gt;&gt; Conseil: gagne en %1</source>
        <translation>&gt;&gt; Tip: wint in %1</translation>
    </message>
    <message>
        <source>&gt;&gt; Conseil: perd en %1</source>
        <translation>&gt;&gt; Tip: verliest in %1</translation>
    </message>
    <message>
        <source>&gt;&gt; Conseil: %1</source>
        <translation>&gt;&gt; Tip: %1</translation>
    </message>
    <message>
        <source>Suite:%1</source>
        <translation>Vervolg:%1</translation>
    </message>
    <message>
        <source>après %1 (coup %2 des blancs)</source>
        <translation>na %1 (zet %2 van wit)</translation>
    </message>
    <message>
        <source>après %1 (coup %2 des noirs)</source>
        <translation>na %1 (zet %2 van zwart)</translation>
    </message>
    <message>
        <source>Jeu fort, %1 s par coup</source>
        <translation>Sterk spel, %1 s per zet</translation>
    </message>
    <message>
        <source>%1 s par coup</source>
        <translation>%1 s per zet</translation>
    </message>
    <message>
        <source>Connexion abandonnée.</source>
        <translation>Verbinding opgegeven.</translation>
    </message>
    <message>
        <source>Pas de connexion</source>
        <translation>Geen verbinding</translation>
    </message>
    <message>
        <source>En attente de l&apos;autre programme</source>
        <translation>Wachten op het andere programma</translation>
    </message>
    <message>
        <source>(partie terminée)</source>
        <translation>(partij afgelopen)</translation>
    </message>
    <message>
        <source>Permission refusée</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Opération non permise</source>
        <translation>Bewerking niet toegestaan</translation>
    </message>
    <message>
        <source>Système de fichiers en lecture seule</source>
        <translation>Alleen-lezen bestandssysteem</translation>
    </message>
    <message>
        <source>Fichier ou dossier introuvable</source>
        <translation>Bestand of map niet gevonden</translation>
    </message>
    <message>
        <source>Un élément du chemin n&apos;est pas un dossier</source>
        <translation>Een deel van het pad is geen map</translation>
    </message>
    <message>
        <source>C&apos;est un dossier</source>
        <translation>Het is een map</translation>
    </message>
    <message>
        <source>Plus de place sur le disque</source>
        <translation>Geen ruimte meer op de schijf</translation>
    </message>
    <message>
        <source>Quota de disque dépassé</source>
        <translation>Schijfquotum overschreden</translation>
    </message>
    <message>
        <source>Fichier trop gros</source>
        <translation>Bestand te groot</translation>
    </message>
    <message>
        <source>Nom de fichier trop long</source>
        <translation>Bestandsnaam te lang</translation>
    </message>
    <message>
        <source>Trop de liens symboliques</source>
        <translation>Te veel symbolische koppelingen</translation>
    </message>
    <message>
        <source>Le fichier existe déjà</source>
        <translation>Het bestand bestaat al</translation>
    </message>
    <message>
        <source>Fichier occupé</source>
        <translation>Bestand bezet</translation>
    </message>
    <message>
        <source>Périphérique ou ressource occupé</source>
        <translation>Apparaat of bron bezet</translation>
    </message>
    <message>
        <source>Trop de fichiers ouverts</source>
        <translation>Te veel geopende bestanden</translation>
    </message>
    <message>
        <source>Trop de fichiers ouverts dans le système</source>
        <translation>Te veel geopende bestanden in het systeem</translation>
    </message>
    <message>
        <source>Erreur d&apos;entrée-sortie</source>
        <translation>Invoer-/uitvoerfout</translation>
    </message>
    <message>
        <source>Périphérique introuvable</source>
        <translation>Apparaat niet gevonden</translation>
    </message>
    <message>
        <source>Mémoire insuffisante</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>Nom ou argument invalide</source>
        <translation>Ongeldige naam of ongeldig argument</translation>
    </message>
    <message>
        <source>Adresse déjà utilisée</source>
        <translation>Adres al in gebruik</translation>
    </message>
    <message>
        <source>Adresse non disponible</source>
        <translation>Adres niet beschikbaar</translation>
    </message>
    <message>
        <source>Connexion refusée</source>
        <translation>Verbinding geweigerd</translation>
    </message>
    <message>
        <source>Délai d&apos;attente dépassé</source>
        <translation>Time-out</translation>
    </message>
    <message>
        <source>Machine inaccessible</source>
        <translation>Computer onbereikbaar</translation>
    </message>
    <message>
        <source>Réseau inaccessible</source>
        <translation>Netwerk onbereikbaar</translation>
    </message>
    <message>
        <source>Résultat: %1</source>
        <translation>Uitslag: %1</translation>
    </message>
    <message>
        <source>%1 (blancs)  %2</source>
        <translation>%1 (wit)  %2</translation>
    </message>
    <message>
        <source>%1 (noirs)  %2</source>
        <translation>%1 (zwart)  %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;attendre l&apos;autre programme sur le port %1: %2.</source>
        <translation>Kan niet op het andere programma wachten op poort %1: %2.</translation>
    </message>
    <message>
        <source>Impossible d&apos;attendre l&apos;autre programme sur le port %1.</source>
        <translation>Kan niet op het andere programma wachten op poort %1.</translation>
    </message>
    <message>
        <source>Impossible d&apos;accepter la connexion sur le port %1: %2.</source>
        <translation>Kan de verbinding op poort %1 niet aannemen: %2.</translation>
    </message>
    <message>
        <source>Impossible d&apos;accepter la connexion sur le port %1.</source>
        <translation>Kan de verbinding op poort %1 niet aannemen.</translation>
    </message>
    <message>
        <source>Impossible de se connecter à %1: machine inconnue.</source>
        <translation>Kan geen verbinding maken met %1: onbekende computer.</translation>
    </message>
    <message>
        <source>Impossible de se connecter à %1: %2.</source>
        <translation>Kan geen verbinding maken met %1: %2.</translation>
    </message>
    <message>
        <source>Impossible de se connecter à %1.</source>
        <translation>Kan geen verbinding maken met %1.</translation>
    </message>
    <message>
        <source>*** Connexion abandonnée ***</source>
        <translation>*** Verbinding opgegeven ***</translation>
    </message>
    <message>
        <source>***  tu as gagné, Bravo! ***</source>
        <translation>***  je hebt gewonnen, bravo! ***</translation>
    </message>
    <message>
        <source>***  tu as perdu, désolé! ***</source>
        <translation>***  je hebt verloren, helaas! ***</translation>
    </message>
    <message>
        <source>*** déconnection puis reconnection pour recommencer ***</source>
        <translation>*** verbreek de verbinding en maak opnieuw verbinding om opnieuw te spelen ***</translation>
    </message>
    <message>
        <source>Partie interrompue: la connexion est perdue.</source>
        <translation>Partij onderbroken: de verbinding is verbroken.</translation>
    </message>
    <message>
        <source>connexion fermée.</source>
        <translation>verbinding gesloten.</translation>
    </message>
    <message>
        <source>l&apos;autre programme</source>
        <translation>het andere programma</translation>
    </message>
    <message>
        <source>sans limite de coups</source>
        <translation>zonder zettenlimiet</translation>
    </message>
    <message>
        <source>blancs</source>
        <translation>wit</translation>
    </message>
    <message>
        <source>noirs</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>demande de revenir au coup précédent envoyée.</source>
        <translation>verzoek om de laatste zet terug te nemen verstuurd.</translation>
    </message>
    <message>
        <source>Velmor termine la partie par la nulle.</source>
        <translation>Velmor beëindigt de partij in remise.</translation>
    </message>
    <message>
        <source>Le nombre de coups de la partie est atteint.</source>
        <translation>Het aantal zetten van de partij is bereikt.</translation>
    </message>
    <message>
        <source>le nombre de coups de la partie est atteint.</source>
        <translation>het aantal zetten van de partij is bereikt.</translation>
    </message>
    <message>
        <source>Partie terminée: le nombre de coups est atteint, les tables de finales donnent la nulle.</source>
        <translation>Partij afgelopen: het aantal zetten is bereikt, volgens de eindspeltabellen is het remise.</translation>
    </message>
    <message>
        <source>DXP: %1</source>
        <translation>DXP: %1</translation>
    </message>
    <message>
        <source>attente de l&apos;autre programme sur le port %1...</source>
        <translation>wachten op het andere programma op poort %1...</translation>
    </message>
    <message>
        <source>connexion à %1...</source>
        <translation>verbinden met %1...</translation>
    </message>
    <message>
        <source>partie proposée (%1 minutes, %2).</source>
        <translation>partij voorgesteld (%1 minuten, %2).</translation>
    </message>
    <message>
        <source>%1 coups</source>
        <translation>%1 zetten</translation>
    </message>
    <message>
        <source>%1 ne répond pas à la demande de partie depuis %2 secondes.</source>
        <translation>%1 heeft al %2 seconden niet op het partijverzoek geantwoord.</translation>
    </message>
    <message>
        <source>Velmor abandonne, %1 gagne.</source>
        <translation>Velmor geeft op, %1 wint.</translation>
    </message>
    <message>
        <source>Le temps de Velmor est écoulé, %1 gagne.</source>
        <translation>De tijd van Velmor is om, %1 wint.</translation>
    </message>
    <message>
        <source>le temps de Velmor est écoulé, %1 gagne.</source>
        <translation>de tijd van Velmor is om, %1 wint.</translation>
    </message>
    <message>
        <source>Le temps de %1 est écoulé, Velmor gagne.</source>
        <translation>De tijd van %1 is om, Velmor wint.</translation>
    </message>
    <message>
        <source>%1 ne joue plus, son temps est écoulé depuis plus de %2 secondes.</source>
        <translation>%1 speelt niet meer, de tijd is al meer dan %2 seconden om.</translation>
    </message>
    <message>
        <source>%1 propose une partie de %2 minutes, %3, depuis une position: refusée, Velmor joue depuis la position de départ.</source>
        <translation>%1 stelt een partij van %2 minuten voor, %3, vanuit een stelling: geweigerd, Velmor speelt vanuit de beginstelling.</translation>
    </message>
    <message>
        <source>%1 propose une partie de %2 minutes, %3.</source>
        <translation>%1 stelt een partij van %2 minuten voor, %3.</translation>
    </message>
    <message>
        <source>la partie contre %1 commence, Velmor a les %2.</source>
        <translation>de partij tegen %1 begint, Velmor speelt met %2.</translation>
    </message>
    <message>
        <source>%1 refuse la partie (code %2).</source>
        <translation>%1 weigert de partij (code %2).</translation>
    </message>
    <message>
        <source>%1 ne veut plus d&apos;autre partie.</source>
        <translation>%1 wil geen partij meer.</translation>
    </message>
    <message>
        <source>%1 envoie plus de %2 messages de conversation en %3 secondes, connexion coupée.</source>
        <translation>%1 stuurt meer dan %2 chatberichten in %3 seconden, verbinding verbroken.</translation>
    </message>
    <message>
        <source>%1 demande de revenir en arrière: refusé, la partie continue.</source>
        <translation>%1 vraagt een zet terug te nemen: geweigerd, de partij gaat door.</translation>
    </message>
    <message>
        <source>%1 accepte de revenir au coup précédent.</source>
        <translation>%1 stemt in met het terugnemen van de laatste zet.</translation>
    </message>
    <message>
        <source>%1 refuse de revenir au coup précédent.</source>
        <translation>%1 weigert de laatste zet terug te nemen.</translation>
    </message>
    <message>
        <source>plus de %1 messages refusés, connexion coupée.</source>
        <translation>meer dan %1 berichten geweigerd, verbinding verbroken.</translation>
    </message>
    <message>
        <source>Partie terminée: Velmor n&apos;a plus de coup, %1 gagne.</source>
        <translation>Partij afgelopen: Velmor kan niet meer zetten, %1 wint.</translation>
    </message>
    <message>
        <source>Partie terminée: %1 n&apos;a plus de coup, Velmor gagne.</source>
        <translation>Partij afgelopen: %1 kan niet meer zetten, Velmor wint.</translation>
    </message>
    <message>
        <source>Partie terminée: le nombre de coups est atteint, sans résultat décidé, comptée nulle (matériel %1 pour les blancs, %2 pour les noirs).</source>
        <translation>Partij afgelopen: het aantal zetten is bereikt zonder beslissing, geteld als remise (materiaal %1 voor wit, %2 voor zwart).</translation>
    </message>
    <message>
        <source>Partie terminée: le nombre de coups est atteint, les tables de finales donnent la victoire aux %1.</source>
        <translation>Partij afgelopen: het aantal zetten is bereikt, volgens de eindspeltabellen wint %1.</translation>
    </message>
    <message>
        <source>Partie terminée: %1 déclare la partie gagnée, ce que le damier ne montre pas (matériel %2 pour les blancs, %3 pour les noirs).</source>
        <translation>Partij afgelopen: %1 verklaart de partij gewonnen, wat het bord niet laat zien (materiaal %2 voor wit, %3 voor zwart).</translation>
    </message>
    <message>
        <source>Partie terminée: le temps de %1 est écoulé, Velmor gagne.</source>
        <translation>Partij afgelopen: de tijd van %1 is om, Velmor wint.</translation>
    </message>
    <message>
        <source>Partie terminée: %1 abandonne.</source>
        <translation>Partij afgelopen: %1 geeft op.</translation>
    </message>
    <message>
        <source>Partie terminée: %1 déclare la partie nulle.</source>
        <translation>Partij afgelopen: %1 verklaart de partij remise.</translation>
    </message>
    <message>
        <source>Partie terminée: %1 déclare la partie gagnée.</source>
        <translation>Partij afgelopen: %1 verklaart de partij gewonnen.</translation>
    </message>
    <message>
        <source>Partie terminée par %1, sans résultat.</source>
        <translation>Partij beëindigd door %1, zonder uitslag.</translation>
    </message>
    <message>
        <source>Partie terminée: %1</source>
        <translation>Partij afgelopen: %1</translation>
    </message>
    <message>
        <source>PDN invalide: aucune partie dans ce texte</source>
        <translation>Ongeldige PDN: geen partij in deze tekst</translation>
    </message>
    <message>
        <source>un commentaire { n&apos;est pas fermé</source>
        <translation>een commentaar { is niet gesloten</translation>
    </message>
    <message>
        <source>une variante ( n&apos;est pas fermée</source>
        <translation>een variant ( is niet gesloten</translation>
    </message>
    <message>
        <source>FEN invalide: plus de 20 pièces blanches</source>
        <translation>Ongeldige FEN: meer dan 20 witte stukken</translation>
    </message>
    <message>
        <source>FEN invalide: plus de 20 pièces noires</source>
        <translation>Ongeldige FEN: meer dan 20 zwarte stukken</translation>
    </message>
    <message>
        <source>FEN invalide: elle commence par W ou B, le camp qui a le trait</source>
        <translation>Ongeldige FEN: ze begint met W of B, de kleur die aan zet is</translation>
    </message>
    <message>
        <source>FEN invalide: les pièces d&apos;une couleur y sont données deux fois</source>
        <translation>Ongeldige FEN: de stukken van een kleur staan er twee keer in</translation>
    </message>
    <message>
        <source>FEN invalide: il faut la liste des blancs (W) et celle des noirs (B)</source>
        <translation>Ongeldige FEN: de lijst van wit (W) en die van zwart (B) zijn nodig</translation>
    </message>
    <message>
        <source>Le damier est vide</source>
        <translation>Het bord is leeg</translation>
    </message>
    <message>
        <source>Les blancs n&apos;ont aucune pièce</source>
        <translation>Wit heeft geen enkel stuk</translation>
    </message>
    <message>
        <source>Les noirs n&apos;ont aucune pièce</source>
        <translation>Zwart heeft geen enkel stuk</translation>
    </message>
    <message>
        <source>Les blancs ont le trait mais aucun coup permis</source>
        <translation>Wit is aan zet maar heeft geen geldige zet</translation>
    </message>
    <message>
        <source>Les noirs ont le trait mais aucun coup permis</source>
        <translation>Zwart is aan zet maar heeft geen geldige zet</translation>
    </message>
    <message>
        <source>PDN invalide, tag FEN: %1</source>
        <translation>Ongeldige PDN, FEN-tag: %1</translation>
    </message>
    <message>
        <source>PDN invalide, %1 (%2): %3</source>
        <translation>Ongeldige PDN, %1 (%2): %3</translation>
    </message>
    <message>
        <source>PDN invalide: ce n&apos;est pas un fichier texte (octet %1 à la position %2)</source>
        <translation>Ongeldige PDN: dit is geen tekstbestand (byte %1 op positie %2)</translation>
    </message>
    <message>
        <source>PDN invalide: %1</source>
        <translation>Ongeldige PDN: %1</translation>
    </message>
    <message>
        <source>le tag [%1] n&apos;a pas de valeur entre guillemets</source>
        <translation>de tag [%1] heeft geen waarde tussen aanhalingstekens</translation>
    </message>
    <message>
        <source>la valeur du tag [%1] n&apos;est pas fermée</source>
        <translation>de waarde van de tag [%1] is niet gesloten</translation>
    </message>
    <message>
        <source>le tag [%1] n&apos;est pas fermé par ]</source>
        <translation>de tag [%1] is niet gesloten met ]</translation>
    </message>
    <message>
        <source>coup %1 des blancs</source>
        <translation>zet %1 van wit</translation>
    </message>
    <message>
        <source>coup %1 des noirs</source>
        <translation>zet %1 van zwart</translation>
    </message>
    <message>
        <source>GameType &quot;%1&quot;: ce n&apos;est pas une partie de dames internationales (GameType 20)</source>
        <translation>GameType &quot;%1&quot;: dit is geen partij internationaal dammen (GameType 20)</translation>
    </message>
    <message>
        <source>FEN invalide: &quot;%1&quot; n&apos;est pas une case de 1 à 50</source>
        <translation>Ongeldige FEN: &quot;%1&quot; is geen veld van 1 tot en met 50</translation>
    </message>
    <message>
        <source>FEN invalide: la case %1 est donnée deux fois</source>
        <translation>Ongeldige FEN: veld %1 staat er twee keer in</translation>
    </message>
    <message>
        <source>FEN invalide: &quot;%1&quot; ne commence pas par W ou B</source>
        <translation>Ongeldige FEN: &quot;%1&quot; begint niet met W of B</translation>
    </message>
    <message>
        <source>&quot;%1&quot; n&apos;est pas un coup: des cases de 1 à 50 séparées par - (déplacement) ou par x (prise)</source>
        <translation>&quot;%1&quot; is geen zet: velden van 1 tot en met 50, gescheiden door - (zet) of door x (slag)</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un coup permis dans cette position</source>
        <translation>%1 is geen geldige zet in deze stelling</translation>
    </message>
    <message>
        <source>%1 peut désigner plusieurs prises (%2): indiquer les cases d&apos;arrivée intermédiaires</source>
        <translation>%1 kan meerdere slagen betekenen (%2): geef de tussenliggende landingsvelden op</translation>
    </message>
    <message>
        <source>Un pion blanc sur la case %1: arrivé sur cette rangée, il serait devenu dame</source>
        <translation>Een witte schijf op veld %1: op die rij aangekomen, zou hij dam zijn geworden</translation>
    </message>
    <message>
        <source>Un pion noir sur la case %1: arrivé sur cette rangée, il serait devenu dame</source>
        <translation>Een zwarte schijf op veld %1: op die rij aangekomen, zou hij dam zijn geworden</translation>
    </message>
    <message>
        <source>Des pions blancs sur les cases %1: arrivés sur cette rangée, ils seraient devenus dames</source>
        <translation>Witte schijven op de velden %1: op die rij aangekomen, zouden ze dam zijn geworden</translation>
    </message>
    <message>
        <source>Des pions noirs sur les cases %1: arrivés sur cette rangée, ils seraient devenus dames</source>
        <translation>Zwarte schijven op de velden %1: op die rij aangekomen, zouden ze dam zijn geworden</translation>
    </message>
    <message>
        <source>Trop de pièces blanches: %1 sur le damier, 20 au plus</source>
        <translation>Te veel witte stukken: %1 op het bord, hoogstens 20</translation>
    </message>
    <message>
        <source>Trop de pièces noires: %1 sur le damier, 20 au plus</source>
        <translation>Te veel zwarte stukken: %1 op het bord, hoogstens 20</translation>
    </message>
    <message>
        <source>%1 et %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>coup de %1 refusé par le damier, connexion coupée.</source>
        <translation>zet van %1 door het bord geweigerd, verbinding verbroken.</translation>
    </message>
    <message>
        <source>Velmor n&apos;a plus de coup.</source>
        <translation>Velmor heeft geen zet meer.</translation>
    </message>
    <message>
        <source>pas de connexion.</source>
        <translation>geen verbinding.</translation>
    </message>
    <message>
        <source>l&apos;autre programme a fermé la connexion</source>
        <translation>het andere programma heeft de verbinding verbroken</translation>
    </message>
    <message>
        <source>la connexion a échoué</source>
        <translation>de verbinding is mislukt</translation>
    </message>
    <message>
        <source>l&apos;autre programme ne lit plus rien depuis %1 secondes, connexion coupée</source>
        <translation>het andere programma leest al %1 seconden niets meer, verbinding verbroken</translation>
    </message>
    <message>
        <source>l&apos;autre programme ne lit pas ce qui lui est envoyé (plus de %1 octets en attente), connexion coupée</source>
        <translation>het andere programma leest niet wat het ontvangt (meer dan %1 bytes in de wachtrij), verbinding verbroken</translation>
    </message>
    <message>
        <source>l&apos;autre programme envoie plus que la fenêtre ne peut lire (plus de %1 octets en attente), connexion coupée</source>
        <translation>het andere programma stuurt meer dan het venster kan lezen (meer dan %1 bytes in de wachtrij), verbinding verbroken</translation>
    </message>
    <message>
        <source>plus aucune partie n&apos;est prévue sur cette connexion</source>
        <translation>er staat geen partij meer gepland op deze verbinding</translation>
    </message>
    <message>
        <source>seul l&apos;initiateur demande une partie</source>
        <translation>alleen de initiatiefnemer vraagt een partij aan</translation>
    </message>
    <message>
        <source>une partie est déjà en cours ou demandée</source>
        <translation>er is al een partij bezig of aangevraagd</translation>
    </message>
    <message>
        <source>aucune partie n&apos;a été demandée</source>
        <translation>er is geen partij aangevraagd</translation>
    </message>
    <message>
        <source>ce n&apos;est pas à l&apos;autre programme de jouer</source>
        <translation>het andere programma is niet aan zet</translation>
    </message>
    <message>
        <source>un programme ne termine la partie qu&apos;à son tour de jouer</source>
        <translation>een programma beëindigt de partij alleen als het zelf aan zet is</translation>
    </message>
    <message>
        <source>aucune partie en cours</source>
        <translation>geen partij bezig</translation>
    </message>
    <message>
        <source>la reprise déjà demandée attend encore sa réponse</source>
        <translation>het al gevraagde terugnemen wacht nog op antwoord</translation>
    </message>
    <message>
        <source>ce coup n&apos;a pas été joué dans cette partie</source>
        <translation>die zet is in deze partij niet gespeeld</translation>
    </message>
    <message>
        <source>aucune reprise n&apos;a été demandée</source>
        <translation>er is geen terugnemen gevraagd</translation>
    </message>
    <message>
        <source>CHAT sans texte</source>
        <translation>CHAT zonder tekst</translation>
    </message>
    <message>
        <source>version</source>
        <translation>versie</translation>
    </message>
    <message>
        <source>nom de l&apos;initiateur</source>
        <translation>naam van de initiatiefnemer</translation>
    </message>
    <message>
        <source>couleur du suiveur</source>
        <translation>kleur van de volger</translation>
    </message>
    <message>
        <source>temps de réflexion</source>
        <translation>bedenktijd</translation>
    </message>
    <message>
        <source>nombre de coups</source>
        <translation>aantal zetten</translation>
    </message>
    <message>
        <source>position de départ</source>
        <translation>beginstelling</translation>
    </message>
    <message>
        <source>couleur au trait</source>
        <translation>kleur aan zet</translation>
    </message>
    <message>
        <source>position</source>
        <translation>stelling</translation>
    </message>
    <message>
        <source>temps du coup</source>
        <translation>tijd van de zet</translation>
    </message>
    <message>
        <source>case de départ</source>
        <translation>beginveld</translation>
    </message>
    <message>
        <source>case d&apos;arrivée</source>
        <translation>eindveld</translation>
    </message>
    <message>
        <source>nombre de pièces prises</source>
        <translation>aantal geslagen stukken</translation>
    </message>
    <message>
        <source>case prise</source>
        <translation>geslagen veld</translation>
    </message>
    <message>
        <source>nom du suiveur</source>
        <translation>naam van de volger</translation>
    </message>
    <message>
        <source>code d&apos;acceptation</source>
        <translation>acceptatiecode</translation>
    </message>
    <message>
        <source>raison de fin</source>
        <translation>reden van het einde</translation>
    </message>
    <message>
        <source>code d&apos;arrêt</source>
        <translation>stopcode</translation>
    </message>
    <message>
        <source>numéro du coup</source>
        <translation>zetnummer</translation>
    </message>
    <message>
        <source>code de reprise</source>
        <translation>terugneemcode</translation>
    </message>
    <message>
        <source>message vide reçu (un octet nul seul), connexion coupée</source>
        <translation>leeg bericht ontvangen (alleen een nulbyte), verbinding verbroken</translation>
    </message>
    <message>
        <source>message de plus de 127 caractères reçu (pas d&apos;octet nul), connexion coupée</source>
        <translation>bericht van meer dan 127 tekens ontvangen (geen nulbyte), verbinding verbroken</translation>
    </message>
    <message>
        <source>message refusé « %1 »: %2</source>
        <translation>bericht geweigerd „%1”: %2</translation>
    </message>
    <message>
        <source>version %1 du protocole non prise en charge</source>
        <translation>protocolversie %1 wordt niet ondersteund</translation>
    </message>
    <message>
        <source>%1 prenant %2</source>
        <translation>%1 met slag op %2</translation>
    </message>
    <message>
        <source>position, case %1: e, w, z, W ou Z attendu, pas « %2 »</source>
        <translation>stelling, veld %1: e, w, z, W of Z verwacht, niet „%2”</translation>
    </message>
    <message>
        <source>longueur de %1 hors de 1 à 127</source>
        <translation>lengte %1 buiten 1 tot 127</translation>
    </message>
    <message>
        <source>caractère %1 hors de 1 à 127</source>
        <translation>teken %1 buiten 1 tot 127</translation>
    </message>
    <message>
        <source>type de message « %1 » inconnu</source>
        <translation>onbekend berichttype „%1”</translation>
    </message>
    <message>
        <source>%1: %2 chiffres attendus, pas « %3 »</source>
        <translation>%1: %2 cijfers verwacht, niet „%3”</translation>
    </message>
    <message>
        <source>%1 « %2 » hors de %3 à %4</source>
        <translation>%1 „%2” buiten %3 tot %4</translation>
    </message>
    <message>
        <source>%1: W ou Z attendu, pas « %2 »</source>
        <translation>%1: W of Z verwacht, niet „%2”</translation>
    </message>
    <message>
        <source>%1: un de « %2 » attendu, pas « %3 »</source>
        <translation>%1: een van „%2” verwacht, niet „%3”</translation>
    </message>
    <message>
        <source>%1 commence par une espace</source>
        <translation>%1 begint met een spatie</translation>
    </message>
    <message>
        <source>%1 manque ou est trop court (%2 caractères)</source>
        <translation>%1 ontbreekt of is te kort (%2 tekens)</translation>
    </message>
    <message>
        <source>%1 trop long de %2 caractère(s)</source>
        <translation>%1 is %2 teken(s) te lang</translation>
    </message>
    <message>
        <source>%1 pièce(s) prise(s) annoncée(s) mais %2 caractère(s) de cases prises au lieu de %3</source>
        <translation>%1 geslagen stuk(ken) aangekondigd maar %2 teken(s) aan geslagen velden in plaats van %3</translation>
    </message>
    <message>
        <source>octet %1 reçu, hors des caractères 1 à 127, connexion coupée</source>
        <translation>byte %1 ontvangen, buiten de tekens 1 tot 127, verbinding verbroken</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Langue</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>(au prochain démarrage)</source>
        <translation>(vanaf de volgende start)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Paramétrage 	(%1)</source>
        <translation>Instellen 	(%1)</translation>
    </message>
    <message>
        <source>&amp;Nouvelle Partie</source>
        <translation>&amp;Nieuwe partij</translation>
    </message>
    <message>
        <source>&amp;Charger une partie</source>
        <translation>Partij &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Enregistrer la partie</source>
        <translation>Partij &amp;opslaan</translation>
    </message>
    <message>
        <source>Exporter la partie (PDN)...</source>
        <translation>Partij exporteren (PDN)...</translation>
    </message>
    <message>
        <source>Importer une partie (PDN)...</source>
        <translation>Partij importeren (PDN)...</translation>
    </message>
    <message>
        <source>Éditer une position...</source>
        <translation>Stelling opzetten...</translation>
    </message>
    <message>
        <source>Copier la position (FEN)	Ctrl+C</source>
        <translation>Stelling kopiëren (FEN)	Ctrl+C</translation>
    </message>
    <message>
        <source>Copier la partie (PDN)	Ctrl+Maj+C</source>
        <translation>Partij kopiëren (PDN)	Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Coller	Ctrl+V</source>
        <translation>Plakken	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Quitter </source>
        <translation>&amp;Afsluiten </translation>
    </message>
    <message>
        <source>Très Facile 	(Niveau 1)</source>
        <translation>Zeer makkelijk 	(niveau 1)</translation>
    </message>
    <message>
        <source>Facile	(Niveau 3)</source>
        <translation>Makkelijk	(niveau 3)</translation>
    </message>
    <message>
        <source>Moyen	(Niveau 5)</source>
        <translation>Gemiddeld	(niveau 5)</translation>
    </message>
    <message>
        <source>Assez Difficile	(Niveau 7)</source>
        <translation>Vrij moeilijk	(niveau 7)</translation>
    </message>
    <message>
        <source>Difficile	(Niveau 9)</source>
        <translation>Moeilijk	(niveau 9)</translation>
    </message>
    <message>
        <source>Expert 	(Niveau 11)</source>
        <translation>Expert 	(niveau 11)</translation>
    </message>
    <message>
        <source>Paramétrage 	</source>
        <translation>Instellen 	</translation>
    </message>
    <message>
        <source>Revenir au coup précédent</source>
        <translation>Laatste zet terugnemen</translation>
    </message>
    <message>
        <source>Conseil	H</source>
        <translation>Tip	H</translation>
    </message>
    <message>
        <source>Son </source>
        <translation>Geluid </translation>
    </message>
    <message>
        <source>Lumière coup </source>
        <translation>Zet oplichten </translation>
    </message>
    <message>
        <source>Aide Bouton-droit</source>
        <translation>Hulp rechtermuisknop</translation>
    </message>
    <message>
        <source>Damier sombre</source>
        <translation>Donker bord</translation>
    </message>
    <message>
        <source>Liste des coups</source>
        <translation>Zettenlijst</translation>
    </message>
    <message>
        <source>Démarrer une partie par Internet</source>
        <translation>Internetpartij beginnen</translation>
    </message>
    <message>
        <source>Partie DXP...</source>
        <translation>DXP-partij...</translation>
    </message>
    <message>
        <source>Abandonner la partie DXP</source>
        <translation>DXP-partij opgeven</translation>
    </message>
    <message>
        <source>Terminer la partie DXP par la nulle</source>
        <translation>DXP-partij als remise beëindigen</translation>
    </message>
    <message>
        <source>&amp;Règle du Jeu</source>
        <translation>&amp;Spelregels</translation>
    </message>
    <message>
        <source>&amp;A propos de Velmor...</source>
        <translation>&amp;Over Velmor...</translation>
    </message>
    <message>
        <source>&amp;Démarrer/Sauvegarder     </source>
        <translation>&amp;Beginnen/Opslaan     </translation>
    </message>
    <message>
        <source>D&amp;ifficulté   </source>
        <translation>&amp;Moeilijkheid   </translation>
    </message>
    <message>
        <source>Options  </source>
        <translation>Opties  </translation>
    </message>
    <message>
        <source>2 Joueurs</source>
        <translation>2 spelers</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Ouvrir une collection PDN...</source>
        <translation>PDN-verzameling openen...</translation>
    </message>
    <message>
        <source>Analyser la partie</source>
        <translation>Partij analyseren</translation>
    </message>
</context>
<context>
    <name>NetworkSession</name>
    <message>
        <source>Impossible d&apos;ouvrir le port réseau: il est peut-être déjà utilisé.</source>
        <translation>Kan de netwerkpoort niet openen: misschien is hij al in gebruik.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Bestand niet gevonden.
Controleer of de juiste bestandsnaam is opgegeven.</translation>
    </message>
</context>
</TS>
