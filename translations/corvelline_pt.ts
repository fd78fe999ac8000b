<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>BestScores</name>
    <message>
        <source>Place</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palavras</translation>
    </message>
    <message>
        <source>Best word</source>
        <translation>Melhor palavra</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Sugestões</translation>
    </message>
    <message>
        <source>Undos</source>
        <translation>Desfeitas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dicionário</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Jogos terminados</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Pontuação média</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Melhor pontuação</translation>
    </message>
    <message>
        <source>Best word ever</source>
        <translation>Melhor palavra de sempre</translation>
    </message>
    <message>
        <source>Longest word ever</source>
        <translation>Palavra mais longa de sempre</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Ainda não foi terminado nenhum jogo.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabela</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>E&amp;statísticas</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>only one saved game can be opened at a time</source>
        <translation>só é possível abrir um jogo guardado de cada vez</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a saved game: its name does not end in .cvg</source>
        <extracomment>%1 is what the player typed on the command line.</extracomment>
        <translation>&apos;%1&apos; não é um jogo guardado: o nome não termina em .cvg</translation>
    </message>
    <message>
        <source>the name of a saved game cannot hold a line break</source>
        <translation>o nome de um jogo guardado não pode conter uma quebra de linha</translation>
    </message>
    <message>
        <source>%1: cannot open a window on the display &quot;%2&quot;
</source>
        <extracomment>%1 is the program&apos;s command, %2 the display&apos;s name.</extracomment>
        <translation>%1: não é possível abrir uma janela no ecrã &quot;%2&quot;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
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
        <translation>Utilização: %1 [OPÇÃO] [GAME.cvg]
Corvelline, um jogo de palavras: forme palavras num tabuleiro com sete letras da reserva.

  GAME.cvg       abre este jogo guardado; uma janela do jogo já aberta recebe-o
  /Uninstall     remove um jogo que se instalou a si próprio para um jogador
  -h, --help     mostra esta ajuda e termina
  -V, --version  mostra a versão e termina

Só corre uma janela do jogo por jogador: um arranque posterior traz essa janela para a frente.
A página de manual corvelline(6) indica onde são guardados os ficheiros do jogador.
</translation>
    </message>
    <message>
        <source>Licence MIT; the words lists are under their own licences.
</source>
        <translation>Licença MIT; as listas de palavras têm as suas próprias licenças.
</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>%1 is the program&apos;s command, %2 the mistake.</extracomment>
        <translation>%1: %2
Experimente &apos;%1 --help&apos; para mais informações.
</translation>
    </message>
    <message>
        <source>%1: no display to open the game&apos;s window on (DISPLAY and WAYLAND_DISPLAY are not set)
</source>
        <extracomment>%1 is the program&apos;s command; DISPLAY and WAYLAND_DISPLAY are the variables&apos; names.</extracomment>
        <translation>%1: não há nenhum ecrã onde abrir a janela do jogo (DISPLAY e WAYLAND_DISPLAY não estão definidas)
</translation>
    </message>
    <message>
        <source>%1: the game runs already, and its window could not be reached
</source>
        <translation>%1: o jogo já está a correr, e não foi possível chegar à sua janela
</translation>
    </message>
    <message>
        <source>Version %1, released at %2</source>
        <extracomment>%1 is the version number, %2 the day it was released.</extracomment>
        <translation>Versão %1, publicada a %2</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Corvelline game (%1)</source>
        <translation>Jogo Corvelline (%1)</translation>
    </message>
    <message>
        <source>Corvelline dictionary (%1)</source>
        <translation>Dicionário Corvelline (%1)</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Carregar jogo</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Guardar jogo</translation>
    </message>
    <message>
        <source>Load dictionary</source>
        <translation>Carregar dicionário</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>Não guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>O&amp;kay (no errors)</source>
        <translation>O&amp;K (sem erros)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Terminate application immediately</source>
        <translation>&amp;Terminar a aplicação imediatamente</translation>
    </message>
    <message>
        <source>&amp;Log</source>
        <translation>&amp;Registar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Recursive attempts = %1</source>
        <translation>Tentativas recursivas = %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Descrição: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Failed to perform.</source>
        <translation>Não foi possível executar a ação.</translation>
    </message>
    <message>
        <source>Abort intercepted.<byte value="xd"/>
Program must be terminated.</source>
        <translation>Interrupção intercetada.<byte value="xd"/>
O programa tem de ser terminado.</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Não foi possível carregar o ficheiro.</translation>
    </message>
    <message>
        <source>Failed to save file.</source>
        <translation>Não foi possível guardar o ficheiro.</translation>
    </message>
    <message>
        <source>Invalid length.</source>
        <translation>Comprimento inválido.</translation>
    </message>
    <message>
        <source>Invalid limits.</source>
        <translation>Limites inválidos.</translation>
    </message>
    <message>
        <source>Failed to save best scores.</source>
        <translation>Não foi possível guardar as melhores pontuações.</translation>
    </message>
    <message>
        <source>Failed to load best scores.</source>
        <translation>Não foi possível carregar as melhores pontuações.</translation>
    </message>
    <message>
        <source>Failed to save dictionary.</source>
        <translation>Não foi possível guardar o dicionário.</translation>
    </message>
    <message>
        <source>Failed to install program. Check to see if you have rights to write in the installation directory.</source>
        <translation>Não foi possível instalar o programa. Verifique se tem permissão para escrever na pasta de instalação.</translation>
    </message>
    <message>
        <source>Failed to prepare uninstaller.</source>
        <translation>Não foi possível preparar o desinstalador.</translation>
    </message>
    <message>
        <source>Failed to uninstall program.</source>
        <translation>Não foi possível desinstalar o programa.</translation>
    </message>
    <message>
        <source>Failed to run file.</source>
        <translation>Não foi possível executar o ficheiro.</translation>
    </message>
    <message>
        <source>Failed to prepare the main window.</source>
        <translation>Não foi possível preparar a janela principal.</translation>
    </message>
    <message>
        <source>Failed to count the finished game.</source>
        <translation>Não foi possível contar o jogo terminado.</translation>
    </message>
    <message>
        <source>Failed to start the game of the day.</source>
        <translation>Não foi possível começar o jogo do dia.</translation>
    </message>
    <message>
        <source>Failed to show best scores.</source>
        <translation>Não foi possível mostrar as melhores pontuações.</translation>
    </message>
    <message>
        <source>Failed to create new puzzle.</source>
        <translation>Não foi possível criar um novo jogo.</translation>
    </message>
    <message>
        <source>Failed to load last game.</source>
        <translation>Não foi possível carregar o último jogo.</translation>
    </message>
    <message>
        <source>Failed to load game.</source>
        <translation>Não foi possível carregar o jogo.</translation>
    </message>
    <message>
        <source>Failed to save game.</source>
        <translation>Não foi possível guardar o jogo.</translation>
    </message>
    <message>
        <source>Failed to load dictionary.</source>
        <translation>Não foi possível carregar o dicionário.</translation>
    </message>
</context>
<context>
    <name>GameEnd</name>
    <message>
        <source>No word can be put on the board and no letter change is left.</source>
        <translation>Já não é possível colocar nenhuma palavra no tabuleiro e não resta nenhuma troca de letra.</translation>
    </message>
    <message>
        <source>Final score: %1</source>
        <translation>Pontuação final: %1</translation>
    </message>
    <message>
        <source>Words put: %1</source>
        <translation>Palavras colocadas: %1</translation>
    </message>
    <message>
        <source>Best word: none</source>
        <translation>Melhor palavra: nenhuma</translation>
    </message>
    <message>
        <source>Best word: %1 for %2 points</source>
        <translation>Melhor palavra: %1, com %2 pontos</translation>
    </message>
    <message>
        <source>Your score takes place %1 in the best scores.</source>
        <extracomment>%1 is the place in the best scores table: 1, 2, 3...</extracomment>
        <translation>A sua pontuação fica em %1.º lugar nas melhores pontuações.</translation>
    </message>
    <message>
        <source>any words</source>
        <translation>quaisquer palavras</translation>
    </message>
    <message>
        <source>known words only</source>
        <translation>só palavras conhecidas</translation>
    </message>
    <message>
        <source>Game of the day %1, %2, %3</source>
        <extracomment>%1 is the day&apos;s date, %2 the dictionary, %3 &quot;any words&quot; or &quot;known words only&quot;.</extracomment>
        <translation>Jogo do dia %1, %2, %3</translation>
    </message>
    <message>
        <source>%1, %2 x %3, %4</source>
        <extracomment>%1 is the dictionary, the board is %2 columns by %3 rows, %4 &quot;any words&quot; or &quot;known words only&quot;.</extracomment>
        <translation>%1, %2 x %3, %4</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fim do jogo</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Melhores pontuações</translation>
    </message>
    <message>
        <source>Your name for the best scores:</source>
        <translation>O seu nome para as melhores pontuações:</translation>
    </message>
</context>
<context>
    <name>GameReports</name>
    <message>
        <source>empty</source>
        <extracomment>An empty place among the stock letters.</extracomment>
        <translation>vazio</translation>
    </message>
    <message>
        <source>No letter is placed this turn</source>
        <translation>Nenhuma letra foi colocada nesta jogada</translation>
    </message>
    <message>
        <source>Only one letter is placed: a word takes two or more</source>
        <translation>Só foi colocada uma letra: uma palavra leva duas ou mais</translation>
    </message>
    <message>
        <source>The letters are not in one line: place them all in one row or one column</source>
        <translation>As letras não estão alinhadas: coloque-as todas na mesma fila ou na mesma coluna</translation>
    </message>
    <message>
        <source>A placed letter touches another letter across the line of the word</source>
        <translation>Uma letra colocada toca noutra letra na perpendicular à palavra</translation>
    </message>
    <message>
        <source>There is a gap between the letters: the word must be unbroken</source>
        <translation>Há uma casa vazia entre as letras: a palavra tem de ser contínua</translation>
    </message>
    <message>
        <source>The word is not joined to the letters on the board</source>
        <translation>A palavra não está ligada às letras do tabuleiro</translation>
    </message>
    <message>
        <source>The letters form no word</source>
        <translation>As letras não formam nenhuma palavra</translation>
    </message>
    <message>
        <source>%1 is not in the words list, and unknown words are not allowed</source>
        <translation>%1 não está na lista de palavras, e as palavras desconhecidas não são aceites</translation>
    </message>
    <message>
        <source>%1 is taken</source>
        <extracomment>%1 is a cell of the board, such as H8.</extracomment>
        <translation>%1 está ocupada</translation>
    </message>
    <message>
        <source>%1 put for %2 points. Score %3</source>
        <translation>Palavra %1 colocada: %2 pontos. Pontuação %3</translation>
    </message>
    <message>
        <source>%1 put for %2 points. Score %3. New stock letters: %4</source>
        <extracomment>%4 is the list of the new letters, such as &quot;E, R, T&quot;.</extracomment>
        <translation>Palavra %1 colocada: %2 pontos. Pontuação %3. Novas letras: %4</translation>
    </message>
    <message>
        <source>New stock letters: %1. Available letter changes %2</source>
        <extracomment>%1 is the list of the letters, such as &quot;A, B, C&quot;.</extracomment>
        <translation>Novas letras: %1. Trocas de letra disponíveis: %2</translation>
    </message>
    <message>
        <source>%1 changed to %2. Available letter changes %3</source>
        <translation>%1 trocada por %2. Trocas de letra disponíveis: %3</translation>
    </message>
    <message>
        <source>%1 across: %2</source>
        <extracomment>%1 is the cell where the word starts, %2 the word&apos;s letters.</extracomment>
        <translation>%1 na horizontal: %2</translation>
    </message>
    <message>
        <source>%1 down: %2</source>
        <translation>%1 na vertical: %2</translation>
    </message>
    <message>
        <source>Hint: %1 for %2 points, with &quot;Put flipped word&quot;</source>
        <translation>Sugestão: %1, %2 pontos, com &quot;Colocar invertida&quot;</translation>
    </message>
    <message>
        <source>Hint: %1 for %2 points</source>
        <translation>Sugestão: %1, %2 pontos</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 right to left for %3 points, with &quot;Put flipped word&quot;</source>
        <extracomment>%1 is the word, %2 the cell where it starts, %3 its score.</extracomment>
        <translation>Sugestão: %1 em %2 para a esquerda, %3 pontos, com &quot;Colocar invertida&quot;</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 bottom to top for %3 points, with &quot;Put flipped word&quot;</source>
        <translation>Sugestão: %1 em %2 para cima, %3 pontos, com &quot;Colocar invertida&quot;</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 across for %3 points</source>
        <translation>Sugestão: %1 em %2 na horizontal, %3 pontos</translation>
    </message>
    <message>
        <source>Hint: %1 at %2 down for %3 points</source>
        <translation>Sugestão: %1 em %2 na vertical, %3 pontos</translation>
    </message>
    <message>
        <source>No word can be laid with these letters. Try &quot;New stock letters&quot;.</source>
        <translation>Não há palavra possível com estas letras. Tente &quot;Novas letras&quot;.</translation>
    </message>
    <message>
        <source>No word can be laid with these letters.</source>
        <translation>Não há palavra possível com estas letras.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>Loaded %1: score %2, board %3 x %4</source>
        <extracomment>%1 is a file name; the board is %3 columns by %4 rows.</extracomment>
        <translation>%1 carregado: pontuação %2, tabuleiro %3 x %4</translation>
    </message>
    <message>
        <source>Dictionary %1 loaded, %2 words</source>
        <translation>Dicionário %1 carregado, %2 palavras</translation>
    </message>
    <message>
        <source>%1 has no letter in this dictionary</source>
        <extracomment>%1 is the key the player typed.</extracomment>
        <translation>%1 não corresponde a nenhuma letra neste dicionário</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Corvelline help</source>
        <translation>Ajuda do Corvelline</translation>
    </message>
</context>
<context>
    <name>Install</name>
    <message>
        <source>(Un)Installation directory is empty.</source>
        <translation>O nome da pasta de (des)instalação está vazio.</translation>
    </message>
    <message>
        <source>Install the program in directory &quot;%1&quot;?</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Instalar o programa na pasta &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Delete directory &quot;%1&quot; (and all contained files)?</source>
        <extracomment>%1 is a folder.</extracomment>
        <translation>Apagar a pasta &quot;%1&quot; (e todos os ficheiros que contém)?</translation>
    </message>
    <message>
        <source>Uninstallation successful. Some files that were in use were not deleted.</source>
        <translation>Desinstalação concluída. Alguns ficheiros que estavam em uso não foram apagados.</translation>
    </message>
    <message>
        <source>Install %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Instalar %1</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>Bem-vindo ao %1</translation>
    </message>
    <message>
        <source>The program&apos;s installation directory will be put in directory:</source>
        <translation>A pasta de instalação do programa vai ficar dentro da pasta:</translation>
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
        <translation>O %1 despede-se</translation>
    </message>
    <message>
        <source>The following directory will be deleted:</source>
        <translation>A seguinte pasta vai ser apagada:</translation>
    </message>
    <message>
        <source>Un&amp;install</source>
        <translation>&amp;Desinstalar</translation>
    </message>
    <message>
        <source>The program can be reinstalled without the need to uninstall its previous version. The existing options file will be preserved. If you want to repair the installed package, simply reinstall the program.</source>
        <translation>O programa pode ser reinstalado sem ser preciso desinstalar a versão anterior. O ficheiro de opções existente é mantido. Se quiser reparar o pacote instalado, basta reinstalar o programa.</translation>
    </message>
    <message>
        <source>If this doesn&apos;t work, try &quot;Visit my site (2)&quot; or the Internet</source>
        <translation>Se isto não funcionar, experimente &quot;Visitar site (2)&quot; ou a Internet</translation>
    </message>
    <message>
        <source>Send me an email</source>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source>Send me an email (2)</source>
        <translation>Enviar e-mail (2)</translation>
    </message>
    <message>
        <source>Visit my site</source>
        <translation>Visitar site</translation>
    </message>
    <message>
        <source>Visit my site (2)</source>
        <translation>Visitar site (2)</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Procurar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;License terms</source>
        <translation>&amp;Licença</translation>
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
        <translation>Jogo do dia</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Melhores pontuações</translation>
    </message>
    <message>
        <source>Game of the day %1</source>
        <extracomment>The window&apos;s title; %1 is the date.</extracomment>
        <translation>Jogo do dia %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Sugestão</translation>
    </message>
    <message>
        <source>Hint: looking for words...</source>
        <translation>Sugestão: a procurar palavras...</translation>
    </message>
    <message>
        <source>Hints taken: %1</source>
        <translation>Sugestões usadas: %1</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dicionário</translation>
    </message>
    <message>
        <source>Words list</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Automatically add unknown words to words list</source>
        <translation>Adicionar palavras desconhecidas à lista</translation>
    </message>
    <message>
        <source>The words list is automatically saved when the game is saved, if any words are added to it</source>
        <translation>A lista de palavras é guardada automaticamente quando o jogo é guardado, se lhe tiverem sido acrescentadas palavras</translation>
    </message>
    <message>
        <source>Stock letters</source>
        <translation>Letras da reserva</translation>
    </message>
    <message>
        <source>Drag letters from and to stock and board, to swap and move them. [RMB] to change the letter.</source>
        <translation>Arraste letras entre a reserva e o tabuleiro para as trocar e mover. [Botão direito] troca a letra.</translation>
    </message>
    <message>
        <source>New stock letters</source>
        <translation>Novas letras</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palavra</translation>
    </message>
    <message>
        <source>&amp;Put word on board</source>
        <translation>&amp;Colocar palavra</translation>
    </message>
    <message>
        <source>The word must be readable left to right or top to bottom</source>
        <translation>A palavra tem de ler-se da esquerda para a direita ou de cima para baixo</translation>
    </message>
    <message>
        <source>Put flipped word</source>
        <translation>Colocar invertida</translation>
    </message>
    <message>
        <source>The word must be readable right to left or bottom to top</source>
        <translation>A palavra tem de ler-se da direita para a esquerda ou de baixo para cima</translation>
    </message>
    <message>
        <source>Click a button to permanently put the word on the board. All loose letters (and the letters they connect to) must form only one word.</source>
        <translation>Clique num botão para fixar a palavra no tabuleiro. Todas as letras soltas (e as letras a que se ligam) têm de formar uma só palavra.</translation>
    </message>
    <message>
        <source>Allow unknown words</source>
        <translation>Aceitar palavras desconhecidas</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>&amp;Work</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Load last game</source>
        <translation>Carregar último jogo</translation>
    </message>
    <message>
        <source>Load game</source>
        <translation>Carregar jogo</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Guardar jogo</translation>
    </message>
    <message>
        <source>Load dictionary</source>
        <translation>Carregar dicionário</translation>
    </message>
    <message>
        <source>Analyze words list</source>
        <translation>Analisar lista de palavras</translation>
    </message>
    <message>
        <source>Letter scores on tiles</source>
        <translation>Pontos das letras nas peças</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Change letter to</source>
        <translation>Trocar letra por</translation>
    </message>
    <message>
        <source>Score %1; possible score now %2</source>
        <translation>Pontuação %1; possível agora %2</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Pontuação %1</translation>
    </message>
    <message>
        <source>Letter score %1</source>
        <translation>Pontos da letra %1</translation>
    </message>
    <message>
        <source>Available letter changes %1</source>
        <translation>Trocas de letra disponíveis: %1</translation>
    </message>
    <message>
        <source>Last word is in the words list: &quot;%1&quot;</source>
        <extracomment>%1 is the word the player put last.</extracomment>
        <translation>A última palavra está na lista: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Last word was NOT in the words list: &quot;%1&quot;</source>
        <translation>A última palavra NÃO estava na lista: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There are %1 words in the word list; new words.</source>
        <translation>A lista de palavras tem %1 palavras; há novas.</translation>
    </message>
    <message>
        <source>There are %1 words in the word list.</source>
        <translation>A lista de palavras tem %1 palavras.</translation>
    </message>
    <message>
        <source>Turns undone: %1</source>
        <translation>Jogadas desfeitas: %1</translation>
    </message>
    <message>
        <source>Undo turn</source>
        <translation>Desfazer jogada</translation>
    </message>
    <message>
        <source>Redo turn</source>
        <translation>Refazer jogada</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The error-dialog form is not created. You must create it.</source>
        <translation>A janela de erro não foi criada. Tem de ser criada.</translation>
    </message>
    <message>
        <source>Failed to process directory.</source>
        <translation>Não foi possível processar a pasta.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;already exists.
Overwrite it?</source>
        <translation>O ficheiro &quot;%1&quot; já existe.
Quer substituí-lo?</translation>
    </message>
    <message>
        <source>The words list &quot;%1&quot; was not saved: it could not be read when the dictionary was loaded, and saving would have replaced it with the words added since.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>A lista de palavras &quot;%1&quot; não foi guardada: não foi possível lê-la quando o dicionário foi carregado, e guardá-la tê-la-ia substituído pelas palavras acrescentadas desde então.</translation>
    </message>
    <message>
        <source>The words list &quot;%1&quot; was not saved: it could not be read when the dictionary was loaded (%2), and saving would have replaced it with the words added since.</source>
        <extracomment>%1 is a file name, %2 why it could not be read.</extracomment>
        <translation>A lista de palavras &quot;%1&quot; não foi guardada: não foi possível lê-la quando o dicionário foi carregado (%2), e guardá-la tê-la-ia substituído pelas palavras acrescentadas desde então.</translation>
    </message>
    <message>
        <source>There is no such dictionary.</source>
        <translation>Esse dicionário não existe.</translation>
    </message>
    <message>
        <source>Analyze report:</source>
        <translation>Relatório da análise:</translation>
    </message>
    <message>
        <source>Letters = %1</source>
        <translation>Letras = %1</translation>
    </message>
    <message>
        <source>Number of words, by word length: </source>
        <translation>Número de palavras, por comprimento: </translation>
    </message>
    <message>
        <source>other lengths = %1;</source>
        <translation>outros comprimentos = %1;</translation>
    </message>
    <message>
        <source>Letter probabilities (the total is 1000), rounded: </source>
        <translation>Probabilidades das letras (total 1000), arredondadas: </translation>
    </message>
    <message>
        <source>There is nothing to analyze.</source>
        <translation>Não há nada para analisar.</translation>
    </message>
    <message>
        <source>The game has been modified. Save it?</source>
        <translation>O jogo foi alterado. Quer guardá-lo?</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; could not be read.</source>
        <extracomment>%1 is the help file&apos;s path.</extracomment>
        <translation>Não foi possível ler o ficheiro de ajuda &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Integer value outside limits.
It will be set to default.
    * Minimum = %1
    * Maximum = %2
    * Default = %3</source>
        <translation>Valor inteiro fora dos limites.
Vai ser usado o valor predefinido.
    * Mínimo = %1
    * Máximo = %2
    * Predefinido = %3</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>No word: %1</source>
        <extracomment>%1 says why the letters make no word.</extracomment>
        <translation>Nenhuma palavra: %1</translation>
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
        <translation>%1: %2, fixa</translation>
    </message>
    <message>
        <source>%1: %2, placed this turn, scores %3</source>
        <translation>%1: %2, colocada nesta jogada, vale %3</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>An empty place in the stock.</extracomment>
        <translation>vazio</translation>
    </message>
    <message>
        <source>%1, scores %2</source>
        <translation>%1, vale %2</translation>
    </message>
    <message>
        <source>Stock letters: %1</source>
        <extracomment>%1 is the list of the letters, such as &quot;A, B, C&quot;.</extracomment>
        <translation>Letras da reserva: %1</translation>
    </message>
    <message>
        <source>No word</source>
        <translation>Nenhuma palavra</translation>
    </message>
    <message>
        <source>Word %1</source>
        <translation>Palavra %1</translation>
    </message>
    <message>
        <source>Typing across</source>
        <translation>Escrita na horizontal</translation>
    </message>
    <message>
        <source>Typing down</source>
        <translation>Escrita na vertical</translation>
    </message>
    <message>
        <source>No %1 in the stock</source>
        <translation>Não há %1 na reserva</translation>
    </message>
    <message>
        <source>%1 cannot go here</source>
        <translation>%1 não pode ficar aqui</translation>
    </message>
    <message>
        <source>Cursor on %1. %2</source>
        <extracomment>%1 is a cell, such as H8; %2 tells the typing direction.</extracomment>
        <translation>Cursor em %1. %2</translation>
    </message>
    <message>
        <source>Across from %1: %2</source>
        <extracomment>%1 is the cell where the word starts, %2 the word&apos;s letters.</extracomment>
        <translation>Na horizontal a partir de %1: %2</translation>
    </message>
    <message>
        <source>Down from %1: %2</source>
        <translation>Na vertical a partir de %1: %2</translation>
    </message>
    <message>
        <source>No word across or down at %1</source>
        <translation>Nenhuma palavra na horizontal nem na vertical em %1</translation>
    </message>
    <message>
        <source>No letter placed this turn</source>
        <translation>Nenhuma letra colocada nesta jogada</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>One letter placed this turn: %1 is the letter, %2 its cell.</extracomment>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>Placed this turn: %1</source>
        <extracomment>%1 is the list of the letters placed, such as &quot;C at H8, A at I8&quot;.</extracomment>
        <translation>Colocadas nesta jogada: %1</translation>
    </message>
    <message>
        <source>Stock letters</source>
        <translation>Letras da reserva</translation>
    </message>
    <message>
        <source>Turn undone</source>
        <translation>Jogada desfeita</translation>
    </message>
    <message>
        <source>Turn redone</source>
        <translation>Jogada refeita</translation>
    </message>
    <message>
        <source>The game is over</source>
        <translation>O jogo terminou</translation>
    </message>
    <message>
        <source>The letter cannot move there</source>
        <translation>A letra não pode ir para ali</translation>
    </message>
    <message>
        <source>No loose letter here</source>
        <translation>Nenhuma letra solta aqui</translation>
    </message>
    <message>
        <source>No loose letter to take back</source>
        <translation>Nenhuma letra solta para retirar</translation>
    </message>
    <message>
        <source>No empty stock place</source>
        <translation>Nenhum lugar livre na reserva</translation>
    </message>
    <message>
        <source>No letter in this stock place</source>
        <translation>Nenhuma letra neste lugar da reserva</translation>
    </message>
    <message>
        <source>No letter change for this place</source>
        <translation>Nenhuma troca de letra para este lugar</translation>
    </message>
</context>
</TS>
