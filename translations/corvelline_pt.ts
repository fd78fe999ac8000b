<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>BestScores</name>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best word ever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest word ever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>only one saved game can be opened at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a saved game: its name does not end in .cvg</source>
        <extracomment>%1 is what the player typed on the command line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name of a saved game cannot hold a line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot open a window on the display &quot;%2&quot;
</source>
        <extracomment>%1 is the program&apos;s command, %2 the display&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence MIT; the words lists are under their own licences.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>%1 is the program&apos;s command, %2 the mistake.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no display to open the game&apos;s window on (DISPLAY and WAYLAND_DISPLAY are not set)
</source>
        <extracomment>%1 is the program&apos;s command; DISPLAY and WAYLAND_DISPLAY are the variables&apos; names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the game runs already, and its window could not be reached
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvelline game (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvelline dictionary (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name for the best scores:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;kay (no errors)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Terminate application immediately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recursive attempts = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Failed to perform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort intercepted.<byte value="xd"/>
Program must be terminated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid limits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save best scores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load best scores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to install program. Check to see if you have rights to write in the installation directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to prepare uninstaller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to uninstall program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to run file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to prepare the main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to count the finished game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start the game of the day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to show best scores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create new puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load last game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameEnd</name>
    <message>
        <source>No word can be put on the board and no letter change is left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final score: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words put: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best word: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best word: %1 for %2 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your score takes place %1 in the best scores.</source>
        <extracomment>%1 is the place in the best scores table: 1, 2, 3...</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>known words only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game of the day %1, %2, %3</source>
        <extracomment>%1 is the day&apos;s date, %2 the dictionary, %3 &quot;any words&quot; or &quot;known words only&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 x %3, %4</source>
        <extracomment>%1 is the dictionary, the board is %2 columns by %3 rows, %4 &quot;any words&quot; or &quot;known words only&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameReports</name>
    <message>
        <source>empty</source>
        <extracomment>An empty place among the stock letters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No letter is placed this turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one letter is placed: a word takes two or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The letters are not in one line: place them all in one row or one column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A placed letter touches another letter across the line of the word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a gap between the letters: the word must be unbroken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word is not joined to the letters on the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The letters form no word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not in the words list, and unknown words are not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is taken</source>
        <extracomment>%1 is a cell of the board, such as H8.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 put for %2 points. Score %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 put for %2 points. Score %3. New stock letters: %4</source>
        <extracomment>%4 is the list of the new letters, such as &quot;E, R, T&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New stock letters: %1. Available letter changes %2</source>
        <extracomment>%1 is the list of the letters, such as &quot;A, B, C&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed to %2. Available letter changes %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 across: %2</source>
        <extracomment>%1 is the cell where the word starts, %2 the word&apos;s letters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 down: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: %1 for %2 points, with &quot;Put flipped word&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: %1 for %2 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: %1 at %2 right to left for %3 points, with &quot;Put flipped word&quot;</source>
        <extracomment>%1 is the word, %2 the cell where it starts, %3 its score.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: %1 at %2 bottom to top for %3 points, with &quot;Put flipped word&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: %1 at %2 across for %3 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: %1 at %2 down for %3 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No word can be laid with these letters. Try &quot;New stock letters&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No word can be laid with these letters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded %1: score %2, board %3 x %4</source>
        <extracomment>%1 is a file name; the board is %3 columns by %4 rows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary %1 loaded, %2 words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no letter in this dictionary</source>
        <extracomment>%1 is the key the player typed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Corvelline help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>(Un)Installation directory is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install the program in directory &quot;%1&quot;?</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete directory &quot;%1&quot; (and all contained files)?</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstallation successful. Some files that were in use were not deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s installation directory will be put in directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bye from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following directory will be deleted:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un&amp;install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program can be reinstalled without the need to uninstall its previous version. The existing options file will be preserved. If you want to repair the installed package, simply reinstall the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If this doesn&apos;t work, try &quot;Visit my site (2)&quot; or the Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send me an email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send me an email (2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit my site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit my site (2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;License terms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Corvelline - %1</source>
        <extracomment>The window&apos;s caption: %1 is the game&apos;s file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game of the day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game of the day %1</source>
        <extracomment>The window&apos;s title; %1 is the date.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: looking for words...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints taken: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically add unknown words to words list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The words list is automatically saved when the game is saved, if any words are added to it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag letters from and to stock and board, to swap and move them. [RMB] to change the letter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New stock letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Put word on board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word must be readable left to right or top to bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put flipped word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The word must be readable right to left or bottom to top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a button to permanently put the word on the board. All loose letters (and the letters they connect to) must form only one word.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow unknown words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load last game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze words list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter scores on tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change letter to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score %1; possible score now %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter score %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available letter changes %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last word is in the words list: &quot;%1&quot;</source>
        <extracomment>%1 is the word the player put last.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last word was NOT in the words list: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are %1 words in the word list; new words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are %1 words in the word list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns undone: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo turn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The error-dialog form is not created. You must create it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to process directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &quot;%1&quot;already exists.
Overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The words list &quot;%1&quot; was not saved: it could not be read when the dictionary was loaded, and saving would have replaced it with the words added since.</source>
        <extracomment>%1 is a file name, %2 why it could not be read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The words list &quot;%1&quot; was not saved: it could not be read when the dictionary was loaded (%2), and saving would have replaced it with the words added since.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such dictionary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze report:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of words, by word length: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other lengths = %1;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter probabilities (the total is 1000), rounded: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to analyze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has been modified. Save it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be read.</source>
        <extracomment>%1 is the help file&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer value outside limits.
It will be set to default.
    * Minimum = %1
    * Maximum = %2
    * Default = %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No word: %1</source>
        <extracomment>%1 says why the letters make no word.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2. %3</source>
        <extracomment>The turn read out: the stock, the letters placed, the word they make and the score.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2. %3. %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, fixed</source>
        <extracomment>A cell of the board, such as &quot;H8: C, fixed&quot;: %1 is the cell, %2 its letter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, placed this turn, scores %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>An empty place in the stock.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, scores %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock letters: %1</source>
        <extracomment>%1 is the list of the letters, such as &quot;A, B, C&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 in the stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot go here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor on %1. %2</source>
        <extracomment>%1 is a cell, such as H8; %2 tells the typing direction.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Across from %1: %2</source>
        <extracomment>%1 is the cell where the word starts, %2 the word&apos;s letters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down from %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No word across or down at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No letter placed this turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>One letter placed this turn: %1 is the letter, %2 its cell.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placed this turn: %1</source>
        <extracomment>%1 is the list of the letters placed, such as &quot;C at H8, A at I8&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn redone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
