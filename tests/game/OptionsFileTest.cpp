#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "GameFilesFixture.h"
#include "game/GamePaths.h"
#include "support/LocaleVariables.h"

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

// The options file may be a link into a folder the player keeps their settings in.
TEST_F(TOptionsFileTest, TheOptionsAreSavedThroughALinkToAFileAndNeverThroughOneToAPipe) {
  namespace fs = std::filesystem;
  fs::create_directory(PathOf("dotfiles"));
  WriteFile("dotfiles/corvelline.ini", Lines({"[CorvellineGame]", "ColumnsCount=12"}));
  fs::create_symlink(PathOf("dotfiles/corvelline.ini"), PathOf("Corvelline.ini"));
  ASSERT_TRUE(Files.OptionsStore.Load());
  EXPECT_EQ(Form.SizeTexts[TBoardSizeBox::Columns], "12");
  Form.SizeTexts[TBoardSizeBox::Columns] = "20";
  ASSERT_TRUE(Files.OptionsStore.Save(false));
  EXPECT_TRUE(fs::is_symlink(PathOf("Corvelline.ini")));
  EXPECT_NE(ReadFile("dotfiles/corvelline.ini").find("\r\nColumnsCount=20\r\n"), std::string::npos);

  fs::remove(PathOf("Corvelline.ini"));
  ASSERT_EQ(::mkfifo(PathOf("dotfiles/pipe").c_str(), 0600), 0);
  fs::create_symlink(PathOf("dotfiles/pipe"), PathOf("Corvelline.ini"));
  EXPECT_FALSE(Files.OptionsStore.Save(false));
  EXPECT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to save file."});
  EXPECT_TRUE(fs::is_symlink(PathOf("Corvelline.ini")));
  EXPECT_EQ(fs::status(PathOf("dotfiles/pipe")).type(), fs::file_type::fifo);
}

// Whatever set it, a last game with a line break in its path never reaches the file: the save
// fails, and the options written before read back exactly.
TEST_F(TOptionsFileTest, ALastGameWithALineBreakLeavesTheOptionsAsTheyWere) {
  ASSERT_TRUE(Files.OptionsStore.Save(false));
  const std::string saved = Options();
  Files.GameFileName = PathOf("a\r\n[CorvellineGame]\r\nb.cvg");
  EXPECT_FALSE(Files.OptionsStore.Save(false));
  EXPECT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to save file."});
  EXPECT_NE(Presenter.Reports.back().ContextText.find(
                "The text holds a line break, which cannot be stored."),
            std::string::npos);
  EXPECT_EQ(Options(), saved);
  ASSERT_TRUE(Files.OptionsStore.Load());
  EXPECT_EQ(Files.GameFileName, PathOf("CorvellineGames/*.cvg"));
  EXPECT_TRUE(Form.Checks[TWordOptionBox::AllowUnknownWords]);
}

namespace {

class TFirstDictionaryTest : public TGameFilesTest {
 protected:
  void ShipDictionaries(std::initializer_list<const char*> names) {
    for (const char* name : names)
      WriteFile(std::string("CorvellineDictionaries/") + name, "");
  }
};

}  // namespace

TEST_F(TFirstDictionaryTest, TheLanguageChoosesAShippedDictionary) {
  ShipDictionaries({"English.cvd", "British English.cvd", "French.cvd", "German.cvd", "Spanish.cvd",
                    "Italian.cvd", "Dutch.cvd", "Portuguese.cvd"});
  const std::pair<TPlayerLocale, std::string> cases[] = {
      {{"fr", "FR"}, "French.cvd"},     {{"fr", "CA"}, "French.cvd"},
      {{"de", ""}, "German.cvd"},       {{"es", "MX"}, "Spanish.cvd"},
      {{"it", "IT"}, "Italian.cvd"},    {{"nl", "BE"}, "Dutch.cvd"},
      {{"pt", "BR"}, "Portuguese.cvd"}, {{"en", "GB"}, "British English.cvd"},
      {{"en", "US"}, "English.cvd"},    {{"en", ""}, "English.cvd"},
      {{"ja", "JP"}, "English.cvd"},
  };
  for (const auto& [locale, name] : cases)
    EXPECT_EQ(DefaultDictionaryFor(locale), name) << locale.Language << "_" << locale.Territory;
}

TEST_F(TFirstDictionaryTest, AMissingDictionaryLeavesEnglish) {
  ShipDictionaries({"English.cvd", "German.cvd"});
  EXPECT_EQ(DefaultDictionaryFor({"fr", "FR"}), "English.cvd");
  EXPECT_EQ(DefaultDictionaryFor({"en", "GB"}), "English.cvd");
  EXPECT_EQ(DefaultDictionaryFor({"de", "AT"}), "German.cvd");
}

TEST_F(TFirstDictionaryTest, AFirstStartInFrenchTakesTheFrenchDictionary) {
  ShipDictionaries({"English.cvd", "French.cvd"});
  const TLocaleVariables french({{"LC_ALL", "fr_FR.UTF-8"}});
  TGameFiles files(Game, Form, &View);
  ASSERT_TRUE(files.OptionsStore.Load());
  EXPECT_EQ(files.Dictionary.DictionaryName, "French.cvd");
  EXPECT_EQ(Form.DictionaryEdit, "French");
  EXPECT_EQ(Form.DialogNames[TFormFileDialog::LoadDictionary],
            PathOf("CorvellineDictionaries/French.cvd"));
}

TEST_F(TFirstDictionaryTest, TheOptionsFileKeepsThePlayersDictionary) {
  ShipDictionaries({"English.cvd", "French.cvd"});
  WriteFile("Corvelline.ini", Lines({"[CorvellineGame]", "LastDictionaryName=English.cvd"}));
  const TLocaleVariables french({{"LC_ALL", "fr_FR.UTF-8"}});
  TGameFiles files(Game, Form, &View);
  ASSERT_TRUE(files.OptionsStore.Load());
  EXPECT_EQ(files.Dictionary.DictionaryName, "English.cvd");
}
