// The maker's command: it makes a dictionary or says why not, and never writes one from a
// source that gives nothing.
#include "MakerCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Lexicon.h"
#include "engine/WordsList.h"
#include "game/WordTreeFile.h"
#include "game/WordsListText.h"
#include "support/TempHome.h"

namespace fs = std::filesystem;

namespace {

class MakerCommandTest : public ::testing::Test {
 protected:
  int Run(std::vector<std::string> arguments) {
    Out.str({});
    Err.str({});
    return RunDictionaryMaker(arguments, Out, Err);
  }
  bool Made(const std::string& name) const { return fs::exists(Temp.Path(name + ".cvd")); }

  TTempHome Temp;
  std::ostringstream Out;
  std::ostringstream Err;
};

TEST_F(MakerCommandTest, MakesTheDictionaryAndItsWordsListAndReports) {
  WriteTextFile(Temp.Path("words"), "cat\nxxi\nxxii\ndog\n");
  EXPECT_EQ(Run({"--note", "Mine.", Temp.Path("words"), Temp.Root(), "Mine"}), 0);
  EXPECT_EQ(Out.str(), "Mine: 2 words from 4 lines read as UTF-8; left out 2 Roman numerals\n");
  EXPECT_EQ(ReadTextFile(Temp.Path("Mine.txt")), "CAT\r\nDOG\r\n");
  EXPECT_TRUE(ReadTextFile(Temp.Path("Mine.cvd")).starts_with("; Mine.\r\n[Main]\r\n"));
  // The list's word tree beside it, for the list as the game reads it.
  TWordsList list;
  list.AssignText(ReadTextFile(Temp.Path("Mine.txt")), TWordsListLines());
  TLexicon tree;
  ASSERT_TRUE(ReadWordTreeFile(Temp.Path("Mine.tree"), list, tree));
  EXPECT_TRUE(tree.Contains("CAT"));
  EXPECT_TRUE(tree.Contains("DOG"));
  EXPECT_FALSE(tree.Contains("XXI"));
}

TEST_F(MakerCommandTest, ASourceThatGivesNothingMakesNoDictionary) {
  WriteTextFile(Temp.Path("empty"), "");
  WriteTextFile(Temp.Path("signs"), "x\n42\n");
  fs::create_directory(Temp.Path("folder"));
  const std::pair<std::string, std::string> cases[] = {
      {"empty", "empty is empty: no dictionary made\n"},
      {"folder", "Cannot read " + Temp.Path("folder") + ": it is a folder\n"},
      {"missing", "Cannot read " + Temp.Path("missing") + ": No such file or directory\n"},
      {"signs",
       "Mine: 0 words from 2 lines read as UTF-8; left out 1 with signs, 1 too short or "
       "too long\n" +
           Temp.Path("signs") + " gives no word: no dictionary made\n"},
  };
  for (const auto& [source, error] : cases) {
    EXPECT_EQ(Run({Temp.Path(source), Temp.Root(), "Mine"}), 1) << source;
    EXPECT_TRUE(Err.str().ends_with(error)) << Err.str();
    EXPECT_EQ(Out.str(), "") << source;
    EXPECT_FALSE(Made("Mine")) << source;
    EXPECT_FALSE(fs::exists(Temp.Path("Mine.tree"))) << source;
  }
}

TEST_F(MakerCommandTest, WrongArgumentsAreNamed) {
  WriteTextFile(Temp.Path("words"), "cat\n");
  const std::string words = Temp.Path("words");
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--keep-capitalized", words, Temp.Root(), "Mine"}, "Unknown option --keep-capitalized"},
      {{"--folding", "dutch", words, Temp.Root(), "Mine"}, "Unknown folding dutch"},
      {{"--apostrophes", "all", words, Temp.Root(), "Mine"}, "Unknown apostrophes all"},
      {{words, Temp.Root(), "Mine", "--names"}, "--names needs a value"},
      {{words, Temp.Root()}, "Give the source, the folder and the name"},
  };
  for (const auto& [arguments, error] : cases) {
    EXPECT_EQ(Run(arguments), 2) << error;
    EXPECT_TRUE(Err.str().starts_with(error + "\nUsage: MakeDictionary ")) << Err.str();
  }
  EXPECT_FALSE(Made("Mine"));
}

TEST_F(MakerCommandTest, ListsOfNamesAndAbbreviationsAreReadFromFiles) {
  WriteTextFile(Temp.Path("words"), "cat\njames\nbill\ngovt\n");
  WriteTextFile(Temp.Path("names"), "James\nBill\n");
  WriteTextFile(Temp.Path("common"), "bill\n");
  WriteTextFile(Temp.Path("abbreviations"), "govt.\n");
  EXPECT_EQ(Run({"--names", Temp.Path("names"), "--common", Temp.Path("common"), "--abbreviations",
                 Temp.Path("abbreviations"), Temp.Path("words"), Temp.Root(), "Mine"}),
            0);
  EXPECT_EQ(ReadTextFile(Temp.Path("Mine.txt")), "BILL\r\nCAT\r\n");
  EXPECT_EQ(Run({"--names", Temp.Path("nowhere"), Temp.Path("words"), Temp.Root(), "Other"}), 1);
  EXPECT_EQ(Err.str(), "Cannot read " + Temp.Path("nowhere") + ": No such file or directory\n");
  EXPECT_FALSE(Made("Other"));
}

TEST_F(MakerCommandTest, AHunspellDictionaryIsExpandedFirst) {
  WriteTextFile(Temp.Path("es.aff"), "SET UTF-8\nSFX S Y 1\nSFX S 0 s [aeiou]\n");
  WriteTextFile(Temp.Path("es.dic"), "3\ncasa/S\nMadrid\nni\xC3\xB1o/S\n");
  EXPECT_EQ(Run({"--hunspell", Temp.Path("es.aff"), Temp.Path("es.dic"), Temp.Root(), "Mine"}), 0);
  EXPECT_EQ(Out.str(),
            "the 5 forms of 3 hunspell entries: Mine: 4 words from 5 lines read as "
            "UTF-8; left out 1 capitalised\n");
  EXPECT_EQ(ReadTextFile(Temp.Path("Mine.txt")), "CASA\r\nCASAS\r\nNINO\r\nNINOS\r\n");
  EXPECT_EQ(Run({"--hunspell", Temp.Path("none.aff"), Temp.Path("es.dic"), Temp.Root(), "Other"}),
            1);
  EXPECT_EQ(Err.str(), "Cannot read " + Temp.Path("none.aff") + ": No such file or directory\n");
  EXPECT_FALSE(Made("Other"));
}

}  // namespace
