<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BestScores</name>
    <message>
        <source>Place</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Best word</source>
        <translation>Parola migliore</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>Undos</source>
        <translation>Annullati</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dizionario</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Partite finite</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Punteggio medio</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Punteggio migliore</translation>
    </message>
    <message>
        <source>Best word ever</source>
        <translation>Miglior parola di sempre</translation>
    </message>
    <message>
        <source>Longest word ever</source>
        <translation>Parola più lunga di sempre</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Nessuna partita è stata ancora finita.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>C&amp;lassifica</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiche</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>only one saved game can be opened at a time</source>
        <translation>si può aprire una sola partita salvata alla volta</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a saved game: its name does not end in .cvg</source>
        <extracomment>%1 is what the player typed on the command line.</extracomment>
        <translation>&apos;%1&apos; non è una partita salvata: il suo nome non termina con .cvg</translation>
    </message>
    <message>
        <source>the name of a saved game cannot hold a line break</source>
        <translation>il nome di una partita salvata non può contenere un a capo</translation>
    </message>
    <message>
        <source>%1: cannot open a window on the display &quot;%2&quot;
</source>
        <extracomment>%1 is the program&apos;s command, %2 the display&apos;s name.</extracomment>
        <translation>%1: impossibile aprire una finestra sul display &quot;%2&quot;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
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
        <translation>Uso: %1 [OPZIONE] [GAME.cvg]
Corvelline, gioco di parole: componi parole sul tabellone con sette lettere.

  GAME.cvg       apre questa partita salvata, anche nella finestra già aperta
  /Uninstall     rimuove il gioco installato da sé per un solo giocatore
  -h, --help     mostra questo aiuto ed esce
  -V, --version  mostra la versione ed esce

Ogni giocatore ha una sola finestra del gioco: un nuovo avvio la porta davanti.
La pagina di manuale corvelline(6) dice dove sono i file del giocatore.
</translation>
    </message>
    <message>
        <source>Licence MIT; the words lists are under their own licences.
</source>
        <translation>Licenza MIT; gli elenchi di parole hanno licenze proprie.
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>%1 is the program&apos;s command, %2 the mistake.</extracomment>
        <translation>%1: %2
Usa &apos;%1 --help&apos; per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>%1: no display to open the game&apos;s window on (DISPLAY and WAYLAND_DISPLAY are not set)
</source>
        <extracomment>%1 is the program&apos;s command; DISPLAY and WAYLAND_DISPLAY are the variables&apos; names.</extracomment>
        <translation>%1: nessun display su cui aprire la finestra del gioco (DISPLAY e WAYLAND_DISPLAY non sono impostate)
</translation>
    </message>
    <message>
        <source>%1: the game runs already, and its window could not be reached
</source>
        <translation>%1: il gioco è già in esecuzione, ma non si è potuto raggiungere la sua finestra
</translation>
    </message>
    <message>
        <source>Version %1, released at %2</source>
        <extracomment>%1 is the version number, %2 the day it was released.</extracomment>
        <translation>Versione %1, pubblicata il %2</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Corvelline game (%1)</source>
        <translation>Partita di Corvelline (%1)</translation>
    </message>
    <message>
        <source>Corvelline dictionary (%1)</source>
        <translation>Dizionario di Corvelline (%1)</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Carica partita</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Salva partita</translation>
    </message>
    <message>
        <source>Load dictionary</source>
        <translation>Carica dizionario</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>O&amp;kay (no errors)</source>
        <translation>O&amp;K (nessun errore)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Terminate application immediately</source>
        <translation>&amp;Termina subito l&apos;applicazione</translation>
    </message>
    <message>
        <source>&amp;Log</source>
        <translation>&amp;Registra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;uto</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Recursive attempts = %1</source>
        <translation>Tentativi ricorsivi = %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Descrizione: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Failed to perform.</source>
        <translation>Operazione non riuscita.</translation>
    </message>
    <message>
        <source>Abort intercepted.<byte value="xd"/>
Program must be terminated.</source>
        <translation>Interruzione intercettata.<byte value="xd"/>
Il programma deve essere chiuso.</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Impossibile caricare il file.</translation>
    </message>
    <message>
        <source>Failed to save file.</source>
        <translation>Impossibile salvare il file.</translation>
    </message>
    <message>
        <source>Invalid length.</source>
        <translation>Lunghezza non valida.</translation>
    </message>
    <message>
        <source>Invalid limits.</source>
        <translation>Limiti non validi.</translation>
    </message>
    <message>
        <source>Failed to save best scores.</source>
        <translation>Impossibile salvare i migliori punteggi.</translation>
    </message>
    <message>
        <source>Failed to load best scores.</source>
        <translation>Impossibile caricare i migliori punteggi.</translation>
    </message>
    <message>
        <source>Failed to save dictionary.</source>
        <translation>Impossibile salvare il dizionario.</translation>
    </message>
    <message>
        <source>Failed to install program. Check to see if you have rights to write in the installation directory.</source>
        <translation>Impossibile installare il programma. Controlla di avere i permessi di scrittura nella cartella di installazione.</translation>
    </message>
    <message>
        <source>Failed to prepare uninstaller.</source>
        <translation>Impossibile preparare la disinstallazione.</translation>
    </message>
    <message>
        <source>Failed to uninstall program.</source>
        <translation>Impossibile disinstallare il programma.</translation>
    </message>
    <message>
        <source>Failed to run file.</source>
        <translation>Impossibile eseguire il file.</translation>
    </message>
    <message>
        <source>Failed to prepare the main window.</source>
        <translation>Impossibile preparare la finestra principale.</translation>
    </message>
    <message>
        <source>Failed to count the finished game.</source>
        <translation>Impossibile conteggiare la partita finita.</translation>
    </message>
    <message>
        <source>Failed to start the game of the day.</source>
        <translation>Impossibile avviare la partita del giorno.</translation>
    </message>
    <message>
        <source>Failed to show best scores.</source>
        <translation>Impossibile mostrare i migliori punteggi.</translation>
    </message>
    <message>
        <source>Failed to create new puzzle.</source>
        <translation>Impossibile creare un nuovo rompicapo.</translation>
    </message>
    <message>
        <source>Failed to load last game.</source>
        <translation>Impossibile caricare l&apos;ultima partita.</translation>
    </message>
    <message>
        <source>Failed to load game.</source>
        <translation>Impossibile caricare la partita.</translation>
    </message>
    <message>
        <source>Failed to save game.</source>
        <translation>Impossibile salvare la partita.</translation>
    </message>
    <message>
        <source>Failed to load dictionary.</source>
        <translation>Impossibile caricare il dizionario.</translation>
    </message>
</context>
<context>
    <name>GameEnd</name>
    <message>
        <source>No word can be put on the board and no letter change is left.</source>
        <translation>Non si può posare nessuna parola sul tabellone e non resta alcun cambio di lettera.</translation>
    </message>
    <message>
        <source>Final score: %1</source>
        <translation>Punteggio finale: %1</translation>
    </message>
    <message>
        <source>Words put: %1</source>
        <translation>Parole posate: %1</translation>
    </message>
    <message>
        <source>Best word: none</source>
        <translation>Parola migliore: nessuna</translation>
    </message>
    <message>
        <source>Best word: %1 for %2 points</source>
        <translation>Parola migliore: %1 per %2 punti</translation>
    </message>
    <message>
        <source>Your score takes place %1 in the best scores.</source>
        <extracomment>%1 is the place in the best scores table: 1, 2, 3...</extracomment>
        <translation>Il tuo punteggio occupa il posto %1 nei migliori punteggi.</translation>
    </message>
    <message>
        <source>any words</source>
        <translation>qualsiasi parola</translation>
    </message>
    <message>
        <source>known words only</source>
        <translation>solo parole note</translation>
    </message>
    <message>
        <source>Game of the day %1, %2, %3</source>
        <extracomment>%1 is the day&apos;s date, %2 the dictionary, %3 &quot;any words&quot; or &quot;known words only&quot;.</extracomment>
        <translation>Partita del giorno %1, %2, %3</translation>
    </message>
    <message>
        <source>%1, %2 x %3, %4</source>
        <extracomment>%1 is the dictionary, the board is %2 columns by %3 rows, %4 &quot;any words&quot; or &quot;known words only&quot;.</extracomment>
        <translation>%1, %2 x %3, %4</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Migliori punteggi</translation>
    </message>
    <message>
        <source>Your name for the best scores:</source>
        <translation>Il tuo nome per i migliori punteggi:</translation>
    </message>
</context>
<context>
    <name>GameReports</name>
    <message>
        <source>empty</source>
        <extracomment>An empty place among the stock letters.</extracomment>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>No letter is placed this turn</source>
        <translation>Nessuna lettera posata in questo turno</translation>
    </message>
    <message>
        <source>Only one letter is placed: a word takes two or more</source>
        <translation>È posata una sola lettera: una parola ne vuole almeno due</translation>
    </message>
    <message>
        <source>The letters are not in one line: place them all in one row or one column</source>
        <translation>Le lettere non sono allineate: posale tutte su una riga o su una colonna</translation>
    </message>
    <message>
        <source>A placed letter touches another letter across the line of the word</source>
        <translation>Una lettera posata tocca un&apos;altra lettera di traverso rispetto alla parola</translation>
    </message>
    <message>
        <source>There is a gap between the letters: the word must be unbroken</source>
        <translation>C&apos;è uno spazio vuoto tra le lettere: la parola deve essere continua</translation>
    </message>
    <message>
        <source>The word is not joined to the letters on the board</source>
        <translation>La parola non è unita alle lettere sul tabellone</translation>
    </message>
    <message>
        <source>The letters form no word</source>
        <translation>Le lettere non formano alcuna parola</translation>
    </message>
    <message>
        <source>%1 is not in the words list, and unknown words are not allowed</source>
        <translation>%1 non è nell&apos;elenco parole, e le parole sconosciute non sono accettate</translation>
    </message>
    <message>
        <source>%1 is taken</source>
        <extracomment>%1 is a cell of the board, such as H8.</extracomment>
        <translation>%1 è occupata</translation>
    </message>
    <message>
        <source>%1 put for %2 points. Score %3</source>
        <translation>%1 posata per %2 punti. Punteggio %3</translation>
    </message>
    <message>
        <source>%1 put for %2 points. Score %3. New stock letters: %4</source>
        <extracomment>%4 is the list of the new letters, such as &quot;E, R, T&quot;.</extracomment>
        <translation>%1 posata per %2 punti. Punteggio %3. Nuove lettere: %4</translation>
    </message>
    <message>
        <source>New stock letters: %1. Available letter changes %2</source>
        <extracomment>%1 is the list of the letters, such as &quot;A, B, C&quot;.</extracomment>
        <translation>Nuove lettere: %1. Cambi disponibili %2</translation>
    </message>
    <message>
        <source>%1 changed to %2. Available letter changes %3</source>
        <translation>%1 cambiata in %2. Cambi disponibili %3</translation>
    </message>
    <message>
        <source>%1 across: %2</source>
        <extracomment>%1 is the cell where the word starts, %2 the word&apos;s letters.</extracomment>
        <translation>%1 in orizzontale: %2</translation>
    </message>
    <message>
        <source>%1 down: %2</source>
        <translation>%1 in verticale: %2</translation>
    </message>
    <message>
        <source>Hint: %1 for %2 points, with &quot;Put flipped word&quot;</source>
        <translation>Suggerimento: %1 per %2 punti, con &quot;Posa al contrario&quot;</translation>
    </message>
    <message>
        <source>Hint: %1 for %2 points</source>
        <translation>Suggerimento: %1 per %2 punti</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 right to left for %3 points, with &quot;Put flipped word&quot;</source>
        <extracomment>%1 is the word, %2 the cell where it starts, %3 its score.</extracomment>
        <translation>Suggerimento: %1 in %2 da destra a sinistra per %3 punti, con &quot;Posa al contrario&quot;</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 bottom to top for %3 points, with &quot;Put flipped word&quot;</source>
        <translation>Suggerimento: %1 in %2 dal basso in alto per %3 punti, con &quot;Posa al contrario&quot;</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 across for %3 points</source>
        <translation>Suggerimento: %1 in %2 in orizzontale per %3 punti</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 down for %3 points</source>
        <translation>Suggerimento: %1 in %2 in verticale per %3 punti</translation>
    </message>
    <message>
        <source>No word can be laid with these letters. Try &quot;New stock letters&quot;.</source>
        <translation>Con queste lettere non si può posare nessuna parola. Prova &quot;Nuove lettere&quot;.</translation>
    </message>
    <message>
        <source>No word can be laid with these letters.</source>
        <translation>Con queste lettere non si può posare nessuna parola.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Salvato in %1</translation>
    </message>
    <message>
        <source>Loaded %1: score %2, board %3 x %4</source>
        <extracomment>%1 is a file name; the board is %3 columns by %4 rows.</extracomment>
        <translation>Caricato %1: punteggio %2, tabellone %3 x %4</translation>
    </message>
    <message>
        <source>Dictionary %1 loaded, %2 words</source>
        <translation>Dizionario %1 caricato, %2 parole</translation>
    </message>
    <message>
        <source>%1 has no letter in this dictionary</source>
        <extracomment>%1 is the key the player typed.</extracomment>
        <translation>%1 non ha alcuna lettera in questo dizionario</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Corvelline help</source>
        <translation>Guida di Corvelline</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>(Un)Installation directory is empty.</source>
        <translation>Il nome della cartella di (dis)installazione è vuoto.</translation>
    </message>
    <message>
        <source>Install the program in directory &quot;%1&quot;?</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Installare il programma nella cartella &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Delete directory &quot;%1&quot; (and all contained files)?</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Eliminare la cartella &quot;%1&quot; (con tutti i file che contiene)?</translation>
    </message>
    <message>
        <source>Uninstallation successful. Some files that were in use were not deleted.</source>
        <translation>Disinstallazione riuscita. Alcuni file in uso non sono stati eliminati.</translation>
    </message>
    <message>
        <source>Install %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Installazione di %1</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>Benvenuto in %1</translation>
    </message>
    <message>
        <source>The program&apos;s installation directory will be put in directory:</source>
        <translation>La cartella di installazione del programma sarà creata nella cartella:</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installa</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Disinstallazione di %1</translation>
    </message>
    <message>
        <source>Bye from %1</source>
        <translation>Arrivederci da %1</translation>
    </message>
    <message>
        <source>The following directory will be deleted:</source>
        <translation>Sarà eliminata la cartella seguente:</translation>
    </message>
    <message>
        <source>Un&amp;install</source>
        <translation>&amp;Disinstalla</translation>
    </message>
    <message>
        <source>The program can be reinstalled without the need to uninstall its previous version. The existing options file will be preserved. If you want to repair the installed package, simply reinstall the program.</source>
        <translation>Il programma si può reinstallare senza disinstallare prima la versione precedente. Il file delle opzioni esistente sarà conservato. Per riparare il pacchetto installato, basta reinstallare il programma.</translation>
    </message>
    <message>
        <source>If this doesn&apos;t work, try &quot;Visit my site (2)&quot; or the Internet</source>
        <translation>Se non funziona, prova &quot;Visita il sito (2)&quot; o cerca in Internet</translation>
    </message>
    <message>
        <source>Send me an email</source>
        <translation>Scrivimi un&apos;email</translation>
    </message>
    <message>
        <source>Send me an email (2)</source>
        <translation>Scrivimi un&apos;email (2)</translation>
    </message>
    <message>
        <source>Visit my site</source>
        <translation>Visita il sito</translation>
    </message>
    <message>
        <source>Visit my site (2)</source>
        <translation>Visita il sito (2)</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Sfoglia</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;uto</translation>
    </message>
    <message>
        <source>&amp;License terms</source>
        <translation>&amp;Licenza</translation>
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
        <translation>Partita del giorno</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Migliori punteggi</translation>
    </message>
    <message>
        <source>Game of the day %1</source>
        <extracomment>The window&apos;s title; %1 is the date.</extracomment>
        <translation>Partita del giorno %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Hint: looking for words...</source>
        <translation>Suggerimento: ricerca in corso...</translation>
    </message>
    <message>
        <source>Hints taken: %1</source>
        <translation>Suggerimenti usati: %1</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dizionario</translation>
    </message>
    <message>
        <source>Words list</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Automatically add unknown words to words list</source>
        <translation>Aggiungi le parole sconosciute all&apos;elenco</translation>
    </message>
    <message>
        <source>The words list is automatically saved when the game is saved, if any words are added to it</source>
        <translation>Se vi sono state aggiunte parole, l&apos;elenco parole viene salvato automaticamente quando si salva la partita</translation>
    </message>
    <message>
        <source>Stock letters</source>
        <translation>Leggio</translation>
    </message>
    <message>
        <source>Drag letters from and to stock and board, to swap and move them. [RMB] to change the letter.</source>
        <translation>Trascina le lettere tra leggio e tabellone per spostarle o scambiarle. [Clic destro] cambia la lettera.</translation>
    </message>
    <message>
        <source>New stock letters</source>
        <translation>Nuove lettere</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>&amp;Put word on board</source>
        <translation>P&amp;osa la parola</translation>
    </message>
    <message>
        <source>The word must be readable left to right or top to bottom</source>
        <translation>La parola deve leggersi da sinistra a destra o dall&apos;alto in basso</translation>
    </message>
    <message>
        <source>Put flipped word</source>
        <translation>Posa al contrario</translation>
    </message>
    <message>
        <source>The word must be readable right to left or bottom to top</source>
        <translation>La parola deve leggersi da destra a sinistra o dal basso in alto</translation>
    </message>
    <message>
        <source>Click a button to permanently put the word on the board. All loose letters (and the letters they connect to) must form only one word.</source>
        <translation>Fai clic su un pulsante per fissare la parola sul tabellone. Le lettere mobili (con quelle a cui si uniscono) devono formare una sola parola.</translation>
    </message>
    <message>
        <source>Allow unknown words</source>
        <translation>Accetta parole sconosciute</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Load last game</source>
        <translation>Carica ultima partita</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Carica partita</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Salva partita</translation>
    </message>
    <message>
        <source>Load dictionary</source>
        <translation>Carica dizionario</translation>
    </message>
    <message>
        <source>Analyze words list</source>
        <translation>Analizza elenco parole</translation>
    </message>
    <message>
        <source>Letter scores on tiles</source>
        <translation>Punteggi sulle tessere</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Change letter to</source>
        <translation>Cambia la lettera in</translation>
    </message>
    <message>
        <source>Score %1; possible score now %2</source>
        <translation>Punteggio %1; possibile ora %2</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punteggio %1</translation>
    </message>
    <message>
        <source>Letter score %1</source>
        <translation>Valore lettera %1</translation>
    </message>
    <message>
        <source>Available letter changes %1</source>
        <translation>Cambi disponibili %1</translation>
    </message>
    <message>
        <source>Last word is in the words list: &quot;%1&quot;</source>
        <extracomment>%1 is the word the player put last.</extracomment>
        <translation>L&apos;ultima parola è nell&apos;elenco parole: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Last word was NOT in the words list: &quot;%1&quot;</source>
        <translation>L&apos;ultima parola NON era nell&apos;elenco parole: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There are %1 words in the word list; new words.</source>
        <translation>Nell&apos;elenco ci sono %1 parole; alcune sono nuove.</translation>
    </message>
    <message>
        <source>There are %1 words in the word list.</source>
        <translation>Nell&apos;elenco ci sono %1 parole.</translation>
    </message>
    <message>
        <source>Turns undone: %1</source>
        <translation>Turni annullati: %1</translation>
    </message>
    <message>
        <source>Undo turn</source>
        <translation>Annulla turno</translation>
    </message>
    <message>
        <source>Redo turn</source>
        <translation>Ripeti turno</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The error-dialog form is not created. You must create it.</source>
        <translation>La finestra di errore non è stata creata. Occorre crearla.</translation>
    </message>
    <message>
        <source>Failed to process directory.</source>
        <translation>Impossibile elaborare la cartella.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;already exists.
Overwrite it?</source>
        <translation>Il file &quot;%1&quot; esiste già.
Sovrascriverlo?</translation>
    </message>
    <message>
        <source>The words list &quot;%1&quot; was not saved: it could not be read when the dictionary was loaded, and saving would have replaced it with the words added since.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>L&apos;elenco parole &quot;%1&quot; non è stato salvato: non si è potuto leggerlo quando è stato caricato il dizionario, e salvarlo lo avrebbe sostituito con le sole parole aggiunte da allora.</translation>
    </message>
    <message>
        <source>The words list &quot;%1&quot; was not saved: it could not be read when the dictionary was loaded (%2), and saving would have replaced it with the words added since.</source>
        <extracomment>%1 is a file name, %2 why it could not be read.</extracomment>
        <translation>L&apos;elenco parole &quot;%1&quot; non è stato salvato: non si è potuto leggerlo quando è stato caricato il dizionario (%2), e salvarlo lo avrebbe sostituito con le sole parole aggiunte da allora.</translation>
    </message>
    <message>
        <source>There is no such dictionary.</source>
        <translation>Questo dizionario non esiste.</translation>
    </message>
    <message>
        <source>Analyze report:</source>
        <translation>Risultato dell&apos;analisi:</translation>
    </message>
    <message>
        <source>Letters = %1</source>
        <translation>Lettere = %1</translation>
    </message>
    <message>
        <source>Number of words, by word length: </source>
        <translation>Numero di parole, per lunghezza: </translation>
    </message>
    <message>
        <source>other lengths = %1;</source>
        <translation>altre lunghezze = %1;</translation>
    </message>
    <message>
        <source>Letter probabilities (the total is 1000), rounded: </source>
        <translation>Probabilità delle lettere (su un totale di 1000), arrotondate: </translation>
    </message>
    <message>
        <source>There is nothing to analyze.</source>
        <translation>Non c&apos;è nulla da analizzare.</translation>
    </message>
    <message>
        <source>The game has been modified. Save it?</source>
        <translation>La partita è stata modificata. Salvarla?</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be read.</source>
        <extracomment>%1 is the help file&apos;s path.</extracomment>
        <translation>Impossibile leggere il file della guida &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Integer value outside limits.
It will be set to default.
    * Minimum = %1
    * Maximum = %2
    * Default = %3</source>
        <translation>Valore intero fuori dai limiti.
Verrà impostato al valore predefinito.
    * Minimo = %1
    * Massimo = %2
    * Predefinito = %3</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>No word: %1</source>
        <extracomment>%1 says why the letters make no word.</extracomment>
        <translation>Nessuna parola: %1</translation>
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
        <translation>%1: %2, fissa</translation>
    </message>
    <message>
        <source>%1: %2, placed this turn, scores %3</source>
        <translation>%1: %2, posata in questo turno, vale %3</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>An empty place in the stock.</extracomment>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>%1, scores %2</source>
        <translation>%1, vale %2</translation>
    </message>
    <message>
        <source>Stock letters: %1</source>
        <extracomment>%1 is the list of the letters, such as &quot;A, B, C&quot;.</extracomment>
        <translation>Leggio: %1</translation>
    </message>
    <message>
        <source>No word</source>
        <translation>Nessuna parola</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Parola %1</translation>
    </message>
    <message>
        <source>Typing across</source>
        <translation>Scrittura in orizzontale</translation>
    </message>
    <message>
        <source>Typing down</source>
        <translation>Scrittura in verticale</translation>
    </message>
    <message>
        <source>No %1 in the stock</source>
        <translation>Nessuna %1 nel leggio</translation>
    </message>
    <message>
        <source>%1 cannot go here</source>
        <translation>%1 non può andare qui</translation>
    </message>
    <message>
        <source>Cursor on %1. %2</source>
        <extracomment>%1 is a cell, such as H8; %2 tells the typing direction.</extracomment>
        <translation>Cursore su %1. %2</translation>
    </message>
    <message>
        <source>Across from %1: %2</source>
        <extracomment>%1 is the cell where the word starts, %2 the word&apos;s letters.</extracomment>
        <translation>In orizzontale da %1: %2</translation>
    </message>
    <message>
        <source>Down from %1: %2</source>
        <translation>In verticale da %1: %2</translation>
    </message>
    <message>
        <source>No word across or down at %1</source>
        <translation>Nessuna parola in orizzontale o in verticale in %1</translation>
    </message>
    <message>
        <source>No letter placed this turn</source>
        <translation>Nessuna lettera posata in questo turno</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>One letter placed this turn: %1 is the letter, %2 its cell.</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Placed this turn: %1</source>
        <extracomment>%1 is the list of the letters placed, such as &quot;C at H8, A at I8&quot;.</extracomment>
        <translation>Posate in questo turno: %1</translation>
    </message>
    <message>
        <source>Stock letters</source>
        <translation>Leggio</translation>
    </message>
    <message>
        <source>Turn undone</source>
        <translation>Turno annullato</translation>
    </message>
    <message>
        <source>Turn redone</source>
        <translation>Turno ripetuto</translation>
    </message>
    <message>
        <source>The game is over</source>
        <translation>La partita è finita</translation>
    </message>
    <message>
        <source>The letter cannot move there</source>
        <translation>La lettera non può andare lì</translation>
    </message>
    <message>
        <source>No loose letter here</source>
        <translation>Nessuna lettera mobile qui</translation>
    </message>
    <message>
        <source>No loose letter to take back</source>
        <translation>Nessuna lettera mobile da riprendere</translation>
    </message>
    <message>
        <source>No empty stock place</source>
        <translation>Nessun posto libero sul leggio</translation>
    </message>
    <message>
        <source>No letter in this stock place</source>
        <translation>Nessuna lettera in questo posto del leggio</translation>
    </message>
    <message>
        <source>No letter change for this place</source>
        <translation>Nessun cambio di lettera per questo posto</translation>
    </message>
</context>
</TS>
