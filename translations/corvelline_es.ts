<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BestScores</name>
    <message>
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Best word</source>
        <translation>Mejor palabra</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Undos</source>
        <translation>Deshechos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Diccionario</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Partidas terminadas</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Puntuación media</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Mejor puntuación</translation>
    </message>
    <message>
        <source>Best word ever</source>
        <translation>Mejor palabra</translation>
    </message>
    <message>
        <source>Longest word ever</source>
        <translation>Palabra más larga</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Aún no se ha terminado ninguna partida.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Estadísticas</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>only one saved game can be opened at a time</source>
        <translation>solo se puede abrir una partida guardada a la vez</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a saved game: its name does not end in .cvg</source>
        <extracomment>%1 is what the player typed on the command line.</extracomment>
        <translation>&apos;%1&apos; no es una partida guardada: su nombre no termina en .cvg</translation>
    </message>
    <message>
        <source>the name of a saved game cannot hold a line break</source>
        <translation>el nombre de una partida guardada no puede contener un salto de línea</translation>
    </message>
    <message>
        <source>%1: cannot open a window on the display &quot;%2&quot;
</source>
        <extracomment>%1 is the program&apos;s command, %2 the display&apos;s name.</extracomment>
        <translation>%1: no se puede abrir una ventana en la pantalla &quot;%2&quot;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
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
        <translation>Uso: %1 [OPCIÓN] [GAME.cvg]
Corvelline, un juego de palabras: forma palabras en un tablero con las siete letras del atril.

  GAME.cvg       abre esta partida guardada; si ya hay una ventana del juego abierta, la recibe ella
  /Uninstall     desinstala el juego que se instaló a sí mismo para un jugador
  -h, --help     muestra esta ayuda y termina
  -V, --version  muestra la versión y termina

Cada jugador tiene una sola ventana del juego: si se inicia otra vez, la trae al frente.
La página de manual corvelline(6) indica dónde se guardan los archivos del jugador.
</translation>
    </message>
    <message>
        <source>Licence MIT; the words lists are under their own licences.
</source>
        <translation>Licencia MIT; las listas de palabras tienen sus propias licencias.
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>%1 is the program&apos;s command, %2 the mistake.</extracomment>
        <translation>%1: %2
Prueba &apos;%1 --help&apos; para más información.
</translation>
    </message>
    <message>
        <source>%1: no display to open the game&apos;s window on (DISPLAY and WAYLAND_DISPLAY are not set)
</source>
        <extracomment>%1 is the program&apos;s command; DISPLAY and WAYLAND_DISPLAY are the variables&apos; names.</extracomment>
        <translation>%1: no hay ninguna pantalla donde abrir la ventana del juego (DISPLAY y WAYLAND_DISPLAY no están definidas)
</translation>
    </message>
    <message>
        <source>%1: the game runs already, and its window could not be reached
</source>
        <translation>%1: el juego ya está en marcha y no se ha podido llegar a su ventana
</translation>
    </message>
    <message>
        <source>Version %1, released at %2</source>
        <extracomment>%1 is the version number, %2 the day it was released.</extracomment>
        <translation>Versión %1, publicada el %2</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Corvelline game (%1)</source>
        <translation>Partida de Corvelline (%1)</translation>
    </message>
    <message>
        <source>Corvelline dictionary (%1)</source>
        <translation>Diccionario de Corvelline (%1)</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Cargar partida</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>Load dictionary</source>
        <translation>Cargar diccionario</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>O&amp;kay (no errors)</source>
        <translation>&amp;Sin más errores</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Terminate application immediately</source>
        <translation>&amp;Terminar el programa ya</translation>
    </message>
    <message>
        <source>&amp;Log</source>
        <translation>&amp;Registrar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Recursive attempts = %1</source>
        <translation>Intentos recursivos = %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Descripción: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Failed to perform.</source>
        <translation>No se ha podido realizar la operación.</translation>
    </message>
    <message>
        <source>Abort intercepted.<byte value="xd"/>
Program must be terminated.</source>
        <translation>Se ha interceptado una terminación anómala.</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>No se ha podido cargar el archivo.</translation>
    </message>
    <message>
        <source>Failed to save file.</source>
        <translation>No se ha podido guardar el archivo.</translation>
    </message>
    <message>
        <source>Invalid length.</source>
        <translation>Longitud no válida.</translation>
    </message>
    <message>
        <source>Invalid limits.</source>
        <translation>Límites no válidos.</translation>
    </message>
    <message>
        <source>Failed to save best scores.</source>
        <translation>No se han podido guardar las mejores puntuaciones.</translation>
    </message>
    <message>
        <source>Failed to load best scores.</source>
        <translation>No se han podido cargar las mejores puntuaciones.</translation>
    </message>
    <message>
        <source>Failed to save dictionary.</source>
        <translation>No se ha podido guardar el diccionario.</translation>
    </message>
    <message>
        <source>Failed to install program. Check to see if you have rights to write in the installation directory.</source>
        <translation>No se ha podido instalar el programa. Comprueba si tienes permiso de escritura en la carpeta de instalación.</translation>
    </message>
    <message>
        <source>Failed to prepare uninstaller.</source>
        <translation>No se ha podido preparar el desinstalador.</translation>
    </message>
    <message>
        <source>Failed to uninstall program.</source>
        <translation>No se ha podido desinstalar el programa.</translation>
    </message>
    <message>
        <source>Failed to run file.</source>
        <translation>No se ha podido ejecutar el archivo.</translation>
    </message>
    <message>
        <source>Failed to prepare the main window.</source>
        <translation>No se ha podido preparar la ventana principal.</translation>
    </message>
    <message>
        <source>Failed to count the finished game.</source>
        <translation>No se ha podido contabilizar la partida terminada.</translation>
    </message>
    <message>
        <source>Failed to start the game of the day.</source>
        <translation>No se ha podido empezar la partida del día.</translation>
    </message>
    <message>
        <source>Failed to show best scores.</source>
        <translation>No se han podido mostrar las mejores puntuaciones.</translation>
    </message>
    <message>
        <source>Failed to create new puzzle.</source>
        <translation>No se ha podido crear una partida nueva.</translation>
    </message>
    <message>
        <source>Failed to load last game.</source>
        <translation>No se ha podido cargar la última partida.</translation>
    </message>
    <message>
        <source>Failed to load game.</source>
        <translation>No se ha podido cargar la partida.</translation>
    </message>
    <message>
        <source>Failed to save game.</source>
        <translation>No se ha podido guardar la partida.</translation>
    </message>
    <message>
        <source>Failed to load dictionary.</source>
        <translation>No se ha podido cargar el diccionario.</translation>
    </message>
</context>
<context>
    <name>GameEnd</name>
    <message>
        <source>No word can be put on the board and no letter change is left.</source>
        <translation>Ya no se puede poner ninguna palabra en el tablero y no queda ningún cambio de letra.</translation>
    </message>
    <message>
        <source>Final score: %1</source>
        <translation>Puntuación final: %1</translation>
    </message>
    <message>
        <source>Words put: %1</source>
        <translation>Palabras puestas: %1</translation>
    </message>
    <message>
        <source>Best word: none</source>
        <translation>Mejor palabra: ninguna</translation>
    </message>
    <message>
        <source>Best word: %1 for %2 points</source>
        <translation>Mejor palabra: %1, de %2 puntos</translation>
    </message>
    <message>
        <source>Your score takes place %1 in the best scores.</source>
        <extracomment>%1 is the place in the best scores table: 1, 2, 3...</extracomment>
        <translation>Tu puntuación ocupa el puesto %1 en las mejores puntuaciones.</translation>
    </message>
    <message>
        <source>any words</source>
        <translation>cualquier palabra</translation>
    </message>
    <message>
        <source>known words only</source>
        <translation>solo palabras conocidas</translation>
    </message>
    <message>
        <source>Game of the day %1, %2, %3</source>
        <extracomment>%1 is the day&apos;s date, %2 the dictionary, %3 &quot;any words&quot; or &quot;known words only&quot;.</extracomment>
        <translation>Partida del día %1, %2, %3</translation>
    </message>
    <message>
        <source>%1, %2 x %3, %4</source>
        <extracomment>%1 is the dictionary, the board is %2 columns by %3 rows, %4 &quot;any words&quot; or &quot;known words only&quot;.</extracomment>
        <translation>%1, %2 x %3, %4</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Your name for the best scores:</source>
        <translation>Tu nombre para las mejores puntuaciones:</translation>
    </message>
</context>
<context>
    <name>GameReports</name>
    <message>
        <source>empty</source>
        <extracomment>An empty place among the stock letters.</extracomment>
        <translation>vacío</translation>
    </message>
    <message>
        <source>No letter is placed this turn</source>
        <translation>No hay ninguna letra colocada en este turno</translation>
    </message>
    <message>
        <source>Only one letter is placed: a word takes two or more</source>
        <translation>Solo hay una letra colocada: una palabra necesita dos o más</translation>
    </message>
    <message>
        <source>The letters are not in one line: place them all in one row or one column</source>
        <translation>Las letras no están en una línea: colócalas todas en una fila o en una columna</translation>
    </message>
    <message>
        <source>A placed letter touches another letter across the line of the word</source>
        <translation>Una letra colocada toca otra letra en perpendicular a la palabra</translation>
    </message>
    <message>
        <source>There is a gap between the letters: the word must be unbroken</source>
        <translation>Hay un hueco entre las letras: la palabra debe ser continua</translation>
    </message>
    <message>
        <source>The word is not joined to the letters on the board</source>
        <translation>La palabra no se une a las letras del tablero</translation>
    </message>
    <message>
        <source>The letters form no word</source>
        <translation>Las letras no forman ninguna palabra</translation>
    </message>
    <message>
        <source>%1 is not in the words list, and unknown words are not allowed</source>
        <translation>%1 no está en la lista de palabras y no se permiten palabras desconocidas</translation>
    </message>
    <message>
        <source>%1 is taken</source>
        <extracomment>%1 is a cell of the board, such as H8.</extracomment>
        <translation>%1 está ocupada</translation>
    </message>
    <message>
        <source>%1 put for %2 points. Score %3</source>
        <translation>Puesta %1 por %2 puntos. Puntuación: %3</translation>
    </message>
    <message>
        <source>%1 put for %2 points. Score %3. New stock letters: %4</source>
        <extracomment>%4 is the list of the new letters, such as &quot;E, R, T&quot;.</extracomment>
        <translation>Puesta %1 por %2 puntos. Puntuación: %3. Letras nuevas: %4</translation>
    </message>
    <message>
        <source>New stock letters: %1. Available letter changes %2</source>
        <extracomment>%1 is the list of the letters, such as &quot;A, B, C&quot;.</extracomment>
        <translation>Letras nuevas: %1. Cambios de letra disponibles: %2</translation>
    </message>
    <message>
        <source>%1 changed to %2. Available letter changes %3</source>
        <translation>%1 cambiada por %2. Cambios de letra disponibles: %3</translation>
    </message>
    <message>
        <source>%1 across: %2</source>
        <extracomment>%1 is the cell where the word starts, %2 the word&apos;s letters.</extracomment>
        <translation>%1 horizontal: %2</translation>
    </message>
    <message>
        <source>%1 down: %2</source>
        <translation>%1 vertical: %2</translation>
    </message>
    <message>
        <source>Hint: %1 for %2 points, with &quot;Put flipped word&quot;</source>
        <translation>Pista: %1 por %2 puntos, con &quot;Poner al revés&quot;</translation>
    </message>
    <message>
        <source>Hint: %1 for %2 points</source>
        <translation>Pista: %1 por %2 puntos</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 right to left for %3 points, with &quot;Put flipped word&quot;</source>
        <extracomment>%1 is the word, %2 the cell where it starts, %3 its score.</extracomment>
        <translation>Pista: %1 en %2 hacia la izquierda por %3 puntos, con &quot;Poner al revés&quot;</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 bottom to top for %3 points, with &quot;Put flipped word&quot;</source>
        <translation>Pista: %1 en %2 hacia arriba por %3 puntos, con &quot;Poner al revés&quot;</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 across for %3 points</source>
        <translation>Pista: %1 en %2 en horizontal por %3 puntos</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 down for %3 points</source>
        <translation>Pista: %1 en %2 en vertical por %3 puntos</translation>
    </message>
    <message>
        <source>No word can be laid with these letters. Try &quot;New stock letters&quot;.</source>
        <translation>No se puede formar ninguna palabra con estas letras. Prueba &quot;Letras nuevas&quot;.</translation>
    </message>
    <message>
        <source>No word can be laid with these letters.</source>
        <translation>No se puede formar ninguna palabra con estas letras.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Guardado %1</translation>
    </message>
    <message>
        <source>Loaded %1: score %2, board %3 x %4</source>
        <extracomment>%1 is a file name; the board is %3 columns by %4 rows.</extracomment>
        <translation>Cargado %1: puntuación %2, tablero %3 x %4</translation>
    </message>
    <message>
        <source>Dictionary %1 loaded, %2 words</source>
        <translation>Diccionario %1 cargado, %2 palabras</translation>
    </message>
    <message>
        <source>%1 has no letter in this dictionary</source>
        <extracomment>%1 is the key the player typed.</extracomment>
        <translation>%1 no corresponde a ninguna letra en este diccionario</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Corvelline help</source>
        <translation>Ayuda de Corvelline</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>(Un)Installation directory is empty.</source>
        <translation>No se ha indicado ninguna carpeta de (des)instalación.</translation>
    </message>
    <message>
        <source>Install the program in directory &quot;%1&quot;?</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>¿Instalar el programa en la carpeta &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Delete directory &quot;%1&quot; (and all contained files)?</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>¿Borrar la carpeta &quot;%1&quot; (y todos los archivos que contiene)?</translation>
    </message>
    <message>
        <source>Uninstallation successful. Some files that were in use were not deleted.</source>
        <translation>Desinstalación completada. Algunos archivos que estaban en uso no se han borrado.</translation>
    </message>
    <message>
        <source>Install %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Instalar %1</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>Bienvenido a %1</translation>
    </message>
    <message>
        <source>The program&apos;s installation directory will be put in directory:</source>
        <translation>La carpeta de instalación del programa se pondrá en la carpeta:</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Instalar</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Desinstalar %1</translation>
    </message>
    <message>
        <source>Bye from %1</source>
        <translation>%1 se despide</translation>
    </message>
    <message>
        <source>The following directory will be deleted:</source>
        <translation>Se borrará la siguiente carpeta:</translation>
    </message>
    <message>
        <source>Un&amp;install</source>
        <translation>&amp;Desinstalar</translation>
    </message>
    <message>
        <source>The program can be reinstalled without the need to uninstall its previous version. The existing options file will be preserved. If you want to repair the installed package, simply reinstall the program.</source>
        <translation>Puedes reinstalar el programa sin desinstalar antes la versión anterior. Se conserva el archivo de opciones. Para reparar la instalación, basta con reinstalar el programa.</translation>
    </message>
    <message>
        <source>If this doesn&apos;t work, try &quot;Visit my site (2)&quot; or the Internet</source>
        <translation>Si no funciona, prueba &quot;Escríbeme (2)&quot; o busca en Internet</translation>
    </message>
    <message>
        <source>Send me an email</source>
        <translation>Escríbeme</translation>
    </message>
    <message>
        <source>Send me an email (2)</source>
        <translation>Escríbeme (2)</translation>
    </message>
    <message>
        <source>Visit my site</source>
        <translation>Visitar mi web</translation>
    </message>
    <message>
        <source>Visit my site (2)</source>
        <translation>Visitar mi web (2)</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Examinar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;License terms</source>
        <translation>&amp;Licencia</translation>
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
        <translation>Partida del día</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Game of the day %1</source>
        <extracomment>The window&apos;s title; %1 is the date.</extracomment>
        <translation>Partida del día %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Hint: looking for words...</source>
        <translation>Pista: buscando palabras...</translation>
    </message>
    <message>
        <source>Hints taken: %1</source>
        <translation>Pistas usadas: %1</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Diccionario</translation>
    </message>
    <message>
        <source>Words list</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Automatically add unknown words to words list</source>
        <translation>Añadir palabras desconocidas a la lista</translation>
    </message>
    <message>
        <source>The words list is automatically saved when the game is saved, if any words are added to it</source>
        <translation>La lista de palabras se guarda automáticamente al guardar la partida, si se le han añadido palabras</translation>
    </message>
    <message>
        <source>Stock letters</source>
        <translation>Atril</translation>
    </message>
    <message>
        <source>Drag letters from and to stock and board, to swap and move them. [RMB] to change the letter.</source>
        <translation>Arrastra las letras entre el atril y el tablero para moverlas o intercambiarlas. [Botón derecho]: cambiar la letra.</translation>
    </message>
    <message>
        <source>New stock letters</source>
        <translation>Letras nuevas</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>&amp;Put word on board</source>
        <translation>&amp;Poner palabra</translation>
    </message>
    <message>
        <source>The word must be readable left to right or top to bottom</source>
        <translation>La palabra debe leerse de izquierda a derecha o de arriba abajo</translation>
    </message>
    <message>
        <source>Put flipped word</source>
        <translation>Poner al revés</translation>
    </message>
    <message>
        <source>The word must be readable right to left or bottom to top</source>
        <translation>La palabra debe leerse de derecha a izquierda o de abajo arriba</translation>
    </message>
    <message>
        <source>Click a button to permanently put the word on the board. All loose letters (and the letters they connect to) must form only one word.</source>
        <translation>Pulsa un botón para fijar la palabra en el tablero. Todas las letras sueltas (y las letras a las que se unen) deben formar una sola palabra.</translation>
    </message>
    <message>
        <source>Allow unknown words</source>
        <translation>Permitir palabras desconocidas</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Load last game</source>
        <translation>Cargar última partida</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Cargar partida</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>Load dictionary</source>
        <translation>Cargar diccionario</translation>
    </message>
    <message>
        <source>Analyze words list</source>
        <translation>Analizar lista de palabras</translation>
    </message>
    <message>
        <source>Letter scores on tiles</source>
        <translation>Puntos en las fichas</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Change letter to</source>
        <translation>Cambiar letra por</translation>
    </message>
    <message>
        <source>Score %1; possible score now %2</source>
        <translation>Puntuación: %1; posible ahora: %2</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Puntuación: %1</translation>
    </message>
    <message>
        <source>Letter score %1</source>
        <translation>Puntos de la letra: %1</translation>
    </message>
    <message>
        <source>Available letter changes %1</source>
        <translation>Cambios de letra: %1</translation>
    </message>
    <message>
        <source>Last word is in the words list: &quot;%1&quot;</source>
        <extracomment>%1 is the word the player put last.</extracomment>
        <translation>La última palabra está en la lista: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Last word was NOT in the words list: &quot;%1&quot;</source>
        <translation>La última palabra NO estaba en la lista: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There are %1 words in the word list; new words.</source>
        <translation>La lista tiene %1 palabras; hay palabras nuevas.</translation>
    </message>
    <message>
        <source>There are %1 words in the word list.</source>
        <translation>La lista tiene %1 palabras.</translation>
    </message>
    <message>
        <source>Turns undone: %1</source>
        <translation>Turnos deshechos: %1</translation>
    </message>
    <message>
        <source>Undo turn</source>
        <translation>Deshacer turno</translation>
    </message>
    <message>
        <source>Redo turn</source>
        <translation>Rehacer turno</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The error-dialog form is not created. You must create it.</source>
        <translation>No se ha creado la ventana de error. Hay que crearla.</translation>
    </message>
    <message>
        <source>Failed to process directory.</source>
        <translation>No se ha podido procesar la carpeta.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;already exists.
Overwrite it?</source>
        <translation>El archivo &quot;%1&quot; ya existe.
¿Quieres sobrescribirlo?</translation>
    </message>
    <message>
        <source>The words list &quot;%1&quot; was not saved: it could not be read when the dictionary was loaded, and saving would have replaced it with the words added since.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>La lista de palabras &quot;%1&quot; no se ha guardado: no se pudo leer al cargar el diccionario, y guardarla la habría sustituido por las palabras añadidas desde entonces.</translation>
    </message>
    <message>
        <source>The words list &quot;%1&quot; was not saved: it could not be read when the dictionary was loaded (%2), and saving would have replaced it with the words added since.</source>
        <extracomment>%1 is a file name, %2 why it could not be read.</extracomment>
        <translation>La lista de palabras &quot;%1&quot; no se ha guardado: no se pudo leer al cargar el diccionario (%2), y guardarla la habría sustituido por las palabras añadidas desde entonces.</translation>
    </message>
    <message>
        <source>There is no such dictionary.</source>
        <translation>No existe ese diccionario.</translation>
    </message>
    <message>
        <source>Analyze report:</source>
        <translation>Informe del análisis:</translation>
    </message>
    <message>
        <source>Letters = %1</source>
        <translation>Letras = %1</translation>
    </message>
    <message>
        <source>Number of words, by word length: </source>
        <translation>Número de palabras por longitud: </translation>
    </message>
    <message>
        <source>other lengths = %1;</source>
        <translation>otras longitudes = %1;</translation>
    </message>
    <message>
        <source>Letter probabilities (the total is 1000), rounded: </source>
        <translation>Probabilidades de las letras (el total es 1000), redondeadas: </translation>
    </message>
    <message>
        <source>There is nothing to analyze.</source>
        <translation>No hay nada que analizar.</translation>
    </message>
    <message>
        <source>The game has been modified. Save it?</source>
        <translation>La partida ha cambiado. ¿Quieres guardarla?</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be read.</source>
        <extracomment>%1 is the help file&apos;s path.</extracomment>
        <translation>No se ha podido leer el archivo de ayuda &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Integer value outside limits.
It will be set to default.
    * Minimum = %1
    * Maximum = %2
    * Default = %3</source>
        <translation>Valor entero fuera de los límites.
Se usará el valor predeterminado.
    * Mínimo = %1
    * Máximo = %2
    * Predeterminado = %3</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>No word: %1</source>
        <extracomment>%1 says why the letters make no word.</extracomment>
        <translation>Ninguna palabra: %1</translation>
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
        <translation>%1: %2, fija</translation>
    </message>
    <message>
        <source>%1: %2, placed this turn, scores %3</source>
        <translation>%1: %2, colocada en este turno, vale %3</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>An empty place in the stock.</extracomment>
        <translation>vacío</translation>
    </message>
    <message>
        <source>%1, scores %2</source>
        <translation>%1, vale %2</translation>
    </message>
    <message>
        <source>Stock letters: %1</source>
        <extracomment>%1 is the list of the letters, such as &quot;A, B, C&quot;.</extracomment>
        <translation>Letras del atril: %1</translation>
    </message>
    <message>
        <source>No word</source>
        <translation>Ninguna palabra</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Palabra %1</translation>
    </message>
    <message>
        <source>Typing across</source>
        <translation>Escritura horizontal</translation>
    </message>
    <message>
        <source>Typing down</source>
        <translation>Escritura vertical</translation>
    </message>
    <message>
        <source>No %1 in the stock</source>
        <translation>No hay %1 en el atril</translation>
    </message>
    <message>
        <source>%1 cannot go here</source>
        <translation>%1 no puede ir aquí</translation>
    </message>
    <message>
        <source>Cursor on %1. %2</source>
        <extracomment>%1 is a cell, such as H8; %2 tells the typing direction.</extracomment>
        <translation>Cursor en %1. %2</translation>
    </message>
    <message>
        <source>Across from %1: %2</source>
        <extracomment>%1 is the cell where the word starts, %2 the word&apos;s letters.</extracomment>
        <translation>Horizontal desde %1: %2</translation>
    </message>
    <message>
        <source>Down from %1: %2</source>
        <translation>Vertical desde %1: %2</translation>
    </message>
    <message>
        <source>No word across or down at %1</source>
        <translation>Ninguna palabra horizontal ni vertical en %1</translation>
    </message>
    <message>
        <source>No letter placed this turn</source>
        <translation>Ninguna letra colocada en este turno</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>One letter placed this turn: %1 is the letter, %2 its cell.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Placed this turn: %1</source>
        <extracomment>%1 is the list of the letters placed, such as &quot;C at H8, A at I8&quot;.</extracomment>
        <translation>Colocadas en este turno: %1</translation>
    </message>
    <message>
        <source>Stock letters</source>
        <translation>Atril</translation>
    </message>
    <message>
        <source>Turn undone</source>
        <translation>Turno deshecho</translation>
    </message>
    <message>
        <source>Turn redone</source>
        <translation>Turno rehecho</translation>
    </message>
    <message>
        <source>The game is over</source>
        <translation>La partida ha terminado</translation>
    </message>
    <message>
        <source>The letter cannot move there</source>
        <translation>La letra no puede ir ahí</translation>
    </message>
    <message>
        <source>No loose letter here</source>
        <translation>Aquí no hay ninguna letra suelta</translation>
    </message>
    <message>
        <source>No loose letter to take back</source>
        <translation>No hay ninguna letra suelta que retirar</translation>
    </message>
    <message>
        <source>No empty stock place</source>
        <translation>No hay ningún hueco libre en el atril</translation>
    </message>
    <message>
        <source>No letter in this stock place</source>
        <translation>No hay ninguna letra en este hueco del atril</translation>
    </message>
    <message>
        <source>No letter change for this place</source>
        <translation>No hay cambio de letra para este hueco</translation>
    </message>
</context>
</TS>
