#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <thread>

#include "GameFilesFixture.h"
#include "foundation/Path.h"
#include "foundation/Text.h"
#include "foundation/WholeFile.h"
#include "game/GamePaths.h"

namespace {

// The closing slash lets a file name be appended directly; WriteFile and PathOf add the program
// folder in front.
const std::string Folder = "CorvellineDictionaries/";

class TDictionaryFilesTest : public TGameFilesTest {
 protected:
  TDictionaryFiles& Dictionary = Files.Dictionary;
  const TDictionary& Loaded() { return Game.Dictionary(); }

  void WriteDictionary(const std::string& name, const std::string& text) {
    WriteFile(Folder + name, text);
  }
};

}  // namespace

TEST_F(TDictionaryFilesTest, WithoutMainSectionTheWordsListIsNamedAfterTheDictionary) {
  WriteDictionary("Mine.cvd", Lines({"[LetterProbabilities]", "A=10"}));
  WriteDictionary("Mine.txt", Lines({"CAT", "DOG"}));
  Dictionary.LoadDictionary("Mine.cvd");
  EXPECT_EQ(Dictionary.DictionaryName, "Mine.cvd");
  EXPECT_EQ(Dictionary.WordsListName, "Mine");
  EXPECT_EQ(Dictionary.WordsListPath(), PathOf(Folder + "Mine.txt"));
  EXPECT_EQ(Loaded().WordsList.Count(), 2);
  // The edits show the names as the dictionary gave them.
  EXPECT_EQ(Form.DictionaryEdit, "Mine");
  // An empty edit stands for a list named after the dictionary; a list with another name is shown,
  // as the next test expects with "Shared".
  EXPECT_EQ(Form.WordsListEdit, "");
  EXPECT_EQ(WordsCountShown(), (TWordsCount{2, false}));
}

TEST_F(TDictionaryFilesTest, AnotherWordsListNameUsesThatList) {
  WriteDictionary("Mine.cvd", Lines({"[Main]", "WordsListName=Shared"}));
  WriteDictionary("Mine.txt", Lines({"CAT"}));
  WriteDictionary("Shared.txt", Lines({"EEL", "FOX", "GNU"}));
  Dictionary.LoadDictionary("Mine.cvd");
  EXPECT_EQ(Form.WordsListEdit, "Shared");
  EXPECT_EQ(Loaded().WordsList.Count(), 3);
  EXPECT_TRUE(Loaded().WordsList.Contains("FOX"));
}

TEST_F(TDictionaryFilesTest, DefaultScoresFollowTheWeightsReadSoFar) {
  // The 5 expected for B equals 100 / 20. The 1 for A equals 80 / 80, the sum when A is read, and
  // also 100 / 80 in whole numbers. C has no weight and scores 0.
  WriteDictionary("Mine.cvd", Lines({"[LetterProbabilities]", "A=80", "B=20", "[LengthScores]",
                                     "1=4", "7=50"}));
  Dictionary.LoadDictionary("Mine.cvd");
  EXPECT_EQ(Loaded().LetterProbabilitiesSum, 100);
  EXPECT_EQ(Loaded().LetterScores[0], 1);
  EXPECT_EQ(Loaded().LetterScores[1], 5);
  EXPECT_EQ(Loaded().LetterScores[2], 0);
  // A length's score sits one place below the length: "1=4" goes to index 0 and "7=50" to index 6.
  // Lengths the file doesn't name score 0.
  EXPECT_EQ(Loaded().LengthScores, (std::array<int, 7>{4, 0, 0, 0, 0, 0, 50}));
}

TEST_F(TDictionaryFilesTest, AWeightAboveTheLimitIsReportedAndLeftAtZero) {
  WriteDictionary("Mine.cvd",
                  Lines({"[LetterProbabilities]", "A=1001", "B=7", "[LetterScores]", "b=3"}));
  Dictionary.LoadDictionary("Mine.cvd");
  // Exactly one report is expected, and the lines after the refused one still count: B keeps its
  // weight of 7 and its own score of 3.
  EXPECT_EQ(Presenter.Messages(), std::vector<std::string>{"Invalid limits."});
  EXPECT_EQ(Loaded().LetterProbabilities[0], 0);
  EXPECT_EQ(Loaded().LetterProbabilities[1], 7);
  EXPECT_EQ(Loaded().LetterScores[1], 3);  // keys match without regard to case
}

TEST_F(TDictionaryFilesTest, ATooLongWordsListNameIsReportedAndTheOwnNameUsed) {
  // A name of 256 characters is refused. The load doesn't stop there but falls back to Mine.txt,
  // as if no name had been given.
  WriteDictionary("Mine.cvd", Lines({"[Main]", "WordsListName=" + std::string(256, 'w')}));
  WriteDictionary("Mine.txt", Lines({"CAT"}));
  Dictionary.LoadDictionary("Mine.cvd");
  EXPECT_EQ(Presenter.Messages(), std::vector<std::string>{"Invalid length."});
  EXPECT_EQ(Dictionary.WordsListName, "Mine");
  EXPECT_EQ(Loaded().WordsList.Count(), 1);
}

TEST_F(TDictionaryFilesTest, EveryLineOfTheWordsListIsAnEntryAsItStands) {
  // An empty dictionary file is still a dictionary, so its words list is loaded.
  WriteDictionary("Mine.cvd", "");
  // This gives four entries: the blank line counts, the space after "Dog" stays, and the last line
  // needs no line break.
  WriteDictionary("Mine.txt", "cat\r\n\r\nDog \nEEL");
  Dictionary.LoadDictionary("Mine.cvd");
  EXPECT_EQ(WordsCountShown(), (TWordsCount{4, false}));
  EXPECT_EQ(Loaded().WordsList.Items(), (std::vector<std::string>{"cat", "", "Dog ", "EEL"}));
  // Lookups ignore case but not spaces, so "CAT" finds "cat" while "DOG" doesn't match "Dog ".
  EXPECT_TRUE(Loaded().WordsList.Contains("CAT"));
  EXPECT_FALSE(Loaded().WordsList.Contains("DOG"));
}

TEST_F(TDictionaryFilesTest, ALongListFindsTheFirstOfEqualEntries) {
  std::vector<std::string> words;
  for (int i = 0; i < 100; ++i)
    words.push_back("word" + std::to_string(i));
  // Each word now occurs twice when case is ignored: "Word7" equals entries 7 and 107, and the
  // lookup must answer 7.
  for (int i = 0; i < 100; ++i)
    words.push_back("WORD" + std::to_string(i));
  WriteDictionary("Mine.cvd", "");
  WriteDictionary("Mine.txt", Lines(words));
  Dictionary.LoadDictionary("Mine.cvd");
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(Loaded().WordsList.IndexOf("Word" + std::to_string(i)), i);
  }
  EXPECT_FALSE(Loaded().WordsList.Contains("word100"));
}

TEST_F(TDictionaryFilesTest, AMissingWordsListLeavesTheListEmpty) {
  WriteDictionary("Mine.cvd", Lines({"[LetterProbabilities]", "A=10"}));
  Dictionary.LoadDictionary("Mine.cvd");
  // A count of 0 is shown rather than none, and a missing list is no error: no report and no box.
  EXPECT_EQ(WordsCountShown(), (TWordsCount{0, false}));
  EXPECT_EQ(Loaded().LetterProbabilities[0], 10);
  EXPECT_TRUE(Presenter.Reports.empty());
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(TDictionaryFilesTest, AddedWordsAreSavedAndDroppedByANewGame) {
  WriteDictionary("English.cvd", Lines({"[LetterProbabilities]", "A=10", "B=10"}));
  WriteDictionary("English.txt", Lines({"CAT", "DOG"}));
  // No dictionary was loaded by hand, so the two words counted below come from the new game
  // loading English.
  Files.NewGame();
  EXPECT_EQ(WordsCountShown(), (TWordsCount{2, false}));

  TGameState laid = Game.State();
  laid.SetCell(0, 0, {'A', true});
  laid.SetCell(1, 0, {'B', true});
  Game.TakeState(laid);
  // AB isn't in the list, yet it is accepted and added, because both word options are checked in
  // the recorded form by default.
  ASSERT_EQ(Game.PutWord(false), TPutWordOutcome::Accepted);
  EXPECT_EQ(WordsCountShown(), (TWordsCount{3, true}));

  ASSERT_TRUE(Files.SaveGameTo(PathOf("CorvellineGames/One.cvg")));
  EXPECT_EQ(ReadFile(Folder + "English.txt"), Lines({"CAT", "DOG", "AB"}));
  // Saving the game writes the list but leaves the count on the view as it was last shown. The
  // mark for new words goes when the next new game loads the saved list.
  EXPECT_EQ(WordsCountShown(), (TWordsCount{3, true}));

  Files.NewGame();
  EXPECT_EQ(WordsCountShown(), (TWordsCount{3, false}));
}

// A reload takes the list in memory back only while its file is the same and unchanged, so
// it always ends with what the file holds now.
TEST_F(TDictionaryFilesTest, AReloadGivesWhatTheWordsListFileHoldsNow) {
  WriteDictionary("Mine.cvd", Lines({"[LetterProbabilities]", "A=10"}));
  const std::string list = PathOf(Folder + "Mine.txt");
  const auto modified = [&] {
    struct stat info {};
    EXPECT_EQ(::stat(list.c_str(), &info), 0);
    return info.st_mtim;
  };
  // The two times are those of last access and last modification. The system sets the change time
  // itself on this call, so that one can't be put back.
  const auto setModified = [&](timespec time) {
    const timespec times[2] = {time, time};
    ASSERT_EQ(::utimensat(AT_FDCWD, list.c_str(), times, 0), 0);
  };
  // An old time, so that any write within the clock's tick still changes it.
  WriteDictionary("Mine.txt", Lines({"CAT", "DOG"}));
  setModified({1000000000, 0});
  // The cases run in order and each starts from the file the one before it left, so moving one
  // changes what the others test.
  struct Case {
    const char* What;
    std::function<void()> Change;
    std::vector<std::string> Expected;
  };
  const std::vector<Case> cases = {
      {"unchanged", [] {}, {"CAT", "DOG"}},
      {"unchanged again", [] {}, {"CAT", "DOG"}},
      {"rewritten in place, same size",
       [&] {
         // Both lists take 10 bytes, two words of 3 letters with 2 bytes of line break each, so
         // the size can't give the change away.
         WriteDictionary("Mine.txt", Lines({"COW", "PIG"}));
       },
       {"COW", "PIG"}},
      {"same size and modification time",
       [&] {
         // Only the change time tells; it moves with the system's clock tick.
         const timespec before = modified();
         std::this_thread::sleep_for(std::chrono::milliseconds(20));
         WriteDictionary("Mine.txt", Lines({"ELK", "EMU"}));
         setModified(before);
       },
       {"ELK", "EMU"}},
      {"replaced by another file",
       [&] {
         WriteDictionary("Other.txt", Lines({"YAK"}));
         // The path stays the same but now leads to another file.
         std::filesystem::rename(PathOf(Folder + "Other.txt"), list);
       },
       {"YAK"}},
      {"words added in play",
       [&] {
         // Here only the list in memory changes. The file looks untouched, so reusing the memory
         // would wrongly keep GNU.
         Game.Dictionary().WordsList.Add("GNU");
         Game.Dictionary().WordsListModified = true;
       },
       {"YAK"}},
      {"unchanged after a read", [] {}, {"YAK"}},
  };
  // This first load puts a list in memory; without it the first case would have nothing to take
  // back.
  Dictionary.LoadDictionary("Mine.cvd");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    c.Change();
    Dictionary.LoadDictionary("Mine.cvd");
    const TWordsList& words = Loaded().WordsList;
    EXPECT_EQ(words.Items(), c.Expected);
    // The lookup is checked apart from the items, as it must match the list just loaded and not an
    // earlier one.
    for (int i = 0; i < words.Count(); ++i)
      EXPECT_EQ(words.IndexOf(FoldCase(c.Expected[i])), i);
    EXPECT_FALSE(words.Contains("GNU"));
    EXPECT_FALSE(Loaded().WordsListModified);
  }
}

TEST_F(TDictionaryFilesTest, ADictionaryOutsideTheFolderIsNoDictionary) {
  WriteFile("Elsewhere.cvd", Lines({"[LetterProbabilities]", "A=10"}));
  WriteDictionary("Mine.cvd", Lines({"[LetterProbabilities]", "A=10"}));
  // A good dictionary comes first, so that the empty names and the zero weight below show that it
  // was cleared.
  Dictionary.LoadDictionary("Mine.cvd");
  Dictionary.LoadDictionary(GetPathName(PathOf("Elsewhere.cvd")));
  EXPECT_EQ(Warnings(), std::vector<std::string>{"There is no such dictionary."});
  EXPECT_EQ(Dictionary.DictionaryName, "");
  EXPECT_EQ(Dictionary.WordsListName, "");
  EXPECT_EQ(Loaded().LetterProbabilities[0], 0);
  EXPECT_EQ(Form.DictionaryEdit, "");
  EXPECT_EQ(Form.WordsListEdit, "");
  EXPECT_EQ(WordsCountShown(), (TWordsCount{0, false}));
}

TEST_F(TDictionaryFilesTest, AnUnreadableWordsListClearsTheDictionaryAndPropagates) {
  WriteDictionary("Mine.cvd", Lines({"[LetterProbabilities]", "A=10"}));
  // A folder under the list's name exists but can't be read as a file, so this is a failure and
  // not a missing list.
  std::filesystem::create_directory(PathOf(Folder + "Mine.txt"));
  EXPECT_THROW(Dictionary.LoadDictionary("Mine.cvd"), TRaisedErr);
  EXPECT_EQ(Err.TrapFunction, "TDictionaryFiles::LoadDictionary");
  EXPECT_EQ(Err.Parameter1, PathOf(Folder + "Mine.txt"));
  EXPECT_EQ(Loaded().LetterProbabilities[0], 0);
  EXPECT_EQ(Form.DictionaryEdit, "Mine");
  EXPECT_EQ(WordsCountShown(), std::nullopt);
}

TEST_F(TDictionaryFilesTest, AFailedWordsListSaveLeavesTheOldListWhole) {
  WriteDictionary("English.cvd", "");
  WriteDictionary("English.txt", Lines({"CAT", "DOG"}));
  Dictionary.LoadDictionary("English.cvd");
  // With these words the list needs 800 bytes: 10 for the old two, 70 for WORD0 to WORD9 and 720
  // for the other ninety.
  for (int i = 0; i < 100; ++i)
    Game.Dictionary().WordsList.Add("WORD" + std::to_string(i));
  Game.Dictionary().WordsListModified = true;

  // Files may grow no further than 100 bytes, so the new list fails halfway.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit oldLimit{};
  getrlimit(RLIMIT_FSIZE, &oldLimit);
  rlimit limit = oldLimit;
  // Only the soft limit is lowered, since a process may raise that again up to the hard one.
  limit.rlim_cur = 100;
  // A write past the limit sends SIGXFSZ, which by default ends the process. With the signal
  // ignored the write fails with an error instead.
  setrlimit(RLIMIT_FSIZE, &limit);
  Dictionary.SaveDictionary();
  // Limit and handler are process-wide, so they are put back before the checks and before other
  // tests write files.
  setrlimit(RLIMIT_FSIZE, &oldLimit);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to save dictionary."});
  EXPECT_EQ(ReadFile(Folder + "English.txt"), Lines({"CAT", "DOG"}));
  // The full listing also shows that no half-written file is left beside the old list.
  EXPECT_EQ(Listing(), (std::vector<std::string>{
                           "CorvellineDictionaries", "CorvellineDictionaries/English.cvd",
                           "CorvellineDictionaries/English.txt", "CorvellineGames"}));
}

TEST_F(TDictionaryFilesTest, AnUnchangedListIsNotWritten) {
  WriteDictionary("English.cvd", "");
  WriteDictionary("English.txt", "CAT");
  Dictionary.LoadDictionary("English.cvd");
  // A saved list ends in a line break, as the test with added words shows, so the bare "CAT" below
  // tells that nothing was written.
  Dictionary.SaveDictionary();
  EXPECT_EQ(ReadFile(Folder + "English.txt"), "CAT");
}

namespace {

// Lays AB on the board and puts it: an unknown word, added to the list.
void PlayUnknownWord(TGame& game) {
  TGameState laid = game.State();
  laid.SetCell(0, 0, {'A', true});
  laid.SetCell(1, 0, {'B', true});
  game.TakeState(laid);
  ASSERT_EQ(game.PutWord(false), TPutWordOutcome::Accepted);
}

struct TFileLook {
  ino_t Inode = 0;
  off_t Size = 0;
  timespec Modified{};
  bool operator==(const TFileLook& other) const {
    return Inode == other.Inode && Size == other.Size && Modified.tv_sec == other.Modified.tv_sec &&
           Modified.tv_nsec == other.Modified.tv_nsec;
  }
};

TFileLook LookAt(const std::string& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return {info.st_ino, info.st_size, info.st_mtim};
}

}  // namespace

// A list too large to read stays the player's list: the few words played after the failed
// load never replace it, and the first save says why it was not written.
TEST_F(TDictionaryFilesTest, AListThatFailedToLoadIsNeverWritten) {
  WriteDictionary("English.cvd", Lines({"[LetterProbabilities]", "A=10", "B=10"}));
  const std::string list = PathOf(Folder + "English.txt");
  WriteDictionary("English.txt", Lines({"CAT", "DOG"}));
  std::filesystem::resize_file(list, MaxWordsListFileSize + 1);  // sparse: no disk used
  const TFileLook before = LookAt(list);

  EXPECT_THROW(Files.NewGame(), TRaisedErr);
  Err.Reset();
  PlayUnknownWord(Game);
  ASSERT_TRUE(Files.SaveGameTo(PathOf("CorvellineGames/One.cvg")));
  ASSERT_TRUE(Files.SaveGameTo(PathOf("CorvellineGames/Two.cvg")));

  EXPECT_EQ(LookAt(list), before);
  EXPECT_EQ(ReadFile(Folder + "English.txt").substr(0, 10), Lines({"CAT", "DOG"}));
  EXPECT_EQ(Presenter.Messages(), std::vector<std::string>{});
  EXPECT_EQ(Warnings(), std::vector<std::string>{
                            "The words list \"" + list +
                            "\" was not saved: it could not be read when the dictionary was "
                            "loaded (The file is too large.), and saving would have replaced it "
                            "with the words added since."});

  // Once the list reads again, added words are saved as ever.
  WriteDictionary("English.txt", Lines({"CAT"}));
  Files.NewGame();
  PlayUnknownWord(Game);
  ASSERT_TRUE(Files.SaveGameTo(PathOf("CorvellineGames/Three.cvg")));
  EXPECT_EQ(ReadFile(Folder + "English.txt"), Lines({"CAT", "AB"}));
}

// A words list that is a link to a pipe or a device fails to load, and no save replaces what the
// link points at.
TEST_F(TDictionaryFilesTest, AWordsListLinkedToAPipeOrADeviceIsLeftAsItIs) {
  WriteDictionary("English.cvd", Lines({"[LetterProbabilities]", "A=10", "B=10"}));
  const std::string decoys = PathOf("decoys");
  std::filesystem::create_directory(decoys);
  std::vector<std::string> targets{decoys + "/pipe"};
  ASSERT_EQ(::mkfifo(targets[0].c_str(), 0600), 0);
  if (::mknod((decoys + "/zero").c_str(), S_IFCHR | 0666, ::makedev(1, 5)) == 0)
    targets.push_back(decoys + "/zero");
  else
    std::cout << "[ note ] making a device needs root: only the pipe is tried\n";

  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    const std::string list = PathOf(Folder + "English.txt");
    std::filesystem::remove(list);
    std::filesystem::create_symlink(target, list);
    Dialogs.Boxes.clear();
    EXPECT_THROW(Files.NewGame(), TRaisedErr);
    EXPECT_EQ(Err.Description, "Failed to read file.");
    Err.Reset();
    PlayUnknownWord(Game);
    ASSERT_TRUE(Files.SaveGameTo(PathOf("CorvellineGames/One.cvg")));
    EXPECT_EQ(Warnings().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_symlink(list));
    EXPECT_FALSE(std::filesystem::is_regular_file(target));
  }
  EXPECT_EQ(Presenter.Messages(), std::vector<std::string>{});
}

// A dictionary file that is a folder, a pipe or a link to a device would give a dictionary with
// no weights at all; it is refused, and the game keeps the dictionary it had.
TEST_F(TDictionaryFilesTest, ADictionaryThatIsNoRegularFileIsRefusedAndTheOldOneStays) {
  WriteDictionary("English.cvd", Lines({"[LetterProbabilities]", "A=10", "B=10"}));
  WriteDictionary("English.txt", Lines({"CAT"}));
  Dictionary.LoadDictionary("English.cvd");
  std::filesystem::create_directory(PathOf(Folder + "Folder.cvd"));
  ASSERT_EQ(::mkfifo(PathOf(Folder + "Pipe.cvd").c_str(), 0600), 0);
  std::filesystem::create_symlink(PathOf(Folder + "Pipe.cvd"), PathOf(Folder + "Link.cvd"));

  for (const std::string name : {"Folder.cvd", "Pipe.cvd", "Link.cvd"}) {
    SCOPED_TRACE(name);
    Err.Reset();
    EXPECT_THROW(Dictionary.LoadDictionary(name), TRaisedErr);
    EXPECT_EQ(Err.Description, "Failed to read file.");
    EXPECT_EQ(Err.Parameter1, PathOf(Folder + name));
    EXPECT_EQ(Err.Parameter2, "The file is not a regular file.");
    EXPECT_EQ(Dictionary.DictionaryName, "English.cvd");
    EXPECT_EQ(Form.DictionaryEdit, "English");
    EXPECT_EQ(Loaded().LetterProbabilities[0], 10);
    EXPECT_EQ(Loaded().WordsList.Count(), 1);
  }
  // A name with a line break would forge lines in the options and every saved game.
  WriteDictionary("Two\r\n[Main]\r\n.cvd", Lines({"[LetterProbabilities]", "A=20"}));
  Err.Reset();
  EXPECT_THROW(Dictionary.LoadDictionary("Two\r\n[Main]\r\n.cvd"), TRaisedErr);
  EXPECT_EQ(Err.Description, "The file name holds a line break, which cannot be stored.");
  EXPECT_EQ(Dictionary.DictionaryName, "English.cvd");
  EXPECT_EQ(Loaded().LetterProbabilities[0], 10);
}
