// The game window's main menu, its change-letter menu and its file dialogs, and the commands
// they run.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "foundation/Error.h"
#include "foundation/Path.h"
#include "foundation/Translate.h"
#include "game/GamePaths.h"
#include "game/WordsListAnalysis.h"
#include "ui/Application.h"
#include "ui/BoardView.h"
#include "ui/CorvellineForm.h"
#include "ui/GameReports.h"
#include "ui/HelpWindow.h"

namespace {

// The patterns stay as they are; only the description is the player's language.
std::string GameFilter() {
  return WithArgs(Tr("Dialogs", "Corvelline game (%1)"), {"*.cvg"}) + "|*.cvg";
}

std::string DictionaryFilter() {
  return WithArgs(Tr("Dialogs", "Corvelline dictionary (%1)"), {"*.cvd"}) + "|*.cvd";
}

// Space on a button or a combo box is the control's own, not the Hide shortcut's.
class TSpaceForControls final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride)
      return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad's flag only says where the key is.
    if (key->key() != Qt::Key_Space || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
      return false;
    event->accept();
    return true;
  }
};

QAction* AddItem(QMenu* menu, const char* name, const std::string& caption,
                 const char* shortcut = "") {
  QAction* item = menu->addAction(QString::fromStdString(caption));
  item->setObjectName(name);
  if (*shortcut != '\0')
    item->setShortcut(QKeySequence(shortcut));
  return item;
}

}  // namespace

void TCorvellineForm::BuildMainMenu() {
  menuBar()->setObjectName("MainMenu");
  WorkMenu = menuBar()->addMenu(QString::fromStdString(Tr("MainWindow", "&Work")));
  WorkMenu->setObjectName("WorkMenu");
  NewGameMenu = AddItem(WorkMenu, "NewGameMenu", Tr("MainWindow", "New game"), "Ctrl+N");
  WorkMenu->addSeparator();
  // Ctrl+Z brings the last game back rather than undoing a move: the game has always had it so.
  LoadLastGameMenu =
      AddItem(WorkMenu, "LoadLastGameMenu", Tr("MainWindow", "Load last game"), "Ctrl+Z");
  LoadGameMenu = AddItem(WorkMenu, "LoadGameMenu", Tr("MainWindow", "Load game"), "L");
  SaveGameMenu = AddItem(WorkMenu, "SaveGameMenu", Tr("MainWindow", "Save game"), "S");
  WorkMenu->addSeparator();
  LoadDictionaryMenu =
      AddItem(WorkMenu, "LoadDictionaryMenu", Tr("MainWindow", "Load dictionary"), "D");
  AnalyzeWordsListMenu =
      AddItem(WorkMenu, "AnalyzeWordsListMenu", Tr("MainWindow", "Analyze words list"));
  WorkMenu->addSeparator();
  LetterScoresMenu =
      AddItem(WorkMenu, "LetterScoresMenu", Tr("MainWindow", "Letter scores on tiles"));
  LetterScoresMenu->setCheckable(true);
  LetterScoresMenu->setChecked(true);
  WorkMenu->addSeparator();
  HideMenu = AddItem(WorkMenu, "HideMenu", Tr("MainWindow", "Hide"), "Space");
  // The way out comes last, where players look for it; items added later go above it.
  WorkMenu->addSeparator();
  QuitMenu = AddItem(WorkMenu, "QuitMenu", Tr("MainWindow", "Quit"), "Ctrl+Q");
  // "Help" is a command on the menu bar itself, with no items under it.
  HelpMenu = menuBar()->addAction(QString::fromStdString(Tr("MainWindow", "&Help")));
  HelpMenu->setObjectName("HelpMenu");
  // The menu shows the bare keys; the second keys still work while the board takes letters.
  LoadGameMenu->setShortcuts({QKeySequence("L"), QKeySequence("Ctrl+O")});
  SaveGameMenu->setShortcuts({QKeySequence("S"), QKeySequence("Ctrl+S")});
  LoadDictionaryMenu->setShortcuts({QKeySequence("D"), QKeySequence("Ctrl+D")});
  HelpMenu->setShortcut(QKeySequence(Qt::Key_F1));
}

void TCorvellineForm::KeepSpaceForControls() {
  auto* keeper = new TSpaceForControls(this);
  for (QWidget* control : findChildren<QWidget*>()) {
    if (qobject_cast<QAbstractButton*>(control) != nullptr ||
        qobject_cast<QComboBox*>(control) != nullptr)
      control->installEventFilter(keeper);
  }
}

void TCorvellineForm::BuildChangeLetterMenu() {
  ChangeLetterMenu = new QMenu(this);
  ChangeLetterMenu->setObjectName("ChangeLetterMenu");
  // What the screen reader calls it as it opens.
  const QString title = QString::fromStdString(Tr("MainWindow", "Change letter to"));
  ChangeLetterMenu->setTitle(title);
  ChangeLetterMenu->setAccessibleName(title);
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    QAction* item = ChangeLetterMenu->addAction(QString(QChar::fromLatin1(letter)));
    connect(item, &QAction::triggered, this, [this, item] { ChangeLetterMenuClick(item); });
  }
}

void TCorvellineForm::SetUpFileDialogs() {
  // The game file name starts as the games folder's pattern, and so do both game dialogs.
  OpenDialog = {TFileDialogKind::Open, Tr("Dialogs", "Load game"), GameFilter(), "", "",
                Files.GameFileName};
  SaveDialog = {TFileDialogKind::Save, Tr("Dialogs", "Save game"), GameFilter(), "", "",
                Files.GameFileName};
  LoadDictionaryOpenDialog = {TFileDialogKind::Open,
                              Tr("Dialogs", "Load dictionary"),
                              DictionaryFilter(),
                              "",
                              "",
                              Files.Dictionary.CurrentDictionaryPath()};
}

void TCorvellineForm::ConnectCommands() {
  connect(NewGameMenu, &QAction::triggered, this, &TCorvellineForm::NewGameMenuClick);
  connect(LoadLastGameMenu, &QAction::triggered, this, &TCorvellineForm::LoadLastGameMenuClick);
  connect(LoadGameMenu, &QAction::triggered, this, &TCorvellineForm::LoadGameMenuClick);
  connect(SaveGameMenu, &QAction::triggered, this, &TCorvellineForm::SaveGameMenuClick);
  connect(LoadDictionaryMenu, &QAction::triggered, this, &TCorvellineForm::LoadDictionaryMenuClick);
  connect(AnalyzeWordsListMenu, &QAction::triggered, this,
          &TCorvellineForm::AnalyzeWordsListMenuClick);
  connect(HideMenu, &QAction::triggered, this, &TCorvellineForm::HideMenuClick);
  connect(LetterScoresMenu, &QAction::toggled, this, &TCorvellineForm::ShowLetterScoresOnTiles);
  // Through the same question as closing the window.
  connect(QuitMenu, &QAction::triggered, this, &QWidget::close);
  connect(HelpMenu, &QAction::triggered, this, &TCorvellineForm::HelpMenuClick);
  connect(NewStockLettersButton, &QPushButton::clicked, this,
          &TCorvellineForm::NewStockLettersButtonClick);
  connect(PutWordButton, &QPushButton::clicked, this, &TCorvellineForm::PutWordButtonClick);
  connect(PutFlippedWordButton, &QPushButton::clicked, this,
          &TCorvellineForm::PutFlippedWordButtonClick);
  // The player's word options take effect at the next word, not only once they are stored.
  connect(AllowUnknownWordsCheckBox, &QCheckBox::toggled, this,
          [this](bool checked) { Game.SetAllowUnknownWords(checked); });
  connect(AddToWordsListCheckBox, &QCheckBox::toggled, this,
          [this](bool checked) { Game.SetAddToWordsList(checked); });
  Files.AskSaveModifiedGame = [this] { return AskSaveModifiedGame(); };
  ConnectMouse();
  KeepSpaceForControls();
}

// --- The file commands report their own failures; a cancelled dialog changes nothing.

void TCorvellineForm::NewGameMenuClick() {
  // The game calls itself a puzzle here and nowhere else; the message stays as players know it.
  GuardReport(ERR_SITE, TR_NOOP("Errors", "Failed to create new puzzle."), [&] {
    if (!NewGame())
      return;
    // A missing dictionary has just been reported; looking again would only say so twice.
    if (!Files.Dictionary.DictionaryName.empty())
      Files.Dictionary.LoadDictionary(Files.Dictionary.DictionaryName);
  });
}

void TCorvellineForm::LoadLastGameMenuClick() {
  GuardReport(ERR_SITE, TR_NOOP("Errors", "Failed to load last game."), [&] {
    // The last game as it was named when the player asked: saving the modified game first
    // names a new one.
    const std::string lastGame = Files.GameFileName;
    LoadGameFrom(lastGame);
    OpenDialog.FileName = Files.GameFileName;
  });
}

void TCorvellineForm::LoadGameMenuClick() {
  GuardReport(ERR_SITE, TR_NOOP("Errors", "Failed to load game."), [&] {
    const auto path = Dialogs().ExecuteFileDialog(OpenDialog);
    if (!path)
      return;
    OpenDialog.FileName = *path;
    LoadGameFrom(*path);
  });
}

bool TCorvellineForm::SaveGameMenuClick() {
  bool confirmed = false;
  GuardReport(ERR_SITE, TR_NOOP("Errors", "Failed to save game."), [&] {
    const auto chosen = Dialogs().ExecuteFileDialog(SaveDialog);
    if (!chosen)
      return;
    confirmed = true;
    // Only game files can be loaded again, so a name typed without the extension gets it.
    std::string path = *chosen;
    if (!IsGameFileName(GetPathExtension(path)))
      path += GameFileExtension;
    SaveDialog.FileName = path;
    if (SaveGameTo(path))
      Report(SavedText(GetPathName(path)));
  });
  return confirmed;
}

void TCorvellineForm::LoadDictionaryMenuClick() {
  GuardReport(ERR_SITE, TR_NOOP("Errors", "Failed to load dictionary."), [&] {
    LoadDictionaryOpenDialog.FileName = Files.Dictionary.CurrentDictionaryPath();
    const auto path = Dialogs().ExecuteFileDialog(LoadDictionaryOpenDialog);
    if (!path)
      return;
    // Dictionaries are only ever taken from their own folder, by name.
    Files.Dictionary.LoadDictionary(GetPathName(*path));
    // A dictionary that is not there has been warned of, and left none loaded.
    if (!Files.Dictionary.DictionaryName.empty())
      Report(DictionaryLoadedText(RemovePathExtension(Files.Dictionary.DictionaryName),
                                  Game.Dictionary().WordsList.Count()));
  });
}

// --- The game sequences

bool TCorvellineForm::NewGame() {
  bool started = false;
  ReplaceGame([&] { started = Files.NewGame(); });
  return started;
}

void TCorvellineForm::LoadGameFrom(const std::string& path) {
  bool loaded = false;
  ReplaceGame([&] { loaded = Files.LoadGameFrom(path); });
  if (loaded)
    Report(LoadedText(GetPathName(path), Game.Score(), Game.ColumnsCount(), Game.RowsCount()));
}

bool TCorvellineForm::SaveGameTo(const std::string& path) {
  return Files.SaveGameTo(path);
}

bool TCorvellineForm::AskSaveModifiedGame() {
  // "Save" goes on only once the game is saved: a save that failed, or an overwrite that was
  // declined, asks again, and a save dialog cancelled keeps the game.
  while (Game.GameModified()) {
    switch (ShowSaveQueryBox(Tr("Messages", "The game has been modified. Save it?"))) {
      case TSaveAnswer::Cancel:
        return false;
      case TSaveAnswer::DontSave:
        return true;
      case TSaveAnswer::Save:
        if (!SaveGameMenuClick())
          return false;
        break;
    }
  }
  return true;
}

void TCorvellineForm::ShowGameTitle(const std::string& title) {
  Files.ShowGameTitle(title);
}

// --- The other commands

void TCorvellineForm::AnalyzeWordsListMenuClick() {
  ShowWordsListAnalysis(Game.Dictionary().WordsList.Items());
}

void TCorvellineForm::HideMenuClick() {
  if (TApplication* application = Application())
    application->Minimize();
}

void TCorvellineForm::HelpMenuClick() {
  ShowHelp(this, HelpContext);
}

// Each button is on only while the game can make its move, and a move refused in play changes
// nothing: a refused word leaves the turn open, and the move unit puts why on the status line
// and to the screen reader. So the buttons have nothing to do with what the game answers.
void TCorvellineForm::NewStockLettersButtonClick() {
  (void)Moves.NewStockLetters();
}

void TCorvellineForm::PutWordButtonClick() {
  (void)Moves.PutWord(false);
}

void TCorvellineForm::PutFlippedWordButtonClick() {
  (void)Moves.PutWord(true);
}

void TCorvellineForm::ChangeLetterMenuClick(QAction* item) {
  const QString caption = item->text();
  // The menu opens only on a letter the game can change.
  if (caption.size() == 1)
    (void)Moves.ChangeLetter(caption.at(0).toLatin1());
}
