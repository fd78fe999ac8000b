#include "foundation/StoredTextList.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/Error.h"
#include "foundation/Text.h"
#include "support/RecordingPresenter.h"
#include "support/ScriptedDialogs.h"

namespace fs = std::filesystem;

namespace {

class StoredTextListTest : public testing::Test {
 protected:
  // mkdtemp writes the real folder name over the X's in place, so it needs a string that can be
  // changed, not a literal.
  StoredTextListTest() {
    std::string pattern = (fs::temp_directory_path() / "store-test-XXXXXX").string();
    Folder = ::mkdtemp(pattern.data());
  }
  ~StoredTextListTest() override { fs::remove_all(Folder); }

  std::string PathOf(const std::string& name) const { return (Folder / name).string(); }

  // The stream is a temporary and closes at the end of the statement, so the bytes are in the file
  // before the store opens it. Binary mode keeps the line ends as given.
  void WriteBytes(const std::string& name, const std::string& bytes) const {
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
  }

  std::string ReadBytes(const std::string& name) const {
    std::ifstream file(PathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  // Hidden files are listed too, so a temporary file left by a save shows up. The names are sorted
  // because a directory comes in no fixed order, and folders are not entered.
  std::vector<std::string> FolderContent() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Loads bytes from a file and saves them straight back: what a round trip keeps.
  std::string Resave(const std::string& bytes) {
    WriteBytes("store.ini", bytes);
    TStoredTextList store(PathOf("store.ini"));
    EXPECT_TRUE(store.Load());
    EXPECT_TRUE(store.Save(false));
    return ReadBytes("store.ini");
  }

  // A store loaded from bytes, for reads and writes.
  TStoredTextList& Loaded(const std::string& bytes) {
    WriteBytes("store.ini", bytes);
    Store.FileName = PathOf("store.ini");
    EXPECT_TRUE(Store.Load());
    return Store;
  }

  std::string Saved() {
    EXPECT_TRUE(Store.Save(false));
    return ReadBytes("store.ini");
  }

  fs::path Folder;
  TRecordingPresenter Presenter;
  TScriptedDialogs Dialogs;
  TStoredTextList Store;
};

// The mask drops the file type bits and leaves the permissions with the set-user, set-group and
// sticky bits.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

// ---- Reading and writing the file ------------------------------------------------------------

struct TResaveCase {
  const char* Name;
  std::string File;
  std::string Saved;
};

TEST_F(StoredTextListTest, LoadThenSaveGivesTheCanonicalBytes) {
  // Some cases turn on a single byte. "[B] " ends in a blank, not a bracket, so it stays an
  // ordinary line of [A]. LF CR is two line ends, while CR CR LF is a CR and then a CR LF. A file
  // without a header saves as nothing at all.
  const TResaveCase cases[] = {
      {"every line end", "[A]\r\nx=1\ry=2\nz=3", "[A]\r\nx=1\r\ny=2\r\nz=3\r\n\r\n"},
      {"CR CR is two line ends", "[A]\r\rx=1\n\n", "[A]\r\nx=1\r\n\r\n"},
      {"line ends of every kind in a row", "[A]\r\n\r\na=1\n\rb=2\r\r\nc=3\r",
       "[A]\r\na=1\r\nb=2\r\nc=3\r\n\r\n"},
      {"NUL ends the text", std::string("[A]\nx=1\0\ny=2", 12), "[A]\r\nx=1\r\n\r\n"},
      {"comments, empty lines, lines before the first header",
       "top=1\n;note\n\n[A]\n;x=2\n\nplain\n", "[A]\r\nplain\r\n\r\n"},
      {"blank after the bracket", "[A]\r\n[B] \r\n", "[A]\r\n[B] \r\n\r\n"},
      {"brackets in a name, empty name", "[[x]]\n[]\na=1", "[[x]]\r\n\r\n[]\r\na=1\r\n\r\n"},
      {"a lone bracket is no header", "[\n[A]", "[A]\r\n\r\n"},
      {"same name twice", "[A]\na=1\n[a]\na=2\n", "[A]\r\na=1\r\n\r\n[a]\r\na=2\r\n\r\n"},
      {"blanks are kept", "[ S ]\n k = v \n", "[ S ]\r\n k = v \r\n\r\n"},
      {"no sections", "key=1\n;only\n", ""},
      {"empty file", "", ""},
      {"a byte-order mark is passed over and not written",
       "\xEF\xBB\xBF[Game]\r\nColumnsCount=12\r\n", "[Game]\r\nColumnsCount=12\r\n\r\n"},
      {"only at the very start", "[A]\r\n\xEF\xBB\xBF[B]\r\n", "[A]\r\n\xEF\xBB\xBF[B]\r\n\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Resave(c.File), c.Saved) << c.Name;
    // Text in memory reads as the same bytes in a file do.
    TStoredTextList fromText("Kept.cvg");
    // OnLoad must run once for text in memory, as for a file, and LoadText must leave FileName as
    // the constructor set it.
    int loads = 0;
    fromText.OnLoad = [&](TStoredTextList&) { ++loads; };
    EXPECT_TRUE(fromText.LoadText(c.File)) << c.Name;
    EXPECT_EQ(fromText.Text(), c.Saved) << c.Name;
    EXPECT_EQ(loads, 1) << c.Name;
    EXPECT_EQ(fromText.FileName, "Kept.cvg") << c.Name;
  }
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(StoredTextListTest, WritesReplaceTheFirstMatchOrAppend) {
  auto& store = Loaded("[Game]\nScore=1\nscore=2\nOther\n[Map]\nL0=A\n");
  // The section keeps its spelling "[Game]", while the line becomes "SCORE=5" with the key as this
  // call spells it. The second line, "score=2", stays untouched.
  store.WriteInt("GAME", "SCORE", 5);   // replaces the first "Score" line, as written
  store.WriteText("Map", "L1", "B");    // new key at the end of its section
  store.WriteBool("Stock", "1", true);  // new section at the end
  store.WriteChar("Stock", "2", 0);     // character 0 is an empty value
  // The stored line "x=y=z" has the key "x", since the first "=" ends a key. The next write of
  // "x=y" therefore finds nothing to replace and adds a second line.
  store.WriteText("Map", "x=y", "z");   // never matches, so it is appended
  store.WriteText("Map", "x=y", "w");
  EXPECT_EQ(Saved(),
            "[Game]\r\nSCORE=5\r\nscore=2\r\nOther\r\n\r\n"
            "[Map]\r\nL0=A\r\nL1=B\r\nx=y=z\r\nx=y=w\r\n\r\n"
            "[Stock]\r\n1=TRUE\r\n2=\r\n\r\n");
}

TEST_F(StoredTextListTest, EraseSectionRemovesTheFirstOfThatName) {
  auto& store = Loaded("[A]\na=1\n[Map]\nL0=A\n[B]\nb=2\n[map]\nL0=B\n");
  std::string value;
  // This read makes the store look up "Map" before the section is erased, so an answer remembered
  // from here would show in the read after the erase.
  store.ReadText("Map", "L0", 1, value, false);
  EXPECT_EQ(value, "A");
  store.EraseSection("MAP");
  store.EraseSection("Missing");
  store.ReadText("Map", "L0", 1, value, false);
  EXPECT_EQ(value, "B");  // the second "Map" is now the first, also right after a read
  // [B] was the third section and is now the second. The write must reach it at its new place.
  store.WriteText("B", "b", "3");
  EXPECT_EQ(Saved(), "[A]\r\na=1\r\n\r\n[B]\r\nb=3\r\n\r\n[map]\r\nL0=B\r\n\r\n");
}

// The first look-ups go through the names, later ones use an index made then, and an erase
// starts over; what the last two look-ups found, a section or none, is remembered: in every
// order, a name finds the first section of that name.
TEST_F(StoredTextListTest, EachNameFindsItsFirstSectionInAnyOrderOfLookUps) {
  auto& store = Loaded("[a]\nk=1\n[B]\nk=2\n[A]\nk=3\n[b]\nk=4\n");
  // 0 stands for "not found", since the stored values are 1 to 9 and a missing key leaves the
  // variable alone. The key is asked for as "K" but stored as "k".
  const auto valueIn = [&store](const char* section) {
    int value = 0;
    store.ReadInt(section, "K", 0, 9, value);
    return value;
  };
  EXPECT_EQ(valueIn("A"), 1);
  EXPECT_EQ(valueIn("b"), 2);
  EXPECT_EQ(valueIn("C"), 0);
  EXPECT_EQ(valueIn("C"), 0);
  // "C" has just been missed twice, so a remembered "none" must give way once the section exists.
  store.WriteInt("C", "k", 5);
  EXPECT_EQ(valueIn("a"), 1);
  EXPECT_EQ(valueIn("C"), 5);
  store.WriteInt("c", "k", 6);
  EXPECT_EQ(valueIn("C"), 6);
  // Missing in one case and written in another.
  EXPECT_EQ(valueIn("D"), 0);
  store.WriteInt("d", "k", 7);
  EXPECT_EQ(valueIn("D"), 7);
  // Two missing in turns, then one of them written.
  EXPECT_EQ(valueIn("E"), 0);
  EXPECT_EQ(valueIn("F"), 0);
  EXPECT_EQ(valueIn("E"), 0);
  // The write makes "F" findable, but "E", missed in the same stretch, must still come out as
  // missing.
  store.WriteInt("f", "k", 8);
  EXPECT_EQ(valueIn("E"), 0);
  EXPECT_EQ(valueIn("F"), 8);
  // [a] goes and [A] becomes the first of that name, so the value changes from 1 to 3. The
  // sections behind it move up by one, yet "B" must still give 2.
  store.EraseSection("a");
  EXPECT_EQ(valueIn("a"), 3);
  EXPECT_EQ(valueIn("B"), 2);
  // The first call removes [B] and the second removes [b], as either spelling matches both. After
  // that no section of that name is left.
  store.EraseSection("b");
  store.EraseSection("B");
  EXPECT_EQ(valueIn("B"), 0);
  EXPECT_EQ(valueIn("c"), 6);
  EXPECT_EQ(Saved(), "[A]\r\nk=3\r\n\r\n[C]\r\nk=6\r\n\r\n[d]\r\nk=7\r\n\r\n[f]\r\nk=8\r\n\r\n");
}

TEST_F(StoredTextListTest, EraseKeyRemovesEveryLineOfThatKey) {
  auto& store = Loaded("[Game]\nScore=1\nHints=2\nplain\nhints=3\nOther=4\n[Map]\nHints=5\n");
  // Takes out "Hints=2" and "hints=3" from [Game]. The line "plain" has no key and stays, and so
  // does the "Hints=5" of [Map].
  store.EraseKey("GAME", "HINTS");
  store.EraseKey("Game", "Missing");
  store.EraseKey("Missing", "Score");
  int value = 0;
  store.ReadInt("Game", "Hints", 0, 9, value);
  EXPECT_EQ(value, 0) << "no later duplicate comes to light";
  store.ReadInt("Game", "Other", 0, 9, value);
  EXPECT_EQ(value, 4) << "the lines after it are still found";
  store.WriteInt("Game", "Other", 6);
  EXPECT_EQ(Saved(), "[Game]\r\nScore=1\r\nplain\r\nOther=6\r\n\r\n[Map]\r\nHints=5\r\n\r\n");
}

// A whole 30 x 30 map rewritten the way a game save does it, then read back.
TEST_F(StoredTextListTest, LargeMapSurvivesEraseRewriteAndReload) {
  auto& store = Loaded("[CorvellineGame]\nScore=3\n[Map]\nL0=Q\n[Tail]\nt=1\n");
  // Erasing first makes the rewrite append 1800 new lines to a new section, which comes at the
  // end, after [Tail].
  store.EraseSection("Map");
  for (int n = 0; n < 900; ++n) {
    store.WriteChar("Map", "L" + std::to_string(n), static_cast<char>('A' + n % 26));
    store.WriteBool("Map", "S" + std::to_string(n), n % 7 == 0);
  }
  ASSERT_TRUE(store.Save(false));
  ASSERT_TRUE(store.Load());
  for (int n = 0; n < 900; ++n) {
    // Reset in every round, so that a letter which is not found shows as 0 and is not covered by
    // the one before.
    char letter = 0;
    bool loose = false;
    store.ReadChar("map", "l" + std::to_string(n), letter);
    store.ReadBool("map", "s" + std::to_string(n), loose);
    // ASSERT stops at the first wrong cell; EXPECT could print hundreds of messages.
    ASSERT_EQ(letter, 'A' + n % 26) << n;
    ASSERT_EQ(loose, n % 7 == 0) << n;
  }
  int tail = 0;
  store.ReadInt("Tail", "t", 0, 9, tail);
  EXPECT_EQ(tail, 1);
  const std::string file = ReadBytes("store.ini");
  EXPECT_LT(file.find("[Tail]"), file.find("[Map]\r\nL0=A\r\nS0=TRUE\r\nL1=B\r\nS1=FALSE\r\n"));
}

// ---- Lookup and typed reads ------------------------------------------------------------------

const char* const kLookupFile =
    "[Game]\nScore=7\nName = Ann\nTwo=1\nTwo=2\nNoEquals\nEq=a=b\n=blank key\n"
    "[game]\nExtra=x\n";

TEST_F(StoredTextListTest, LookupTakesTheFirstMatchIgnoringCase) {
  struct TCase {
    const char* Section;
    const char* Key;
    const char* Expected;  // "<absent>" keeps the default
  };
  // "Name = Ann" is found only as "Name " with the blank, and its value keeps the blank in front.
  // "Score=7" is not found, as no key can hold an "=".
  const TCase cases[] = {
      {"Game", "Score", "7"},         {"GAME", "score", "7"},
      {"Game", "Name", "<absent>"},   {"Game", "Name ", " Ann"},
      {"Game", "Two", "1"},           {"Game", "NoEquals", "<absent>"},
      {"Game", "Eq", "a=b"},          {"Game", "", "blank key"},
      {"Game", "Extra", "<absent>"},  {"Game", "Score=7", "<absent>"},
      {"Other", "Score", "<absent>"},
  };
  auto& store = Loaded(kLookupFile);
  for (const auto& c : cases) {
    std::string value = "<absent>";
    store.ReadText(c.Section, c.Key, 255, value, true);
    EXPECT_EQ(value, c.Expected) << c.Section << "/" << c.Key;
  }
}

// Letters beyond ASCII fold by the locale, and the index must agree with SameText on them.
TEST_F(StoredTextListTest, LookupFoldsLettersBeyondAsciiLikeSameText) {
  // Copied, because the pointer may no longer hold the old locale's name after the next call.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
  const std::pair<std::string, std::string> pairs[] = {
      {"\xC3\x84rger", "\xC3\xA4RGER"},  // Ärger, äRGER
      {"\xC3\x84rger", "Arger"},
      {"K", "\xE2\x84\xAA"},  // the Kelvin sign folds to a plain k where the locale says so
      {"Stra\xC3\x9F"
       "e",
       "STRASSE"},
      {"\xFF", "\xFF"},  // not UTF-8
  };
  for (const auto& [stored, asked] : pairs) {
    auto& store = Loaded("[" + stored + "]\n" + stored + "=1\n");
    int value = 0;
    // The asked name serves as both section and key, so a value of 1 means that both look-ups
    // folded it alike.
    store.ReadInt(asked, asked, 0, 9, value);
    EXPECT_EQ(value == 1, SameText(stored, asked)) << stored << " / " << asked;
  }
  // The loop only demands that the two agree, whatever the answer. This line makes sure that
  // letters beyond ASCII do fold here, so that agreement means something.
  EXPECT_TRUE(SameText("\xC3\x84rger", "\xC3\xA4RGER"));
  std::setlocale(LC_ALL, previous.c_str());
}

TEST_F(StoredTextListTest, BooleansAreTrueOnlyForExactTrue) {
  auto& store = Loaded("[B]\nUpper=TRUE\nMixed=True\nOne=1\nEmpty=\nLower=true\n");
  const std::pair<const char*, bool> cases[] = {
      {"Upper", true}, {"Mixed", false}, {"One", false}, {"Empty", false}, {"Lower", false}};
  for (const auto& [key, expected] : cases) {
    // Starts at the opposite of the expected answer, so a read that leaves the variable alone
    // fails. "Empty" thus has to turn true into false, while an absent key below keeps the value.
    bool value = !expected;
    store.ReadBool("B", key, value);
    EXPECT_EQ(value, expected) << key;
  }
  for (const bool current : {false, true}) {
    bool value = current;
    store.ReadBool("B", "Absent", value);
    EXPECT_EQ(value, current);
  }
  EXPECT_EQ(BoolToText(true), "TRUE");
  EXPECT_EQ(BoolToText(false), "FALSE");
}

TEST_F(StoredTextListTest, ReadTextChecksLengthAndEmptiness) {
  // The limit is inclusive: 255 characters pass and 256 are reported, and the old value stays.
  auto& store = Loaded("[T]\nFits=" + std::string(255, 'a') + "\nLong=" + std::string(256, 'b') +
                       "\nEmpty=\n");
  std::string value = "old";
  store.ReadText("T", "Fits", 255, value, false);
  EXPECT_EQ(value, std::string(255, 'a'));
  EXPECT_TRUE(Presenter.Reports.empty());

  value = "old";
  store.ReadText("T", "Long", 255, value, false);
  EXPECT_EQ(value, "old");
  ASSERT_EQ(Presenter.Messages(), std::vector<std::string>{"Invalid length."});

  // The last argument says whether an empty value counts. With false the old text is kept without
  // a report; with true it is replaced by the empty one.
  store.ReadText("T", "Empty", 255, value, false);
  EXPECT_EQ(value, "old");
  store.ReadText("T", "Empty", 255, value, true);
  EXPECT_EQ(value, "");
  EXPECT_EQ(Presenter.Reports.size(), 1u);
}

TEST_F(StoredTextListTest, InvalidValueIsRaisedTrappedShownAndFinishedAtOneSite) {
  auto& store = Loaded("[Map]\nL5=AB\n");
  char letter = 0;
  // "AB" is too long for a character: the first letter is taken all the same, and the length is
  // reported.
  store.ReadChar("Map", "L5", letter);
  EXPECT_EQ(letter, 'A');
  ASSERT_EQ(Presenter.Reports.size(), 1u);
  EXPECT_EQ(Presenter.Reports[0].FinalMessage, "Invalid length.");
  // The error is finished by now, but its details stay in Err and can still be looked at. Equal
  // raise and trap lines show that one statement did both.
  EXPECT_FALSE(Err.Pending);
  EXPECT_EQ(Err.RaiseFunction, "TStoredTextList::ReadChar");
  EXPECT_EQ(Err.TrapFunction, "TStoredTextList::ReadChar");
  EXPECT_EQ(Err.RaiseLine, Err.TrapLine);
  EXPECT_EQ(fs::path(Err.RaiseFile).filename(), "StoredTextList.cpp");
  EXPECT_EQ(Err.Description, "Invalid length.");
  EXPECT_EQ(Err.Parameter1, "Map");
  EXPECT_EQ(Err.Parameter2, "L5");
  EXPECT_EQ(Err.SystemErrorCode, 0);
}

TEST_F(StoredTextListTest, ReadCharTakesTheFirstCharacterOrKeepsTheCurrentOne) {
  auto& store = Loaded("[S]\n1=Z\n2=\n");
  // Key, value before, value after. An empty entry counts like an absent one and keeps the current
  // character.
  const std::tuple<const char*, char, char> cases[] = {
      {"1", 'Q', 'Z'}, {"2", 'Q', 'Q'}, {"Absent", 'Q', 'Q'}, {"Absent", 0, 0}};
  for (const auto& [key, current, expected] : cases) {
    char value = current;
    store.ReadChar("S", key, value);
    EXPECT_EQ(value, expected) << key;
  }
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(StoredTextListTest, ReadIntAcceptsOnlyReadableValuesWithinTheLimits) {
  struct TCase {
    const char* Key;
    int Expected;
    bool Reported;
  };
  // The value starts at 500, so 500 means "kept". "-5" and "1001" can be read but break the limits
  // and are reported, while "12 " and 99999999999 cannot be read as an int and are passed over in
  // silence. "$10" and "0x1F" are hexadecimal, 16 and 31.
  const TCase cases[] = {
      {"Hex", 16, false},    {"LeadingBlank", 12, false}, {"TrailingBlank", 500, false},
      {"Empty", 500, false}, {"Negative", 500, true},     {"Top", 1000, false},
      {"Above", 500, true},  {"Bottom", 0, false},        {"CHex", 31, false},
      {"Huge", 500, false},  {"Absent", 500, false},
  };
  auto& store = Loaded(
      "[I]\nHex=$10\nLeadingBlank= 12\nTrailingBlank=12 \nEmpty=\nNegative=-5\nTop=1000\n"
      "Above=1001\nBottom=0\nCHex=0x1F\nHuge=99999999999\n");
  for (const auto& c : cases) {
    const std::size_t before = Presenter.Reports.size();
    int value = 500;
    store.ReadInt("I", c.Key, 0, 1000, value);
    EXPECT_EQ(value, c.Expected) << c.Key;
    EXPECT_EQ(Presenter.Reports.size() - before, c.Reported ? 1u : 0u) << c.Key;
  }
  for (const auto& message : Presenter.Messages())
    EXPECT_EQ(message, "Invalid limits.");
  // "Above" was the last value reported. The four reads after it raised nothing, so Err still
  // describes it.
  EXPECT_EQ(Err.RaiseFunction, "TStoredTextList::ReadInt");
  EXPECT_EQ(Err.Parameter2, "Above");

  // The limits are checked on what the variable holds after the read, even if the key was absent.
  // The value is reported, not corrected.
  int outside = -1;  // a current value outside the limits is reported as well
  store.ReadInt("I", "Absent", 0, 1000, outside);
  EXPECT_EQ(outside, -1);
  EXPECT_EQ(Presenter.Reports.size(), 3u);
}

// A column count of 99 is outside 10 to 30, so 15 stays; "XY" gives "X" and a report. The read of
// "Score" after them still happens, and Load returns true.
TEST_F(StoredTextListTest, BadEntriesNeverStopALoad) {
  WriteBytes("game.cvg", "[G]\nColumnsCount=99\nL0=XY\nScore=12\n");
  TStoredTextList store(PathOf("game.cvg"));
  int columns = 15;
  char letter = 0;
  int score = 0;
  store.OnLoad = [&](TStoredTextList& s) {
    s.ReadInt("G", "ColumnsCount", 10, 30, columns);
    s.ReadChar("G", "L0", letter);
    s.ReadInt("G", "Score", 0, INT_MAX, score);
  };
  EXPECT_TRUE(store.Load());
  EXPECT_EQ(columns, 15);
  EXPECT_EQ(letter, 'X');
  EXPECT_EQ(score, 12);
  EXPECT_EQ(Presenter.Messages(), (std::vector<std::string>{"Invalid limits.", "Invalid length."}));
}

// ---- Load ------------------------------------------------------------------------------------

TEST_F(StoredTextListTest, NoFileLoadsAsEmptyContentAndStillCallsOnLoad) {
  // A folder stands where the file should be. It counts as no file, the same as a missing one or
  // an empty name.
  fs::create_directory(PathOf("folder"));
  for (const std::string& name : {PathOf("missing.ini"), PathOf("folder"), std::string()}) {
    TStoredTextList store(name);
    int calls = 0;
    int value = 7;
    store.OnLoad = [&](TStoredTextList& s) {
      ++calls;
      s.ReadInt("A", "B", 0, 10, value);
    };
    EXPECT_TRUE(store.Load()) << name;
    // Content counts as present after such a load, though it holds no sections; the read inside
    // the hook keeps its 7.
    EXPECT_TRUE(store.HasContent());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(value, 7);
  }
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(StoredTextListTest, LoadReportsEveryFailureOfItsBody) {
  WriteBytes("store.ini", "[A]\nx=1\n");
  // Three ways for a hook to fail: the program's own error, a standard exception and something
  // that is neither. Load catches them all, and the last one gets a general description because it
  // carries no text.
  const std::pair<const char*, TStoredTextList::THook> hooks[] = {
      {"Too many loose letters.", [](TStoredTextList&) { RAISE_ERR("Too many loose letters."); }},
      {"library failure", [](TStoredTextList&) { throw std::runtime_error("library failure"); }},
      {"Unknown error.", [](TStoredTextList&) { throw 42; }},
  };
  for (const auto& [description, hook] : hooks) {
    TStoredTextList store;
    store.OnLoad = hook;
    EXPECT_FALSE(store.LoadFrom(PathOf("store.ini")));
    EXPECT_EQ(Presenter.Reports.back().FinalMessage, "Failed to load file.");
    EXPECT_EQ(Err.Description, description);
    // LoadFrom was called, but the failure is trapped in Load, which does the work for both.
    EXPECT_EQ(Err.TrapFunction, "TStoredTextList::Load");
    EXPECT_FALSE(Err.Pending);
    EXPECT_TRUE(store.HasContent());  // the file itself was read
  }
  EXPECT_EQ(Presenter.Reports.size(), 3u);
}

TEST_F(StoredTextListTest, UnreadableFileLeavesTheStoreWithoutContent) {
  TStoredTextList store("/proc/self/mem");  // a regular file whose first bytes cannot be read
  bool called = false;
  store.OnLoad = [&](TStoredTextList&) { called = true; };
  EXPECT_FALSE(store.Load());
  EXPECT_FALSE(called);
  EXPECT_FALSE(store.HasContent());
  EXPECT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to load file."});
  EXPECT_EQ(Err.Description, "Failed to read file.");
  EXPECT_EQ(Err.Parameter1, "/proc/self/mem");
  EXPECT_NE(Err.SystemErrorCode, 0);
  // A save from here on must not replace the file with nothing but the owner's keys.
  EXPECT_THROW(store.SaveAs("/proc/self/mem", false), TRaisedErr);
}

// ---- Save ------------------------------------------------------------------------------------

TEST_F(StoredTextListTest, DeclinedOverwriteLeavesTheFileAndSkipsOnSave) {
  // Bare LF and no line end after the last line: a save would change these bytes even with the
  // same keys, so an unwanted write would show.
  const std::string original = "[A]\nx=1";
  auto& store = Loaded(original);
  bool saved = false;
  store.OnSave = [&](TStoredTextList& s) {
    saved = true;
    s.WriteInt("A", "x", 2);
  };
  // With Cancel the save ends before OnSave runs, so the keys in memory are not changed either.
  Dialogs.BoxAnswers = {TBoxAnswer::Cancel};
  EXPECT_FALSE(store.Save(true));
  EXPECT_FALSE(saved);
  EXPECT_EQ(ReadBytes("store.ini"), original);
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Caption, "Query");
  EXPECT_EQ(Dialogs.Boxes[0].Text,
            "File \"" + PathOf("store.ini") + "\"already exists.\nOverwrite it?");

  // The next save asks again, since the file is still there; with Ok the hook's value reaches it.
  Dialogs.BoxAnswers = {TBoxAnswer::Ok};
  EXPECT_TRUE(store.Save(true));
  EXPECT_TRUE(saved);
  EXPECT_EQ(ReadBytes("store.ini"), "[A]\r\nx=2\r\n\r\n");
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(StoredTextListTest, NewFileIsWrittenWithoutAQuestion) {
  TStoredTextList store(PathOf("new.ini"));
  store.OnSave = [](TStoredTextList& s) { s.WriteText("A", "k", "v"); };
  EXPECT_TRUE(store.Save(true));
  EXPECT_TRUE(Dialogs.Boxes.empty());
  EXPECT_EQ(ReadBytes("new.ini"), "[A]\r\nk=v\r\n\r\n");
  // umask can only be read by setting it, so it is set to 0 and put back at once. With a mask of
  // 022 the new file must have 0666 less 022, which is 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(ModeOf(PathOf("new.ini")), 0666 & ~mask);
  EXPECT_EQ(FolderContent(), std::vector<std::string>{"new.ini"});
}

TEST_F(StoredTextListTest, SaveOverwritesAReadOnlyFileAndKeepsOtherPermissions) {
  // Mode before and after. A read-only file comes back with write permission for its owner, 0444
  // to 0644, and the other modes stay as they are.
  const std::pair<mode_t, mode_t> cases[] = {{0444, 0644}, {0640, 0640}, {0600, 0600}};
  for (const auto& [before, after] : cases) {
    WriteBytes("store.ini", "[A]\nx=1\n");
    ::chmod(PathOf("store.ini").c_str(), before);
    TStoredTextList store(PathOf("store.ini"));
    store.OnSave = [](TStoredTextList& s) { s.WriteInt("A", "x", 2); };
    EXPECT_TRUE(store.Save(false));
    EXPECT_EQ(ReadBytes("store.ini"), "[A]\r\nx=2\r\n\r\n");
    EXPECT_EQ(ModeOf(PathOf("store.ini")), after) << std::oct << before;
  }
  // Three saves in a row have left no temporary file beside the real one.
  EXPECT_EQ(FolderContent(), std::vector<std::string>{"store.ini"});
}

TEST_F(StoredTextListTest, SaveWithoutLoadKeepsTheKeysOfTheFile) {
  WriteBytes("store.ini", "[A]\nmine=1\nhand=written\n");
  // The store has loaded nothing, so the save first takes in the file's keys and then lets OnSave
  // change its own. The line "hand=written", which the hook does not know, proves it in both
  // rounds.
  for (const bool viaSaveAs : {false, true}) {
    TStoredTextList store(viaSaveAs ? std::string() : PathOf("store.ini"));
    bool loaded = false;
    store.OnLoad = [&](TStoredTextList&) { loaded = true; };
    store.OnSave = [](TStoredTextList& s) { s.WriteInt("A", "mine", 2); };
    EXPECT_TRUE(viaSaveAs ? store.SaveAs(PathOf("store.ini"), false) : store.Save(false));
    // Reading the file for a save is no load in the owner's sense, so OnLoad must not run and
    // overwrite the owner's values with the old ones.
    EXPECT_FALSE(loaded);
    EXPECT_EQ(store.FileName, PathOf("store.ini"));
    EXPECT_EQ(ReadBytes("store.ini"), "[A]\r\nmine=2\r\nhand=written\r\n\r\n");
  }
}

TEST_F(StoredTextListTest, SaveAsKeepsTheLoadedContentForTheNewFile) {
  auto& store = Loaded("[A]\nx=1\n");
  WriteBytes("other.ini", "[B]\ny=2\n");
  Dialogs.BoxAnswers = {TBoxAnswer::Ok};
  // The store has content already, so the target's keys are not mixed in: [B] is gone afterwards.
  // The question is still asked, because other.ini exists.
  EXPECT_TRUE(store.SaveAs(PathOf("other.ini"), true));
  EXPECT_EQ(ReadBytes("other.ini"), "[A]\r\nx=1\r\n\r\n");
  EXPECT_EQ(Dialogs.Boxes.size(), 1u);
}

TEST_F(StoredTextListTest, SaveThroughALinkReplacesTheLinkedFile) {
  WriteBytes("real.ini", "[A]\nx=1\n");
  fs::create_symlink(PathOf("real.ini"), PathOf("link.ini"));
  TStoredTextList store(PathOf("link.ini"));
  store.OnSave = [](TStoredTextList& s) { s.WriteInt("A", "x", 2); };
  EXPECT_TRUE(store.Save(false));
  // The link itself must survive. Replacing it by a plain file would leave real.ini with the old
  // score of 1.
  EXPECT_TRUE(fs::is_symlink(PathOf("link.ini")));
  EXPECT_EQ(ReadBytes("real.ini"), "[A]\r\nx=2\r\n\r\n");
}

TEST_F(StoredTextListTest, FailedSaveReportsAndLeavesNothingBehind) {
  struct TCase {
    const char* Name;
    std::string Path;
    const char* Description;
  };
  // The folder has a file in it, which must still be there when the save fails to put its file in
  // the folder's place.
  fs::create_directory(PathOf("folder"));
  WriteBytes("folder/inside", "kept");
  // Without a folder to write to, or without a name, the save fails when it creates its file. With
  // a folder in the way the creation works and the later replacing fails.
  const TCase cases[] = {
      {"missing folder", PathOf("missing/store.ini"), "Failed to create file."},
      {"a folder in the way", PathOf("folder"), "Failed to replace file."},
      {"no name", "", "Failed to create file."},
  };
  for (const auto& c : cases) {
    TStoredTextList store;
    store.OnSave = [](TStoredTextList& s) { s.WriteInt("A", "x", 1); };
    EXPECT_FALSE(store.SaveAs(c.Path, false)) << c.Name;
    EXPECT_EQ(Presenter.Reports.back().FinalMessage, "Failed to save file.") << c.Name;
    EXPECT_EQ(Err.Description, c.Description) << c.Name;
    // The error names the path that was asked for, not that of a temporary file.
    EXPECT_EQ(Err.Parameter1, c.Path) << c.Name;
    EXPECT_EQ(Err.TrapFunction, "TStoredTextList::Save");
  }
  EXPECT_EQ(FolderContent(), std::vector<std::string>{"folder"});
  EXPECT_EQ(ReadBytes("folder/inside"), "kept");
}

// The hook changes the content and then fails. The change is in memory only, as nothing goes to
// the disk before OnSave has finished.
TEST_F(StoredTextListTest, FailingOnSaveLeavesTheFileUntouched) {
  const std::string original = "[A]\nx=1\n";
  auto& store = Loaded(original);
  store.OnSave = [](TStoredTextList& s) {
    s.WriteInt("A", "x", 2);
    RAISE_ERR("Invalid limits.");
  };
  EXPECT_FALSE(store.Save(false));
  EXPECT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to save file."});
  EXPECT_EQ(ReadBytes("store.ini"), original);
}

// A CR, an LF or a NUL in a section, a key or a value would split the entry, or end the text, at
// the next load; such a write fails the save, and the file stays as it was.
TEST_F(StoredTextListTest, ALineBreakInANameOrAValueFailsTheSaveAndLeavesTheFile) {
  const std::string original = "[A]\r\nx=1\r\n\r\n";
  const std::string nul("a\0b", 3);
  struct TCase {
    std::string Section, Key, Value;
  };
  const TCase cases[] = {{"A", "x", "1\r\n[B]"}, {"A", "x", "1\n"},  {"A", "x", "\r"},
                         {"A", "x", nul},        {"A\nB", "x", "1"}, {"A", "x\r\ny", "1"}};
  for (const TCase& c : cases) {
    auto& store = Loaded(original);
    store.OnSave = [&c](TStoredTextList& s) { s.WriteText(c.Section, c.Key, c.Value); };
    EXPECT_FALSE(store.Save(false));
    EXPECT_EQ(Presenter.Reports.back().FinalMessage, "Failed to save file.");
    EXPECT_EQ(Err.Description, "The text holds a line break, which cannot be stored.");
    EXPECT_EQ(ReadBytes("store.ini"), original);
    int value = 0;
    store.OnSave = nullptr;
    ASSERT_TRUE(store.Load());
    store.ReadInt("A", "x", 0, 9, value);
    EXPECT_EQ(value, 1);
  }
}

// Runs in a child: every write beyond limit bytes fails, as on a full disk.
[[noreturn]] void SaveUnderFileSizeLimit(const std::string& path, rlim_t limit) {
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write fail with EFBIG, and the store has to deal with that.
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit size{limit, limit};
  ::setrlimit(RLIMIT_FSIZE, &size);
  TRecordingPresenter presenter;
  TStoredTextList store(path);
  // The 200 entries make 1789 bytes with the header and the line ends, far over the 100 that the
  // test allows, so the write fails part way.
  store.OnSave = [](TStoredTextList& s) {
    for (int n = 0; n < 200; ++n)
      s.WriteInt("Map", "L" + std::to_string(n), n);
  };
  const bool saved = store.Save(false);
  for (const auto& message : presenter.Messages())
    std::fprintf(stderr, "%s\n", message.c_str());
  std::fprintf(stderr, "%s %s\n", Err.Description.c_str(),
               Err.SystemErrorCode == EFBIG ? "EFBIG" : "other");
  // Exit code 0 means that the save failed as it should. _Exit skips the clean-up of static
  // objects, which belongs to the parent process here.
  std::_Exit(saved ? 1 : 0);
}

TEST_F(StoredTextListTest, WriteFailingPartWayLeavesTheOldFileByteIdentical) {
  const std::string original = "; hand-made\r\n[Map]\nL0=A\n";
  WriteBytes("game.cvg", original);
  // The limit holds for a whole process and cannot easily be lifted again, so the save runs in a
  // child. Its reports come back through the error output, where the pattern looks for them.
  EXPECT_EXIT(SaveUnderFileSizeLimit(PathOf("game.cvg"), 100), testing::ExitedWithCode(0),
              "Failed to save file\\.\nFailed to write file\\. EFBIG");
  // The comment line and the mixed line ends would not survive a save, so equal bytes mean that
  // the old file was never touched.
  EXPECT_EQ(ReadBytes("game.cvg"), original);
  EXPECT_EQ(FolderContent(), std::vector<std::string>{"game.cvg"});
}

}  // namespace

namespace {

// A quiet store is for files the player never sees: it fails without a word.
TEST_F(StoredTextListTest, AQuietStoreReportsNothing) {
  TStoredTextList unreadable("/proc/self/mem");
  unreadable.Quiet = true;
  EXPECT_FALSE(unreadable.Load());

  // Each entry breaks a rule: "too long" has 8 characters where 4 are allowed, -5 lies below 0 and
  // "AB" is more than one letter. The results are the same as for a store that reports.
  auto& store = Loaded("[A]\r\nName=too long\r\nCount=-5\r\nLetter=AB\r\n");
  store.Quiet = true;
  std::string name = "kept";
  int count = 3;
  char letter = 'Z';
  store.ReadText("A", "Name", 4, name, false);
  store.ReadInt("A", "Count", 0, 10, count);
  store.ReadChar("A", "Letter", letter);
  EXPECT_EQ(name, "kept");
  EXPECT_EQ(count, 3);
  EXPECT_EQ(letter, 'A');

  // The save must fail through its return value alone, as the folder does not exist.
  store.FileName = PathOf("missing/store.ini");
  EXPECT_FALSE(store.Save(false));
  EXPECT_TRUE(Presenter.Reports.empty());
  EXPECT_FALSE(Err.Pending);
}

TEST_F(StoredTextListTest, SectionNamesComeInFileOrderWithRepeats) {
  EXPECT_TRUE(Store.SectionNames().empty());
  // The third section is the first one again in another case. Look-ups would never reach it, but
  // the list still names it.
  Loaded("[B]\r\n[A]\r\nx=1\r\n[b]\r\n");
  EXPECT_EQ(Store.SectionNames(), (std::vector<std::string>{"B", "A", "b"}));
}

}  // namespace

namespace {

// A save killed on its way leaves its hidden temporary file; the next save of the same game
// takes it away, and nothing that only looks like one.
TEST_F(StoredTextListTest, TheNextSaveRemovesAStaleTemporaryFileOfItsOwn) {
  // The stale name is a dot, the file's name, eight lower-case hexadecimal digits and ".tmp". Its
  // content stops in the middle of a word, as a save that was cut off would leave it.
  WriteBytes("Evening.cvg", "[Game]\r\nScore=1\r\n");
  WriteBytes(".Evening.cvg.0badcafe.tmp", "[Game]\r\nSco");
  const std::vector<std::string> lookAlikes = {
      ".Evening.cvg.0BADCAFE.tmp",      // other digits than the save writes
      ".Evening.cvg.1234567.tmp",       // too few
      ".Evening.cvg.0badcafe.tmp.bak",  // another ending
      ".Morning.cvg.0badcafe.tmp",      // another game's
      "Evening.cvg.0badcafe.tmp",       // not hidden
  };
  for (const auto& name : lookAlikes)
    WriteBytes(name, "kept");
  // These two have a fitting name but are a folder and a link, not plain files, so they stay.
  fs::create_directory(PathOf(".Evening.cvg.deadbeef.tmp"));
  fs::create_symlink(PathOf("Evening.cvg"), PathOf(".Evening.cvg.cafebabe.tmp"));
  std::vector<std::string> kept = lookAlikes;
  kept.insert(kept.end(), {".Evening.cvg.deadbeef.tmp", ".Evening.cvg.cafebabe.tmp"});
  // Only root may give a file to another owner, so this case is left out for other users. A
  // fitting file of someone else must stay.
  if (::geteuid() == 0) {
    WriteBytes(".Evening.cvg.12345678.tmp", "another player's");
    ASSERT_EQ(::chown(PathOf(".Evening.cvg.12345678.tmp").c_str(), 65534, 65534), 0);
    kept.push_back(".Evening.cvg.12345678.tmp");
  }

  TStoredTextList store(PathOf("Evening.cvg"));
  store.OnSave = [](TStoredTextList& s) { s.WriteInt("Game", "Score", 2); };
  ASSERT_TRUE(store.Save(false));

  // The stale file is not in this list, so the comparison fails if it is still there, or if the
  // save leaves a temporary file of its own.
  kept.push_back("Evening.cvg");
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(FolderContent(), kept);
  EXPECT_EQ(ReadBytes("Evening.cvg"), "[Game]\r\nScore=2\r\n\r\n");
}

}  // namespace

namespace {

TEST_F(StoredTextListTest, TextIsWhatASaveWrites) {
  EXPECT_EQ(Store.Text(), "");
  auto& store = Loaded("[A]\nx=1\n;note\n");
  // The new key is in memory only, so the text has to come from the store and not from the file.
  // No OnSave is set, and the save therefore adds nothing to it.
  store.WriteInt("B", "y", 2);
  const std::string text = store.Text();
  EXPECT_EQ(text, "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n\r\n");
  EXPECT_EQ(Saved(), text);
}

}  // namespace
