// Every dictionary the game ships, read the way a new game reads it, and one turn played on
// a language other than English.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Lexicon.h"
#include "game/GameFilesFixture.h"
#include "game/WordTreeFile.h"

namespace fs = std::filesystem;

namespace {

const fs::path Shipped = CORVELLINE_SHIPPED_DICTIONARIES;

struct TShippedDictionary {
  const char* Name;
  // The count the maker gives for the Debian list, give or take a tenth for other releases of
  // the package. Names that get in push a list over the top, broken folding drops it below.
  int FewestWords;
  int MostWords;
  const char* Words;     // everyday words and forms of the language, and words that look like
                         // numerals or abbreviations ("MIX", "PSST")
  const char* NotWords;  // names and places, Roman numerals, abbreviations, the stubs of
                         // elided words, and words folded the wrong way
};

// Between them the lists hold lower-case "paris" (French) and "Nato" (German, where
// capitalised words stay), so those are not asked of them.
const TShippedDictionary ShippedDictionaries[] = {
    {"English Small", 36000, 44000, "CAT HOUSE RUNNING MIX",
     "NIXON TEXAS PARIS SN XXXV LXII KG MPH"},
    {"English", 58000, 70000, "CAT HOUSE RUNNING MIX CIVIL PSST BRR NTH NEWT DEPT",
     "NIXON TEXAS PARIS SN XXXV LXII KG MPH BLVD GOVT ASSN ETC"},
    {"English Large", 225000, 272000,
     "CAT HOUSE RUNNING ZYZZYVA MIX CIVIL CWM HMM NTH PSST BRR NEWT APP BIO BILL ROSE MARK",
     "NIXON SN NATO XXXV LXII KG MPH BLVD GOVT JAMES PATRICKS TEXAS PARIS"},
    {"British English", 57000, 70000, "CAT COLOUR HOUSE RUNNING MIX CIVIL NEWT",
     "NIXON TEXAS LONDON SN XXXV LXII KG MPH GOVT"},
    {"French", 293000, 358000, "MAISON ECOLE COEUR ETRE AUJOURDHUI PRESQUILE QUELQUUN DIX",
     "NIXON MARSEILLE LYON FRANCOIS QU JUSQU LORSQU PUISQU QUELQU QUOIQU KG"},
    {"German", 320000, 391000, "HAUS MAEDCHEN STRASSE GRUEN UEBER JA JAHR JETZT MIX",
     "ADAC GMBH MADCHEN GRUN USW BZW PKW"},
    {"Italian", 96000, 117000, "CASA CITTA ESSERE PERCHE DI CI VI MI",
     "ROMA ADAMO AFRICA MILANO KG"},
    {"Dutch", 315000, 385000, "HUIS IJS FIETS KOFFIE AUTOS FOTOS BABYS MENUS PIANOS",
     "AMSTERDAM NEDERLAND NIXON BTW DVD HTTP"},
    {"Portuguese", 346000, 422000, "CASA CORACAO NAO VI LI MI XI",
     "LISBOA BRASIL PORTUGAL II XXX XIV KG"},
    // The Spanish list holds "juan" and "maría" as common nouns, so those are not asked.
    {"Spanish", 515000, 630000,
     "CASA CASAS ANO NINO NINOS ESPANOL SOY ERES FUE TIENE VOY LIBROS HABLAMOS DIJO CIUDADES",
     "MADRID NIXON CARLOS ESPANA"},
};

std::vector<std::string> Split(const char* words) {
  std::istringstream stream(words);
  std::vector<std::string> split;
  for (std::string word; stream >> word;)
    split.push_back(word);
  return split;
}

// The fixture's program folder, with the shipped dictionaries linked into it.
class ShippedDictionariesTest : public TGameFilesTest {
 protected:
  ShippedDictionariesTest() {
    for (const auto& entry : fs::directory_iterator(Shipped)) {
      fs::create_symlink(entry.path(),
                         PathOf("CorvellineDictionaries/" + entry.path().filename().string()));
    }
  }

  void NewGameWith(const std::string& name) {
    Files.Dictionary.DictionaryName = name + ".cvd";
    Files.NewGame();
    Game.SetAllowUnknownWords(false);
  }

  // Lays the word from column 3 of row 5 out of a stock that holds just its letters.
  void LayWord(const std::string& word) {
    ChangeGame([&](TGameState& state) {
      for (int i = 0; i < static_cast<int>(word.size()); ++i)
        state.SetStockLetter(i, word[i]);
    });
    for (int i = 0; i < static_cast<int>(word.size()); ++i)
      ASSERT_EQ(Game.PlaceStockLetter(i, 3 + i, 5), TMoveOutcome::Done) << word << " " << i;
  }
};

TEST_F(ShippedDictionariesTest, EveryListIsLettersAtoZWithScoresAndWeightsFitForPlay) {
  int checked = 0;
  for (const auto& shipped : ShippedDictionaries) {
    SCOPED_TRACE(shipped.Name);
    ASSERT_TRUE(fs::exists(Shipped / (std::string(shipped.Name) + " licence.txt")));
    Files.Dictionary.LoadDictionary(std::string(shipped.Name) + ".cvd");
    ASSERT_EQ(Files.Dictionary.DictionaryName, std::string(shipped.Name) + ".cvd");
    const TDictionary& dictionary = Game.Dictionary();

    const TWordsList& words = dictionary.WordsList;
    EXPECT_GE(words.Count(), shipped.FewestWords);
    EXPECT_LE(words.Count(), shipped.MostWords);
    for (int i = 0; i < words.Count(); ++i) {
      const std::string_view entry = words.Entry(i);
      const bool letters = entry.size() >= 2 && entry.size() <= 30 &&
                           entry.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == entry.npos;
      if (!letters) {
        ADD_FAILURE() << "entry " << i << " \"" << entry << "\"";
        break;
      }
    }
    for (const auto& word : Split(shipped.Words))
      EXPECT_TRUE(words.Contains(word)) << word;
    for (const auto& word : Split(shipped.NotWords))
      EXPECT_FALSE(words.Contains(word)) << word;
    // The build made the list's word tree beside it, for the first hint.
    TLexicon tree;
    ASSERT_TRUE(ReadWordTreeFile(Files.Dictionary.WordTreePath(), words, tree));
    EXPECT_EQ(tree.EntriesCount(), words.Count());
    for (const auto& word : Split(shipped.Words))
      EXPECT_TRUE(tree.Contains(word)) << word;
    for (const auto& word : Split(shipped.NotWords))
      EXPECT_FALSE(tree.Contains(word)) << word;

    std::array<bool, LettersCount> occurs{};
    for (int i = 0; i < words.Count(); ++i) {
      for (const char letter : words.Entry(i))
        occurs[letter - 'A'] = true;
    }
    for (int letter = 0; letter < LettersCount; ++letter) {
      EXPECT_GE(dictionary.LetterScores[letter], 1) << char('A' + letter);
      EXPECT_LE(dictionary.LetterScores[letter], 10) << char('A' + letter);
      // Every letter of the list can be drawn.
      EXPECT_EQ(dictionary.LetterProbabilities[letter] > 0, occurs[letter]) << char('A' + letter);
    }
    // Each weight is rounded to a whole number per thousand, and a rare letter's raised to 1.
    const int weights = std::accumulate(dictionary.LetterProbabilities.begin(),
                                        dictionary.LetterProbabilities.end(), 0);
    EXPECT_EQ(weights, dictionary.LetterProbabilitiesSum);
    EXPECT_GE(weights, 987);
    EXPECT_LE(weights, 1026);
    ++checked;
  }
  EXPECT_EQ(checked, std::size(ShippedDictionaries));
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
  EXPECT_TRUE(Presenter.Reports.empty()) << Presenter.Reports.front().ContextText;
}

TEST_F(ShippedDictionariesTest, EveryShippedDictionaryIsChecked) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(Shipped)) {
    if (entry.path().extension() == ".cvd")
      names.insert(entry.path().stem().string());
  }
  std::set<std::string> checked;
  for (const auto& shipped : ShippedDictionaries)
    checked.insert(shipped.Name);
  EXPECT_EQ(names, checked);
}

// A list under the GPL carries the licence's own text, not only its name.
TEST_F(ShippedDictionariesTest, LicencesSayHowTheListWasMadeAndCarryTheFullText) {
  const std::pair<const char*, const char*> licences[] = {
      {"English", "Kevin Atkinson"},
      {"French", "GNU GENERAL PUBLIC LICENSE\n                       Version 2"},
      {"Italian", "GNU GENERAL PUBLIC LICENSE\n                       Version 3"},
      // Of the copyright of all the hunspell dictionaries, the part for Spanish.
      {"Spanish", "Files: dictionaries/es/*\nCopyright: Santiago Bosio"},
      {"Spanish", "GNU GENERAL PUBLIC LICENSE\n                       Version 3"},
  };
  for (const auto& [name, text] : licences) {
    const std::string licence =
        ReadFile("CorvellineDictionaries/" + std::string(name) + " licence.txt");
    EXPECT_TRUE(licence.starts_with("The words list \"" + std::string(name) + ".txt\" was made "))
        << name;
    EXPECT_NE(licence.find(text), std::string::npos) << name;
    EXPECT_EQ(licence.find("Files: dictionaries/fr_FR/"), std::string::npos) << name;
  }
}

TEST_F(ShippedDictionariesTest, AGermanWordScoresByTheGermanLetterScores) {
  NewGameWith("German");
  ASSERT_TRUE(Warnings().empty());
  const TDictionary& german = Game.Dictionary();
  // "grün": the umlaut is written UE, as in a German crossword.
  LayWord("GRUEN");
  int expected = german.LengthScores[4];
  for (char letter : std::string("GRUEN"))
    expected += german.LetterScores[letter - 'A'];
  EXPECT_EQ(Game.LooseWordScore(), expected);
  EXPECT_EQ(Game.PutWord(false), TPutWordOutcome::Accepted);
  EXPECT_EQ(Game.Score(), expected);
  EXPECT_EQ(View.LookUp, (TWordLookUp{"GRUEN", true}));

  // The same letters are no English word.
  NewGameWith("English");
  LayWord("GRUEN");
  EXPECT_EQ(Game.PutWord(false), TPutWordOutcome::UnknownWordRefused);
  EXPECT_EQ(Game.Score(), 0);
}

}  // namespace
