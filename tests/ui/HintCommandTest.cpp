// Work > "Hint" in the window: the letters it lays, the score they put, the count of hints in
// the game file, and the word that nothing fits.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <fstream>
#include <sstream>

#include "PlayFixture.h"
#include "engine/Lexicon.h"
#include "engine/WordsList.h"
#include "game/WordTreeFile.h"
#include "game/WordsListText.h"

namespace {

class HintCommandTest : public TPlayFixture {
 protected:
  template <class TControl>
  TControl* Control(const char* name) const {
    auto* control = Form->findChild<TControl*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  std::string HintLine() const { return Text(Control<QLabel>("HintLabel")); }
  std::string HintsCount() const { return Text(Control<QLabel>("HintsCountLabel")); }

  // The first hint of a words list waits for its words to be gathered off the window's thread.
  void TakeHint() {
    Control<QAction>("HintMenu")->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !HintLine().starts_with("Hint: looking"); }, 10000));
  }

  std::string FileText(const std::string& path) const {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // The tree file beside the English list, made from the list of that text.
  void WriteTreeFile(const std::string& listText) {
    TWordsList list;
    list.AssignText(listText, TWordsListLines());
    TLexicon tree;
    tree.Build(list);
    WriteWordTreeFile(DictionariesPath("English.tree"), tree, list);
  }
};

// The tree file of the list gives the first hint at once, with the words added to the list
// after it was made.
TEST_F(HintCommandTest, TheListsTreeFileGivesTheFirstHintAtOnce) {
  const std::string listText = FileText(DictionariesPath("English.txt"));
  WriteTreeFile(listText);
  std::ofstream(DictionariesPath("English.txt"), std::ios::app) << "STRACT\n";
  StartGame("CATSRAT");
  Control<QAction>("HintMenu")->trigger();
  EXPECT_TRUE(HintLine().starts_with("Hint: STRACT at ")) << HintLine();
}

// A tree file of another list, or a damaged one, is passed over: the tree is made from the
// list, and the hint is the list's.
TEST_F(HintCommandTest, AStaleOrDamagedTreeFileIsMadeAgainFromTheList) {
  const std::string listText = FileText(DictionariesPath("English.txt"));
  WriteTreeFile("TACT\n" + listText);
  StartGame("CATSRAT");
  Control<QAction>("HintMenu")->trigger();
  EXPECT_TRUE(HintLine().starts_with("Hint: looking")) << HintLine();
  TakeHint();
  EXPECT_EQ(HintLine(), "Hint: TACT at D6 across for 14 points");

  CloseWindow();
  WriteTreeFile(listText);
  const std::string tree = FileText(DictionariesPath("English.tree"));
  std::ofstream(DictionariesPath("English.tree"), std::ios::binary | std::ios::trunc)
      << tree.substr(0, tree.size() - 3);
  StartGame("CATSRAT");
  TakeHint();
  EXPECT_EQ(HintLine(), "Hint: TACT at D6 across for 14 points");
}

TEST_F(HintCommandTest, TheHintLaysItsLettersAndPutWordScoresThem) {
  StartGame("CATSRAT");
  DragPanelToCell(4, 0, 0);  // the R, which the hint takes back
  const QAction* item = Control<QAction>("HintMenu");
  EXPECT_EQ(item->text().toStdString(), "Hint");
  EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+H"));
  EXPECT_EQ(HintsCount(), "");

  TakeHint();
  // TACT: 2 + 1 + 3 + 2 and 6 for four letters, across the middle of the empty board.
  EXPECT_EQ(HintLine(), "Hint: TACT at D6 across for 14 points");
  EXPECT_EQ(Board()[0], "..........");
  EXPECT_EQ(Board()[5], "...tact...");
  EXPECT_EQ(Stock(), "...SRA.");
  EXPECT_EQ(Text(Control<QLabel>("ScoreLabel")), "Score 0; possible score now 14");
  EXPECT_EQ(HintsCount(), "Hints taken: 1");

  Click(Control<QPushButton>("PutWordButton"));
  EXPECT_EQ(Text(Control<QLabel>("ScoreLabel")), "Score 14");
  EXPECT_EQ(Board()[5], "...TACT...");
  EXPECT_EQ(HintLine(), "") << "the turn it spoke of is over";
  EXPECT_EQ(HintsCount(), "Hints taken: 1");
}

TEST_F(HintCommandTest, TheCountOfHintsSurvivesSaveAndLoad) {
  StartGame("CATSRAT");
  Dialogs.FileAnswers.push_back(GamePath("plain.cvg"));
  Control<QAction>("SaveGameMenu")->trigger();
  EXPECT_EQ(FileText(GamePath("plain.cvg")).find("HintsCount"), std::string::npos);

  TakeHint();
  TakeHint();  // the second one at once: the words are gathered
  EXPECT_EQ(HintsCount(), "Hints taken: 2");
  Dialogs.FileAnswers.push_back(GamePath("hinted.cvg"));
  Control<QAction>("SaveGameMenu")->trigger();
  EXPECT_NE(FileText(GamePath("hinted.cvg")).find("\r\nHintsCount=2\r\n"), std::string::npos);

  Control<QAction>("NewGameMenu")->trigger();
  EXPECT_EQ(HintsCount(), "");
  Dialogs.FileAnswers.push_back(GamePath("hinted.cvg"));
  Control<QAction>("LoadGameMenu")->trigger();
  EXPECT_EQ(HintsCount(), "Hints taken: 2");
  EXPECT_EQ(Board()[5], "...tact...");
}

TEST_F(HintCommandTest, NoWordCanBeLaidWhenNothingFits) {
  StartGame("CATSRAT");
  // RAT is fixed, hemmed in above and below, and the stock holds only letters no word takes.
  ChangeGame([](TGameState& state) {
    for (int column = 0; column < 10; ++column) {
      state.SetCell(column, 3, {'Q', false});
      state.SetCell(column, 5, {'Q', false});
    }
    state.SetCell(3, 4, {'R', false});
    state.SetCell(4, 4, {'A', false});
    state.SetCell(5, 4, {'T', false});
  });
  SetStock("QQQQQQQ");
  DragPanelToCell(0, 0, 0);
  const std::vector<std::string> before = Board();

  TakeHint();
  EXPECT_EQ(HintLine(), "No word can be laid with these letters. Try \"New stock letters\".");
  EXPECT_EQ(Board(), before) << "nothing is taken back for a hint that is not there";
  EXPECT_EQ(HintsCount(), "");
  EXPECT_EQ(Text(Control<QLabel>("ScoreLabel")).rfind("Score 0", 0), 0u);
}

TEST_F(HintCommandTest, AWordAddedInPlayCountsForTheNextHint) {
  StartGame("QQQQQQQ");
  TakeHint();
  EXPECT_EQ(HintLine(), "No word can be laid with these letters. Try \"New stock letters\".");
  // QQQ is no word of the list; laid and put, it joins the list.
  Control<QCheckBox>("AllowUnknownWordsCheckBox")->setChecked(true);
  Control<QCheckBox>("AddToWordsListCheckBox")->setChecked(true);
  DragPanelToCell(0, 0, 0);
  DragPanelToCell(1, 1, 0);
  DragPanelToCell(2, 2, 0);
  Click(Control<QPushButton>("PutWordButton"));
  ASSERT_EQ(Board()[0], "QQQ.......");
  // Four Qs are left, and only QQQ holds a Q, whatever letters the stock drew.

  TakeHint();
  EXPECT_TRUE(HintLine().starts_with("Hint: QQQ at ")) << HintLine();
  EXPECT_EQ(HintsCount(), "Hints taken: 1") << "a hint that finds nothing is not counted";
}

}  // namespace
