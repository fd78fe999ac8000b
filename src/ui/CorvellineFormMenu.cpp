// The game window's main menu, its change-letter menu and its file dialogs, and the commands
// they run.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "ui/Application.h"
#include "ui/BoardView.h"
#include "ui/CorvellineForm.h"

namespace {

const std::string GameFilter = std::string("Corvelline game (") + "*.cvg" + ")|" + "*.cvg";
const std::string DictionaryFilter =
    std::string("Corvelline dictionary (") + "*.cvd" + ")|" + "*.cvd";

QAction* AddItem(QMenu* menu, const char* name, const char* caption, const char* shortcut = "") {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  if (*shortcut != '\0')
    item->setShortcut(QKeySequence(shortcut));
  return item;
}

}  // namespace

void TCorvellineForm::BuildMainMenu() {
  menuBar()->setObjectName("MainMenu");
  WorkMenu = menuBar()->addMenu("&Work");
  WorkMenu->setObjectName("WorkMenu");
  NewGameMenu = AddItem(WorkMenu, "NewGameMenu", "New game", "Ctrl+N");
  WorkMenu->addSeparator();
  LoadLastGameMenu = AddItem(WorkMenu, "LoadLastGameMenu", "Load last game", "Ctrl+Z");
  LoadGameMenu = AddItem(WorkMenu, "LoadGameMenu", "Load game", "L");
  SaveGameMenu = AddItem(WorkMenu, "SaveGameMenu", "Save game", "S");
  WorkMenu->addSeparator();
  LoadDictionaryMenu = AddItem(WorkMenu, "LoadDictionaryMenu", "Load dictionary", "D");
  AnalyzeWordsListMenu = AddItem(WorkMenu, "AnalyzeWordsListMenu", "Analyze words list");
  WorkMenu->addSeparator();
  HideMenu = AddItem(WorkMenu, "HideMenu", "Hide", "Space");
  // "Help" is a command on the menu bar itself, with no items under it.
  HelpMenu = menuBar()->addAction("&Help");
  HelpMenu->setObjectName("HelpMenu");
}

void TCorvellineForm::BuildChangeLetterMenu() {
  ChangeLetterMenu = new QMenu(this);
  ChangeLetterMenu->setObjectName("ChangeLetterMenu");
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    QAction* item = ChangeLetterMenu->addAction(QString(QChar::fromLatin1(letter)));
    connect(item, &QAction::triggered, this, [this, item] { ChangeLetterMenuClick(item); });
  }
}

void TCorvellineForm::SetUpFileDialogs() {
  // The game file name starts as the games folder's pattern, and so do both game dialogs.
  OpenDialog = {TFileDialogKind::Open, "Load game", GameFilter, "", "", Files.GameFileName};
  SaveDialog = {TFileDialogKind::Save, "Save game", GameFilter, "", "", Files.GameFileName};
  LoadDictionaryOpenDialog = {TFileDialogKind::Open,
                              "Load dictionary",
                              DictionaryFilter,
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
  connect(HelpMenu, &QAction::triggered, this, &TCorvellineForm::HelpMenuClick);
  connect(NewStockLettersButton, &QPushButton::clicked, this,
          &TCorvellineForm::NewStockLettersButtonClick);
  connect(PutWordButton, &QPushButton::clicked, this, &TCorvellineForm::PutWordButtonClick);
  connect(PutFlippedWordButton, &QPushButton::clicked, this,
          &TCorvellineForm::PutFlippedWordButtonClick);
  BoardPaintBox->OnMouseMove = [this](std::optional<TBoardPosition> position) {
    BoardPaintBoxMouseMove(position);
  };
}

// The game commands come with the game files; until then the items are there but do nothing.
void TCorvellineForm::NewGameMenuClick() {}
void TCorvellineForm::LoadLastGameMenuClick() {}
void TCorvellineForm::LoadGameMenuClick() {}
void TCorvellineForm::SaveGameMenuClick() {}
void TCorvellineForm::LoadDictionaryMenuClick() {}
void TCorvellineForm::AnalyzeWordsListMenuClick() {}
void TCorvellineForm::HelpMenuClick() {}
void TCorvellineForm::NewStockLettersButtonClick() {}
void TCorvellineForm::PutWordButtonClick() {}
void TCorvellineForm::PutFlippedWordButtonClick() {}

void TCorvellineForm::HideMenuClick() {
  if (TApplication* application = Application())
    application->Minimize();
}

void TCorvellineForm::ChangeLetterMenuClick(QAction* item) {
  const QString caption = item->text();
  if (!ChangeLetterTarget || caption.size() != 1)
    return;
  Game.ChangeLetter(*ChangeLetterTarget, caption.at(0).toLatin1());
}
