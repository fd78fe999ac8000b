/*
 * Tests the options store in both directions: Load takes Corvelline.ini into the form, the game
 * and the file names, and Save writes the settings back as text. Some tests write the file, load
 * it and look at the form; others set the form, save and compare the text. A value that is empty
 * or out of range leaves its default in place, and the first test sets down what those defaults
 * are.
 */
#include "GameFilesFixture.h"
#include "game/GamePaths.h"

namespace {

class TOptionsFileTest : public TGameFilesTest {
 protected:
  std::string Options() { return ReadFile("Corvelline.ini"); }
};

}  // namespace

TEST_F(TOptionsFileTest, TheFirstRunKeepsTheDefaults) {
  ASSERT_TRUE(Files.OptionsStore.Load());
  EXPECT_EQ(Form.SizeTexts[TBoardSizeBox::Columns], "15");
  EXPECT_EQ(Form.SizeTexts[TBoardSizeBox::Rows], "15");
  EXPECT_TRUE(Form.Checks[TWordOptionBox::AddToWordsList]);
  EXPECT_TRUE(Form.Checks[TWordOptionBox::AllowUnknownWords]);
  EXPECT_EQ(Files.Dictionary.DictionaryName, "English.cvd");
  // Until a game has been named this is a pattern and not a file, and both game dialogs start from
  // it.
  EXPECT_EQ(Files.GameFileName, PathOf("CorvellineGames/*.cvg"));
  EXPECT_EQ(Form.DialogNames[TFormFileDialog::OpenGame], PathOf("CorvellineGames/*.cvg"));
  EXPECT_EQ(Form.DialogNames[TFormFileDialog::SaveGame], PathOf("CorvellineGames/*.cvg"));
  EXPECT_EQ(Form.DialogNames[TFormFileDialog::LoadDictionary],
            PathOf("CorvellineDictionaries/English.cvd"));
  EXPECT_EQ(Form.DictionaryEdit, "English");
  EXPECT_TRUE(Presenter.Reports.empty());
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(TOptionsFileTest, TheOptionsKeepTheSizeShownInTheComboBoxes) {
  Form.SizeTexts = {{TBoardSizeBox::Columns, "20"}, {TBoardSizeBox::Rows, "20"}};
  Files.NewGame();
  // Changed after the game began, so the boxes say 12 by 25 while the board still has 20 columns.
  // The save has to take the boxes.
  Form.SizeTexts = {{TBoardSizeBox::Columns, "12"}, {TBoardSizeBox::Rows, "25"}};
  Form.Checks[TWordOptionBox::AddToWordsList] = false;
  ASSERT_TRUE(Files.OptionsStore.Save(false));
  // The whole text is compared, so the order of the keys and the spelling of TRUE and FALSE are
  // fixed here along with the values.
  EXPECT_EQ(Options(),
            Lines({"[CorvellineGame]", "ColumnsCount=12", "RowsCount=25",
                   "LastDictionaryName=", "AddToWordsList=FALSE", "AllowUnknownWords=TRUE",
                   "LastGameTitle=" + PathOf("CorvellineGames/*.cvg"), ""}));
  EXPECT_EQ(Game.ColumnsCount(), 20);
}

TEST_F(TOptionsFileTest, OptionsComeBackAtTheNextStart) {
  WriteFile("Options.ini", "");
  WriteFile("Corvelline.ini", Lines({"[CorvellineGame]", "ColumnsCount=12", "RowsCount=25",
                                     "LastDictionaryName=Spanish.cvd", "AddToWordsList=FALSE",
                                     "AllowUnknownWords=true", "LastGameTitle=/games/last.cvg"}));
  ASSERT_TRUE(Files.OptionsStore.Load());
  EXPECT_EQ(Form.SizeTexts[TBoardSizeBox::Columns], "12");
  EXPECT_EQ(Form.SizeTexts[TBoardSizeBox::Rows], "25");
  EXPECT_EQ(Files.Dictionary.DictionaryName, "Spanish.cvd");
  EXPECT_FALSE(Form.Checks[TWordOptionBox::AddToWordsList]);
  // Lower-case "true" reads as false. The default is ticked, so the value was not passed over as
  // absent either.
  EXPECT_FALSE(Form.Checks[TWordOptionBox::AllowUnknownWords]);
  EXPECT_FALSE(Game.AddToWordsList());
  EXPECT_EQ(Files.GameFileName, "/games/last.cvg");
  EXPECT_EQ(Form.DialogNames[TFormFileDialog::OpenGame], "/games/last.cvg");
}

TEST_F(TOptionsFileTest, LastGameTitleIsAlwaysWritten) {
  ASSERT_TRUE(Files.OptionsStore.Load());
  ASSERT_TRUE(Files.OptionsStore.Save(false));
  // The line breaks on both sides make this match a whole line, not the start of a longer value.
  EXPECT_NE(Options().find("\r\nLastGameTitle=" + PathOf("CorvellineGames/*.cvg") + "\r\n"),
            std::string::npos);
}

TEST_F(TOptionsFileTest, EmptyValuesCountAsAbsent) {
  // Save itself can write an empty LastDictionaryName, as the combo box test shows, so the next
  // start has to fall back to the default.
  WriteFile("Corvelline.ini", Lines({"[CorvellineGame]", "LastDictionaryName=", "LastGameTitle="}));
  ASSERT_TRUE(Files.OptionsStore.Load());
  EXPECT_EQ(Files.Dictionary.DictionaryName, "English.cvd");
  EXPECT_EQ(Files.GameFileName, PathOf("CorvellineGames/*.cvg"));
}

TEST_F(TOptionsFileTest, AnOutOfRangeSizeIsReportedAndTheDefaultStays) {
  // Each size is judged by itself: 9 columns are refused with one message, 30 rows are taken, and
  // the load as a whole still succeeds.
  WriteFile("Corvelline.ini", Lines({"[CorvellineGame]", "ColumnsCount=9", "RowsCount=30"}));
  ASSERT_TRUE(Files.OptionsStore.Load());
  EXPECT_EQ(Presenter.Messages(), std::vector<std::string>{"Invalid limits."});
  EXPECT_EQ(Form.SizeTexts[TBoardSizeBox::Columns], "15");
  EXPECT_EQ(Form.SizeTexts[TBoardSizeBox::Rows], "30");
}
