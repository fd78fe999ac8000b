/*
 * Checks that names which are not plain file names are refused as dictionaries, whether they come
 * from a saved game, the options or a dictionary's own words list entry. The fixture lays decoy
 * files where such names point, and each test loads a crafted name, then adds a word and saves.
 * Comparing the folder listing and the decoys afterwards shows whether the load or the save
 * reached them. The listing has to be taken after the crafted file is written, or that file would
 * count as a change.
 */
#include <filesystem>

#include "GameFilesFixture.h"
#include "game/GamePaths.h"

namespace {

// Files just outside the dictionaries folder, where a crafted name would lead.
class TNameSafetyTest : public TGameFilesTest {
 protected:
  // The decoys exist and can be read, so a name that got through would load them instead of
  // failing as a missing file. They give their weight to Z and the real dictionary gives its
  // weight to A, which tells the two apart.
  TNameSafetyTest() {
    WriteFile("CorvellineDictionaries/English.cvd", Lines({"[LetterProbabilities]", "A=10"}));
    WriteFile("CorvellineDictionaries/English.txt", Lines({"CAT"}));
    WriteFile("x.cvd", Lines({"[LetterProbabilities]", "Z=10"}));
    WriteFile("x.txt", Lines({"OUTSIDE"}));
    WriteFile("English.txt", Lines({"OUTSIDE"}));
    std::filesystem::create_directory(PathOf("CorvellineDictionaries/a"));
    WriteFile("CorvellineDictionaries/a/b.cvd", Lines({"[LetterProbabilities]", "Z=10"}));
    Before = Listing();
  }

  // Adds a word and saves, as a player would after the load.
  void PlayAndSave() {
    Game.Dictionary().WordsList.Add("NEW");
    Game.Dictionary().WordsListModified = true;
    Files.SaveGameTo(PathOf("CorvellineGames/After.cvg"));
  }

  void ExpectNothingOutsideTouched() {
    auto after = Listing();
    std::erase(after, "CorvellineGames/After.cvg");
    // From a loop's second pass on, After.cvg is already in Before, so it is taken out of both
    // listings. Erasing it from the new one alone would make them differ.
    std::erase(Before, "CorvellineGames/After.cvg");
    EXPECT_EQ(after, Before);
    EXPECT_EQ(ReadFile("x.txt"), Lines({"OUTSIDE"}));
    EXPECT_EQ(ReadFile("English.txt"), Lines({"OUTSIDE"}));
    // Index 25 is Z, which only the decoys weight, so 0 shows that none of them was read.
    EXPECT_EQ(Game.Dictionary().LetterProbabilities[25], 0);
  }

  std::vector<std::string> Before;
};

const char* const CraftedNames[] = {"../x.cvd", "/etc/passwd", "a/b.cvd", "..", "."};

}  // namespace

TEST_F(TNameSafetyTest, ACraftedDictionaryNameInAGameIsNoSuchDictionary) {
  for (const char* name : CraftedNames) {
    Dialogs.Boxes.clear();
    // Set again on each pass, so the empty name expected below must come from this load and not
    // from the pass before.
    Files.Dictionary.DictionaryName = "English.cvd";
    WriteFile("CorvellineGames/Crafted.cvg",
              Lines({"[CorvellineGame]", std::string("LastDictionaryName=") + name}));
    Before = Listing();
    Files.LoadGameFrom(PathOf("CorvellineGames/Crafted.cvg"));
    EXPECT_EQ(Warnings(), std::vector<std::string>{"There is no such dictionary."}) << name;
    EXPECT_EQ(Files.Dictionary.DictionaryName, "") << name;
    PlayAndSave();
    ExpectNothingOutsideTouched();
  }
}

TEST_F(TNameSafetyTest, ACraftedNameInTheOptionsIsNoSuchDictionary) {
  for (const char* name : CraftedNames) {
    Dialogs.Boxes.clear();
    WriteFile("Corvelline.ini",
              Lines({"[CorvellineGame]", std::string("LastDictionaryName=") + name}));
    Before = Listing();
    ASSERT_TRUE(Files.OptionsStore.Load());
    Files.NewGame();
    EXPECT_EQ(Warnings(), std::vector<std::string>{"There is no such dictionary."}) << name;
    PlayAndSave();
    ExpectNothingOutsideTouched();
  }
}

TEST_F(TNameSafetyTest, AWordsListNameThatClimbsOutIsNoSuchDictionary) {
  // The dictionary's own name is plain here and only its words list climbs. The entries have no
  // extension: "../x" and "../English" aim at the decoys x.txt and English.txt.
  for (const char* wordsList : {"../x", "../English", "/tmp/x", "a/b"}) {
    Dialogs.Boxes.clear();
    WriteFile("CorvellineDictionaries/Climb.cvd",
              Lines({"[Main]", std::string("WordsListName=") + wordsList}));
    Before = Listing();
    Files.Dictionary.LoadDictionary("Climb.cvd");
    EXPECT_EQ(Warnings(), std::vector<std::string>{"There is no such dictionary."}) << wordsList;
    EXPECT_EQ(Game.Dictionary().WordsList.Count(), 0) << wordsList;
    PlayAndSave();
    ExpectNothingOutsideTouched();
  }
}

TEST_F(TNameSafetyTest, AGameThatFailsHalfwayLeavesNoWayOut) {
  // The load stops at the eighth loose letter, after the crafted name was read.
  std::vector<std::string> lines{"[CorvellineGame]", "LastDictionaryName=../x.cvd", "[Map]"};
  for (int n = 0; n < 8; ++n) {
    lines.push_back("L" + std::to_string(n) + "=A");
    lines.push_back("S" + std::to_string(n) + "=TRUE");
  }
  WriteFile("CorvellineGames/Half.cvg", Lines(lines));
  Before = Listing();
  Files.LoadGameFrom(PathOf("CorvellineGames/Half.cvg"));
  // An assertion, because after a load that succeeded the save below would no longer test what a
  // half-read game leaves behind.
  ASSERT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to load file."});
  PlayAndSave();
  ExpectNothingOutsideTouched();
}

TEST(GamePathsTest, PlainFileNames) {
  // Only the exact names "." and ".." are refused, so "..x.cvd" is plain. The last name needs its
  // length of 3, or the string would stop at the NUL and become the plain name "a".
  const std::pair<std::string, bool> cases[] = {{"English.cvd", true},
                                                {"English Large.cvd", true},
                                                {"..x.cvd", true},
                                                {"", false},
                                                {".", false},
                                                {"..", false},
                                                {"a/b.cvd", false},
                                                {"/etc/passwd", false},
                                                {std::string("a\0b", 3), false}};
  for (const auto& [name, plain] : cases)
    EXPECT_EQ(IsPlainFileName(name), plain) << name;
}
