/*
 * Tests the maker that turns a plain list of words into a dictionary. The source is read as UTF-8
 * or Latin-1, and its words are folded into the letters A to Z or left out for a counted reason.
 * The words that stay are sorted without repeats, and the letter weights and scores are worked out
 * from them. The tests take folding, encoding and scoring by themselves and then together through
 * MakeDictionary, whose result feeds the dictionary file's text and the maker's report.
 */
#include <gtest/gtest.h>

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

TEST(DictionaryMakerTest, EncodingIsUtf8OnlyWhenTheWholeTextIsValidUtf8) {
  EXPECT_EQ(DetectEncoding("caf\xC3\xA9\nna\xC3\xAF"
                           "ve\n"),
            TSourceEncoding::Utf8);
  // In UTF-8 the byte E9 must be followed by two continuation bytes, and here a line break
  // follows. One such place decides the encoding for the whole text.
  EXPECT_EQ(DetectEncoding("caf\xE9\n"), TSourceEncoding::Latin1);
  EXPECT_EQ(MakeDictionary("caf\xE9\r\nna\xEF"
                           "ve\r\n")
                .Words,
            (std::vector<std::string>{"CAFE", "NAIVE"}));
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

TEST(DictionaryMakerTest, WeightsAreTheAnalysisFiguresAndScoresFavourRareLetters) {
  // 8 A, 1 B, 3 C: the figures 666, 83 and 250, cut off. The repeated word counts once.
  const auto dictionary = MakeDictionary("aaab\naaac\naacc\naacc\n");
  EXPECT_EQ(dictionary.LetterProbabilities[0], 666);
  EXPECT_EQ(dictionary.LetterProbabilities[1], 83);
  EXPECT_EQ(dictionary.LetterProbabilities[2], 250);
  EXPECT_EQ(dictionary.LetterScores[0], 1);
  EXPECT_EQ(dictionary.LetterScores[1], 3);
  EXPECT_EQ(dictionary.LetterScores[2], 2);
  EXPECT_EQ(dictionary.LetterScores[25], 10);  // never seen
  // Each longer length must score strictly more than the one before it.
  for (int n = 1; n < 7; ++n)
    EXPECT_LT(dictionary.LengthScores[n - 1], dictionary.LengthScores[n]);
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
  // BILL comes from the line "bill" alone. "Bills" has no small form in the source and is left
  // out, even though "bill" is there.
  const std::string source =
      "Nixon\nNATO\nSn\niPod\nBill\nbill\nBills\n\u00C9lise\nNixon's\nbill's\n"
      "\u03B1\u03B2\nx\n\np\u00E2te\npate\n";
  const auto dictionary = MakeDictionary(source);
  EXPECT_EQ(dictionary.Words, (std::vector<std::string>{"BILL", "PATE"}));
  EXPECT_EQ(dictionary.SourceLines, 14);  // the empty line is not counted
  // Nixon, NATO, Sn, iPod, Bill, Bills, Élise and Nixon's. The last also has a sign but is counted
  // here, so each line falls under one reason, and 2 words + 8 + 1 + 1 + 1 + 1 make the 14 lines.
  EXPECT_EQ(dictionary.LeftOut.Capitalised, 8);
  EXPECT_EQ(dictionary.LeftOut.Capitals, 0);
  EXPECT_EQ(dictionary.LeftOut.Signs, 1);
  EXPECT_EQ(dictionary.LeftOut.OtherScripts, 1);
  EXPECT_EQ(dictionary.LeftOut.WrongLength, 1);
  EXPECT_EQ(dictionary.LeftOut.SameWhenFolded, 1);
  // A reason with a count of 0 is not mentioned, which is why the report says nothing of later
  // capitals.
  EXPECT_EQ(MakerReport("Mine", dictionary),
            "Mine: 2 words from 14 lines; left out 8 capitalised, 1 with signs, 1 with letters "
            "outside A to Z, 1 too short or too long, 1 repeated once folded\n");
}

TEST(DictionaryMakerTest, KeptCapitalisedWordsStillLeaveOutAbbreviations) {
  // With the second option set, a capital first letter no longer rules a word out, but a later
  // capital still does. Haus and Äpfel stay, ADAC and GmbH go, and "haus" repeats Haus: 3 + 2 + 1
  // = 6 lines.
  const TMakerOptions german{TFolding::German, true};
  const auto dictionary = MakeDictionary("Haus\n\u00C4pfel\nADAC\nGmbH\nhaus\ngehen\n", german);
  EXPECT_EQ(dictionary.Words, (std::vector<std::string>{"AEPFEL", "GEHEN", "HAUS"}));
  EXPECT_EQ(dictionary.LeftOut.Capitalised, 0);
  EXPECT_EQ(dictionary.LeftOut.Capitals, 2);
  EXPECT_EQ(dictionary.LeftOut.SameWhenFolded, 1);
  EXPECT_EQ(MakerReport("German", dictionary),
            "German: 3 words from 6 lines; left out 2 with a capital after the first letter, 1 "
            "repeated once folded\n");
  // With nothing left out, the report ends after the line count.
  EXPECT_EQ(MakerReport("Empty", MakeDictionary("")), "Empty: 0 words from 0 lines\n");
}
