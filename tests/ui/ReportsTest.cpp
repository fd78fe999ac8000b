// The game's reports on the status line: every refused word with its own reason, the results
// of the commands, and always the very text the screen reader hears.
#include <QCheckBox>
#include <QStatusBar>

#include "KeyboardFixture.h"
#include "QtPrinters.h"
#include "ui/SpokenReport.h"

namespace {

class ReportsTest : public TKeyboardFixture {
 protected:
  std::string StatusLine() const { return Form->statusBar()->currentMessage().toStdString(); }
  std::string Spoken() const {
    return Form->findChild<TSpokenReport*>("SpokenReport")->LastReport().toStdString();
  }
};

TEST_F(ReportsTest, EachRefusedWordSaysWhyOnTheStatusLineAndAloud) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Rows;
    std::string Status;
    bool AllowUnknown = true;
  };
  const TCase cases[] = {
      {"one letter", {".....c"}, "Only one letter is placed: a word takes two or more."},
      {"no letter", {}, "No letter is placed this turn."},
      {"on a diagonal",
       {"c", ".a"},
       "The letters are not in one line: place them all in one row or one column."},
      {"a gap", {"c.t"}, "There is a gap between the letters: the word must be unbroken."},
      {"not joined",
       {"CAT", "", "", "....rat"},
       "The word is not joined to the letters on the board."},
      {"touching across",
       {"..A", ".ct"},
       "A placed letter touches another letter across the line of the word."},
      {"not in the words list",
       {"tac"},
       "TAC is not in the words list, and unknown words are not allowed.",
       false},
  };
  OpenActiveWindow();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    StartGame("CATSRAT", c.Rows);
    Named<QCheckBox>("AllowUnknownWordsCheckBox")->setChecked(c.AllowUnknown);
    TabToBoard();
    const TGameState before = Game().State();
    Keys({Qt::Key_Return});
    EXPECT_EQ(StatusLine(), c.Status);
    EXPECT_EQ(Spoken(), c.Status);
    EXPECT_TRUE(Game().State() == before) << "a refused word changes nothing";
  }
  // The mouse's button gets the same answer, without the keys' beep.
  StartGame("CATSRAT", {"c.t"});
  Dialogs.Beeps.clear();
  Click(Button("PutWordButton"));
  EXPECT_EQ(StatusLine(), "There is a gap between the letters: the word must be unbroken.");
  EXPECT_TRUE(Dialogs.Beeps.empty());
}

TEST_F(ReportsTest, ATypedLetterOnATakenCellSaysWhichCell) {
  NewKeyboardGame("CATSRAT");
  StartGame("CATSRAT", {"", "..A"});
  TabToBoard();
  GoTo({2, 1});
  Type("C");
  EXPECT_EQ(StatusLine(), "C2 is taken.");
  EXPECT_EQ(Spoken(), StatusLine());
}

TEST_F(ReportsTest, CommandsReportWhatTheyCameTo) {
  OpenActiveWindow();
  StartGame("CATSRAT", {".....c"});
  Dialogs.FileAnswers = {GamePath("mygame.cvg")};
  Action("SaveGameMenu")->trigger();
  EXPECT_EQ(StatusLine(), "Saved mygame.cvg.");
  EXPECT_EQ(Spoken(), StatusLine());

  Dialogs.FileAnswers = {GamePath("mygame.cvg")};
  Action("LoadGameMenu")->trigger();
  EXPECT_EQ(StatusLine(), "Loaded mygame.cvg: score 0, board 10 x 10.");
  EXPECT_EQ(Spoken(), StatusLine());

  // A save the player cancels says nothing new.
  Dialogs.FileAnswers = {std::nullopt};
  Action("SaveGameMenu")->trigger();
  EXPECT_EQ(StatusLine(), "Loaded mygame.cvg: score 0, board 10 x 10.");

  Action("NewGameMenu")->trigger();
  Dialogs.FileAnswers = {DictionariesPath("English.cvd")};
  Action("LoadDictionaryMenu")->trigger();
  EXPECT_EQ(StatusLine(),
            "Dictionary English loaded, " + std::to_string(TestWords.size()) + " words.");
  EXPECT_EQ(Spoken(), StatusLine());
}

TEST_F(ReportsTest, MovesReportTheLettersTheyBring) {
  OpenActiveWindow();
  StartGame("CATSRAT", {}, 5);
  Click(Button("NewStockLettersButton"));
  std::string letters;
  for (const char letter : Stock())
    letters += letters.empty() ? std::string(1, letter) : std::string(", ") + letter;
  EXPECT_EQ(StatusLine(), "New stock letters: " + letters + ". Available letter changes 4.");
  EXPECT_EQ(Spoken(), StatusLine());

  StartGame("...SRAT", {"cat"});
  Click(Button("PutWordButton"));
  const std::string stock = Stock();
  EXPECT_EQ(StatusLine(), std::string("CAT put for 9 points. Score 9. New stock letters: ") +
                              stock[0] + ", " + stock[1] + ", " + stock[2] + ".");
}

}  // namespace
