<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BestScores</name>
    <message>
        <source>Place</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Best word</source>
        <translation>Meilleur mot</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Undos</source>
        <translation>Annulations</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Parties finies</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Score moyen</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>Best word ever</source>
        <translation>Meilleur mot à ce jour</translation>
    </message>
    <message>
        <source>Longest word ever</source>
        <translation>Plus long mot à ce jour</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Aucune partie n&apos;a encore été terminée.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tableau</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>only one saved game can be opened at a time</source>
        <translation>une seule partie enregistrée peut être ouverte à la fois</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a saved game: its name does not end in .cvg</source>
        <extracomment>%1 is what the player typed on the command line.</extracomment>
        <translation>« %1 » n&apos;est pas une partie enregistrée : son nom ne se termine pas par .cvg</translation>
    </message>
    <message>
        <source>the name of a saved game cannot hold a line break</source>
        <translation>le nom d&apos;une partie enregistrée ne peut pas contenir de saut de ligne</translation>
    </message>
    <message>
        <source>%1: cannot open a window on the display &quot;%2&quot;
</source>
        <extracomment>%1 is the program&apos;s command, %2 the display&apos;s name.</extracomment>
        <translation>%1 : impossible d&apos;ouvrir une fenêtre sur l&apos;écran « %2 »
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION] [GAME.cvg]
Corvelline, a word game: build words on a board from seven stock letters.

  GAME.cvg       open this saved game; a game window already open takes it
  /Uninstall     remove a game that installed itself for one player
  -h, --help     print this help and end
  -V, --version  print the version and end

Only one game window runs for a player: a later start brings it to the front.
The manual page corvelline(6) tells where the player&apos;s files are kept.
</source>
        <extracomment>%1 is the program&apos;s command. The option names, /Uninstall and GAME.cvg stay as they are.</extracomment>
        <translation>Usage : %1 [OPTION] [GAME.cvg]
Corvelline, jeu de lettres : des mots sur un plateau avec sept lettres tirées.

  GAME.cvg       ouvre cette partie ; une fenêtre de jeu déjà ouverte la reçoit
  /Uninstall     enlève un jeu installé par lui-même pour un seul joueur
  -h, --help     affiche cette aide et termine
  -V, --version  affiche la version et termine

Une seule fenêtre de jeu par joueur : un nouveau lancement la met devant.
La page de manuel corvelline(6) dit où sont gardés les fichiers du joueur.
</translation>
    </message>
    <message>
        <source>Licence MIT; the words lists are under their own licences.
</source>
        <translation>Licence MIT ; les listes de mots sont sous leurs propres licences.
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>%1 is the program&apos;s command, %2 the mistake.</extracomment>
        <translation>%1 : %2
Saisissez « %1 --help » pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>%1: no display to open the game&apos;s window on (DISPLAY and WAYLAND_DISPLAY are not set)
</source>
        <extracomment>%1 is the program&apos;s command; DISPLAY and WAYLAND_DISPLAY are the variables&apos; names.</extracomment>
        <translation>%1 : aucun écran où ouvrir la fenêtre du jeu (DISPLAY et WAYLAND_DISPLAY ne sont pas définies)
</translation>
    </message>
    <message>
        <source>%1: the game runs already, and its window could not be reached
</source>
        <translation>%1 : le jeu tourne déjà, et sa fenêtre n&apos;a pas pu être jointe
</translation>
    </message>
    <message>
        <source>Version %1, released at %2</source>
        <extracomment>%1 is the version number, %2 the day it was released.</extracomment>
        <translation>Version %1, publiée le %2</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Corvelline game (%1)</source>
        <translation>Partie Corvelline (%1)</translation>
    </message>
    <message>
        <source>Corvelline dictionary (%1)</source>
        <translation>Dictionnaire Corvelline (%1)</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Ouvrir une partie</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Load dictionary</source>
        <translation>Charger un dictionnaire</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>O&amp;kay (no errors)</source>
        <translation>O&amp;K (aucune erreur)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Terminate application immediately</source>
        <translation>&amp;Fermer immédiatement l&apos;application</translation>
    </message>
    <message>
        <source>&amp;Log</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Recursive attempts = %1</source>
        <translation>Tentatives récursives = %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Description&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Failed to perform.</source>
        <translation>Impossible d&apos;effectuer l&apos;opération.</translation>
    </message>
    <message>
        <source>Abort intercepted.<byte value="xd"/>
Program must be terminated.</source>
        <translation>Abandon intercepté.<byte value="xd"/>
Le programme doit être arrêté.</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Impossible de charger le fichier.</translation>
    </message>
    <message>
        <source>Failed to save file.</source>
        <translation>Impossible d&apos;enregistrer le fichier.</translation>
    </message>
    <message>
        <source>Invalid length.</source>
        <translation>Longueur non valide.</translation>
    </message>
    <message>
        <source>Invalid limits.</source>
        <translation>Limites non valides.</translation>
    </message>
    <message>
        <source>Failed to save best scores.</source>
        <translation>Impossible d&apos;enregistrer les meilleurs scores.</translation>
    </message>
    <message>
        <source>Failed to load best scores.</source>
        <translation>Impossible de charger les meilleurs scores.</translation>
    </message>
    <message>
        <source>Failed to save dictionary.</source>
        <translation>Impossible d&apos;enregistrer le dictionnaire.</translation>
    </message>
    <message>
        <source>Failed to install program. Check to see if you have rights to write in the installation directory.</source>
        <translation>Impossible d&apos;installer le programme. Vérifiez que vous avez le droit d&apos;écrire dans le dossier d&apos;installation.</translation>
    </message>
    <message>
        <source>Failed to prepare uninstaller.</source>
        <translation>Impossible de préparer le programme de désinstallation.</translation>
    </message>
    <message>
        <source>Failed to uninstall program.</source>
        <translation>Impossible de désinstaller le programme.</translation>
    </message>
    <message>
        <source>Failed to run file.</source>
        <translation>Impossible d&apos;exécuter le fichier.</translation>
    </message>
    <message>
        <source>Failed to prepare the main window.</source>
        <translation>Impossible de préparer la fenêtre principale.</translation>
    </message>
    <message>
        <source>Failed to count the finished game.</source>
        <translation>Impossible de compter la partie terminée.</translation>
    </message>
    <message>
        <source>Failed to start the game of the day.</source>
        <translation>Impossible de lancer la partie du jour.</translation>
    </message>
    <message>
        <source>Failed to show best scores.</source>
        <translation>Impossible d&apos;afficher les meilleurs scores.</translation>
    </message>
    <message>
        <source>Failed to create new puzzle.</source>
        <translation>Impossible de créer une nouvelle partie.</translation>
    </message>
    <message>
        <source>Failed to load last game.</source>
        <translation>Impossible de recharger la dernière partie.</translation>
    </message>
    <message>
        <source>Failed to load game.</source>
        <translation>Impossible d&apos;ouvrir la partie.</translation>
    </message>
    <message>
        <source>Failed to save game.</source>
        <translation>Impossible d&apos;enregistrer la partie.</translation>
    </message>
    <message>
        <source>Failed to load dictionary.</source>
        <translation>Impossible de charger le dictionnaire.</translation>
    </message>
</context>
<context>
    <name>GameEnd</name>
    <message>
        <source>No word can be put on the board and no letter change is left.</source>
        <translation>Aucun mot ne peut être posé sur le plateau et il ne reste aucun changement de lettre.</translation>
    </message>
    <message>
        <source>Final score: %1</source>
        <translation>Score final&#xa0;: %1</translation>
    </message>
    <message>
        <source>Words put: %1</source>
        <translation>Mots posés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Best word: none</source>
        <translation>Meilleur mot&#xa0;: aucun</translation>
    </message>
    <message>
        <source>Best word: %1 for %2 points</source>
        <translation>Meilleur mot&#xa0;: %1 pour %2 points</translation>
    </message>
    <message>
        <source>Your score takes place %1 in the best scores.</source>
        <extracomment>%1 is the place in the best scores table: 1, 2, 3...</extracomment>
        <translation>Votre score prend la place %1 des meilleurs scores.</translation>
    </message>
    <message>
        <source>any words</source>
        <translation>tous les mots</translation>
    </message>
    <message>
        <source>known words only</source>
        <translation>mots connus seulement</translation>
    </message>
    <message>
        <source>Game of the day %1, %2, %3</source>
        <extracomment>%1 is the day&apos;s date, %2 the dictionary, %3 &quot;any words&quot; or &quot;known words only&quot;.</extracomment>
        <translation>Partie du jour %1, %2, %3</translation>
    </message>
    <message>
        <source>%1, %2 x %3, %4</source>
        <extracomment>%1 is the dictionary, the board is %2 columns by %3 rows, %4 &quot;any words&quot; or &quot;known words only&quot;.</extracomment>
        <translation>%1, %2 x %3, %4</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Your name for the best scores:</source>
        <translation>Votre nom pour les meilleurs scores&#xa0;:</translation>
    </message>
</context>
<context>
    <name>GameReports</name>
    <message>
        <source>empty</source>
        <extracomment>An empty place among the stock letters.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>No letter is placed this turn</source>
        <translation>Aucune lettre n&apos;est posée ce tour-ci</translation>
    </message>
    <message>
        <source>Only one letter is placed: a word takes two or more</source>
        <translation>Une seule lettre est posée&#xa0;: un mot en demande au moins deux</translation>
    </message>
    <message>
        <source>The letters are not in one line: place them all in one row or one column</source>
        <translation>Les lettres ne sont pas alignées&#xa0;: posez-les toutes sur une même ligne ou une même colonne</translation>
    </message>
    <message>
        <source>A placed letter touches another letter across the line of the word</source>
        <translation>Une lettre posée touche une autre lettre en travers du mot</translation>
    </message>
    <message>
        <source>There is a gap between the letters: the word must be unbroken</source>
        <translation>Il y a un trou entre les lettres&#xa0;: le mot doit être continu</translation>
    </message>
    <message>
        <source>The word is not joined to the letters on the board</source>
        <translation>Le mot ne rejoint pas les lettres du plateau</translation>
    </message>
    <message>
        <source>The letters form no word</source>
        <translation>Les lettres ne forment aucun mot</translation>
    </message>
    <message>
        <source>%1 is not in the words list, and unknown words are not allowed</source>
        <translation>%1 n&apos;est pas dans la liste de mots, et les mots inconnus ne sont pas acceptés</translation>
    </message>
    <message>
        <source>%1 is taken</source>
        <extracomment>%1 is a cell of the board, such as H8.</extracomment>
        <translation>%1 est occupée</translation>
    </message>
    <message>
        <source>%1 put for %2 points. Score %3</source>
        <translation>%1 posé pour %2 points. Score %3</translation>
    </message>
    <message>
        <source>%1 put for %2 points. Score %3. New stock letters: %4</source>
        <extracomment>%4 is the list of the new letters, such as &quot;E, R, T&quot;.</extracomment>
        <translation>%1 posé pour %2 points. Score %3. Nouvelles lettres&#xa0;: %4</translation>
    </message>
    <message>
        <source>New stock letters: %1. Available letter changes %2</source>
        <extracomment>%1 is the list of the letters, such as &quot;A, B, C&quot;.</extracomment>
        <translation>Nouveau tirage&#xa0;: %1. Changements de lettre restants&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 changed to %2. Available letter changes %3</source>
        <translation>%1 changé en %2. Changements de lettre restants&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 across: %2</source>
        <extracomment>%1 is the cell where the word starts, %2 the word&apos;s letters.</extracomment>
        <translation>%1 horizontal&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 down: %2</source>
        <translation>%1 vertical&#xa0;: %2</translation>
    </message>
    <message>
        <source>Hint: %1 for %2 points, with &quot;Put flipped word&quot;</source>
        <translation>Indice&#xa0;: %1 pour %2 points, avec «&#xa0;Poser à l&apos;envers&#xa0;»</translation>
    </message>
    <message>
        <source>Hint: %1 for %2 points</source>
        <translation>Indice&#xa0;: %1 pour %2 points</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 right to left for %3 points, with &quot;Put flipped word&quot;</source>
        <extracomment>%1 is the word, %2 the cell where it starts, %3 its score.</extracomment>
        <translation>Indice&#xa0;: %1 en %2 de droite à gauche pour %3 points, avec «&#xa0;Poser à l&apos;envers&#xa0;»</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 bottom to top for %3 points, with &quot;Put flipped word&quot;</source>
        <translation>Indice&#xa0;: %1 en %2 de bas en haut pour %3 points, avec «&#xa0;Poser à l&apos;envers&#xa0;»</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 across for %3 points</source>
        <translation>Indice&#xa0;: %1 en %2 horizontalement pour %3 points</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 down for %3 points</source>
        <translation>Indice&#xa0;: %1 en %2 verticalement pour %3 points</translation>
    </message>
    <message>
        <source>No word can be laid with these letters. Try &quot;New stock letters&quot;.</source>
        <translation>Aucun mot possible avec ces lettres. Essayez «&#xa0;Nouveau tirage&#xa0;».</translation>
    </message>
    <message>
        <source>No word can be laid with these letters.</source>
        <translation>Aucun mot possible avec ces lettres.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Loaded %1: score %2, board %3 x %4</source>
        <extracomment>%1 is a file name; the board is %3 columns by %4 rows.</extracomment>
        <translation>Ouvert&#xa0;: %1, score %2, plateau %3 x %4</translation>
    </message>
    <message>
        <source>Dictionary %1 loaded, %2 words</source>
        <translation>Dictionnaire %1 chargé, %2 mots</translation>
    </message>
    <message>
        <source>%1 has no letter in this dictionary</source>
        <extracomment>%1 is the key the player typed.</extracomment>
        <translation>La touche %1 ne donne aucune lettre dans ce dictionnaire</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Corvelline help</source>
        <translation>Aide de Corvelline</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>(Un)Installation directory is empty.</source>
        <translation>Aucun dossier n&apos;est indiqué pour l&apos;installation ou la désinstallation.</translation>
    </message>
    <message>
        <source>Install the program in directory &quot;%1&quot;?</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Installer le programme dans le dossier «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Delete directory &quot;%1&quot; (and all contained files)?</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Supprimer le dossier «&#xa0;%1&#xa0;» (et tous les fichiers qu&apos;il contient)&#xa0;?</translation>
    </message>
    <message>
        <source>Uninstallation successful. Some files that were in use were not deleted.</source>
        <translation>Désinstallation réussie. Certains fichiers en cours d&apos;utilisation n&apos;ont pas été supprimés.</translation>
    </message>
    <message>
        <source>Install %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Installation de %1</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>Bienvenue dans %1</translation>
    </message>
    <message>
        <source>The program&apos;s installation directory will be put in directory:</source>
        <translation>Le dossier d&apos;installation du programme sera placé dans le dossier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installer</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Désinstallation de %1</translation>
    </message>
    <message>
        <source>Bye from %1</source>
        <translation>%1 vous dit au revoir</translation>
    </message>
    <message>
        <source>The following directory will be deleted:</source>
        <translation>Le dossier suivant sera supprimé&#xa0;:</translation>
    </message>
    <message>
        <source>Un&amp;install</source>
        <translation>&amp;Désinstaller</translation>
    </message>
    <message>
        <source>The program can be reinstalled without the need to uninstall its previous version. The existing options file will be preserved. If you want to repair the installed package, simply reinstall the program.</source>
        <translation>Le programme peut être réinstallé sans désinstaller d&apos;abord sa version précédente. Le fichier d&apos;options existant sera conservé. Pour réparer le paquet installé, il suffit de réinstaller le programme.</translation>
    </message>
    <message>
        <source>If this doesn&apos;t work, try &quot;Visit my site (2)&quot; or the Internet</source>
        <translation>Si cela ne fonctionne pas, essayez «&#xa0;Visiter mon site (2)&#xa0;» ou Internet</translation>
    </message>
    <message>
        <source>Send me an email</source>
        <translation>M&apos;envoyer un courriel</translation>
    </message>
    <message>
        <source>Send me an email (2)</source>
        <translation>M&apos;envoyer un courriel (2)</translation>
    </message>
    <message>
        <source>Visit my site</source>
        <translation>Visiter mon site</translation>
    </message>
    <message>
        <source>Visit my site (2)</source>
        <translation>Visiter mon site (2)</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Parcourir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;License terms</source>
        <translation>&amp;Licence</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Corvelline - %1</source>
        <extracomment>The window&apos;s caption: %1 is the game&apos;s file.</extracomment>
        <translation>Corvelline - %1</translation>
    </message>
    <message>
        <source>Game of the day</source>
        <translation>Partie du jour</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Game of the day %1</source>
        <extracomment>The window&apos;s title; %1 is the date.</extracomment>
        <translation>Partie du jour %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Hint: looking for words...</source>
        <translation>Indice&#xa0;: recherche de mots...</translation>
    </message>
    <message>
        <source>Hints taken: %1</source>
        <translation>Indices pris&#xa0;: %1</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Lexique</translation>
    </message>
    <message>
        <source>Words list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Automatically add unknown words to words list</source>
        <translation>Ajouter les mots inconnus à la liste de mots</translation>
    </message>
    <message>
        <source>The words list is automatically saved when the game is saved, if any words are added to it</source>
        <translation>La liste de mots est enregistrée automatiquement avec la partie, si des mots y ont été ajoutés</translation>
    </message>
    <message>
        <source>Stock letters</source>
        <translation>Chevalet</translation>
    </message>
    <message>
        <source>Drag letters from and to stock and board, to swap and move them. [RMB] to change the letter.</source>
        <translation>Glissez les lettres entre chevalet et plateau pour les échanger ou les déplacer. [Clic droit] pour changer une lettre.</translation>
    </message>
    <message>
        <source>New stock letters</source>
        <translation>Nouveau tirage</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>&amp;Put word on board</source>
        <translation>&amp;Poser le mot</translation>
    </message>
    <message>
        <source>The word must be readable left to right or top to bottom</source>
        <translation>Le mot doit se lire de gauche à droite ou de haut en bas</translation>
    </message>
    <message>
        <source>Put flipped word</source>
        <translation>Poser à l&apos;envers</translation>
    </message>
    <message>
        <source>The word must be readable right to left or bottom to top</source>
        <translation>Le mot doit se lire de droite à gauche ou de bas en haut</translation>
    </message>
    <message>
        <source>Click a button to permanently put the word on the board. All loose letters (and the letters they connect to) must form only one word.</source>
        <translation>Cliquez sur un bouton pour poser le mot définitivement. Toutes les lettres mobiles (et celles qu&apos;elles rejoignent) doivent former un seul mot.</translation>
    </message>
    <message>
        <source>Allow unknown words</source>
        <translation>Accepter les mots inconnus</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Load last game</source>
        <translation>Recharger la dernière partie</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Ouvrir une partie</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Load dictionary</source>
        <translation>Charger un dictionnaire</translation>
    </message>
    <message>
        <source>Analyze words list</source>
        <translation>Analyser la liste de mots</translation>
    </message>
    <message>
        <source>Letter scores on tiles</source>
        <translation>Valeur des lettres sur les jetons</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Change letter to</source>
        <translation>Changer la lettre en</translation>
    </message>
    <message>
        <source>Score %1; possible score now %2</source>
        <translation>Score %1&#xa0;; score possible %2</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Score %1</translation>
    </message>
    <message>
        <source>Letter score %1</source>
        <translation>Valeur de la lettre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Available letter changes %1</source>
        <translation>Changements restants&#xa0;: %1</translation>
    </message>
    <message>
        <source>Last word is in the words list: &quot;%1&quot;</source>
        <extracomment>%1 is the word the player put last.</extracomment>
        <translation>Le dernier mot est dans la liste&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Last word was NOT in the words list: &quot;%1&quot;</source>
        <translation>Le dernier mot n&apos;était PAS dans la liste&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>There are %1 words in the word list; new words.</source>
        <translation>La liste de mots compte %1 mots, avec des ajouts.</translation>
    </message>
    <message>
        <source>There are %1 words in the word list.</source>
        <translation>La liste de mots compte %1 mots.</translation>
    </message>
    <message>
        <source>Turns undone: %1</source>
        <translation>Tours annulés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Undo turn</source>
        <translation>Annuler le tour</translation>
    </message>
    <message>
        <source>Redo turn</source>
        <translation>Rétablir le tour</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The error-dialog form is not created. You must create it.</source>
        <translation>La fenêtre d&apos;erreur n&apos;est pas créée. Vous devez la créer.</translation>
    </message>
    <message>
        <source>Failed to process directory.</source>
        <translation>Impossible de traiter le dossier.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;already exists.
Overwrite it?</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» existe déjà.
Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The words list &quot;%1&quot; was not saved: it could not be read when the dictionary was loaded, and saving would have replaced it with the words added since.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>La liste de mots «&#xa0;%1&#xa0;» n&apos;a pas été enregistrée&#xa0;: elle n&apos;a pas pu être lue au chargement du dictionnaire, et l&apos;enregistrer l&apos;aurait remplacée par les seuls mots ajoutés depuis.</translation>
    </message>
    <message>
        <source>The words list &quot;%1&quot; was not saved: it could not be read when the dictionary was loaded (%2), and saving would have replaced it with the words added since.</source>
        <extracomment>%1 is a file name, %2 why it could not be read.</extracomment>
        <translation>La liste de mots «&#xa0;%1&#xa0;» n&apos;a pas été enregistrée&#xa0;: elle n&apos;a pas pu être lue au chargement du dictionnaire (%2), et l&apos;enregistrer l&apos;aurait remplacée par les seuls mots ajoutés depuis.</translation>
    </message>
    <message>
        <source>There is no such dictionary.</source>
        <translation>Ce dictionnaire n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Analyze report:</source>
        <translation>Rapport d&apos;analyse&#xa0;:</translation>
    </message>
    <message>
        <source>Letters = %1</source>
        <translation>Lettres = %1</translation>
    </message>
    <message>
        <source>Number of words, by word length: </source>
        <translation>Nombre de mots, par longueur&#xa0;: </translation>
    </message>
    <message>
        <source>other lengths = %1;</source>
        <translation>autres longueurs = %1;</translation>
    </message>
    <message>
        <source>Letter probabilities (the total is 1000), rounded: </source>
        <translation>Probabilités des lettres (sur 1000), arrondies&#xa0;: </translation>
    </message>
    <message>
        <source>There is nothing to analyze.</source>
        <translation>Il n&apos;y a rien à analyser.</translation>
    </message>
    <message>
        <source>The game has been modified. Save it?</source>
        <translation>La partie a été modifiée. L&apos;enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be read.</source>
        <extracomment>%1 is the help file&apos;s path.</extracomment>
        <translation>Le fichier d&apos;aide «&#xa0;%1&#xa0;» n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Integer value outside limits.
It will be set to default.
    * Minimum = %1
    * Maximum = %2
    * Default = %3</source>
        <translation>Valeur entière hors limites.
Elle prendra la valeur par défaut.
    * Minimum = %1
    * Maximum = %2
    * Par défaut = %3</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>No word: %1</source>
        <extracomment>%1 says why the letters make no word.</extracomment>
        <translation>Aucun mot&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1. %2. %3</source>
        <extracomment>The turn read out: the stock, the letters placed, the word they make and the score.</extracomment>
        <translation>%1. %2. %3</translation>
    </message>
    <message>
        <source>%1. %2. %3. %4</source>
        <translation>%1. %2. %3. %4</translation>
    </message>
    <message>
        <source>%1: %2, fixed</source>
        <extracomment>A cell of the board, such as &quot;H8: C, fixed&quot;: %1 is the cell, %2 its letter.</extracomment>
        <translation>%1&#xa0;: %2, fixe</translation>
    </message>
    <message>
        <source>%1: %2, placed this turn, scores %3</source>
        <translation>%1&#xa0;: %2, posée ce tour, vaut %3</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>An empty place in the stock.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1, scores %2</source>
        <translation>%1, vaut %2</translation>
    </message>
    <message>
        <source>Stock letters: %1</source>
        <extracomment>%1 is the list of the letters, such as &quot;A, B, C&quot;.</extracomment>
        <translation>Chevalet&#xa0;: %1</translation>
    </message>
    <message>
        <source>No word</source>
        <translation>Aucun mot</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Mot %1</translation>
    </message>
    <message>
        <source>Typing across</source>
        <translation>Saisie horizontale</translation>
    </message>
    <message>
        <source>Typing down</source>
        <translation>Saisie verticale</translation>
    </message>
    <message>
        <source>No %1 in the stock</source>
        <translation>Pas de %1 sur le chevalet</translation>
    </message>
    <message>
        <source>%1 cannot go here</source>
        <translation>%1 ne peut pas aller ici</translation>
    </message>
    <message>
        <source>Cursor on %1. %2</source>
        <extracomment>%1 is a cell, such as H8; %2 tells the typing direction.</extracomment>
        <translation>Curseur en %1. %2</translation>
    </message>
    <message>
        <source>Across from %1: %2</source>
        <extracomment>%1 is the cell where the word starts, %2 the word&apos;s letters.</extracomment>
        <translation>Horizontal depuis %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Down from %1: %2</source>
        <translation>Vertical depuis %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No word across or down at %1</source>
        <translation>Aucun mot horizontal ni vertical en %1</translation>
    </message>
    <message>
        <source>No letter placed this turn</source>
        <translation>Aucune lettre posée ce tour-ci</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>One letter placed this turn: %1 is the letter, %2 its cell.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Placed this turn: %1</source>
        <extracomment>%1 is the list of the letters placed, such as &quot;C at H8, A at I8&quot;.</extracomment>
        <translation>Posées ce tour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stock letters</source>
        <translation>Chevalet</translation>
    </message>
    <message>
        <source>Turn undone</source>
        <translation>Tour annulé</translation>
    </message>
    <message>
        <source>Turn redone</source>
        <translation>Tour rétabli</translation>
    </message>
    <message>
        <source>The game is over</source>
        <translation>La partie est terminée</translation>
    </message>
    <message>
        <source>The letter cannot move there</source>
        <translation>La lettre ne peut pas aller là</translation>
    </message>
    <message>
        <source>No loose letter here</source>
        <translation>Aucune lettre mobile ici</translation>
    </message>
    <message>
        <source>No loose letter to take back</source>
        <translation>Aucune lettre mobile à reprendre</translation>
    </message>
    <message>
        <source>No empty stock place</source>
        <translation>Aucune place libre sur le chevalet</translation>
    </message>
    <message>
        <source>No letter in this stock place</source>
        <translation>Aucune lettre à cette place du chevalet</translation>
    </message>
    <message>
        <source>No letter change for this place</source>
        <translation>Aucun changement de lettre pour cette place</translation>
    </message>
</context>
</TS>
