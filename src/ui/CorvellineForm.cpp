#include "ui/CorvellineForm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <cerrno>

#include "foundation/Error.h"
#include "foundation/File.h"
#include "foundation/Program.h"
#include "foundation/Translate.h"
#include "game/GamePaths.h"
#include "ui/Accessibility.h"
#include "ui/Application.h"
#include "ui/BoardView.h"
#include "ui/Fonts.h"
#include "ui/GameSpeech.h"
#include "ui/GameTexts.h"
#include "ui/HintSearch.h"
#include "ui/KeyboardPlay.h"
#include "ui/MyControls.h"
#include "ui/SpokenReport.h"
#include "ui/StockPanel.h"

namespace {

constexpr Qt::WindowFlags MainWindowFlags =
    Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
    Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

void SetUpApplication() {
  TApplication* application = Application();
  if (application == nullptr)
    return;
  application->HintPause = 400;
  application->HintShortPause = 200;
  application->HintHidePause = 100000;
  application->SetHelpFile(GetProgramPath() + "Help.hlp");
}

void SelectItem(QComboBox* comboBox, int value) {
  comboBox->setCurrentIndex(comboBox->findText(QString::number(value)));
}

}  // namespace

TCorvellineForm::TCorvellineForm()
    : QMainWindow(nullptr, MainWindowFlags), Files(Game, *this, this), Moves(Game, *this) {
  // The controls take the hint timing as they are made, so it comes first.
  SetUpApplication();
  InstallAccessibleFactory();
  setObjectName("CorvellineForm");
  setWindowTitle("Corvelline");
  setFont(TahomaFont(DesignFontHeight));
  BuildLayout();
  // Before the game shows anything, so that it hears every value.
  Speech = new TGameSpeech(Game, StockLetterPanels, this);
  BuildStatusLine();
  BuildMainMenu();
  BuildChangeLetterMenu();
  BuildHint();
  BuildGameEnd();
  // Captions longer than the design's English ones push the board aside, and the window grows
  // by as much.
  Client->resize(DesignClientSize);
  const QSize grown = FitCaptions(Client);
  // The window opens as designed, and PlaceMainWindow fits it to the desktop; the player may
  // make it larger or smaller, down to what a 30 x 30 board needs.
  setMinimumSize(MinClientSize.width() + grown.width(),
                 MinClientSize.height() + grown.height() + BarsHeight());
  resize(DesignClientSize.width() + grown.width(),
         DesignClientSize.height() + grown.height() + BarsHeight());
  StartState();
  SetUpFileDialogs();
  ConnectCommands();
  SetTabOrder();
  SetUpScreenReader();
  Keys =
      new TKeyboardPlay(*BoardPaintBox, StockLetterPanels, *ChangeLetterMenu, Moves, *Speech, this);
  // The shipped German dictionary is made so; the dictionary file itself does not say.
  Keys->UmlautsWithE = [this] {
    return RemovePathExtension(Files.Dictionary.DictionaryName).starts_with("German");
  };
}

TCorvellineForm::~TCorvellineForm() {
  // Gone before the controls it watches, which would report to it while they are taken down.
  delete Keys;
  Keys = nullptr;
  Game.SetView(nullptr);
}

void TCorvellineForm::BeforeRun() {
  GuardReport(ERR_SITE, TR_NOOP("Errors", "Failed to prepare the main window."), [&] {
    CreateGameFolders();
    Files.OptionsStore.Load();
    PlaceMainWindow();
  });
}

void TCorvellineForm::CreateGameFolders() {
  SetLastSystemError(0);
  for (const std::string& folder : GameFolders()) {
    // Whatever stands there already is left to the game's later reads and saves to report.
    if (!MakeDirectory(folder) && GetLastSystemError() != EEXIST)
      RAISE_ERR("Failed to create directory.", folder, "", GetLastSystemError());
  }
}

bool TCorvellineForm::FormCloseQuery() {
  if (Files.AskSaveModifiedGame && !Files.AskSaveModifiedGame())
    return false;
  Files.OptionsStore.Save(false);
  return true;
}

void TCorvellineForm::closeEvent(QCloseEvent* event) {
  if (FormCloseQuery()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void TCorvellineForm::BuildStatusLine() {
  statusBar()->setObjectName("StatusLine");
  statusBar()->setSizeGripEnabled(false);
  // The line shows what the screen reader hears, word for word, until the next report.
  connect(&Speech->Notifications(), &TSpokenReport::Said, statusBar(),
          [this](const QString& report) { statusBar()->showMessage(report); });
  Moves.SetReport([this](const std::string& report) { Speech->Report(report); });
}

int TCorvellineForm::BarsHeight() const {
  return menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
}

void TCorvellineForm::Report(const std::string& report) {
  Speech->Report(report);
}

void TCorvellineForm::StartState() {
  BoardPaintBox->SetBoard(&Game.Board());
  BoardPaintBox->SetLetterScores(
      [this](char letter) { return Game.Dictionary().LetterScore(letter); });
  Game.SetView(this);
  // No game yet: an empty board of the default size, and every label but one empty.
  Game.TakeState(TGameState{});
  SelectItem(ColumnsCountComboBox, DefaultBoardSize);
  SelectItem(RowsCountComboBox, DefaultBoardSize);
}

// Each value the game announces is shown, and handed on to the speech as it was announced.

void TCorvellineForm::StockLetterChanged(int slot) {
  if (slot < 0 || slot >= StockSize)
    return;
  const char letter = Game.StockLetter(slot);
  StockLetterPanels[slot]->setText(letter != 0 ? QString(QChar::fromLatin1(letter)) : QString());
  ShowStockScore(slot);
  UpdateStockCursor(slot);
  Speech->StockLetterChanged(slot);
}

void TCorvellineForm::ShowStockScore(int slot) {
  const char letter = Game.StockLetter(slot);
  const bool shown = letter != 0 && LetterScoresMenu != nullptr && LetterScoresMenu->isChecked();
  static_cast<TStockPanel*>(StockLetterPanels[slot])
      ->SetScore(shown ? std::optional<int>(Game.Dictionary().LetterScore(letter)) : std::nullopt);
}

void TCorvellineForm::ShowLetterScoresOnTiles(bool shown) {
  BoardPaintBox->ShowLetterScores(shown);
  for (int slot = 0; slot < StockSize; ++slot)
    ShowStockScore(slot);
}

void TCorvellineForm::ShowScore(std::optional<TScoreValue> score) {
  ShowLabelText(ScoreLabel, ScoreText(score));
  ForgetStaleHint();
  Speech->ShowScore(score);
}

void TCorvellineForm::ShowLetterScore(std::optional<int> score) {
  ShowLabelText(LetterScoreLabel, LetterScoreText(score));
  Speech->ShowLetterScore(score);
}

void TCorvellineForm::ShowLetterChanges(int count) {
  ShowLabelText(LetterChangesLabel, LetterChangesText(count));
  Speech->ShowLetterChanges(count);
}

void TCorvellineForm::ShowWordLookUp(std::optional<TWordLookUp> lookUp) {
  ShowLabelText(ValidWordLabel, WordLookUpText(lookUp));
  Speech->ShowWordLookUp(lookUp);
}

void TCorvellineForm::ShowWordsCount(std::optional<TWordsCount> count) {
  ShowLabelText(WordsInDictionaryLabel, WordsCountText(count));
  // A dictionary read anew may score the stock's letters otherwise; the board is drawn anew
  // once the game it belongs to is shown.
  for (int slot = 0; slot < StockSize; ++slot)
    ShowStockScore(slot);
  Speech->ShowWordsCount(count);
}

void TCorvellineForm::ShowLabelText(QLabel* target, const std::string& text) {
  target->setText(QString::fromLocal8Bit(text));
  // Value labels are sized to their text, as a label left to size itself would be.
  target->adjustSize();
  // A long word runs past the edge of its box; the hint still shows the whole line.
  const bool clipped = target->x() + target->width() > target->parentWidget()->width();
  target->setToolTip(clipped ? target->text() : QString());
}

void TCorvellineForm::EnablePutWordButtons(bool enabled) {
  // A finished game is only looked at.
  PutWordButton->setEnabled(enabled && !Game.State().Finished());
  PutFlippedWordButton->setEnabled(enabled && !Game.State().Finished());
  Speech->EnablePutWordButtons(enabled);
}

void TCorvellineForm::EnableNewStockLetters(bool enabled) {
  NewStockLettersButton->setEnabled(enabled && !Game.State().Finished());
  Speech->EnableNewStockLetters(enabled);
}
