<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BestScores</name>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Woorden</translation>
    </message>
    <message>
        <source>Best word</source>
        <translation>Beste woord</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Undos</source>
        <translation>Ongedaan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Woordenboek</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Uitgespeelde spellen</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Gemiddelde score</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Beste score</translation>
    </message>
    <message>
        <source>Best word ever</source>
        <translation>Beste woord ooit</translation>
    </message>
    <message>
        <source>Longest word ever</source>
        <translation>Langste woord ooit</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Er is nog geen spel uitgespeeld.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabel</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistieken</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>only one saved game can be opened at a time</source>
        <translation>er kan maar één opgeslagen spel tegelijk geopend worden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a saved game: its name does not end in .cvg</source>
        <extracomment>%1 is what the player typed on the command line.</extracomment>
        <translation>&apos;%1&apos; is geen opgeslagen spel: de naam eindigt niet op .cvg</translation>
    </message>
    <message>
        <source>the name of a saved game cannot hold a line break</source>
        <translation>de naam van een opgeslagen spel mag geen regeleinde bevatten</translation>
    </message>
    <message>
        <source>%1: cannot open a window on the display &quot;%2&quot;
</source>
        <extracomment>%1 is the program&apos;s command, %2 the display&apos;s name.</extracomment>
        <translation>%1: kan geen venster openen op het scherm &quot;%2&quot;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie &apos;%1&apos;</translation>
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
        <translation>Gebruik: %1 [OPTIE] [GAME.cvg]
Corvelline, een woordspel: bouw woorden op een bord met zeven voorraadletters.

  GAME.cvg       dit opgeslagen spel openen (in een al open spelvenster)
  /Uninstall     een spel verwijderen dat zich voor één speler installeerde
  -h, --help     deze hulptekst tonen en stoppen
  -V, --version  de versie tonen en stoppen

Per speler draait maar één spelvenster: een latere start haalt het naar voren.
De handleiding corvelline(6) vertelt waar de bestanden van de speler staan.
</translation>
    </message>
    <message>
        <source>Licence MIT; the words lists are under their own licences.
</source>
        <translation>Licentie MIT; de woordenlijsten vallen onder hun eigen licenties.
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>%1 is the program&apos;s command, %2 the mistake.</extracomment>
        <translation>%1: %2
Probeer &apos;%1 --help&apos; voor meer informatie.
</translation>
    </message>
    <message>
        <source>%1: no display to open the game&apos;s window on (DISPLAY and WAYLAND_DISPLAY are not set)
</source>
        <extracomment>%1 is the program&apos;s command; DISPLAY and WAYLAND_DISPLAY are the variables&apos; names.</extracomment>
        <translation>%1: geen scherm om het spelvenster op te openen (DISPLAY en WAYLAND_DISPLAY zijn niet ingesteld)
</translation>
    </message>
    <message>
        <source>%1: the game runs already, and its window could not be reached
</source>
        <translation>%1: het spel draait al, en zijn venster kon niet worden bereikt
</translation>
    </message>
    <message>
        <source>Version %1, released at %2</source>
        <extracomment>%1 is the version number, %2 the day it was released.</extracomment>
        <translation>Versie %1, uitgebracht op %2</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Corvelline game (%1)</source>
        <translation>Corvelline-spel (%1)</translation>
    </message>
    <message>
        <source>Corvelline dictionary (%1)</source>
        <translation>Corvelline-woordenboek (%1)</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Spel laden</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Spel opslaan</translation>
    </message>
    <message>
        <source>Load dictionary</source>
        <translation>Woordenboek laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Niet opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>O&amp;kay (no errors)</source>
        <translation>O&amp;K (geen fouten)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Terminate application immediately</source>
        <translation>&amp;Programma meteen beëindigen</translation>
    </message>
    <message>
        <source>&amp;Log</source>
        <translation>&amp;Loggen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Recursive attempts = %1</source>
        <translation>Recursieve pogingen = %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Beschrijving: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Failed to perform.</source>
        <translation>De handeling kon niet worden uitgevoerd.</translation>
    </message>
    <message>
        <source>Abort intercepted.<byte value="xd"/>
Program must be terminated.</source>
        <translation>Afbreken van het programma onderschept.<byte value="xd"/>
Het programma moet worden beëindigd.</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Het bestand kon niet worden geladen.</translation>
    </message>
    <message>
        <source>Failed to save file.</source>
        <translation>Het bestand kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Invalid length.</source>
        <translation>Ongeldige lengte.</translation>
    </message>
    <message>
        <source>Invalid limits.</source>
        <translation>Waarde buiten de grenzen.</translation>
    </message>
    <message>
        <source>Failed to save best scores.</source>
        <translation>De beste scores konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Failed to load best scores.</source>
        <translation>De beste scores konden niet worden geladen.</translation>
    </message>
    <message>
        <source>Failed to save dictionary.</source>
        <translation>Het woordenboek kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Failed to install program. Check to see if you have rights to write in the installation directory.</source>
        <translation>Het programma kon niet worden geïnstalleerd. Controleer of je schrijfrechten hebt in de installatiemap.</translation>
    </message>
    <message>
        <source>Failed to prepare uninstaller.</source>
        <translation>Het verwijderprogramma kon niet worden voorbereid.</translation>
    </message>
    <message>
        <source>Failed to uninstall program.</source>
        <translation>Het programma kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Failed to run file.</source>
        <translation>Het bestand kon niet worden uitgevoerd.</translation>
    </message>
    <message>
        <source>Failed to prepare the main window.</source>
        <translation>Het hoofdvenster kon niet worden voorbereid.</translation>
    </message>
    <message>
        <source>Failed to count the finished game.</source>
        <translation>Het afgelopen spel kon niet worden meegeteld.</translation>
    </message>
    <message>
        <source>Failed to start the game of the day.</source>
        <translation>Het spel van de dag kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Failed to show best scores.</source>
        <translation>De beste scores konden niet worden getoond.</translation>
    </message>
    <message>
        <source>Failed to create new puzzle.</source>
        <translation>Er kon geen nieuwe puzzel worden gemaakt.</translation>
    </message>
    <message>
        <source>Failed to load last game.</source>
        <translation>Het laatste spel kon niet worden geladen.</translation>
    </message>
    <message>
        <source>Failed to load game.</source>
        <translation>Het spel kon niet worden geladen.</translation>
    </message>
    <message>
        <source>Failed to save game.</source>
        <translation>Het spel kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Failed to load dictionary.</source>
        <translation>Het woordenboek kon niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>GameEnd</name>
    <message>
        <source>No word can be put on the board and no letter change is left.</source>
        <translation>Er kan geen woord meer op het bord gelegd worden en er is geen letterwissel meer over.</translation>
    </message>
    <message>
        <source>Final score: %1</source>
        <translation>Eindscore: %1</translation>
    </message>
    <message>
        <source>Words put: %1</source>
        <translation>Gelegde woorden: %1</translation>
    </message>
    <message>
        <source>Best word: none</source>
        <translation>Beste woord: geen</translation>
    </message>
    <message>
        <source>Best word: %1 for %2 points</source>
        <translation>Beste woord: %1 voor %2 punten</translation>
    </message>
    <message>
        <source>Your score takes place %1 in the best scores.</source>
        <extracomment>%1 is the place in the best scores table: 1, 2, 3...</extracomment>
        <translation>Je score staat op plaats %1 bij de beste scores.</translation>
    </message>
    <message>
        <source>any words</source>
        <translation>alle woorden</translation>
    </message>
    <message>
        <source>known words only</source>
        <translation>alleen bekende woorden</translation>
    </message>
    <message>
        <source>Game of the day %1, %2, %3</source>
        <extracomment>%1 is the day&apos;s date, %2 the dictionary, %3 &quot;any words&quot; or &quot;known words only&quot;.</extracomment>
        <translation>Spel van de dag %1, %2, %3</translation>
    </message>
    <message>
        <source>%1, %2 x %3, %4</source>
        <extracomment>%1 is the dictionary, the board is %2 columns by %3 rows, %4 &quot;any words&quot; or &quot;known words only&quot;.</extracomment>
        <translation>%1, %2 x %3, %4</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spel afgelopen</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Beste scores</translation>
    </message>
    <message>
        <source>Your name for the best scores:</source>
        <translation>Je naam voor de beste scores:</translation>
    </message>
</context>
<context>
    <name>GameReports</name>
    <message>
        <source>empty</source>
        <extracomment>An empty place among the stock letters.</extracomment>
        <translation>leeg</translation>
    </message>
    <message>
        <source>No letter is placed this turn</source>
        <translation>Er is deze beurt geen letter gelegd</translation>
    </message>
    <message>
        <source>Only one letter is placed: a word takes two or more</source>
        <translation>Er is maar één letter gelegd: een woord heeft er minstens twee nodig</translation>
    </message>
    <message>
        <source>The letters are not in one line: place them all in one row or one column</source>
        <translation>De letters liggen niet op één lijn: leg ze allemaal in één rij of één kolom</translation>
    </message>
    <message>
        <source>A placed letter touches another letter across the line of the word</source>
        <translation>Een gelegde letter raakt dwars op het woord een andere letter</translation>
    </message>
    <message>
        <source>There is a gap between the letters: the word must be unbroken</source>
        <translation>Er zit een gat tussen de letters: het woord moet aaneengesloten zijn</translation>
    </message>
    <message>
        <source>The word is not joined to the letters on the board</source>
        <translation>Het woord sluit niet aan op de letters op het bord</translation>
    </message>
    <message>
        <source>The letters form no word</source>
        <translation>De letters vormen geen woord</translation>
    </message>
    <message>
        <source>%1 is not in the words list, and unknown words are not allowed</source>
        <translation>%1 staat niet in de woordenlijst en onbekende woorden zijn niet toegestaan</translation>
    </message>
    <message>
        <source>%1 is taken</source>
        <extracomment>%1 is a cell of the board, such as H8.</extracomment>
        <translation>%1 is bezet</translation>
    </message>
    <message>
        <source>%1 put for %2 points. Score %3</source>
        <translation>%1 gelegd voor %2 punten. Score %3</translation>
    </message>
    <message>
        <source>%1 put for %2 points. Score %3. New stock letters: %4</source>
        <extracomment>%4 is the list of the new letters, such as &quot;E, R, T&quot;.</extracomment>
        <translation>%1 gelegd voor %2 punten. Score %3. Nieuwe voorraadletters: %4</translation>
    </message>
    <message>
        <source>New stock letters: %1. Available letter changes %2</source>
        <extracomment>%1 is the list of the letters, such as &quot;A, B, C&quot;.</extracomment>
        <translation>Nieuwe voorraadletters: %1. Letterwissels over: %2</translation>
    </message>
    <message>
        <source>%1 changed to %2. Available letter changes %3</source>
        <translation>%1 veranderd in %2. Letterwissels over: %3</translation>
    </message>
    <message>
        <source>%1 across: %2</source>
        <extracomment>%1 is the cell where the word starts, %2 the word&apos;s letters.</extracomment>
        <translation>%1 horizontaal: %2</translation>
    </message>
    <message>
        <source>%1 down: %2</source>
        <translation>%1 verticaal: %2</translation>
    </message>
    <message>
        <source>Hint: %1 for %2 points, with &quot;Put flipped word&quot;</source>
        <translation>Tip: %1 voor %2 punten, met &quot;Omgekeerd leggen&quot;</translation>
    </message>
    <message>
        <source>Hint: %1 for %2 points</source>
        <translation>Tip: %1 voor %2 punten</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 right to left for %3 points, with &quot;Put flipped word&quot;</source>
        <extracomment>%1 is the word, %2 the cell where it starts, %3 its score.</extracomment>
        <translation>Tip: %1 op %2 van rechts naar links voor %3 punten, met &quot;Omgekeerd leggen&quot;</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 bottom to top for %3 points, with &quot;Put flipped word&quot;</source>
        <translation>Tip: %1 op %2 van onder naar boven voor %3 punten, met &quot;Omgekeerd leggen&quot;</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 across for %3 points</source>
        <translation>Tip: %1 op %2 horizontaal voor %3 punten</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 down for %3 points</source>
        <translation>Tip: %1 op %2 verticaal voor %3 punten</translation>
    </message>
    <message>
        <source>No word can be laid with these letters. Try &quot;New stock letters&quot;.</source>
        <translation>Met deze letters kan geen woord gelegd worden. Probeer &quot;Nieuwe letters&quot;.</translation>
    </message>
    <message>
        <source>No word can be laid with these letters.</source>
        <translation>Met deze letters kan geen woord gelegd worden.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>%1 opgeslagen</translation>
    </message>
    <message>
        <source>Loaded %1: score %2, board %3 x %4</source>
        <extracomment>%1 is a file name; the board is %3 columns by %4 rows.</extracomment>
        <translation>%1 geladen: score %2, bord %3 x %4</translation>
    </message>
    <message>
        <source>Dictionary %1 loaded, %2 words</source>
        <translation>Woordenboek %1 geladen, %2 woorden</translation>
    </message>
    <message>
        <source>%1 has no letter in this dictionary</source>
        <extracomment>%1 is the key the player typed.</extracomment>
        <translation>Bij %1 hoort geen letter in dit woordenboek</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Corvelline help</source>
        <translation>Help bij Corvelline</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>(Un)Installation directory is empty.</source>
        <translation>Er is geen installatiemap opgegeven.</translation>
    </message>
    <message>
        <source>Install the program in directory &quot;%1&quot;?</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Het programma installeren in de map &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Delete directory &quot;%1&quot; (and all contained files)?</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>De map &quot;%1&quot; (met alle bestanden erin) wissen?</translation>
    </message>
    <message>
        <source>Uninstallation successful. Some files that were in use were not deleted.</source>
        <translation>Verwijderen gelukt. Enkele bestanden die in gebruik waren, zijn niet gewist.</translation>
    </message>
    <message>
        <source>Install %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 installeren</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>Welkom bij %1</translation>
    </message>
    <message>
        <source>The program&apos;s installation directory will be put in directory:</source>
        <translation>De installatiemap van het programma komt in de map:</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installeren</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>Bye from %1</source>
        <translation>Tot ziens van %1</translation>
    </message>
    <message>
        <source>The following directory will be deleted:</source>
        <translation>De volgende map wordt gewist:</translation>
    </message>
    <message>
        <source>Un&amp;install</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>The program can be reinstalled without the need to uninstall its previous version. The existing options file will be preserved. If you want to repair the installed package, simply reinstall the program.</source>
        <translation>Het programma kan opnieuw worden geïnstalleerd zonder de vorige versie eerst te verwijderen. Het bestaande instellingenbestand blijft bewaard. Wil je het geïnstalleerde pakket herstellen, installeer het dan gewoon opnieuw.</translation>
    </message>
    <message>
        <source>If this doesn&apos;t work, try &quot;Visit my site (2)&quot; or the Internet</source>
        <translation>Werkt dit niet, probeer dan &quot;Mijn website (2)&quot; of het internet</translation>
    </message>
    <message>
        <source>Send me an email</source>
        <translation>Mail me</translation>
    </message>
    <message>
        <source>Send me an email (2)</source>
        <translation>Mail me (2)</translation>
    </message>
    <message>
        <source>Visit my site</source>
        <translation>Mijn website</translation>
    </message>
    <message>
        <source>Visit my site (2)</source>
        <translation>Mijn website (2)</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Bladeren</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;License terms</source>
        <translation>&amp;Licentie</translation>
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
        <translation>Spel van de dag</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Beste scores</translation>
    </message>
    <message>
        <source>Game of the day %1</source>
        <extracomment>The window&apos;s title; %1 is the date.</extracomment>
        <translation>Spel van de dag %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Hint: looking for words...</source>
        <translation>Tip: woorden zoeken...</translation>
    </message>
    <message>
        <source>Hints taken: %1</source>
        <translation>Tips gebruikt: %1</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Woordenboek</translation>
    </message>
    <message>
        <source>Words list</source>
        <translation>Woordenlijst</translation>
    </message>
    <message>
        <source>Automatically add unknown words to words list</source>
        <translation>Onbekende woorden aan woordenlijst toevoegen</translation>
    </message>
    <message>
        <source>The words list is automatically saved when the game is saved, if any words are added to it</source>
        <translation>Zijn er woorden aan de woordenlijst toegevoegd, dan wordt die automatisch opgeslagen wanneer het spel wordt opgeslagen</translation>
    </message>
    <message>
        <source>Stock letters</source>
        <translation>Voorraadletters</translation>
    </message>
    <message>
        <source>Drag letters from and to stock and board, to swap and move them. [RMB] to change the letter.</source>
        <translation>Sleep letters tussen voorraad en bord om ze te ruilen of te verplaatsen. [Rechtsklik] verandert de letter.</translation>
    </message>
    <message>
        <source>New stock letters</source>
        <translation>Nieuwe letters</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>&amp;Put word on board</source>
        <translation>&amp;Woord leggen</translation>
    </message>
    <message>
        <source>The word must be readable left to right or top to bottom</source>
        <translation>Het woord moet van links naar rechts of van boven naar beneden te lezen zijn</translation>
    </message>
    <message>
        <source>Put flipped word</source>
        <translation>Omgekeerd leggen</translation>
    </message>
    <message>
        <source>The word must be readable right to left or bottom to top</source>
        <translation>Het woord moet van rechts naar links of van onder naar boven te lezen zijn</translation>
    </message>
    <message>
        <source>Click a button to permanently put the word on the board. All loose letters (and the letters they connect to) must form only one word.</source>
        <translation>Klik op een knop om het woord vast op het bord te leggen. Alle losse letters (en de letters waarop ze aansluiten) moeten samen één woord vormen.</translation>
    </message>
    <message>
        <source>Allow unknown words</source>
        <translation>Onbekende woorden toestaan</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Load last game</source>
        <translation>Laatste spel laden</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Spel laden</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Spel opslaan</translation>
    </message>
    <message>
        <source>Load dictionary</source>
        <translation>Woordenboek laden</translation>
    </message>
    <message>
        <source>Analyze words list</source>
        <translation>Woordenlijst analyseren</translation>
    </message>
    <message>
        <source>Letter scores on tiles</source>
        <translation>Letterwaarden op stenen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Change letter to</source>
        <translation>Letter veranderen in</translation>
    </message>
    <message>
        <source>Score %1; possible score now %2</source>
        <translation>Score %1; mogelijke score nu %2</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Score %1</translation>
    </message>
    <message>
        <source>Letter score %1</source>
        <translation>Letterwaarde %1</translation>
    </message>
    <message>
        <source>Available letter changes %1</source>
        <translation>Letterwissels over: %1</translation>
    </message>
    <message>
        <source>Last word is in the words list: &quot;%1&quot;</source>
        <extracomment>%1 is the word the player put last.</extracomment>
        <translation>Laatste woord staat in de woordenlijst: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Last word was NOT in the words list: &quot;%1&quot;</source>
        <translation>Laatste woord stond NIET in de woordenlijst: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There are %1 words in the word list; new words.</source>
        <translation>De woordenlijst telt %1 woorden; nieuwe woorden.</translation>
    </message>
    <message>
        <source>There are %1 words in the word list.</source>
        <translation>De woordenlijst telt %1 woorden.</translation>
    </message>
    <message>
        <source>Turns undone: %1</source>
        <translation>Beurten ongedaan: %1</translation>
    </message>
    <message>
        <source>Undo turn</source>
        <translation>Beurt ongedaan maken</translation>
    </message>
    <message>
        <source>Redo turn</source>
        <translation>Beurt opnieuw doen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The error-dialog form is not created. You must create it.</source>
        <translation>Het foutvenster is niet aangemaakt. Je moet het aanmaken.</translation>
    </message>
    <message>
        <source>Failed to process directory.</source>
        <translation>De map kon niet worden verwerkt.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;already exists.
Overwrite it?</source>
        <translation>Bestand &quot;%1&quot; bestaat al.
Overschrijven?</translation>
    </message>
    <message>
        <source>The words list &quot;%1&quot; was not saved: it could not be read when the dictionary was loaded, and saving would have replaced it with the words added since.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>De woordenlijst &quot;%1&quot; is niet opgeslagen: ze kon niet worden gelezen toen het woordenboek werd geladen, en opslaan zou haar hebben vervangen door alleen de woorden die sindsdien zijn toegevoegd.</translation>
    </message>
    <message>
        <source>The words list &quot;%1&quot; was not saved: it could not be read when the dictionary was loaded (%2), and saving would have replaced it with the words added since.</source>
        <extracomment>%1 is a file name, %2 why it could not be read.</extracomment>
        <translation>De woordenlijst &quot;%1&quot; is niet opgeslagen: ze kon niet worden gelezen toen het woordenboek werd geladen (%2), en opslaan zou haar hebben vervangen door alleen de woorden die sindsdien zijn toegevoegd.</translation>
    </message>
    <message>
        <source>There is no such dictionary.</source>
        <translation>Dat woordenboek bestaat niet.</translation>
    </message>
    <message>
        <source>Analyze report:</source>
        <translation>Analyseverslag:</translation>
    </message>
    <message>
        <source>Letters = %1</source>
        <translation>Letters = %1</translation>
    </message>
    <message>
        <source>Number of words, by word length: </source>
        <translation>Aantal woorden per woordlengte: </translation>
    </message>
    <message>
        <source>other lengths = %1;</source>
        <translation>overige lengtes = %1;</translation>
    </message>
    <message>
        <source>Letter probabilities (the total is 1000), rounded: </source>
        <translation>Letterkansen (totaal 1000), afgerond: </translation>
    </message>
    <message>
        <source>There is nothing to analyze.</source>
        <translation>Er is niets te analyseren.</translation>
    </message>
    <message>
        <source>The game has been modified. Save it?</source>
        <translation>Het spel is gewijzigd. Opslaan?</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be read.</source>
        <extracomment>%1 is the help file&apos;s path.</extracomment>
        <translation>Het helpbestand &quot;%1&quot; kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Integer value outside limits.
It will be set to default.
    * Minimum = %1
    * Maximum = %2
    * Default = %3</source>
        <translation>Geheel getal buiten de grenzen.
Het wordt op de standaardwaarde gezet.
    * Minimum = %1
    * Maximum = %2
    * Standaard = %3</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rij %1</translation>
    </message>
    <message>
        <source>No word: %1</source>
        <extracomment>%1 says why the letters make no word.</extracomment>
        <translation>Geen woord: %1</translation>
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
        <translation>%1: %2, vast</translation>
    </message>
    <message>
        <source>%1: %2, placed this turn, scores %3</source>
        <translation>%1: %2, deze beurt gelegd, waarde %3</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>An empty place in the stock.</extracomment>
        <translation>leeg</translation>
    </message>
    <message>
        <source>%1, scores %2</source>
        <translation>%1, waarde %2</translation>
    </message>
    <message>
        <source>Stock letters: %1</source>
        <extracomment>%1 is the list of the letters, such as &quot;A, B, C&quot;.</extracomment>
        <translation>Voorraadletters: %1</translation>
    </message>
    <message>
        <source>No word</source>
        <translation>Geen woord</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Woord %1</translation>
    </message>
    <message>
        <source>Typing across</source>
        <translation>Horizontaal typen</translation>
    </message>
    <message>
        <source>Typing down</source>
        <translation>Verticaal typen</translation>
    </message>
    <message>
        <source>No %1 in the stock</source>
        <translation>Geen %1 in de voorraad</translation>
    </message>
    <message>
        <source>%1 cannot go here</source>
        <translation>%1 mag hier niet liggen</translation>
    </message>
    <message>
        <source>Cursor on %1. %2</source>
        <extracomment>%1 is a cell, such as H8; %2 tells the typing direction.</extracomment>
        <translation>Cursor op %1. %2</translation>
    </message>
    <message>
        <source>Across from %1: %2</source>
        <extracomment>%1 is the cell where the word starts, %2 the word&apos;s letters.</extracomment>
        <translation>Horizontaal vanaf %1: %2</translation>
    </message>
    <message>
        <source>Down from %1: %2</source>
        <translation>Verticaal vanaf %1: %2</translation>
    </message>
    <message>
        <source>No word across or down at %1</source>
        <translation>Geen woord horizontaal of verticaal op %1</translation>
    </message>
    <message>
        <source>No letter placed this turn</source>
        <translation>Deze beurt geen letter gelegd</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>One letter placed this turn: %1 is the letter, %2 its cell.</extracomment>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>Placed this turn: %1</source>
        <extracomment>%1 is the list of the letters placed, such as &quot;C at H8, A at I8&quot;.</extracomment>
        <translation>Deze beurt gelegd: %1</translation>
    </message>
    <message>
        <source>Stock letters</source>
        <translation>Voorraadletters</translation>
    </message>
    <message>
        <source>Turn undone</source>
        <translation>Beurt ongedaan gemaakt</translation>
    </message>
    <message>
        <source>Turn redone</source>
        <translation>Beurt opnieuw gedaan</translation>
    </message>
    <message>
        <source>The game is over</source>
        <translation>Het spel is afgelopen</translation>
    </message>
    <message>
        <source>The letter cannot move there</source>
        <translation>De letter kan daar niet heen</translation>
    </message>
    <message>
        <source>No loose letter here</source>
        <translation>Hier ligt geen losse letter</translation>
    </message>
    <message>
        <source>No loose letter to take back</source>
        <translation>Geen losse letter om terug te nemen</translation>
    </message>
    <message>
        <source>No empty stock place</source>
        <translation>Geen lege plek in de voorraad</translation>
    </message>
    <message>
        <source>No letter in this stock place</source>
        <translation>Geen letter op deze plek in de voorraad</translation>
    </message>
    <message>
        <source>No letter change for this place</source>
        <translation>Geen letterwissel mogelijk voor deze plek</translation>
    </message>
</context>
</TS>
