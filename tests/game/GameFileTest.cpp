#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameFilesFixture.h"
#include "game/GamePaths.h"
#include "game/WordsListText.h"

namespace {

class TGameFileTest : public TGameFilesTest {
 protected:
  TGameFileTest() {
    // E is the only letter with a weight, so a drawn stock is all E and a saved one can be
    // compared exactly.
    WriteFile("CorvellineDictionaries/English.cvd", Lines({"[LetterProbabilities]", "E=10"}));
    WriteFile("CorvellineDictionaries/English.txt", Lines({"EEL"}));
  }

  std::string GamePath(const std::string& name) { return PathOf("CorvellineGames/" + name); }

  // The keys of one section of a saved file, in file order.
  std::vector<std::string> KeysOf(const std::string& text, const std::string& section) {
    std::vector<std::string> keys;
    bool inside = false;
    // The words list splitter serves here to cut the text into lines.
    for (const auto& line : SplitWordsListText(text)) {
      if (line.starts_with("[")) {
        // A header opens or closes the section and is not collected itself. The comparison is
        // exact, case included.
        inside = line == "[" + section + "]";
      } else if (inside && !line.empty()) {
        // The whole line is kept, value included, so a test can compare "Score=0" at once.
        keys.push_back(line);
      }
    }
    return keys;
  }

  // An earlier file of that name is overwritten, and whatever the load raises passes on to the
  // caller.
  void LoadGame(const std::string& name, const std::vector<std::string>& lines) {
    WriteFile("CorvellineGames/" + name, Lines(lines));
    Files.LoadGameFrom(GamePath(name));
  }
};

}  // namespace

TEST_F(TGameFileTest, ANewTenByTenGameWritesEveryKeyInOrder) {
  // NewGame takes the board size from these texts, so they must be set before it runs.
  Form.SizeTexts = {{TBoardSizeBox::Columns, "10"}, {TBoardSizeBox::Rows, "10"}};
  Files.NewGame();
  ASSERT_TRUE(Files.SaveGameTo(GamePath("New.cvg")));
  const std::string text = ReadFile("CorvellineGames/New.cvg");
  EXPECT_TRUE(text.starts_with("[CorvellineGame]\r\n"));
  // A new game has no HintsCount key: it is written only after a hint.
  EXPECT_EQ(
      KeysOf(text, "CorvellineGame"),
      (std::vector<std::string>{"ColumnsCount=10", "RowsCount=10", "LastDictionaryName=English.cvd",
                                "AddToWordsList=TRUE", "AllowUnknownWords=TRUE",
                                "LetterChangesCount=5", "Score=0"}));
  EXPECT_EQ(KeysOf(text, "StockLetters"),
            (std::vector<std::string>{"1=E", "2=E", "3=E", "4=E", "5=E", "6=E", "7=E"}));
  const auto map = KeysOf(text, "Map");
  // Each of the 100 cells writes two keys, its letter and its loose flag, even when it is empty.
  ASSERT_EQ(map.size(), 200u);
  EXPECT_EQ(map[0], "L0=");
  EXPECT_EQ(map[1], "S0=FALSE");
  EXPECT_EQ(map[198], "L99=");
  EXPECT_EQ(map[199], "S99=FALSE");
  EXPECT_EQ(Files.GameFileName, GamePath("New.cvg"));
  EXPECT_FALSE(Game.GameModified());
}

TEST_F(TGameFileTest, CellsAreNumberedRowByRow) {
  // Columns and rows differ, so that a mix-up of the two would show in the cell numbers.
  Form.SizeTexts = {{TBoardSizeBox::Columns, "12"}, {TBoardSizeBox::Rows, "10"}};
  Files.NewGame();
  ChangeGame([](TGameState& state) {
    // A cell's number is row * 12 + column: (11, 0) is 11, (0, 1) is 12 and (11, 9) is 9 * 12 + 11
    // = 119.
    state.SetCell(11, 0, {'X', false});
    state.SetCell(0, 1, {'Y', false});
    state.SetCell(11, 9, {'Z', true});
  });
  ASSERT_TRUE(Files.SaveGameTo(GamePath("Cells.cvg")));
  const auto map = KeysOf(ReadFile("CorvellineGames/Cells.cvg"), "Map");
  // 120 cells with two keys each; cell n has its letter at index 2 * n and its flag right after
  // it.
  ASSERT_EQ(map.size(), 240u);
  EXPECT_EQ(map[2 * 11], "L11=X");
  EXPECT_EQ(map[2 * 12], "L12=Y");
  EXPECT_EQ(map[2 * 119], "L119=Z");
  EXPECT_EQ(map[2 * 119 + 1], "S119=TRUE");
}

TEST_F(TGameFileTest, ASavedGameComesBackWithItsSizeAndTheComboBoxesFollow) {
  Form.SizeTexts = {{TBoardSizeBox::Columns, "30"}, {TBoardSizeBox::Rows, "20"}};
  Files.NewGame();
  ChangeGame([](TGameState& state) {
    // This is the last cell of a 30 by 20 board, which would not fit the 15 by 15 board used
    // before the load.
    state.SetCell(29, 19, {'Q', false});
    state.SetCell(3, 4, {'R', true});
    state.SetScore(42);
    state.SetLetterChangesCount(7);
  });
  // The box is cleared only after the new game began, so the value must reach the file at the time
  // of saving.
  Form.Checks[TWordOptionBox::AllowUnknownWords] = false;
  ASSERT_TRUE(Files.SaveGameTo(GamePath("Big.cvg")));

  // Size and option are now set to other values, so what is found after the load can only come
  // from the file.
  Form.SizeTexts = {{TBoardSizeBox::Columns, "15"}, {TBoardSizeBox::Rows, "15"}};
  Form.Checks[TWordOptionBox::AllowUnknownWords] = true;
  Files.NewGame();
  Files.LoadGameFrom(GamePath("Big.cvg"));
  EXPECT_EQ(Game.ColumnsCount(), 30);
  EXPECT_EQ(Game.RowsCount(), 20);
  EXPECT_EQ(Form.SizeTexts[TBoardSizeBox::Columns], "30");
  EXPECT_EQ(Form.SizeTexts[TBoardSizeBox::Rows], "20");
  EXPECT_EQ(Game.Cell(29, 19), (TBoardCell{'Q', false}));
  EXPECT_EQ(Game.Cell(3, 4), (TBoardCell{'R', true}));
  // Only R was placed as loose; Q is a fixed letter.
  EXPECT_EQ(Game.LooseLettersCount(), 1);
  EXPECT_EQ(Game.Score(), 42);
  EXPECT_EQ(Game.LetterChangesCount(), 7);
  EXPECT_FALSE(Form.Checks[TWordOptionBox::AllowUnknownWords]);
  EXPECT_FALSE(Game.AllowUnknownWords());
  EXPECT_EQ(Files.GameFileName, GamePath("Big.cvg"));
  EXPECT_EQ(Form.Caption, "Corvelline - " + GamePath("Big.cvg"));
  EXPECT_EQ(Form.DialogNames[TFormFileDialog::SaveGame], GamePath("Big.cvg"));
  // A loaded game closes the choice of dictionary, which a new game leaves open.
  EXPECT_FALSE(Form.LoadDictionaryEnabled);
  EXPECT_FALSE(Game.GameModified());
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(TGameFileTest, TheHintsCountIsSavedOnlyOnceAHintWasGiven) {
  Form.SizeTexts = {{TBoardSizeBox::Columns, "10"}, {TBoardSizeBox::Rows, "10"}};
  Files.NewGame();
  ChangeGame([](TGameState& state) { state.SetHintsCount(3); });
  ASSERT_TRUE(Files.SaveGameTo(GamePath("Hints.cvg")));
  const auto keys = KeysOf(ReadFile("CorvellineGames/Hints.cvg"), "CorvellineGame");
  // These are the seven keys of a new game and the hints count, which comes last.
  ASSERT_EQ(keys.size(), 8u);
  EXPECT_EQ(keys[6], "Score=0");
  EXPECT_EQ(keys[7], "HintsCount=3");

  Files.NewGame();
  // The new game must clear the 3 on the view, so that the load is what brings it back.
  EXPECT_EQ(View.HintsCount, 0);
  Files.LoadGameFrom(GamePath("Hints.cvg"));
  EXPECT_EQ(Game.State().HintsCount(), 3);
  EXPECT_EQ(View.HintsCount, 3);

  // The store still holds the loaded file; a game without hints must not carry its count.
  Files.NewGame();
  ASSERT_TRUE(Files.SaveGameTo(GamePath("Plain.cvg")));
  EXPECT_EQ(KeysOf(ReadFile("CorvellineGames/Plain.cvg"), "CorvellineGame").size(), 7u);
  LoadGame("Old.cvg", {"[CorvellineGame]", "Score=5"});
  EXPECT_EQ(Game.State().HintsCount(), 0);
  LoadGame("Bad.cvg", {"[CorvellineGame]", "HintsCount=-1"});
  EXPECT_EQ(Game.State().HintsCount(), 0);
  // This counts the reports of the whole test, so the loads before this one must have made none.
  EXPECT_EQ(Presenter.Reports.size(), 1u) << "a count below 0 is out of its limits";
}

TEST_F(TGameFileTest, MissingLetterChangesFollowTheBoardSize) {
  // The expected numbers fit one change for every 20 cells, rounded down: 225 / 20 gives 11, 900 /
  // 20 gives 45 and 100 / 20 gives 5.
  const std::pair<int, int> cases[] = {{15, 11}, {30, 45}, {10, 5}};
  for (const auto& [size, changes] : cases) {
    const std::string side = std::to_string(size);
    LoadGame("Changes.cvg", {"[CorvellineGame]", "ColumnsCount=" + side, "RowsCount=" + side});
    EXPECT_EQ(Game.LetterChangesCount(), changes) << size;
  }
}

TEST_F(TGameFileTest, TwoLooseCellsComeBackLooseWithThePutWordButtonsEnabled) {
  // The game section must be there even when empty, or the file is refused. Without sizes the
  // board gets its default ones.
  LoadGame("Loose.cvg",
           {"[CorvellineGame]", "[Map]", "L0=C", "S0=TRUE", "L1=A", "S1=TRUE", "L2=T", "S2=FALSE"});
  EXPECT_EQ(Game.LooseLettersCount(), 2);
  EXPECT_TRUE(View.PutWordEnabled);
  EXPECT_EQ(Game.Cell(2, 0), (TBoardCell{'T', false}));
}

TEST_F(TGameFileTest, ALooseFlagWithoutALetterIsAnEmptyCell) {
  // Three flags that must not count: one with an empty letter, one with no letter key at all, and
  // one written "true", since only capitals set it.
  LoadGame("Flag.cvg",
           {"[CorvellineGame]", "[Map]", "L0=", "S0=TRUE", "S1=TRUE", "L2=A", "S2=true"});
  EXPECT_EQ(Game.LooseLettersCount(), 0);
  EXPECT_EQ(Game.Cell(0, 0), TBoardCell{});
  EXPECT_EQ(Game.Cell(1, 0), TBoardCell{});
  EXPECT_EQ(Game.Cell(2, 0), (TBoardCell{'A', false}));
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(TGameFileTest, OnlyCapitalsAreLettersAnythingElseStoredReadsAsEmpty) {
  // Stock keys count from 1 but StockLetter from 0, so "3=Q" is found at index 2.
  LoadGame("Signs.cvg", {"[CorvellineGame]", "[StockLetters]", "1=@", "2=a", "3=Q", "4= ", "[Map]",
                         "L0=@", "S0=TRUE", "L1=z", "L2=1", "L3=Z", "S3=TRUE"});
  EXPECT_EQ(Game.StockLetter(0), 0);
  EXPECT_EQ(Game.StockLetter(1), 0);
  EXPECT_EQ(Game.StockLetter(2), 'Q');
  EXPECT_EQ(Game.StockLetter(3), 0);
  // The sign is refused as a letter and its loose flag goes with it; otherwise the count below
  // would be 2.
  EXPECT_EQ(Game.Cell(0, 0), TBoardCell{});
  EXPECT_EQ(Game.Cell(1, 0), TBoardCell{});
  EXPECT_EQ(Game.Cell(2, 0), TBoardCell{});
  EXPECT_EQ(Game.Cell(3, 0), (TBoardCell{'Z', true}));
  EXPECT_EQ(Game.LooseLettersCount(), 1);
  // Such letters are dropped silently, unlike numbers outside their limits, which are reported.
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(TGameFileTest, AFileWithoutTheGameSectionIsNoGameAndLeavesTheGameAsItWas) {
  LoadGame("Good.cvg", {"[CorvellineGame]", "Score=30", "[Map]", "L0=E"});
  // This is a copy, so it still holds the old game if a load changes the current one.
  const TGameState before = Game.State();
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  const std::string random = std::string("\x8f\x01[\xff\xfe]\n=\x00\x7fL0=Q\n\xc3", 16);
  // The first file is empty, the second is noise, and the next two have well-formed sections but
  // not the game's own.
  const std::vector<std::string> files[] = {
      {},
      {random},
      {"[Map]", "L0=Q", "S0=TRUE"},
      {"[StockLetters]", "1=Q", "[Notes]", "A=1"},
      // Near misses, in plain ASCII and with a letter beyond it.
      {"[Corvelline Game]", "Score=9"},
      {"[CorvellineGames]", "Score=9"},
      {"[CorvellineGam\xc3\xa9]", "Score=9"}};
  for (const auto& lines : files) {
    SCOPED_TRACE(lines.empty() ? "empty" : lines[0]);
    // Err keeps the last error, so it is emptied to make sure that each round's texts come from
    // its own load.
    Err.Reset();
    EXPECT_THROW(LoadGame("Not a game.cvg", lines), TRaisedErr);
    EXPECT_EQ(Err.Description, "The file is not a game.");
    EXPECT_EQ(Err.Parameter1, GamePath("Not a game.cvg"));
    EXPECT_EQ(Game.State(), before);
    EXPECT_EQ(Files.GameFileName, GamePath("Good.cvg"));
    EXPECT_EQ(Form.Caption, "Corvelline - " + GamePath("Good.cvg"));
  }
  EXPECT_TRUE(Presenter.Reports.empty());
  // Saved again, the game carries nothing of the files it refused.
  ASSERT_TRUE(Files.SaveGameTo(GamePath("Again.cvg")));
  const std::string text = ReadFile("CorvellineGames/Again.cvg");
  // Sections added by hand are kept from a loaded file, so one from a refused file could slip into
  // the next save.
  EXPECT_EQ(text.find("[Notes]"), std::string::npos) << text;
  EXPECT_NE(text.find("L0=E\r\n"), std::string::npos) << text;
}

TEST_F(TGameFileTest, TheGameSectionIsFoundWhateverTheCaseOfItsName) {
  for (const char* name : {"[CORVELLINEGAME]", "[corvellinegame]", "[cOrVeLlInEgAmE]"}) {
    SCOPED_TRACE(name);
    // The test's KeysOf compares headers exactly, but the load must not: each spelling has to give
    // the score.
    LoadGame("Case.cvg", {name, "Score=7"});
    EXPECT_EQ(Game.Score(), 7);
  }
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(TGameFileTest, HandAddedKeysOutsideTheMapSurviveALoadAndASave) {
  LoadGame("Hand.cvg", {"[CorvellineGame]", "Player=Ann", "Score=3", "[Notes]", "Line=kept",
                        "[Map]", "Mine=lost"});
  ASSERT_TRUE(Files.SaveGameTo(GamePath("Hand.cvg")));
  const std::string text = ReadFile("CorvellineGames/Hand.cvg");
  const auto game = KeysOf(text, "CorvellineGame");
  // A shorter list stops the test here, before the two entries are read.
  ASSERT_GE(game.size(), 2u);
  EXPECT_EQ(game[0], "Player=Ann");
  EXPECT_EQ(game[1], "Score=3");
  EXPECT_EQ(KeysOf(text, "Notes"), std::vector<std::string>{"Line=kept"});
  // The map is written anew from the board, so a key that is no cell doesn't survive there, though
  // it would in other sections.
  EXPECT_EQ(text.find("Mine=lost"), std::string::npos);
  EXPECT_LT(text.find("[Notes]"), text.find("[Map]"));
}

TEST_F(TGameFileTest, AnEighthLooseCellFailsTheLoadAndLeavesTheGameAsItWas) {
  // With 12 columns L13 is the cell (1, 1). Size, score, changes, option and stock all differ from
  // the file loaded later.
  LoadGame("Good.cvg", {"[CorvellineGame]", "ColumnsCount=12", "RowsCount=11", "Score=30",
                        "LetterChangesCount=4", "AddToWordsList=FALSE", "[StockLetters]", "1=K",
                        "2=E", "[Map]", "L0=E", "S0=TRUE", "L1=L", "S1=TRUE", "L13=Z"});
  ASSERT_TRUE(Presenter.Reports.empty());
  // A loaded game counts as unmodified; the flag is set to see that the failed load doesn't clear
  // it.
  ChangeGame([](TGameState& state) { state.SetGameModified(true); });
  Game.ShowScore(Game.LooseWordScore());
  // The answer lets the load go on; the modified game would otherwise be asked about.
  Files.AskSaveModifiedGame = [] { return true; };
  const TGameState before = Game.State();
  // View and form are copied whole, since a load that had got too far would show in them even if
  // the game's state was put back.
  const TRecordedView viewBefore = View;
  const TRecordedForm formBefore = Form;
  const std::string nameBefore = Files.GameFileName;

  // Everything but the map would change the game, were it taken.
  std::vector<std::string> lines{"[CorvellineGame]",
                                 "ColumnsCount=20",
                                 "RowsCount=25",
                                 "Score=99",
                                 "LetterChangesCount=1",
                                 "AddToWordsList=TRUE",
                                 "LastDictionaryName=Other.cvd",
                                 "[StockLetters]",
                                 "1=Q",
                                 "[Map]"};
  // Eight loose letters are one more than the board may hold, as the load's context text says
  // below.
  for (int n = 0; n < 8; ++n) {
    lines.push_back("L" + std::to_string(n) + "=A");
    lines.push_back("S" + std::to_string(n) + "=TRUE");
  }
  LoadGame("Eight.cvg", lines);
  // This failure goes to the presenter instead of being raised. The check must stop the test when
  // it fails, because the next line reads the first report.
  ASSERT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to load file."});
  EXPECT_NE(Presenter.Reports[0].ContextText.find("Too many loose letters."), std::string::npos);

  EXPECT_EQ(Game.State(), before) << "board, stock, score and changes as they were";
  EXPECT_EQ(View.Score, viewBefore.Score);
  EXPECT_EQ(View.LetterChanges, viewBefore.LetterChanges);
  EXPECT_EQ(View.WordsCount, viewBefore.WordsCount);
  EXPECT_EQ(View.BoardShownCount, viewBefore.BoardShownCount) << "the board was not redone";
  EXPECT_EQ(Form.Caption, formBefore.Caption);
  EXPECT_EQ(Form.SizeTexts, formBefore.SizeTexts);
  EXPECT_EQ(Form.Checks, formBefore.Checks);
  EXPECT_EQ(Form.DictionaryEdit, formBefore.DictionaryEdit);
  EXPECT_EQ(Form.LoadDictionaryEnabled, formBefore.LoadDictionaryEnabled);
  EXPECT_EQ(Files.Dictionary.DictionaryName, "English.cvd");
  EXPECT_EQ(Files.GameFileName, nameBefore);
  EXPECT_TRUE(Game.GameModified()) << "the game on the board may still be saved";
}

TEST_F(TGameFileTest, OutOfRangeValuesAreReportedAndKeepTheirDefaults) {
  // Four values are bad: a size above the 30 that other tests load, two negative numbers, and a
  // stock entry of two letters.
  LoadGame("Bad.cvg", {"[CorvellineGame]", "ColumnsCount=31", "Score=-1", "LetterChangesCount=-2",
                       "[StockLetters]", "1=XY", "2=B", "[Map]", "L0=Q"});
  EXPECT_EQ(Presenter.Messages(), (std::vector<std::string>{"Invalid limits.", "Invalid limits.",
                                                            "Invalid limits.", "Invalid length."}));
  // The columns fall back to 15, and the missing changes follow that board: 225 / 20 gives 11.
  EXPECT_EQ(Game.ColumnsCount(), 15);
  EXPECT_EQ(Game.Score(), 0);
  EXPECT_EQ(Game.LetterChangesCount(), 11);
  // Of the entry that is too long the first letter is still used.
  EXPECT_EQ(Game.StockLetter(0), 'X');
  EXPECT_EQ(Game.StockLetter(1), 'B');
  EXPECT_EQ(Game.StockLetter(2), 0);
  // The rest of the file is the game now.
  EXPECT_EQ(Game.Cell(0, 0), (TBoardCell{'Q', false}));
  EXPECT_EQ(Files.GameFileName, GamePath("Bad.cvg"));
  EXPECT_EQ(Form.Caption, "Corvelline - " + GamePath("Bad.cvg"));
  EXPECT_EQ(View.Score, (TScoreValue{0, 0}));
}

TEST_F(TGameFileTest, OnlyGameFilesAreLoaded) {
  WriteFile("CorvellineGames/Upper.CVG", Lines({"[CorvellineGame]", "Score=9"}));
  WriteFile("CorvellineGames/Other.txt", Lines({"[CorvellineGame]", "Score=9"}));
  // A name without the game extension is passed over: nothing is raised and no board is shown.
  // "Upper" names no file at all, so the extension is looked at before the file.
  Files.LoadGameFrom(GamePath("Other.txt"));
  Files.LoadGameFrom(GamePath("Upper"));
  EXPECT_EQ(Form.BoardShownCount, 0);
  Files.LoadGameFrom(GamePath("Upper.CVG"));
  EXPECT_EQ(Game.Score(), 9);
}

TEST_F(TGameFileTest, AMissingGameFileRaisesBeforeTheGameIsTouched) {
  // A running game with a score of its own is needed to see that the failed load left it alone.
  Files.NewGame();
  ChangeGame([](TGameState& state) { state.SetScore(5); });
  EXPECT_THROW(Files.LoadGameFrom(GamePath("Gone.cvg")), TRaisedErr);
  EXPECT_EQ(Err.Description, "There is no such file");
  EXPECT_EQ(Err.Parameter1, GamePath("Gone.cvg"));
  EXPECT_EQ(Err.RaiseFunction, "TGameFiles::LoadGameFrom");
  EXPECT_EQ(Game.Score(), 5);
}

TEST_F(TGameFileTest, ADeclinedOverwriteKeepsTheGameModified) {
  Files.NewGame();
  ASSERT_TRUE(Files.SaveGameTo(GamePath("Mine.cvg")));
  const std::string saved = ReadFile("CorvellineGames/Mine.cvg");
  ChangeGame([](TGameState& state) {
    state.SetScore(10);
    state.SetGameModified(true);
  });
  // Cancel is the answer that declines the overwrite; the first save asked for none, as the file
  // was new.
  Dialogs.BoxAnswers = {TBoxAnswer::Cancel};
  // A made-up name shows that the declined save doesn't set it, which the real path, already in
  // place, could not.
  Files.GameFileName = "before";
  EXPECT_FALSE(Files.SaveGameTo(GamePath("Mine.cvg")));
  EXPECT_EQ(ReadFile("CorvellineGames/Mine.cvg"), saved);
  EXPECT_EQ(Files.GameFileName, "before");
  EXPECT_TRUE(Game.GameModified());
  EXPECT_EQ(Dialogs.Texts().back(),
            "File \"" + GamePath("Mine.cvg") + "\"already exists.\nOverwrite it?");
}

TEST_F(TGameFileTest, NewGameResetsTheBoardAndDrawsTheStock) {
  // "x" is no number, so the rows get the default of 15 with a warning, while the 12 columns are
  // taken.
  Form.SizeTexts = {{TBoardSizeBox::Columns, "12"}, {TBoardSizeBox::Rows, "x"}};
  Files.NewGame();
  EXPECT_EQ(Game.ColumnsCount(), 12);
  EXPECT_EQ(Game.RowsCount(), 15);
  EXPECT_EQ(Warnings(), std::vector<std::string>{"Integer value outside limits."});
  // A board of 12 by 15 has 180 cells, and 180 / 20 is 9.
  EXPECT_EQ(Game.LetterChangesCount(), 9);
  EXPECT_EQ(Game.StockLettersCount(), 7);
  EXPECT_EQ(Form.Caption, "Corvelline");
  EXPECT_TRUE(Form.LoadDictionaryEnabled);
  EXPECT_EQ(Form.BoardShownCount, 1);
  EXPECT_FALSE(Game.GameModified());
}

TEST(GamePathsTest, OnlyTheGameExtensionIsAGameFile) {
  // Only the ending of the last path part counts, in either case: a dot in a folder's name or an
  // earlier extension doesn't.
  const std::pair<const char*, bool> cases[] = {{"/a/b.cvg", true},      {"/a/b.CVG", true},
                                                {"/a/b.cvg.txt", false}, {"/a/b", false},
                                                {"/a.cvg/b", false},     {"b.Cvg", true}};
  for (const auto& [path, isGame] : cases) {
    EXPECT_EQ(IsGameFileName(GetPathExtension(path)), isGame) << path;
  }
}

TEST_F(TGameFileTest, OnlyAModifiedGameIsOfferedForSavingBeforeItIsReplaced) {
  int asked = 0;
  Files.AskSaveModifiedGame = [&] {
    ++asked;
    // Returning true lets the new game begin; the counter tells whether the question was put at
    // all.
    return true;
  };
  Files.NewGame();
  EXPECT_EQ(asked, 0);
  Game.SetGameModified(true);
  Files.NewGame();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(Game.GameModified());
}

// Players keep games in other folders behind links: a save goes through the link to the file,
// and the link stays. A link to anything but a regular file is refused and left alone.
TEST_F(TGameFileTest, AGameIsSavedThroughALinkToAFileAndNeverThroughOneToAPipe) {
  namespace fs = std::filesystem;
  fs::create_directory(PathOf("elsewhere"));
  WriteFile("elsewhere/Kept.cvg", "");
  fs::create_symlink(PathOf("elsewhere/Kept.cvg"), GamePath("Kept.cvg"));
  ASSERT_EQ(::mkfifo(PathOf("elsewhere/pipe").c_str(), 0600), 0);
  fs::create_symlink(PathOf("elsewhere/pipe"), GamePath("Pipe.cvg"));
  Files.NewGame();

  EXPECT_TRUE(Files.SaveGameTo(GamePath("Kept.cvg")));
  EXPECT_TRUE(fs::is_symlink(GamePath("Kept.cvg")));
  EXPECT_EQ(ReadFile("elsewhere/Kept.cvg").substr(0, 18), "[CorvellineGame]\r\n");

  EXPECT_FALSE(Files.SaveGameTo(GamePath("Pipe.cvg")));
  EXPECT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to save file."});
  EXPECT_NE(Presenter.Reports.back().ContextText.find("The file is not a regular file."),
            std::string::npos);
  EXPECT_TRUE(fs::is_symlink(GamePath("Pipe.cvg")));
  EXPECT_EQ(fs::status(PathOf("elsewhere/pipe")).type(), fs::file_type::fifo);
  EXPECT_EQ(Files.GameFileName, GamePath("Kept.cvg"));
}

// A folder and a file name may hold CR and LF; such a path would become the last game in the
// options file and forge lines there, so the game refuses it before anything is written.
TEST_F(TGameFileTest, APathWithALineBreakIsNeitherSavedNorLoaded) {
  namespace fs = std::filesystem;
  Files.NewGame();
  ASSERT_TRUE(Files.SaveGameTo(GamePath("Plain.cvg")));
  const std::string folder = "CorvellineGames/a\r\n[CorvellineGame]\r\n";
  fs::create_directory(PathOf(folder));
  const std::string path = PathOf(folder + "b.cvg");
  fs::copy_file(GamePath("Plain.cvg"), path);
  const std::vector<std::string> before = Listing();

  for (const auto& step : {std::function<void()>([&] { Files.SaveGameTo(path); }),
                           std::function<void()>([&] { Files.LoadGameFrom(path); })}) {
    Err.Reset();
    EXPECT_THROW(step(), TRaisedErr);
    EXPECT_EQ(Err.Description, "The file name holds a line break, which cannot be stored.");
    EXPECT_EQ(Err.Parameter1, path);
  }
  EXPECT_EQ(Listing(), before);
  EXPECT_EQ(Files.GameFileName, GamePath("Plain.cvg"));
  EXPECT_TRUE(Dialogs.Boxes.empty());
}
