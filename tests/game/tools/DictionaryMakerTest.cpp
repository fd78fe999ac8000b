#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DictionaryMaker.h"
#include "WordFolding.h"

TEST(DictionaryMakerTest, WordsFoldIntoCapitalsOrAreDropped) {
  // No value means that the whole word is dropped: "cat's" does not turn into CATS. A ligature or
  // a sharp s folds into two letters, so a word can grow longer.
  struct TCase {
    std::string Word;
    std::optional<std::string> Folded;
  };
  // A hex escape takes in every hex digit after it, so some literals are broken in two before a
  // letter such as e.
  const TCase cases[] = {
      {"cat", "CAT"},
      {"Aachen", "AACHEN"},
      {"caf\xC3\xA9", "CAFE"},  // é
      {"a\xC3\xB1o", "ANO"},    // ñ
      {"Stra\xC3\x9F"
       "e",
       "STRASSE"},                 // ß
      {"\xC5\x93uvre", "OEUVRE"},  // œ
      {"\xC4\xB3s", "IJS"},        // ĳ
      {"\xC5\xBE"
       "ena",
       "ZENA"},  // ž
      {"cat's", std::nullopt},
      {"well-known", std::nullopt},
      {"R2D2", std::nullopt},
      {"ice cream", std::nullopt},
      {"\xC3\x97", std::nullopt},  // the multiplication sign
      {"\xCE\xB1", std::nullopt},  // Greek alpha
  };
  for (const auto& c : cases)
    EXPECT_EQ(FoldWord(c.Word, TSourceEncoding::Utf8), c.Folded) << c.Word;
  EXPECT_EQ(FoldWord("caf\xE9", TSourceEncoding::Latin1), "CAFE");
}

TEST(DictionaryMakerTest, EncodingIsDecidedByTheLinesOfTheWholeText) {
  EXPECT_EQ(DetectEncoding("caf\xC3\xA9\nna\xC3\xAF"
                           "ve\n"),
            TSourceEncoding::Utf8);
  EXPECT_EQ(DetectEncoding("cat\ndog\n"), TSourceEncoding::Utf8);
  EXPECT_EQ(DetectEncoding("caf\xE9\n"), TSourceEncoding::Latin1);
  // As many broken lines as UTF-8 ones: still UTF-8; one more broken line tips it.
  EXPECT_EQ(DetectEncoding("caf\xC3\xA9\nna\xEFve\n"), TSourceEncoding::Utf8);
  EXPECT_EQ(DetectEncoding("caf\xC3\xA9\nna\xEFve\ncr\xE8me\n"), TSourceEncoding::Latin1);

  const auto latin1 = MakeDictionary(
      "caf\xE9\r\nna\xEF"
      "ve\r\n");
  EXPECT_EQ(latin1.Words, (std::vector<std::string>{"CAFE", "NAIVE"}));
  EXPECT_EQ(latin1.Encoding, TSourceEncoding::Latin1);

  // One ISO-8859-1 line in a UTF-8 list is left out, counted, and its line told.
  const auto mixed = MakeDictionary(
      "b\xC3\xA9"
      "b\xC3\xA9\nchat\ncr\xE8me\nd\xC3\xA9j\xC3\xA0\n");
  EXPECT_EQ(mixed.Encoding, TSourceEncoding::Utf8);
  EXPECT_EQ(mixed.Words, (std::vector<std::string>{"BEBE", "CHAT", "DEJA"}));
  EXPECT_EQ(mixed.LeftOut.NotUtf8, 1);
  EXPECT_EQ(mixed.FirstNotUtf8Line, 3);
  EXPECT_EQ(MakerReport("French", mixed),
            "French: 3 words from 4 lines read as UTF-8; left out 1 not UTF-8 (the first on line "
            "3)\n");
  EXPECT_EQ(MakerReport("Old", latin1), "Old: 2 words from 2 lines read as ISO-8859-1\n");
}

TEST(DictionaryMakerTest, CombiningAccentsAreComposedBeforeFolding) {
  // "é" as "e" and a combining acute, "Ä" as "A" and a combining diaeresis.
  EXPECT_EQ(FoldWord("cafe\xCC\x81", TSourceEncoding::Utf8), "CAFE");
  EXPECT_EQ(FoldWord("A\xCC\x88pfel", TSourceEncoding::Utf8, TFolding::German), "AEPFEL");
  EXPECT_TRUE(ReadSourceWord("E\xCC\x81tienne", TSourceEncoding::Utf8).FirstCapital);
  // A combining mark with nothing to go with stays a sign of its own.
  EXPECT_EQ(FoldWord("\xCC\x81", TSourceEncoding::Utf8), std::nullopt);
  TMakerOptions german;
  german.Folding = TFolding::German;
  german.KeepCapitalised = true;
  EXPECT_EQ(MakeDictionary("A\xCC\x88pfel\n\xC3\x84pfel\nu\xCC\x88"
                           "ber\n",
                           german)
                .Words,
            (std::vector<std::string>{"AEPFEL", "UEBER"}));
}

TEST(DictionaryMakerTest, ANulByteLeavesItsLineOutAndIsToldWithItsLine) {
  const auto dictionary = MakeDictionary(std::string_view("cat\ndo\0g\nox\n\0\nemu", 17));
  EXPECT_EQ(dictionary.Words, (std::vector<std::string>{"CAT", "EMU", "OX"}));
  EXPECT_EQ(dictionary.LeftOut.Nul, 2);
  EXPECT_EQ(dictionary.FirstNulLine, 2);
  EXPECT_EQ(MakerReport("Mine", dictionary),
            "Mine: 3 words from 5 lines read as UTF-8; left out 2 with a NUL byte (the first on "
            "line 2)\n");
}

TEST(DictionaryMakerTest, KeepsFoldedWordsOfTwoToThirtyLettersOnceInOrder) {
  // "Dog" repeats DOG once folded, "cat's" has a sign, "I" is too short and the 31 letters are too
  // long. The two spellings of resume fold into one. The result is sorted, so the thirty As come
  // first although they stand late in the source.
  const std::string source = "dog\nDog\ncat\ncat's\nI\nox\n" + std::string(30, 'a') + "\n" +
                             std::string(31, 'b') + "\nr\xC3\xA9sum\xC3\xA9\nresume\n";
  EXPECT_EQ(MakeDictionary(source).Words,
            (std::vector<std::string>{std::string(30, 'A'), "CAT", "DOG", "OX", "RESUME"}));
}

TEST(DictionaryMakerTest, WeightsAreSharesPerThousandAndScoresFavourRareLetters) {
  // 8 A, 1 B, 3 C: 666.7, 83.3 and 250 per thousand, to the nearest. The repeated word
  // counts once.
  const auto dictionary = MakeDictionary("aaab\naaac\naacc\naacc\n");
  EXPECT_EQ(dictionary.LetterProbabilities[0], 667);
  EXPECT_EQ(dictionary.LetterProbabilities[1], 83);
  EXPECT_EQ(dictionary.LetterProbabilities[2], 250);
  EXPECT_EQ(dictionary.LetterProbabilities[25], 0);
  EXPECT_EQ(dictionary.LetterScores[0], 1);
  EXPECT_EQ(dictionary.LetterScores[1], 3);
  EXPECT_EQ(dictionary.LetterScores[2], 2);
  EXPECT_EQ(dictionary.LetterScores[25], 10);  // never seen
  for (int n = 1; n < 7; ++n)
    EXPECT_LT(dictionary.LengthScores[n - 1], dictionary.LengthScores[n]);
}

TEST(DictionaryMakerTest, EveryLetterThatOccursCanBeDrawn) {
  EXPECT_EQ(LetterWeightFor(1, 3000), 1);  // 0.33 per thousand
  EXPECT_EQ(LetterWeightFor(1, 10000000), 1);
  EXPECT_EQ(LetterWeightFor(3, 2000), 2);  // 1.5 rounds up
  EXPECT_EQ(LetterWeightFor(0, 2000), 0);
  EXPECT_EQ(LetterWeightFor(2000, 2000), 1000);
  // One J among some 11,000 letters, a tenth of one per thousand, still gets a weight.
  std::string source = "ja\n";
  for (int i = 0; i < 1024; ++i) {
    source += 'a';
    for (int bit = 0; bit < 10; ++bit)
      source += (i >> bit) & 1 ? 'b' : 'a';
    source += '\n';
  }
  const auto dictionary = MakeDictionary(source);
  EXPECT_EQ(dictionary.LetterProbabilities['J' - 'A'], 1);
  EXPECT_NEAR(dictionary.LetterProbabilities[0] + dictionary.LetterProbabilities[1], 1000, 1);
}

TEST(DictionaryMakerTest, ScoresRunFromOneToTen) {
  // The first number is weighed against the second: equal gives the lowest score and a quarter
  // gives 2. Both one in a million and none at all stop at 10.
  EXPECT_EQ(LetterScoreFor(100, 100), 1);
  EXPECT_EQ(LetterScoreFor(25, 100), 2);
  EXPECT_EQ(LetterScoreFor(1, 1000000), 10);
  EXPECT_EQ(LetterScoreFor(0, 100), 10);
}

TEST(DictionaryMakerTest, DictionaryFileIsInTheStoreFormat) {
  TMadeDictionary dictionary;
  // Only A gets a weight, so the zeros expected below are the values a fresh dictionary starts
  // with.
  dictionary.LetterProbabilities[0] = 80;
  const std::string text = DictionaryFileText(dictionary, "English Large", "Made from a list.");
  // The note becomes a comment line at the top, and the words list is named without an extension.
  // Each section closes with an empty line, the last one too.
  EXPECT_TRUE(text.starts_with(
      "; Made from a list.\r\n[Main]\r\nWordsListName=English Large\r\n\r\n[LetterPro"));
  EXPECT_NE(text.find("[LetterProbabilities]\r\nA=80\r\nB=0\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n\r\n[LetterScores]\r\nA=0\r\n"), std::string::npos);
  EXPECT_NE(text.find("[LengthScores]\r\n1=0\r\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("\r\n7=0\r\n\r\n"));
}

TEST(DictionaryMakerTest, SourceWordsTellWhereTheirCapitalsAreAndWhyTheyDoNotFold) {
  // The two capital flags are separate: "Bill" sets the first, "iPod" the later one and "NATO"
  // both. MakeDictionary needs the difference when it keeps capitalised words but still drops
  // abbreviations.
  struct TCase {
    std::string Word;
    bool FirstCapital;
    bool LaterCapital;
    TUnfoldable Unfoldable;
  };
  const TCase cases[] = {
      {"bill", false, false, TUnfoldable::No},
      {"Bill", true, false, TUnfoldable::No},
      {"NATO", true, true, TUnfoldable::No},
      {"iPod", false, true, TUnfoldable::No},
      {"\u00C9tienne", true, false, TUnfoldable::No},
      {"\u00E9t\u00E9", false, false, TUnfoldable::No},
      {"\u0132sland", true, false, TUnfoldable::No},
      // From Ĺ to ň and from Ź to ž the capitals have the odd codes.
      {"\u0141\u00F3d\u017A", true, false, TUnfoldable::No},
      {"\u0142a\u017B", false, true, TUnfoldable::No},
      {"\u00D7", false, false, TUnfoldable::Sign},  // the multiplication sign
      {"Nixon's", true, false, TUnfoldable::Sign},
      {"CO\u2082", true, true, TUnfoldable::Sign},  // a subscript two
      {"\u03B1\u03B2", false, false, TUnfoldable::OtherScript},
      {"\u041C\u0438\u0440", false, false, TUnfoldable::OtherScript},
  };
  for (const auto& c : cases) {
    const TSourceWord word = ReadSourceWord(c.Word, TSourceEncoding::Utf8);
    EXPECT_EQ(word.FirstCapital, c.FirstCapital) << c.Word;
    EXPECT_EQ(word.LaterCapital, c.LaterCapital) << c.Word;
    EXPECT_EQ(word.Unfoldable, c.Unfoldable) << c.Word;
  }
  EXPECT_TRUE(ReadSourceWord("\xC9t\xE9", TSourceEncoding::Latin1).FirstCapital);  // Été
  // The first byte opens a two-byte character, but A cannot continue it. The broken byte counts as
  // a sign, and reading goes on at the A, which is then a later capital. An octal escape ends
  // after three digits, so it does not swallow the A as a hex one would.
  const TSourceWord broken = ReadSourceWord("\303A", TSourceEncoding::Utf8);       // a cut-off Ã
  EXPECT_EQ(broken.Unfoldable, TUnfoldable::Sign);
  EXPECT_FALSE(broken.FirstCapital);
  EXPECT_TRUE(broken.LaterCapital);
}

TEST(DictionaryMakerTest, GermanFoldingWritesUmlautsWithAnE) {
  // Only the umlauts gain an E under German folding; the accent of "Café" is simply dropped.
  const std::pair<std::string, std::string> cases[] = {
      {"M\u00E4dchen", "MAEDCHEN"}, {"\u00D6l", "OEL"},    {"\u00FCber", "UEBER"},
      {"Stra\u00DFe", "STRASSE"},   {"Caf\u00E9", "CAFE"},  // other accents are dropped
  };
  for (const auto& [word, folded] : cases) {
    EXPECT_EQ(FoldWord(word, TSourceEncoding::Utf8, TFolding::German), folded) << word;
  }
  EXPECT_EQ(FoldWord("M\344dchen", TSourceEncoding::Latin1, TFolding::German), "MAEDCHEN");
  // Elsewhere the umlaut is an accent like any other.
  EXPECT_EQ(FoldWord("na\u00EFve", TSourceEncoding::Utf8), "NAIVE");
  // The same word without German folding loses the umlaut and gains nothing.
  EXPECT_EQ(FoldWord("M\u00E4dchen", TSourceEncoding::Utf8), "MADCHEN");
}

TEST(DictionaryMakerTest, CapitalisedWordsAreLeftOutUnlessTheyAreAlsoWrittenSmall) {
  const std::string source =
      "Nixon\nNATO\nSn\niPod\nBill\nbill\nBills\n\u00C9lise\nNixon's\nbill's\n"
      "\u03B1\u03B2\nx\n\np\u00E2te\npate\n";
  const auto dictionary = MakeDictionary(source);
  EXPECT_EQ(dictionary.Words, (std::vector<std::string>{"BILL", "PATE"}));
  EXPECT_EQ(dictionary.SourceLines, 14);  // the empty line is not counted
  EXPECT_EQ(dictionary.LeftOut.Capitalised, 8);
  EXPECT_EQ(dictionary.LeftOut.Capitals, 0);
  EXPECT_EQ(dictionary.LeftOut.Signs, 1);
  EXPECT_EQ(dictionary.LeftOut.OtherScripts, 1);
  EXPECT_EQ(dictionary.LeftOut.WrongLength, 1);
  EXPECT_EQ(dictionary.LeftOut.SameWhenFolded, 1);
  EXPECT_EQ(MakerReport("Mine", dictionary),
            "Mine: 2 words from 14 lines read as UTF-8; left out 8 capitalised, 1 with signs, 1 "
            "with letters "
            "outside A to Z, 1 too short or too long, 1 repeated once folded\n");
}

TEST(DictionaryMakerTest, KeptCapitalisedWordsStillLeaveOutAbbreviations) {
  TMakerOptions german;
  german.Folding = TFolding::German;
  german.KeepCapitalised = true;
  const auto dictionary = MakeDictionary("Haus\n\u00C4pfel\nADAC\nGmbH\nhaus\ngehen\n", german);
  EXPECT_EQ(dictionary.Words, (std::vector<std::string>{"AEPFEL", "GEHEN", "HAUS"}));
  EXPECT_EQ(dictionary.LeftOut.Capitalised, 0);
  EXPECT_EQ(dictionary.LeftOut.Capitals, 2);
  EXPECT_EQ(dictionary.LeftOut.SameWhenFolded, 1);
  EXPECT_EQ(MakerReport("German", dictionary),
            "German: 3 words from 6 lines read as UTF-8; left out 2 with a capital after the first "
            "letter, 1 "
            "repeated once folded\n");
}

TEST(DictionaryMakerTest, RomanNumeralsAreReadOnlyTheUsualWay) {
  const std::pair<const char*, int> cases[] = {
      {"I", 1},     {"IV", 4},     {"IX", 9},         {"XIV", 14},         {"XXXV", 35},
      {"LXII", 62}, {"MIX", 1009}, {"MCMXCIX", 1999}, {"MMMCMXCIX", 3999}, {"IIII", 0},
      {"IL", 0},    {"VX", 0},     {"CIVIL", 0},      {"MMMM", 0},         {"DID", 0},
      {"", 0},      {"XIIV", 0},   {"CAT", 0}};
  for (const auto& [word, value] : cases)
    EXPECT_EQ(RomanNumeralValue(word), value) << word;
  for (int value = 1; value <= 3999; ++value)
    ASSERT_EQ(RomanNumeralValue(RomanNumeral(value)), value);
}

TEST(DictionaryMakerTest, NumeralsAndAbbreviationsAreLeftOutButWordsLikeThemStay) {
  // The list's numerals come in a run; "mix", "di" and "civil" stand alone.
  const auto dictionary = MakeDictionary(
      "xxxiv\nxxxv\nxxxvi\nlxii\nlxiii\nmix\ndi\ncivil\nkg\nmph\nblvd\nbrr\npsst\ncwm\n"
      "hmm\nnth\ngym\ncat\n");
  EXPECT_EQ(dictionary.Words, (std::vector<std::string>{"BRR", "CAT", "CIVIL", "CWM", "DI", "GYM",
                                                        "HMM", "MIX", "NTH", "PSST"}));
  EXPECT_EQ(dictionary.LeftOut.Numerals, 5);
  EXPECT_EQ(dictionary.LeftOut.Abbreviations, 3);
  EXPECT_EQ(MakerReport("Mine", dictionary),
            "Mine: 10 words from 18 lines read as UTF-8; left out 5 Roman numerals, 3 "
            "abbreviations\n");
}

TEST(DictionaryMakerTest, ListsOfAbbreviationsAndNamesLeaveTheirWordsOutUnlessKept) {
  // A hunspell dictionary serves as it stands: its count, its flags, a dot after an
  // abbreviation.
  const std::string hunspell = "4\nusw.\nHaus/Tpm\nstra\xC3\x9F\x65/N\n\xC3\xA4rger\n";
  EXPECT_EQ(FoldedWordsOf(hunspell, TFolding::German),
            (std::set<std::string>{"AERGER", "HAUS", "STRASSE", "USW"}));
  EXPECT_EQ(FoldedWordsOf("Patrick\nPatrick's\nO'Neil\n", TFolding::Accents),
            (std::set<std::string>{"PATRICK", "PATRICKS"}));
  TMakerOptions options;
  options.Abbreviations = {"GOVT"};
  options.Names = {"JAMES", "BILL", "TEXAS", "KB"};
  options.CommonWords = {"BILL", "KB"};
  options.Kept = {"VI"};
  const auto dictionary =
      MakeDictionary("govt\njames\nbill\ntexas\ncat\nkb\nvi\nvii\nviii\n", options);
  // A common word is no name, but still an abbreviation; a kept word is no numeral.
  EXPECT_EQ(dictionary.Words, (std::vector<std::string>{"BILL", "CAT", "VI"}));
  EXPECT_EQ(dictionary.LeftOut.Abbreviations, 2);
  EXPECT_EQ(dictionary.LeftOut.Names, 2);
  EXPECT_EQ(dictionary.LeftOut.Numerals, 2);
}

TEST(DictionaryMakerTest, AListOfAbbreviationsThatAreWordsToo) {
  TMakerOptions options;
  options.AbbreviationsByEnding = {"GOVT", "ASSN", "APP", "BIO", "ADMIN", "DEPT", "ETC", "NEWT"};
  // Many common words end in "PT" (kept, slept), none in "VT", "SN" or "TC".
  options.CommonWords = {"KEPT", "SLEPT", "ADEPT", "EXCEPT", "ACCEPT", "CAT", "DOG"};
  const auto dictionary = MakeDictionary("govt\nassn\napp\nbio\nadmin\ndept\netc\ncat\n", options);
  EXPECT_EQ(dictionary.Words, (std::vector<std::string>{"ADMIN", "APP", "BIO", "CAT", "DEPT"}));
  EXPECT_EQ(dictionary.LeftOut.Abbreviations, 3);
}

TEST(DictionaryMakerTest, ApostrophesFollowTheLanguage) {
  const std::string source =
      "aujourd'hui\naujourd'\njusqu'\nqu\npuisqu\npresqu'\xC3\xAEle\ntraveller's\n"
      "auto's\nbaby's\nzo'n\n's-Hertogenbosch\ncat's\nrock'n'roll\n";
  struct TCase {
    TApostrophes Apostrophes;
    std::vector<std::string> Words;
    int Stubs;
  };
  const TCase cases[] = {
      // Every apostrophe is a sign; "qu" and "puisqu" pass for words.
      {TApostrophes::Sign, {"PUISQU", "QU"}, 0},
      // French: the elided stubs go, the words written with an inner apostrophe are joined.
      // A final "'s" is no elision but an English possessive.
      {TApostrophes::Elision, {"AUJOURDHUI", "PRESQUILE", "ROCKNROLL", "ZON"}, 4},
      // Dutch: only the plural with "'s" is joined.
      {TApostrophes::PluralS, {"AUTOS", "BABYS", "CATS", "PUISQU", "QU", "TRAVELLERS"}, 0},
  };
  for (const auto& c : cases) {
    TMakerOptions options;
    options.Apostrophes = c.Apostrophes;
    const auto dictionary = MakeDictionary(source, options);
    EXPECT_EQ(dictionary.Words, c.Words) << static_cast<int>(c.Apostrophes);
    EXPECT_EQ(dictionary.LeftOut.Stubs, c.Stubs) << static_cast<int>(c.Apostrophes);
  }
}
