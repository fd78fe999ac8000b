<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BestScores</name>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Best word</source>
        <translation>Bestes Wort</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Undos</source>
        <translation>Rücknahmen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Wörterbuch</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Beendete Spiele</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Bestwert</translation>
    </message>
    <message>
        <source>Best word ever</source>
        <translation>Bestes Wort aller Zeiten</translation>
    </message>
    <message>
        <source>Longest word ever</source>
        <translation>Längstes Wort aller Zeiten</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Es wurde noch kein Spiel beendet.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>only one saved game can be opened at a time</source>
        <translation>es kann nur ein gespeichertes Spiel auf einmal geöffnet werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a saved game: its name does not end in .cvg</source>
        <extracomment>%1 is what the player typed on the command line.</extracomment>
        <translation>„%1“ ist kein gespeichertes Spiel: Sein Name endet nicht auf .cvg</translation>
    </message>
    <message>
        <source>the name of a saved game cannot hold a line break</source>
        <translation>der Name eines gespeicherten Spiels darf keinen Zeilenumbruch enthalten</translation>
    </message>
    <message>
        <source>%1: cannot open a window on the display &quot;%2&quot;
</source>
        <extracomment>%1 is the program&apos;s command, %2 the display&apos;s name.</extracomment>
        <translation>%1: Auf der Anzeige „%2“ lässt sich kein Fenster öffnen
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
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
        <translation>Aufruf: %1 [OPTION] [GAME.cvg]
Corvelline, ein Wortspiel: Wörter aus sieben Vorratsbuchstaben auf einem Spielfeld bilden.

  GAME.cvg       dieses gespeicherte Spiel öffnen; ein offenes Spielfenster übernimmt es
  /Uninstall     ein Spiel entfernen, das sich für einen Spieler selbst installiert hat
  -h, --help     diese Hilfe anzeigen und beenden
  -V, --version  die Version anzeigen und beenden

Für einen Spieler läuft nur ein Spielfenster: Ein späterer Start holt es nach vorn.
Die Handbuchseite corvelline(6) sagt, wo die Dateien des Spielers liegen.
</translation>
    </message>
    <message>
        <source>Licence MIT; the words lists are under their own licences.
</source>
        <translation>Lizenz MIT; die Wortlisten stehen unter eigenen Lizenzen.
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>%1 is the program&apos;s command, %2 the mistake.</extracomment>
        <translation>%1: %2
„%1 --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <source>%1: no display to open the game&apos;s window on (DISPLAY and WAYLAND_DISPLAY are not set)
</source>
        <extracomment>%1 is the program&apos;s command; DISPLAY and WAYLAND_DISPLAY are the variables&apos; names.</extracomment>
        <translation>%1: keine Anzeige, auf der sich das Spielfenster öffnen ließe (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)
</translation>
    </message>
    <message>
        <source>%1: the game runs already, and its window could not be reached
</source>
        <translation>%1: Das Spiel läuft bereits, und sein Fenster war nicht erreichbar
</translation>
    </message>
    <message>
        <source>Version %1, released at %2</source>
        <extracomment>%1 is the version number, %2 the day it was released.</extracomment>
        <translation>Version %1, erschienen am %2</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Corvelline game (%1)</source>
        <translation>Corvelline-Spiel (%1)</translation>
    </message>
    <message>
        <source>Corvelline dictionary (%1)</source>
        <translation>Corvelline-Wörterbuch (%1)</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Load dictionary</source>
        <translation>Wörterbuch laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>O&amp;kay (no errors)</source>
        <translation>O&amp;K (keine Fehler)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Terminate application immediately</source>
        <translation>Programm sofort &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Log</source>
        <translation>&amp;Protokoll</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Recursive attempts = %1</source>
        <translation>Rekursive Versuche = %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Beschreibung: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Failed to perform.</source>
        <translation>Der Vorgang ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Abort intercepted.<byte value="xd"/>
Program must be terminated.</source>
        <translation>Abbruch abgefangen.<byte value="xd"/>
Das Programm muss beendet werden.</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Die Datei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Failed to save file.</source>
        <translation>Die Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Invalid length.</source>
        <translation>Ungültige Länge.</translation>
    </message>
    <message>
        <source>Invalid limits.</source>
        <translation>Ungültige Grenzen.</translation>
    </message>
    <message>
        <source>Failed to save best scores.</source>
        <translation>Die Bestenliste konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Failed to load best scores.</source>
        <translation>Die Bestenliste konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Failed to save dictionary.</source>
        <translation>Das Wörterbuch konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Failed to install program. Check to see if you have rights to write in the installation directory.</source>
        <translation>Das Programm konnte nicht installiert werden. Prüfen Sie, ob Sie Schreibrechte im Installationsordner haben.</translation>
    </message>
    <message>
        <source>Failed to prepare uninstaller.</source>
        <translation>Das Deinstallationsprogramm konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <source>Failed to uninstall program.</source>
        <translation>Das Programm konnte nicht deinstalliert werden.</translation>
    </message>
    <message>
        <source>Failed to run file.</source>
        <translation>Die Datei konnte nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Failed to prepare the main window.</source>
        <translation>Das Hauptfenster konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <source>Failed to count the finished game.</source>
        <translation>Das beendete Spiel konnte nicht gezählt werden.</translation>
    </message>
    <message>
        <source>Failed to start the game of the day.</source>
        <translation>Das Spiel des Tages konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Failed to show best scores.</source>
        <translation>Die Bestenliste konnte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Failed to create new puzzle.</source>
        <translation>Das neue Spiel konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Failed to load last game.</source>
        <translation>Das letzte Spiel konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Failed to load game.</source>
        <translation>Das Spiel konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Failed to save game.</source>
        <translation>Das Spiel konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Failed to load dictionary.</source>
        <translation>Das Wörterbuch konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>GameEnd</name>
    <message>
        <source>No word can be put on the board and no letter change is left.</source>
        <translation>Es lässt sich kein Wort mehr legen, und kein Buchstabenwechsel ist übrig.</translation>
    </message>
    <message>
        <source>Final score: %1</source>
        <translation>Endpunktzahl: %1</translation>
    </message>
    <message>
        <source>Words put: %1</source>
        <translation>Gelegte Wörter: %1</translation>
    </message>
    <message>
        <source>Best word: none</source>
        <translation>Bestes Wort: keines</translation>
    </message>
    <message>
        <source>Best word: %1 for %2 points</source>
        <translation>Bestes Wort: %1 für %2 Punkte</translation>
    </message>
    <message>
        <source>Your score takes place %1 in the best scores.</source>
        <extracomment>%1 is the place in the best scores table: 1, 2, 3...</extracomment>
        <translation>Ihre Punktzahl belegt Platz %1 in der Bestenliste.</translation>
    </message>
    <message>
        <source>any words</source>
        <translation>beliebige Wörter</translation>
    </message>
    <message>
        <source>known words only</source>
        <translation>nur bekannte Wörter</translation>
    </message>
    <message>
        <source>Game of the day %1, %2, %3</source>
        <extracomment>%1 is the day&apos;s date, %2 the dictionary, %3 &quot;any words&quot; or &quot;known words only&quot;.</extracomment>
        <translation>Spiel des Tages %1, %2, %3</translation>
    </message>
    <message>
        <source>%1, %2 x %3, %4</source>
        <extracomment>%1 is the dictionary, the board is %2 columns by %3 rows, %4 &quot;any words&quot; or &quot;known words only&quot;.</extracomment>
        <translation>%1, %2 x %3, %4</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Your name for the best scores:</source>
        <translation>Ihr Name für die Bestenliste:</translation>
    </message>
</context>
<context>
    <name>GameReports</name>
    <message>
        <source>empty</source>
        <extracomment>An empty place among the stock letters.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>No letter is placed this turn</source>
        <translation>In diesem Zug wurde kein Buchstabe gelegt</translation>
    </message>
    <message>
        <source>Only one letter is placed: a word takes two or more</source>
        <translation>Nur ein Buchstabe wurde gelegt: Ein Wort braucht zwei oder mehr</translation>
    </message>
    <message>
        <source>The letters are not in one line: place them all in one row or one column</source>
        <translation>Die Buchstaben liegen nicht in einer Linie: Legen Sie alle in eine Zeile oder eine Spalte</translation>
    </message>
    <message>
        <source>A placed letter touches another letter across the line of the word</source>
        <translation>Ein gelegter Buchstabe berührt quer zur Linie des Worts einen anderen Buchstaben</translation>
    </message>
    <message>
        <source>There is a gap between the letters: the word must be unbroken</source>
        <translation>Zwischen den Buchstaben ist eine Lücke: Das Wort muss lückenlos sein</translation>
    </message>
    <message>
        <source>The word is not joined to the letters on the board</source>
        <translation>Das Wort schließt nicht an die Buchstaben auf dem Spielfeld an</translation>
    </message>
    <message>
        <source>The letters form no word</source>
        <translation>Die Buchstaben bilden kein Wort</translation>
    </message>
    <message>
        <source>%1 is not in the words list, and unknown words are not allowed</source>
        <translation>%1 steht nicht in der Wortliste, und unbekannte Wörter sind nicht zugelassen</translation>
    </message>
    <message>
        <source>%1 is taken</source>
        <extracomment>%1 is a cell of the board, such as H8.</extracomment>
        <translation>%1 ist belegt</translation>
    </message>
    <message>
        <source>%1 put for %2 points. Score %3</source>
        <translation>%1 für %2 Punkte gelegt. Punktzahl %3</translation>
    </message>
    <message>
        <source>%1 put for %2 points. Score %3. New stock letters: %4</source>
        <extracomment>%4 is the list of the new letters, such as &quot;E, R, T&quot;.</extracomment>
        <translation>%1 für %2 Punkte gelegt. Punktzahl %3. Neue Buchstaben: %4</translation>
    </message>
    <message>
        <source>New stock letters: %1. Available letter changes %2</source>
        <extracomment>%1 is the list of the letters, such as &quot;A, B, C&quot;.</extracomment>
        <translation>Neue Buchstaben: %1. Verfügbare Buchstabenwechsel %2</translation>
    </message>
    <message>
        <source>%1 changed to %2. Available letter changes %3</source>
        <translation>%1 geändert in %2. Verfügbare Buchstabenwechsel %3</translation>
    </message>
    <message>
        <source>%1 across: %2</source>
        <extracomment>%1 is the cell where the word starts, %2 the word&apos;s letters.</extracomment>
        <translation>%1 waagerecht: %2</translation>
    </message>
    <message>
        <source>%1 down: %2</source>
        <translation>%1 senkrecht: %2</translation>
    </message>
    <message>
        <source>Hint: %1 for %2 points, with &quot;Put flipped word&quot;</source>
        <translation>Tipp: %1 für %2 Punkte, mit „Umgekehrt legen“</translation>
    </message>
    <message>
        <source>Hint: %1 for %2 points</source>
        <translation>Tipp: %1 für %2 Punkte</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 right to left for %3 points, with &quot;Put flipped word&quot;</source>
        <extracomment>%1 is the word, %2 the cell where it starts, %3 its score.</extracomment>
        <translation>Tipp: %1 ab %2 von rechts nach links für %3 Punkte, mit „Umgekehrt legen“</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 bottom to top for %3 points, with &quot;Put flipped word&quot;</source>
        <translation>Tipp: %1 ab %2 von unten nach oben für %3 Punkte, mit „Umgekehrt legen“</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 across for %3 points</source>
        <translation>Tipp: %1 ab %2 waagerecht für %3 Punkte</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 down for %3 points</source>
        <translation>Tipp: %1 ab %2 senkrecht für %3 Punkte</translation>
    </message>
    <message>
        <source>No word can be laid with these letters. Try &quot;New stock letters&quot;.</source>
        <translation>Mit diesen Buchstaben lässt sich kein Wort legen. Versuchen Sie „Neue Buchstaben“.</translation>
    </message>
    <message>
        <source>No word can be laid with these letters.</source>
        <translation>Mit diesen Buchstaben lässt sich kein Wort legen.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Loaded %1: score %2, board %3 x %4</source>
        <extracomment>%1 is a file name; the board is %3 columns by %4 rows.</extracomment>
        <translation>%1 geladen: Punktzahl %2, Spielfeld %3 x %4</translation>
    </message>
    <message>
        <source>Dictionary %1 loaded, %2 words</source>
        <translation>Wörterbuch %1 geladen, %2 Wörter</translation>
    </message>
    <message>
        <source>%1 has no letter in this dictionary</source>
        <extracomment>%1 is the key the player typed.</extracomment>
        <translation>%1 entspricht keinem Buchstaben dieses Wörterbuchs</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Corvelline help</source>
        <translation>Hilfe zu Corvelline</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>(Un)Installation directory is empty.</source>
        <translation>Der Ordner für die (De-)Installation ist leer.</translation>
    </message>
    <message>
        <source>Install the program in directory &quot;%1&quot;?</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Das Programm im Ordner „%1“ installieren?</translation>
    </message>
    <message>
        <source>Delete directory &quot;%1&quot; (and all contained files)?</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Den Ordner „%1“ (mit allen enthaltenen Dateien) löschen?</translation>
    </message>
    <message>
        <source>Uninstallation successful. Some files that were in use were not deleted.</source>
        <translation>Deinstallation erfolgreich. Einige Dateien, die in Gebrauch waren, wurden nicht gelöscht.</translation>
    </message>
    <message>
        <source>Install %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 installieren</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>Willkommen bei %1</translation>
    </message>
    <message>
        <source>The program&apos;s installation directory will be put in directory:</source>
        <translation>Der Installationsordner des Programms wird in diesem Ordner angelegt:</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installieren</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>%1 deinstallieren</translation>
    </message>
    <message>
        <source>Bye from %1</source>
        <translation>%1 sagt Auf Wiedersehen</translation>
    </message>
    <message>
        <source>The following directory will be deleted:</source>
        <translation>Der folgende Ordner wird gelöscht:</translation>
    </message>
    <message>
        <source>Un&amp;install</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>The program can be reinstalled without the need to uninstall its previous version. The existing options file will be preserved. If you want to repair the installed package, simply reinstall the program.</source>
        <translation>Das Programm lässt sich erneut installieren, ohne die vorige Version zu deinstallieren. Die vorhandene Einstellungsdatei bleibt erhalten. Um das installierte Paket zu reparieren, installieren Sie das Programm einfach erneut.</translation>
    </message>
    <message>
        <source>If this doesn&apos;t work, try &quot;Visit my site (2)&quot; or the Internet</source>
        <translation>Falls das nicht klappt, versuchen Sie „Meine Website (2)“ oder das Internet</translation>
    </message>
    <message>
        <source>Send me an email</source>
        <translation>E-Mail an mich</translation>
    </message>
    <message>
        <source>Send me an email (2)</source>
        <translation>E-Mail an mich (2)</translation>
    </message>
    <message>
        <source>Visit my site</source>
        <translation>Meine Website</translation>
    </message>
    <message>
        <source>Visit my site (2)</source>
        <translation>Meine Website (2)</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>Aus&amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;License terms</source>
        <translation>&amp;Lizenz</translation>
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
        <translation>Spiel des Tages</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Game of the day %1</source>
        <extracomment>The window&apos;s title; %1 is the date.</extracomment>
        <translation>Spiel des Tages %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Hint: looking for words...</source>
        <translation>Tipp: Suche nach Wörtern...</translation>
    </message>
    <message>
        <source>Hints taken: %1</source>
        <translation>Genutzte Tipps: %1</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Wörterbuch</translation>
    </message>
    <message>
        <source>Words list</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>Automatically add unknown words to words list</source>
        <translation>Unbekannte Wörter in die Wortliste aufnehmen</translation>
    </message>
    <message>
        <source>The words list is automatically saved when the game is saved, if any words are added to it</source>
        <translation>Die Wortliste wird beim Speichern des Spiels automatisch mitgespeichert, wenn Wörter hinzugekommen sind</translation>
    </message>
    <message>
        <source>Stock letters</source>
        <translation>Vorrat</translation>
    </message>
    <message>
        <source>Drag letters from and to stock and board, to swap and move them. [RMB] to change the letter.</source>
        <translation>Ziehen Sie Buchstaben zwischen Vorrat und Spielfeld, um sie zu tauschen und zu verschieben. [Rechtsklick] ändert den Buchstaben.</translation>
    </message>
    <message>
        <source>New stock letters</source>
        <translation>Neue Buchstaben</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>&amp;Put word on board</source>
        <translation>&amp;Wort legen</translation>
    </message>
    <message>
        <source>The word must be readable left to right or top to bottom</source>
        <translation>Das Wort muss von links nach rechts oder von oben nach unten lesbar sein</translation>
    </message>
    <message>
        <source>Put flipped word</source>
        <translation>Umgekehrt legen</translation>
    </message>
    <message>
        <source>The word must be readable right to left or bottom to top</source>
        <translation>Das Wort muss von rechts nach links oder von unten nach oben lesbar sein</translation>
    </message>
    <message>
        <source>Click a button to permanently put the word on the board. All loose letters (and the letters they connect to) must form only one word.</source>
        <translation>Klicken Sie auf eine Schaltfläche, um das Wort fest auf das Spielfeld zu legen. Alle losen Buchstaben (und die, an die sie anschließen) müssen genau ein Wort bilden.</translation>
    </message>
    <message>
        <source>Allow unknown words</source>
        <translation>Unbekannte Wörter zulassen</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Load last game</source>
        <translation>Letztes Spiel laden</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Load dictionary</source>
        <translation>Wörterbuch laden</translation>
    </message>
    <message>
        <source>Analyze words list</source>
        <translation>Wortliste analysieren</translation>
    </message>
    <message>
        <source>Letter scores on tiles</source>
        <translation>Buchstabenwerte auf Steinen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Change letter to</source>
        <translation>Buchstabe ändern in</translation>
    </message>
    <message>
        <source>Score %1; possible score now %2</source>
        <translation>Punktzahl %1; jetzt möglich %2</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punktzahl %1</translation>
    </message>
    <message>
        <source>Letter score %1</source>
        <translation>Buchstabenwert %1</translation>
    </message>
    <message>
        <source>Available letter changes %1</source>
        <translation>Buchstabenwechsel: %1</translation>
    </message>
    <message>
        <source>Last word is in the words list: &quot;%1&quot;</source>
        <extracomment>%1 is the word the player put last.</extracomment>
        <translation>Letztes Wort steht in der Wortliste: „%1“</translation>
    </message>
    <message>
        <source>Last word was NOT in the words list: &quot;%1&quot;</source>
        <translation>Letztes Wort stand NICHT in der Wortliste: „%1“</translation>
    </message>
    <message>
        <source>There are %1 words in the word list; new words.</source>
        <translation>Die Wortliste enthält %1 Wörter, darunter neue.</translation>
    </message>
    <message>
        <source>There are %1 words in the word list.</source>
        <translation>Die Wortliste enthält %1 Wörter.</translation>
    </message>
    <message>
        <source>Turns undone: %1</source>
        <translation>Zurückgenommene Züge: %1</translation>
    </message>
    <message>
        <source>Undo turn</source>
        <translation>Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Redo turn</source>
        <translation>Zug wiederholen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The error-dialog form is not created. You must create it.</source>
        <translation>Das Fehlerfenster ist nicht erstellt. Es muss erstellt werden.</translation>
    </message>
    <message>
        <source>Failed to process directory.</source>
        <translation>Der Ordner konnte nicht verarbeitet werden.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;already exists.
Overwrite it?</source>
        <translation>Die Datei „%1“ existiert bereits.
Überschreiben?</translation>
    </message>
    <message>
        <source>The words list &quot;%1&quot; was not saved: it could not be read when the dictionary was loaded, and saving would have replaced it with the words added since.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Die Wortliste „%1“ wurde nicht gespeichert: Sie ließ sich beim Laden des Wörterbuchs nicht lesen, und das Speichern hätte sie durch die seither hinzugefügten Wörter ersetzt.</translation>
    </message>
    <message>
        <source>The words list &quot;%1&quot; was not saved: it could not be read when the dictionary was loaded (%2), and saving would have replaced it with the words added since.</source>
        <extracomment>%1 is a file name, %2 why it could not be read.</extracomment>
        <translation>Die Wortliste „%1“ wurde nicht gespeichert: Sie ließ sich beim Laden des Wörterbuchs nicht lesen (%2), und das Speichern hätte sie durch die seither hinzugefügten Wörter ersetzt.</translation>
    </message>
    <message>
        <source>There is no such dictionary.</source>
        <translation>Dieses Wörterbuch gibt es nicht.</translation>
    </message>
    <message>
        <source>Analyze report:</source>
        <translation>Analysebericht:</translation>
    </message>
    <message>
        <source>Letters = %1</source>
        <translation>Buchstaben = %1</translation>
    </message>
    <message>
        <source>Number of words, by word length: </source>
        <translation>Anzahl der Wörter nach Wortlänge: </translation>
    </message>
    <message>
        <source>other lengths = %1;</source>
        <translation>andere Längen = %1;</translation>
    </message>
    <message>
        <source>Letter probabilities (the total is 1000), rounded: </source>
        <translation>Buchstabenhäufigkeiten (Summe 1000), gerundet: </translation>
    </message>
    <message>
        <source>There is nothing to analyze.</source>
        <translation>Es gibt nichts zu analysieren.</translation>
    </message>
    <message>
        <source>The game has been modified. Save it?</source>
        <translation>Das Spiel wurde geändert. Speichern?</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be read.</source>
        <extracomment>%1 is the help file&apos;s path.</extracomment>
        <translation>Die Hilfedatei „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Integer value outside limits.
It will be set to default.
    * Minimum = %1
    * Maximum = %2
    * Default = %3</source>
        <translation>Zahlenwert außerhalb der Grenzen.
Er wird auf den Standardwert gesetzt.
    * Minimum = %1
    * Maximum = %2
    * Standard = %3</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>No word: %1</source>
        <extracomment>%1 says why the letters make no word.</extracomment>
        <translation>Kein Wort: %1</translation>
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
        <translation>%1: %2, fest</translation>
    </message>
    <message>
        <source>%1: %2, placed this turn, scores %3</source>
        <translation>%1: %2, in diesem Zug gelegt, zählt %3</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>An empty place in the stock.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1, scores %2</source>
        <translation>%1, zählt %2</translation>
    </message>
    <message>
        <source>Stock letters: %1</source>
        <extracomment>%1 is the list of the letters, such as &quot;A, B, C&quot;.</extracomment>
        <translation>Vorrat: %1</translation>
    </message>
    <message>
        <source>No word</source>
        <translation>Kein Wort</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Wort %1</translation>
    </message>
    <message>
        <source>Typing across</source>
        <translation>Schreibrichtung waagerecht</translation>
    </message>
    <message>
        <source>Typing down</source>
        <translation>Schreibrichtung senkrecht</translation>
    </message>
    <message>
        <source>No %1 in the stock</source>
        <translation>Kein %1 im Vorrat</translation>
    </message>
    <message>
        <source>%1 cannot go here</source>
        <translation>%1 darf hier nicht hin</translation>
    </message>
    <message>
        <source>Cursor on %1. %2</source>
        <extracomment>%1 is a cell, such as H8; %2 tells the typing direction.</extracomment>
        <translation>Cursor auf %1. %2</translation>
    </message>
    <message>
        <source>Across from %1: %2</source>
        <extracomment>%1 is the cell where the word starts, %2 the word&apos;s letters.</extracomment>
        <translation>Waagerecht ab %1: %2</translation>
    </message>
    <message>
        <source>Down from %1: %2</source>
        <translation>Senkrecht ab %1: %2</translation>
    </message>
    <message>
        <source>No word across or down at %1</source>
        <translation>Kein Wort waagerecht oder senkrecht bei %1</translation>
    </message>
    <message>
        <source>No letter placed this turn</source>
        <translation>In diesem Zug kein Buchstabe gelegt</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>One letter placed this turn: %1 is the letter, %2 its cell.</extracomment>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Placed this turn: %1</source>
        <extracomment>%1 is the list of the letters placed, such as &quot;C at H8, A at I8&quot;.</extracomment>
        <translation>In diesem Zug gelegt: %1</translation>
    </message>
    <message>
        <source>Stock letters</source>
        <translation>Vorrat</translation>
    </message>
    <message>
        <source>Turn undone</source>
        <translation>Zug zurückgenommen</translation>
    </message>
    <message>
        <source>Turn redone</source>
        <translation>Zug wiederholt</translation>
    </message>
    <message>
        <source>The game is over</source>
        <translation>Das Spiel ist zu Ende</translation>
    </message>
    <message>
        <source>The letter cannot move there</source>
        <translation>Der Buchstabe kann nicht dorthin</translation>
    </message>
    <message>
        <source>No loose letter here</source>
        <translation>Hier liegt kein loser Buchstabe</translation>
    </message>
    <message>
        <source>No loose letter to take back</source>
        <translation>Kein loser Buchstabe zum Zurücknehmen</translation>
    </message>
    <message>
        <source>No empty stock place</source>
        <translation>Kein freier Vorratsplatz</translation>
    </message>
    <message>
        <source>No letter in this stock place</source>
        <translation>Auf diesem Vorratsplatz liegt kein Buchstabe</translation>
    </message>
    <message>
        <source>No letter change for this place</source>
        <translation>Kein Buchstabenwechsel für diesen Platz</translation>
    </message>
</context>
</TS>
