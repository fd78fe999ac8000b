// A program folder that belongs to the system: the install's marker lies beside the program,
// and each player's files go to the player's own XDG folders.
#include <filesystem>

#include "GameFilesFixture.h"
#include "game/GamePaths.h"
#include "support/TempHome.h"

namespace {

namespace fs = std::filesystem;

class TSystemInstallTest : public TGameFilesTest {
 protected:
  // The paths turn on this file being there. The test that removes it finds the options, the
  // games, the player's dictionaries and the error log back beside the program.
  TSystemInstallTest() { WriteFile(SystemInstallMarker, "system\n"); }

  // The data folder under HOME, which applies when XDG_DATA_HOME is unset or relative. An empty
  // argument gives the folder itself with its closing slash.
  std::string Data(const std::string& relative) const {
    return Home.Home() + "/.local/share/corvelline/" + relative;
  }

  // Lays word as loose letters across the top row of a new game, and puts it.
  TPutWordOutcome LayWord(const std::string& word) {
    Files.NewGame();
    TGameState laid = Game.State();
    for (int column = 0; column < static_cast<int>(word.size()); ++column)
      laid.SetCell(column, 0, {word[column], true});
    Game.TakeState(laid);
    return Game.PutWord(false);
  }

  TTempHome Home;
};

}  // namespace

TEST_F(TSystemInstallTest, ThePlayersFilesGoToTheXdgFoldersAndTheShippedOnesStay) {
  EXPECT_TRUE(IsSystemInstall());
  // Three different folders, so that a path built from the wrong variable shows up.
  Home.SetVariable("XDG_CONFIG_HOME", Home.Path("config"));
  Home.SetVariable("XDG_DATA_HOME", Home.Path("data"));
  Home.SetVariable("XDG_STATE_HOME", Home.Path("state"));
  EXPECT_EQ(OptionsFilePath(), Home.Path("config/corvelline/Corvelline.ini"));
  EXPECT_EQ(GamesDirectory(), Home.Path("data/corvelline/CorvellineGames/"));
  EXPECT_EQ(PlayerDictionariesDirectory(), Home.Path("data/corvelline/CorvellineDictionaries/"));
  EXPECT_EQ(ErrorLogPath(), Home.Path("state/corvelline/Errors.log"));
  // The shipped dictionaries keep their own folder beside the program, so a system install has two
  // dictionaries folders, this one and the player's.
  EXPECT_EQ(DictionariesDirectory(), PathOf("CorvellineDictionaries/"));

  // Unset or relative, each falls back to its place under HOME.
  Home.SetVariable("XDG_CONFIG_HOME", std::nullopt);
  // The XDG specification has relative paths ignored, so this value must count the same as none.
  Home.SetVariable("XDG_DATA_HOME", "relative/data");
  Home.SetVariable("XDG_STATE_HOME", std::nullopt);
  EXPECT_EQ(OptionsFilePath(), Home.Home() + "/.config/corvelline/Corvelline.ini");
  EXPECT_EQ(GamesDirectory(), Data("CorvellineGames/"));
  EXPECT_EQ(ErrorLogPath(), Home.Home() + "/.local/state/corvelline/Errors.log");
}

TEST_F(TSystemInstallTest, WithoutTheMarkerEverythingStaysBesideTheProgram) {
  fs::remove(PathOf(SystemInstallMarker));
  EXPECT_FALSE(IsSystemInstall());
  EXPECT_EQ(OptionsFilePath(), PathOf("Corvelline.ini"));
  EXPECT_EQ(GamesDirectory(), PathOf("CorvellineGames/"));
  EXPECT_EQ(PlayerDictionariesDirectory(), PathOf("CorvellineDictionaries/"));
  EXPECT_EQ(ErrorLogPath(), PathOf("Errors.log"));
  // The player's dictionaries folder is the program's own here, so these two folders are the whole
  // list.
  EXPECT_EQ(GameFolders(), (std::vector<std::string>{PathOf("CorvellineDictionaries/"),
                                                     PathOf("CorvellineGames/")}));
}

TEST_F(TSystemInstallTest, StartUpMakesThePlayersFoldersFromTheOutermostMissingOne) {
  // A fresh account: not even ~/.config or ~/.local exists yet.
  fs::remove_all(Home.Home() + "/.config");
  fs::remove_all(Home.Home() + "/.local");
  Home.SetVariable("XDG_CONFIG_HOME", std::nullopt);
  Home.SetVariable("XDG_DATA_HOME", std::nullopt);
  const std::string home = Home.Home();
  // Each parent stands before its children, so the folders can be made one level at a time in this
  // order. HOME exists already and is not listed.
  EXPECT_EQ(GameFolders(),
            (std::vector<std::string>{home + "/.config/", home + "/.config/corvelline/",
                                      home + "/.local/", home + "/.local/share/", Data(""),
                                      Data("CorvellineDictionaries/"), Data("CorvellineGames/")}));
}

TEST_F(TSystemInstallTest, AddedWordsGoToASmallListOnTopOfTheShippedOneAndOutliveANewerList) {
  WriteFile("CorvellineDictionaries/English.cvd", Lines({"[LetterProbabilities]", "A=10"}));
  WriteFile("CorvellineDictionaries/English.txt", Lines({"CAT", "DOG"}));
  fs::create_directories(Data("CorvellineDictionaries"));
  fs::create_directories(Data("CorvellineGames"));
  Files.NewGame();
  EXPECT_EQ(WordsCountShown(), (TWordsCount{2, false}));

  ASSERT_EQ(LayWord("AB"), TPutWordOutcome::Accepted);
  EXPECT_EQ(WordsCountShown(), (TWordsCount{3, true}));
  ASSERT_TRUE(Files.SaveGameTo(Data("CorvellineGames/One.cvg")));
  EXPECT_EQ(ReadTextFile(Data("CorvellineDictionaries/English.added.txt")), Lines({"AB"}));
  EXPECT_FALSE(fs::exists(Data("CorvellineDictionaries/English.txt")));
  EXPECT_EQ(ReadFile("CorvellineDictionaries/English.txt"), Lines({"CAT", "DOG"}));

  // A newer package brings a longer list: the player's word and the new ones all count.
  WriteFile("CorvellineDictionaries/English.txt", Lines({"CAT", "DOG", "EMU"}));
  Files.NewGame();
  EXPECT_EQ(WordsCountShown(), (TWordsCount{4, false}));
  Game.SetAllowUnknownWords(false);
  for (const char* word : {"AB", "EMU", "CAT"})
    EXPECT_EQ(LayWord(word), TPutWordOutcome::Accepted) << word;
  EXPECT_EQ(LayWord("GNU"), TPutWordOutcome::UnknownWordRefused);

  // Once the shipped list holds the player's word, the next save leaves it out of theirs.
  WriteFile("CorvellineDictionaries/English.txt", Lines({"CAT", "DOG", "EMU", "AB"}));
  Game.SetAllowUnknownWords(true);
  ASSERT_EQ(LayWord("YAK"), TPutWordOutcome::Accepted);
  ASSERT_TRUE(Files.SaveGameTo(Data("CorvellineGames/Two.cvg")));
  EXPECT_EQ(ReadTextFile(Data("CorvellineDictionaries/English.added.txt")), Lines({"YAK"}));
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(TSystemInstallTest, AWholeCopyFromAnOlderVersionBecomesTheSmallListOnce) {
  WriteFile("CorvellineDictionaries/English.cvd", Lines({"[LetterProbabilities]", "A=10"}));
  WriteFile("CorvellineDictionaries/English.txt", Lines({"CAT", "DOG", "EMU"}));
  fs::create_directories(Data("CorvellineDictionaries"));
  // The copy an older version saved, of an older shipped list, with two words of the player's.
  WriteTextFile(Data("CorvellineDictionaries/English.txt"), Lines({"CAT", "DOG", "AB", "", "ZED"}));
  WriteTextFile(Data("CorvellineDictionaries/English.added.txt"), Lines({"YAK"}));
  Files.NewGame();
  EXPECT_FALSE(fs::exists(Data("CorvellineDictionaries/English.txt")));
  EXPECT_EQ(ReadTextFile(Data("CorvellineDictionaries/English.added.txt")),
            Lines({"YAK", "AB", "ZED"}));
  EXPECT_EQ(WordsCountShown(), (TWordsCount{6, false}));
  for (const char* word : {"AB", "ZED", "YAK", "EMU"})
    EXPECT_TRUE(Game.Dictionary().WordsList.Contains(word)) << word;

  // A second load finds nothing more to turn over, and reads the same.
  Files.NewGame();
  EXPECT_EQ(WordsCountShown(), (TWordsCount{6, false}));
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(TSystemInstallTest, APlayersOwnDictionaryIsFoundBesideTheirWordsLists) {
  fs::create_directories(Data("CorvellineDictionaries"));
  // This dictionary lies only in the player's folder, so the load has to look beyond the
  // program's. It has no WordsListName, so the list is found under the dictionary's own name.
  WriteTextFile(Data("CorvellineDictionaries/Mine.cvd"), Lines({"[LetterProbabilities]", "A=5"}));
  WriteTextFile(Data("CorvellineDictionaries/Mine.txt"), Lines({"EEL"}));
  Files.Dictionary.LoadDictionary("Mine.cvd");
  EXPECT_EQ(Files.Dictionary.CurrentDictionaryPath(), Data("CorvellineDictionaries/Mine.cvd"));
  EXPECT_EQ(Game.Dictionary().LetterProbabilitiesSum, 5);
  EXPECT_TRUE(Game.Dictionary().WordsList.Contains("EEL"));
  EXPECT_TRUE(Warnings().empty());
}
