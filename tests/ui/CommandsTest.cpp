// The Work menu's commands with scripted dialogs: new game, loading and saving games, the
// dictionary, the analysis, hiding, help, and closing the window.
#include <sys/resource.h>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>

#include "PlayFixture.h"
#include "QtPrinters.h"
#include "foundation/WholeFile.h"
#include "support/TempHome.h"
#include "ui/BoardView.h"
#include "ui/HelpWindow.h"

namespace {

// Compared whole with the recorded box text, so a reworded question in the window fails the tests
// that expect it.
const char* const ModifiedQuestion = "The game has been modified. Save it?";

// Commands run through their menu actions, and a dialog is answered while trigger() is still
// running. The answers therefore have to be queued in Dialogs before the action is triggered;
// afterwards the tests look at what Dialogs, Presenter and Err have recorded.
class CommandsTest : public TPlayFixture {
 protected:
  // A game with one loose letter on the board, so that it is modified.
  void StartModifiedGame() {
    // The arguments of DragPanelToCell are the stock panel, the column and the row. Panel 0 holds
    // "C", so Board()[2] becomes "..c.......", where a small letter is a loose one.
    StartGame("CATSRAT");
    DragPanelToCell(0, 2, 2);
    // A fatal assertion leaves only this helper, not the test that called it, and it compiles only
    // in a function returning void.
    ASSERT_TRUE(Game().GameModified());
  }

  // The path goes behind answers already queued, and dialogs take them from the front, so a
  // leftover answer would be used in its place.
  void SaveAs(const std::string& path) {
    Dialogs.FileAnswers.push_back(path);
    Action("SaveGameMenu")->trigger();
  }

  // Queues the file only. A test that expects the question about a modified game sets
  // Dialogs.BoxAnswers itself before calling this.
  void LoadFrom(const std::string& path) {
    Dialogs.FileAnswers.push_back(path);
    Action("LoadGameMenu")->trigger();
  }

  // The file name the command's dialog starts with; the player cancels it.
  std::string DialogFileName(const char* command) {
    // An empty optional is a cancelled file dialog, so the command ends without touching a file.
    Dialogs.FileAnswers.push_back(std::nullopt);
    Action(command)->trigger();
    // Requests pile up over a test, so the last one belongs to this command. If the command opens
    // no dialog while older requests are still recorded, the older name comes back.
    return Dialogs.FileRequests.empty() ? std::string() : Dialogs.FileRequests.back().FileName;
  }

  bool Exists(const std::string& path) const { return QFile::exists(QString::fromStdString(path)); }
  std::string Caption() const { return Form->windowTitle().toStdString(); }
};

std::string OverwriteQuestion(const std::string& path) {
  return "File \"" + path + "\"already exists.\nOverwrite it?";
}

}  // namespace

// The four commands that give up the game on the board, and each answer to the question
// whether to save it first.
enum class TEntry { NewGame, LoadGame, LoadLastGame, Closing };
enum class TAnswer { Cancel, DontSave, Save, SaveDialogCancelled, SaveFails };

// A case runs as StartCase, Answer, Enter and WentOn. Answer has to come before Enter, because
// Enter triggers the command, which uses up the queued answers before it returns.
class SaveQuestionTest : public CommandsTest {
 protected:
  // A modified game: "c" laid at (2, 2) since "last.cvg" was saved with "a" at (4, 4).
  void StartCase() {
    // The window of the previous case goes first, then the options file that a closing case
    // writes, so the next window does not start from the earlier case's last game.
    Form.reset();
    std::filesystem::remove(Program() + "Corvelline.ini");
    // Left in place, the file from an earlier Save case would make the check for its existence
    // pass or fail wrongly in the cases after it.
    std::filesystem::remove(GamePath("saved.cvg"));
    StartGame("CATSRAT");
    DragPanelToCell(1, 4, 4);
    // Unlike "saved.cvg", this file is not removed above, so saving over the previous case's copy
    // can ask about overwriting. Clearing Dialogs.Boxes below drops that box from the count.
    SaveAs(GamePath("last.cvg"));
    // Laid after the save, so the board differs from the file: "last.cvg" knows only the "a", and
    // a board still showing the "c" has not been replaced.
    DragPanelToCell(0, 2, 2);
    Dialogs.Boxes.clear();
    Dialogs.FileRequests.clear();
    Presenter.Reports.clear();
  }

  // Assigns the queues whole instead of appending, so nothing left by the setup gets in. Cancel
  // and DontSave queue no file answer, since no save dialog should open for them.
  void Answer(TAnswer answer) {
    switch (answer) {
      case TAnswer::Cancel:
        Dialogs.BoxAnswers = {TBoxAnswer::Cancel};
        break;
      case TAnswer::DontSave:
        Dialogs.BoxAnswers = {TBoxAnswer::No};
        break;
      case TAnswer::Save:
        Dialogs.BoxAnswers = {TBoxAnswer::Yes};
        Dialogs.FileAnswers = {GamePath("saved.cvg")};
        break;
      case TAnswer::SaveDialogCancelled:
        Dialogs.BoxAnswers = {TBoxAnswer::Yes};
        Dialogs.FileAnswers = {std::nullopt};
        break;
      case TAnswer::SaveFails:
        // A save into a plain file's "folder" fails, and the question comes again.
        Dialogs.BoxAnswers = {TBoxAnswer::Yes, TBoxAnswer::Cancel};
        Dialogs.FileAnswers = {GamePath("last.cvg") + "/lost.cvg"};
        break;
    }
  }

  void Enter(TEntry entry) {
    switch (entry) {
      case TEntry::NewGame:
        Action("NewGameMenu")->trigger();
        break;
      case TEntry::LoadGame:
        // The game to load is chosen before the question comes.
        Dialogs.FileAnswers.push_front(GamePath("last.cvg"));
        // With TAnswer::Save the queue now holds "last.cvg" and then "saved.cvg": the open dialog
        // takes the first and the save dialog the second.
        Action("LoadGameMenu")->trigger();
        break;
      case TEntry::LoadLastGame:
        Action("LoadLastGameMenu")->trigger();
        break;
      case TEntry::Closing:
        Form->close();
        break;
    }
  }

  // Whether the command went on: a fresh board, the last game loaded, or the window closed.
  bool WentOn(TEntry entry) {
    // The rows tell the outcomes apart: row 2 holds the unsaved "c" and row 4 the saved "a". A new
    // game empties both, a load empties row 2 and keeps "....a.....", and a command that stopped
    // leaves "..c......." in row 2.
    switch (entry) {
      case TEntry::NewGame:
        return Board()[2] == ".........." && Board()[4] == ".........." &&
               Caption() == "Corvelline";
      case TEntry::LoadGame:
      case TEntry::LoadLastGame:
        // The caption is needed as well: saving leaves it at plain "Corvelline", so the path in it
        // shows that the file was really loaded.
        return Board()[2] == ".........." && Board()[4] == "....a....." &&
               Caption() == "Corvelline - " + GamePath("last.cvg");
      case TEntry::Closing:
        return !Form->isVisible();
    }
    // The switch returns for each enumerator; this line gives the function a value on the path the
    // compiler still sees after it.
    return false;
  }
};

// Crosses the four commands with the five answers, twenty cases in all. The expected results are
// worked out from the answer, so a new answer needs its place in the conditions below.
TEST_F(SaveQuestionTest, EachCommandGoesOnOnlyWhenTheGameIsSavedOrGivenUp) {
  const std::pair<TEntry, const char*> entries[] = {{TEntry::NewGame, "new game"},
                                                    {TEntry::LoadGame, "load game"},
                                                    {TEntry::LoadLastGame, "load last game"},
                                                    {TEntry::Closing, "closing"}};
  const std::pair<TAnswer, const char*> answers[] = {
      {TAnswer::Cancel, "Cancel"},
      {TAnswer::DontSave, "Don't save"},
      {TAnswer::Save, "Save"},
      {TAnswer::SaveDialogCancelled, "Save, then the save dialog cancelled"},
      {TAnswer::SaveFails, "Save that fails, then Cancel"}};
  for (const auto& [entry, entryName] : entries) {
    for (const auto& [answer, answerName] : answers) {
      SCOPED_TRACE(std::string(entryName) + ", " + answerName);
      StartCase();
      // Taken after the setup and before the command, these copies are what a stopped command must
      // leave unchanged.
      const auto board = Board();
      const std::string caption = Caption();
      const std::string lastGame = ReadTextFile(GamePath("last.cvg"));
      Answer(answer);
      Enter(entry);

      // A cancelled save dialog and a failed save both count as not saved, even though the
      // question was answered with Yes.
      const bool goesOn = answer == TAnswer::DontSave || answer == TAnswer::Save;
      EXPECT_EQ(WentOn(entry), goesOn);
      EXPECT_EQ(Dialogs.Texts().front(), ModifiedQuestion);
      // After the failed save the question comes a second time and takes the queued Cancel;
      // without that second answer the case would not end as planned.
      EXPECT_EQ(Dialogs.Texts().size(), answer == TAnswer::SaveFails ? 2u : 1u);
      // Empty queues prove that each scripted answer was asked for. In the Save cases this shows
      // that the save dialog did open.
      EXPECT_TRUE(Dialogs.BoxAnswers.empty() && Dialogs.FileAnswers.empty());
      // "last.cvg" must survive each case: the game given up is saved elsewhere, and the failing
      // save uses this file as if it were a folder.
      EXPECT_EQ(ReadTextFile(GamePath("last.cvg")), lastGame);
      EXPECT_EQ(Exists(GamePath("saved.cvg")), answer == TAnswer::Save);
      if (answer == TAnswer::Save) {
        // The game saved is the one given up, with its "c" still loose.
        const std::string saved = ReadTextFile(GamePath("saved.cvg"));
        // The file keeps letter and state apart: L22 is the capital letter of the cell and
        // S22=TRUE marks it loose, which the board shows as a small "c".
        EXPECT_NE(saved.find("L22=C\r\nS22=TRUE\r\n"), std::string::npos) << saved;
      }
      EXPECT_EQ(Presenter.Messages(), answer == TAnswer::SaveFails
                                          ? std::vector<std::string>{"Failed to save file."}
                                          : std::vector<std::string>{});
      if (!goesOn) {
        EXPECT_EQ(Board(), board);
        EXPECT_EQ(Caption(), caption);
        EXPECT_TRUE(Game().GameModified());
        EXPECT_TRUE(Form->isVisible());
      } else if (entry != TEntry::Closing) {
        EXPECT_FALSE(Game().GameModified());
      }
    }
  }
}

TEST_F(CommandsTest, AnsweredSaveTheModifiedGameIsSavedFirst) {
  StartModifiedGame();
  Dialogs.BoxAnswers = {TBoxAnswer::Yes};
  Dialogs.FileAnswers = {GamePath("before.cvg")};
  Action("NewGameMenu")->trigger();
  // Stops the test here if no dialog was opened, since the next lines index the first request.
  ASSERT_EQ(Dialogs.FileRequests.size(), 1u);
  EXPECT_EQ(Dialogs.FileRequests[0].Kind, TFileDialogKind::Save);
  EXPECT_EQ(Dialogs.FileRequests[0].Filter, "Corvelline game (*.cvg)|*.cvg");
  EXPECT_TRUE(Exists(GamePath("before.cvg")));
  // The new game does not reset the file name; the next file dialog still starts from the game
  // just saved.
  EXPECT_EQ(Form->GameFiles().GameFileName, GamePath("before.cvg"));
  EXPECT_EQ(Board()[2], "..........");
}

TEST_F(CommandsTest, LoadLastGameWhoseFileIsGoneLeavesTheGameAsItWas) {
  StartGame("CATSRAT");
  SaveAs(GamePath("last.cvg"));
  // Modifies the game after the save, so that a question would be due if the command got as far as
  // replacing the game.
  DragPanelToCell(0, 2, 2);
  const auto board = Board();
  const auto stock = Stock();
  ASSERT_TRUE(QFile::remove(QString::fromStdString(GamePath("last.cvg"))));
  Action("LoadLastGameMenu")->trigger();
  ASSERT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to load last game."});
  EXPECT_EQ(Err.Description, "There is no such file");
  EXPECT_EQ(Err.Parameter1, GamePath("last.cvg"));
  // RaiseFunction names where the error arose and TrapFunction the menu handler that caught it, so
  // this pair shows the way the error took.
  EXPECT_EQ(Err.RaiseFunction, "TGameFiles::LoadGameFrom");
  EXPECT_EQ(Err.TrapFunction, "TCorvellineForm::LoadLastGameMenuClick");
  EXPECT_EQ(Board(), board);
  EXPECT_EQ(Stock(), stock);
  EXPECT_TRUE(Dialogs.Boxes.empty());  // no question: nothing was replaced
}

TEST_F(CommandsTest, AGameFileThatFailsPartWayLeavesTheWindowAsItWas) {
  StartGame("CATSRAT");
  DragPanelToCell(0, 2, 2);
  DragPanelToCell(1, 3, 2);
  SaveAs(GamePath("good.cvg"));
  // The pointers are gathered once and read again after the failed load, so the same labels are
  // compared in the same order.
  const auto labels = Form->findChildren<QLabel*>();
  const auto texts = [&] {
    std::vector<std::string> shown;
    for (const QLabel* label : labels)
      shown.push_back(label->objectName().toStdString() + "=" + Text(label));
    return shown;
  };
  const auto labelsBefore = texts();
  // Compares pixels as well, which catches a changed board size or a repaint that the text of the
  // rows would not show.
  const QImage boardBefore = Find<TBoardView>("BoardPaintBox")->grab().toImage();
  const std::string captionBefore = Caption();
  const bool loadDictionaryBefore = Action("LoadDictionaryMenu")->isEnabled();

  std::ofstream file(GamePath("eight.cvg"), std::ios::binary);
  // The opening sections are readable and differ from the running game: 20 columns against 10, a
  // score of 99, a "Q" in the stock. If they were applied before the map is refused, the checks
  // below would see them.
  file << "[CorvellineGame]\r\nColumnsCount=20\r\nScore=99\r\n[StockLetters]\r\n1=Q\r\n[Map]\r\n";
  // Lays loose letters in cells 0 to 7 of the first row. That is one more than the seven places of
  // the stock, which the loader refuses.
  for (int n = 0; n < 8; ++n)
    file << "L" << n << "=A\r\nS" << n << "=TRUE\r\n";
  // Closing flushes the stream; loaded earlier, the file could still be incomplete and fail for
  // another reason.
  file.close();
  LoadFrom(GamePath("eight.cvg"));
  ASSERT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to load file."});
  EXPECT_NE(Presenter.Reports[0].ContextText.find("Too many loose letters."), std::string::npos);
  EXPECT_EQ(texts(), labelsBefore) << "score, letter changes, stock and every other label";
  EXPECT_EQ(Find<TBoardView>("BoardPaintBox")->grab().toImage(), boardBefore);
  EXPECT_EQ(Board()[2], "..ca......");
  EXPECT_EQ(Caption(), captionBefore);
  EXPECT_EQ(Find<QComboBox>("ColumnsCountComboBox")->currentText(), "10");
  EXPECT_EQ(Action("LoadDictionaryMenu")->isEnabled(), loadDictionaryBefore);
  EXPECT_EQ(Form->GameFiles().GameFileName, GamePath("good.cvg"));
}

TEST_F(CommandsTest, LoadLastGameOnTheFirstRunFindsNoGame) {
  OpenWindow();
  Action("LoadLastGameMenu")->trigger();
  ASSERT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to load last game."});
  // Before any game is saved or loaded the file name is the mask "*.cvg" in the games folder, and
  // that is what the command tries to load.
  EXPECT_EQ(Err.Parameter1, GamePath("*.cvg"));
  EXPECT_TRUE(Find<TBoardView>("BoardPaintBox")->isHidden());
}

TEST_F(CommandsTest, LoadLastGameBringsBackTheGameLastSaved) {
  StartGame("CATSRAT");
  DragPanelToCell(0, 2, 2);
  SaveAs(GamePath("last.cvg"));
  // The game has just been saved, so the new game replaces it without a question and the load has
  // something to bring back.
  Action("NewGameMenu")->trigger();
  Action("LoadLastGameMenu")->trigger();
  EXPECT_EQ(Board()[2], "..c.......");
  // The dot is the empty place of the "C", which lies on the board; the file keeps the gap and
  // does not close up the stock.
  EXPECT_EQ(Stock(), ".ATSRAT");
  EXPECT_EQ(Caption(), "Corvelline - " + GamePath("last.cvg"));
  EXPECT_EQ(DialogFileName("LoadGameMenu"), GamePath("last.cvg"));
  EXPECT_EQ(DialogFileName("SaveGameMenu"), GamePath("last.cvg"));
  EXPECT_FALSE(Game().GameModified());
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(CommandsTest, ADeclinedOverwriteKeepsTheGameModifiedSoClosingAsksAgain) {
  // The temporary stream is destroyed at the end of the statement, so "old" is on disk before the
  // save looks for the file.
  std::ofstream(GamePath("old.cvg")) << "old";
  StartModifiedGame();
  const std::string before = Form->GameFiles().GameFileName;
  Dialogs.BoxAnswers = {TBoxAnswer::Cancel};
  SaveAs(GamePath("old.cvg"));
  EXPECT_EQ(Dialogs.Texts(), std::vector<std::string>{OverwriteQuestion(GamePath("old.cvg"))});
  EXPECT_EQ(ReadTextFile(GamePath("old.cvg")), "old");
  EXPECT_TRUE(Game().GameModified());
  EXPECT_EQ(Form->GameFiles().GameFileName, before);

  // Without this the overwrite question would still be in the list, and the check for the closing
  // question alone would fail.
  Dialogs.Boxes.clear();
  Dialogs.BoxAnswers = {TBoxAnswer::No};
  CloseWindow();
  EXPECT_EQ(Dialogs.Texts(), std::vector<std::string>{ModifiedQuestion});
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(CommandsTest, SavingOverItsOwnFileAsksFirst) {
  StartModifiedGame();
  const std::string caption = Caption();
  SaveAs(GamePath("own.cvg"));
  EXPECT_TRUE(Dialogs.Boxes.empty());
  EXPECT_FALSE(Game().GameModified());
  EXPECT_EQ(Caption(), caption);  // saving leaves the caption alone
  DragPanelToCell(1, 3, 2);
  // Read after the second letter is laid but before the next save, so it holds the first letter
  // only and differs from what a real overwrite would write.
  const std::string saved = ReadTextFile(GamePath("own.cvg"));
  Dialogs.BoxAnswers = {TBoxAnswer::Cancel};
  SaveAs(GamePath("own.cvg"));
  EXPECT_EQ(Dialogs.Texts(), std::vector<std::string>{OverwriteQuestion(GamePath("own.cvg"))});
  EXPECT_EQ(ReadTextFile(GamePath("own.cvg")), saved);
  EXPECT_TRUE(Game().GameModified());
  // Answered OK, the file is replaced.
  SaveAs(GamePath("own.cvg"));
  EXPECT_NE(ReadTextFile(GamePath("own.cvg")), saved);
  EXPECT_FALSE(Game().GameModified());
}

TEST_F(CommandsTest, ANameTypedWithoutTheGameExtensionGetsItAndLoadsAgain) {
  // The extension is added and does not replace what was typed: "plain.game" becomes
  // "plain.game.cvg".
  for (const std::string typed : {"plain", "plain.game"}) {
    SCOPED_TRACE(typed);
    StartModifiedGame();
    const auto board = Board();
    SaveAs(GamePath(typed));
    const std::string saved = GamePath(typed + ".cvg");
    EXPECT_TRUE(Exists(saved));
    EXPECT_FALSE(Exists(GamePath(typed)));
    EXPECT_EQ(Form->GameFiles().GameFileName, saved);
    EXPECT_EQ(DialogFileName("SaveGameMenu"), saved);
    EXPECT_FALSE(Game().GameModified());
    Action("NewGameMenu")->trigger();
    LoadFrom(saved);
    // The board saved under the completed name comes back with its loose letter, so the added
    // extension does not keep the file from being read.
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Caption(), "Corvelline - " + saved);
  }
  // Saving under the same typed name again is saving over that file, so the store asks.
  DragPanelToCell(1, 3, 2);
  Dialogs.BoxAnswers = {TBoxAnswer::Cancel};
  SaveAs(GamePath("plain"));
  EXPECT_EQ(Dialogs.Texts(), std::vector<std::string>{OverwriteQuestion(GamePath("plain.cvg"))});
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(CommandsTest, TheGameExtensionCountsInCapitalsButATextFileIsIgnored) {
  StartModifiedGame();
  SaveAs(GamePath("Capitals.CVG"));
  // The text has a map with a "Z" for cell 0, so reading it as a game would show in the first row.
  std::ofstream(GamePath("notes.txt")) << "[Map]\nL0=Z\n";
  Action("NewGameMenu")->trigger();
  LoadFrom(GamePath("notes.txt"));
  EXPECT_EQ(Board()[0], "..........");
  EXPECT_EQ(Caption(), "Corvelline");
  LoadFrom(GamePath("Capitals.CVG"));
  EXPECT_EQ(Board()[2], "..c.......");
  // The name is kept as typed; had the capitals not counted as the extension, the file would be
  // called "Capitals.CVG.cvg" and this load would find nothing.
  EXPECT_EQ(Caption(), "Corvelline - " + GamePath("Capitals.CVG"));
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(CommandsTest, LoadGameOfAMissingFileReportsAndKeepsTheGame) {
  StartModifiedGame();
  LoadFrom(GamePath("gone.cvg"));
  ASSERT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to load game."});
  EXPECT_EQ(Err.TrapFunction, "TCorvellineForm::LoadGameMenuClick");
  EXPECT_EQ(Board()[2], "..c.......");
  EXPECT_TRUE(Game().GameModified());
}

TEST_F(CommandsTest, LoadGameRefusesAFileThatIsNoGameAndReadsOnlyCapitalsAsLetters) {
  StartGame("CATSRAT");
  SaveAs(GamePath("good.cvg"));
  DragPanelToCell(0, 2, 2);
  const auto board = Board();
  const auto stock = Stock();
  const std::string caption = Caption();
  // The fixed seed gives the same bytes in each run, so a failure can be repeated.
  std::mt19937 bytes(14);
  std::string random;
  for (int i = 0; i < 4096; ++i)
    random += static_cast<char>(bytes());
  struct Case {
    const char* Name;
    std::string Text;
  };
  // The third file has a proper map with a loose "Q" but no [CorvellineGame] section, which shows
  // that a [Map] section alone does not make a game.
  const Case cases[] = {
      {"random.cvg", random},
      {"empty.cvg", ""},
      {"other.cvg", "[Notes]\r\nA=1\r\n[Map]\r\nL0=Q\r\nS0=TRUE\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::ofstream(GamePath(c.Name), std::ios::binary) << c.Text;
    Presenter.Reports.clear();
    // If the question about the modified game comes, No lets the load go on. Assigning the list
    // keeps an unused answer from piling up over the rounds.
    Dialogs.BoxAnswers = {TBoxAnswer::No};
    LoadFrom(GamePath(c.Name));
    ASSERT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to load game."});
    // Searches the report for the description together with the path, so each round is tied to its
    // own file.
    EXPECT_NE(Presenter.Reports[0].ContextText.find("* Description: \"The file is not a game.\"\r\n"
                                                    "* Parameter 1: \"" +
                                                    GamePath(c.Name) + "\""),
              std::string::npos)
        << Presenter.Reports[0].ContextText;
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Stock(), stock);
    EXPECT_EQ(Caption(), caption);
    EXPECT_TRUE(Game().GameModified());
  }

  // A game file whose cell and stock place hold a sign: those read as empty.
  std::ofstream(GamePath("sign.cvg"), std::ios::binary)
      << "[CorvellineGame]\r\nColumnsCount=10\r\nRowsCount=10\r\n[StockLetters]\r\n1=@\r\n2=C"
         "\r\n[Map]\r\nL0=@\r\nS0=FALSE\r\nL1=A\r\n";
  Presenter.Reports.clear();
  Dialogs.BoxAnswers = {TBoxAnswer::No};
  LoadFrom(GamePath("sign.cvg"));
  EXPECT_TRUE(Presenter.Reports.empty());
  // Cell 0 held "@" and is empty. Cell 1 has a letter but no S1 entry, so it is read as laid for
  // good and shown as a capital.
  EXPECT_EQ(Board()[0], ".A........");
  EXPECT_EQ(Stock(), ".C.....");
  EXPECT_EQ(Caption(), "Corvelline - " + GamePath("sign.cvg"));
}

TEST_F(CommandsTest, CancelledDialogsChangeNothing) {
  StartModifiedGame();
  const auto board = Board();
  // Nothing is queued here, and the scripted file dialog then counts as cancelled.
  Action("LoadGameMenu")->trigger();
  Action("SaveGameMenu")->trigger();
  EXPECT_EQ(Dialogs.FileRequests.size(), 2u);
  EXPECT_EQ(Board(), board);
  EXPECT_TRUE(Game().GameModified());
  // An empty games folder shows that the cancelled save wrote no file.
  EXPECT_TRUE(QDir(QString::fromStdString(GamePath(""))).isEmpty());
}

TEST_F(CommandsTest, ASaveTheStoreCannotWriteIsReportedThereAndLeavesTheGameModified) {
  StartModifiedGame();
  SaveAs(Program() + "no such folder/game.cvg");
  EXPECT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to save file."});
  EXPECT_TRUE(Game().GameModified());
  // The name is taken over only when the save succeeds; otherwise the next dialog and the last
  // game would point to a file that does not exist.
  EXPECT_NE(Form->GameFiles().GameFileName, Program() + "no such folder/game.cvg");
}

TEST_F(CommandsTest, LoadDictionaryOnlyUntilTheFirstLetterIsLaid) {
  WriteDictionary("Other", {"WORD"});
  StartNewGame();
  ASSERT_TRUE(Action("LoadDictionaryMenu")->isEnabled());
  Dialogs.FileAnswers = {DictionariesPath("Other.cvd")};
  Action("LoadDictionaryMenu")->trigger();
  ASSERT_EQ(Dialogs.FileRequests.size(), 1u);
  EXPECT_EQ(Dialogs.FileRequests[0].Filter, "Corvelline dictionary (*.cvd)|*.cvd");
  // The dialog starts at the dictionary in use before the choice, not at the one being loaded.
  EXPECT_EQ(Dialogs.FileRequests[0].FileName, DictionariesPath("English.cvd"));
  EXPECT_EQ(Find<QLineEdit>("DictionaryEdit")->text(), "Other");
  EXPECT_EQ(Find<QLineEdit>("WordsListEdit")->text(), "Other");
  EXPECT_EQ(Text(Label("WordsInDictionaryLabel")), "There are 1 words in the word list.");

  DragPanelToCell(0, 1, 1);
  EXPECT_FALSE(Action("LoadDictionaryMenu")->isEnabled());
  Action("LoadDictionaryMenu")->trigger();  // the D key does the same: nothing while disabled
  // Still one request: the disabled action did not reach its handler the second time.
  EXPECT_EQ(Dialogs.FileRequests.size(), 1u);

  SaveAs(GamePath("game.cvg"));
  Action("NewGameMenu")->trigger();
  EXPECT_TRUE(Action("LoadDictionaryMenu")->isEnabled());
  LoadFrom(GamePath("game.cvg"));
  // The loaded board already has its first letter, so the command is disabled again straight after
  // the new game had enabled it.
  EXPECT_FALSE(Action("LoadDictionaryMenu")->isEnabled());
  EXPECT_EQ(Find<QLineEdit>("DictionaryEdit")->text(),
            "Other");  // a game brings its own dictionary
}

TEST_F(CommandsTest, ADictionaryFromElsewhereIsTakenFromTheDictionariesFolder) {
  WriteDictionary("Other", {"WORD"});
  StartNewGame();
  // No "elsewhere" folder is made. The load works because only the file name is used and looked up
  // in the dictionaries folder.
  Dialogs.FileAnswers = {Program() + "elsewhere/Other.cvd"};
  Action("LoadDictionaryMenu")->trigger();
  EXPECT_EQ(Form->GameFiles().Dictionary.DictionaryName, "Other.cvd");
  EXPECT_EQ(Find<QLineEdit>("DictionaryEdit")->text(), "Other");

  Dialogs.FileAnswers = {Program() + "elsewhere/Unknown.cvd"};
  Action("LoadDictionaryMenu")->trigger();
  EXPECT_EQ(Dialogs.Texts(), std::vector<std::string>{"There is no such dictionary."});
  EXPECT_EQ(Find<QLineEdit>("DictionaryEdit")->text(), "");
  // A new game without a dictionary says so once.
  Dialogs.Boxes.clear();
  Dialogs.BoxAnswers = {TBoxAnswer::Cancel};
  Action("NewGameMenu")->trigger();
  const std::vector<std::string> texts = Dialogs.Texts();
  // Counts this one text instead of comparing the whole list, so other boxes that a new game may
  // show do not disturb the check.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "There is no such dictionary."), 1)
      << texts.size();
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(CommandsTest, AWordsListThatCannotBeReadFailsTheCommandWithItsMessage) {
  WriteDictionary("Broken", {});
  // Puts a folder in the place of the words list: the name still exists, but reading it as a file
  // fails.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(DictionariesPath("Broken.txt"))));
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(DictionariesPath("Broken.txt"))));
  StartNewGame();
  Dialogs.FileAnswers = {DictionariesPath("Broken.cvd")};
  Action("LoadDictionaryMenu")->trigger();
  ASSERT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to load dictionary."});
  EXPECT_EQ(Err.TrapFunction, "TCorvellineForm::LoadDictionaryMenuClick");

  // The name stays, so the next new game reads the broken list again.
  Action("NewGameMenu")->trigger();
  // The reports were not cleared, so the first failure is still in the list and the new one is at
  // index 1.
  ASSERT_EQ(Presenter.Messages().size(), 2u);
  EXPECT_EQ(Presenter.Messages()[1], "Failed to create new puzzle.");
  EXPECT_EQ(Err.TrapFunction, "TCorvellineForm::NewGameMenuClick");
}

// Both lists must be refused before they are read. The reason in Err.Parameter2 tells a file of
// the wrong kind from one that is too large.
TEST_F(CommandsTest, AnEndlessOrHugeWordsListFailsTheCommandAtOnceWithLittleMemory) {
  struct Case {
    const char* Name;
    std::function<void(const std::string&)> Make;
    const char* Reason;
  };
  // "/dev/zero" is reached through a link, so the check has to look at the target and not at the
  // link. The huge file is stretched to 2 GiB (2 << 30 = 2147483648 bytes) without writing data,
  // so on file systems with sparse files it takes hardly any disk space.
  const std::vector<Case> cases = {
      {"Endless",
       [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
       NotRegularFileText},
      {"Huge",
       [](const std::string& path) {
         std::ofstream(path).close();
         std::filesystem::resize_file(path, std::uintmax_t{2} << 30);
       },
       FileTooLargeText},
  };
  // The window is built before the first measurement, so its own memory is not counted against the
  // load.
  StartNewGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteDictionary(c.Name, {});
    const std::string list = DictionariesPath(std::string(c.Name) + ".txt");
    // Creating the link fails if the name is taken, so the list made by WriteDictionary has to go
    // first.
    std::filesystem::remove(list);
    c.Make(list);
    Presenter.Reports.clear();
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    Dialogs.FileAnswers = {DictionariesPath(std::string(c.Name) + ".cvd")};
    Action("LoadDictionaryMenu")->trigger();
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    ASSERT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to load dictionary."});
    EXPECT_EQ(Err.Description, "Failed to read file.");
    EXPECT_EQ(Err.Parameter1, list);
    EXPECT_EQ(Err.Parameter2, c.Reason);
    // On Linux ru_maxrss is the peak of the process in kilobytes, so the limit is 16 * 1024 KB =
    // 16 MiB of growth. Reading the 2 GiB file whole would pass it by far.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 16 * 1024);
  }
}

namespace {

// File dialogs that fail as a library call can: whatever escapes the body reaches the handler.
class TFailingDialogs final : public IDialogs {
 public:
  // Installs itself for as long as it lives and puts the given dialogs back when destroyed. It
  // keeps only a reference, so those dialogs have to outlive it.
  explicit TFailingDialogs(IDialogs& restore) : Restore(restore) { SetDialogs(this); }
  ~TFailingDialogs() override { SetDialogs(&Restore); }
  TBoxAnswer MessageBox(const std::string&, const std::string&, TBoxStyle) override {
    return TBoxAnswer::Ok;
  }
  void MessageBeep(TBeep) override {}
  std::optional<std::string> ExecuteFileDialog(const TFileDialogRequest&) override {
    // A standard exception, not one of the program's own errors, so the test covers what a handler
    // does with a foreign one.
    throw std::runtime_error("The dialog failed.");
  }
  std::optional<std::string> BrowseForFolder(const std::string&, const std::string&) override {
    return std::nullopt;
  }

 private:
  IDialogs& Restore;
};

}  // namespace

TEST_F(CommandsTest, EachFileCommandReportsWhatEscapesItWithItsOwnMessage) {
  // The window must exist before the table below is filled, because the table holds pointers to
  // its actions.
  StartNewGame();
  struct Case {
    QAction* Item;
    const char* FinalMessage;
    const char* Handler;
  };
  const std::vector<Case> cases = {
      {Action("LoadGameMenu"), "Failed to load game.", "TCorvellineForm::LoadGameMenuClick"},
      {Action("SaveGameMenu"), "Failed to save game.", "TCorvellineForm::SaveGameMenuClick"},
      {Action("LoadDictionaryMenu"), "Failed to load dictionary.",
       "TCorvellineForm::LoadDictionaryMenuClick"},
  };
  // Declared in the test body, it is destroyed before the fixture's members, so the scripted
  // dialogs are back in place when the fixture is torn down.
  TFailingDialogs failing(Dialogs);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.FinalMessage);
    Presenter.Reports.clear();
    c.Item->trigger();
    EXPECT_EQ(Presenter.Messages(), std::vector<std::string>{c.FinalMessage});
    // The text given to the exception arrives as the description, while the message shown to the
    // player is the command's own.
    EXPECT_EQ(Err.Description, "The dialog failed.");
    EXPECT_EQ(Err.TrapFunction, c.Handler);
  }
}

TEST_F(CommandsTest, ASaveThatFailsWhileClosingAsksAgainSoTheGameIsNotLost) {
  StartModifiedGame();
  std::ofstream(GamePath("file")) << "not a folder";
  // The answers pair up: the first Yes goes with the path below a plain file, which fails, and the
  // second Yes with "kept.cvg", which succeeds and lets the window close.
  Dialogs.BoxAnswers = {TBoxAnswer::Yes, TBoxAnswer::Yes};
  Dialogs.FileAnswers = {GamePath("file") + "/lost.cvg", GamePath("kept.cvg")};
  CloseWindow();
  EXPECT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to save file."});
  // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
  // inside the braces.
  EXPECT_EQ(Dialogs.Texts(), (std::vector<std::string>{ModifiedQuestion, ModifiedQuestion}));
  EXPECT_EQ(Dialogs.FileRequests.size(), 2u);
  EXPECT_NE(ReadTextFile(GamePath("kept.cvg")).find("[Map]"), std::string::npos);
  const std::string options = ReadTextFile(Program() + "Corvelline.ini");
  // The options name the file of the second attempt, so they are written after the save that
  // succeeded.
  EXPECT_NE(options.find("LastGameTitle=" + GamePath("kept.cvg")), std::string::npos) << options;
}

TEST_F(CommandsTest, ClosingAlwaysWritesTheOptions) {
  OpenWindow();
  // Makes sure that opening the window has not written the file, so that finding it later is the
  // work of closing.
  ASSERT_FALSE(Exists(Program() + "Corvelline.ini"));
  CloseWindow();
  const std::string options = ReadTextFile(Program() + "Corvelline.ini");
  EXPECT_NE(options.find("LastGameTitle=" + GamePath("*.cvg")), std::string::npos) << options;
  EXPECT_TRUE(Dialogs.Boxes.empty());  // nothing to save, nothing asked
}

TEST_F(CommandsTest, AnalyzeWordsListReportsTheListInMemory) {
  OpenWindow();
  Action("AnalyzeWordsListMenu")->trigger();  // no dictionary before the first game
  EXPECT_EQ(Dialogs.Texts(), std::vector<std::string>{"There is nothing to analyze."});
  StartGame("CATSRAT");
  Dialogs.Boxes.clear();
  Action("AnalyzeWordsListMenu")->trigger();
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Caption, "Message");
  // rfind with position 0 can match only at the start, so this is a test for the beginning of the
  // text; the rest of the report is left open.
  EXPECT_EQ(Dialogs.Boxes[0].Text.rfind("Analyze report:\n\n* Letters = 20\n", 0), 0u)
      << Dialogs.Boxes[0].Text;
}

TEST_F(CommandsTest, HideMinimisesTheWindow) {
  OpenWindow();
  Action("HideMenu")->trigger();
  EXPECT_TRUE(Form->isMinimized());
}

// --- Help

namespace {

class HelpTest : public TPlayFixture {
 protected:
  // Runs before a test opens the window, so the help file is in the program folder when the
  // command looks for it.
  HelpTest() {
    // The help file as it ships.
    const QString shipped = QString(CORVELLINE_DIST_DIR) + "/Help.hlp";
    QFile::copy(shipped, QString::fromStdString(Program() + "Help.hlp"));
  }

  // The first line of text at the top of the help window.
  static std::string TopLine(const THelpWindow* window) {
    // The position is counted from the corner of the visible text area, so after a jump to a topic
    // this gives the block scrolled to the top, not the first block of the document.
    const QTextBrowser* browser = window->Browser();
    return browser->cursorForPosition(QPoint(4, 4)).block().text().toStdString();
  }
};

}  // namespace

TEST_F(HelpTest, HelpOpensAtTheMainWindowsTopic) {
  OpenWindow();
  Action("HelpMenu")->trigger();
  auto* window = Form->findChild<THelpWindow*>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->HelpFileName(), Program() + "Help.hlp");
  EXPECT_EQ(TopLine(window), "How to play");
  // Asked again, the same window comes up.
  Action("HelpMenu")->trigger();
  // A second window would be another child of the form, so a count of one shows that the first was
  // used again.
  EXPECT_EQ(Form->findChildren<THelpWindow*>().size(), 1);
}

TEST_F(HelpTest, EveryTopicHasItsAnchor) {
  OpenWindow();
  const std::vector<std::pair<int, std::string>> topics = {
      {100, "How to play"}, {200, "Installing and uninstalling"}, {300, "Licence terms"}};
  for (const auto& [topic, heading] : topics) {
    SCOPED_TRACE(topic);
    // Calls the function directly because the menu command reaches only one of the topics.
    THelpWindow* window = ShowHelp(Form.get(), topic);
    ASSERT_NE(window, nullptr);
    const QTextBrowser* browser = window->Browser();
    const QTextBlock block = browser->document()->find(QString::fromStdString(heading)).block();
    // The layout gives the heading's place in the whole document; taking off the scroll value
    // turns it into a place in the view. A heading at 812 with the view scrolled to 800 gives 12,
    // which is within the 20 pixels allowed.
    const int top =
        static_cast<int>(browser->document()->documentLayout()->blockBoundingRect(block).top()) -
        browser->verticalScrollBar()->value();
    EXPECT_GE(top, 0);
    EXPECT_LT(top, 20);
  }
}

TEST_F(HelpTest, AMissingHelpFileOnlyWarns) {
  // Takes away the copy made by the constructor, before the window is opened.
  QFile::remove(QString::fromStdString(Program() + "Help.hlp"));
  OpenWindow();
  Action("HelpMenu")->trigger();
  EXPECT_EQ(Dialogs.Texts(), std::vector<std::string>{"The help file \"" + Program() +
                                                      "Help.hlp\" could not be read."});
  // The warning stands in for the window: no empty help window is left behind as a child of the
  // form.
  EXPECT_EQ(Form->findChild<THelpWindow*>(), nullptr);
  EXPECT_TRUE(Presenter.Reports.empty());
}
