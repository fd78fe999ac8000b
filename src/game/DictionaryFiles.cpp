#include "game/DictionaryFiles.h"

#include <sys/stat.h>

#include <cerrno>

#include "foundation/Dialogs.h"
#include "foundation/Error.h"
#include "foundation/File.h"
#include "foundation/FileWrite.h"
#include "foundation/Path.h"
#include "foundation/Text.h"
#include "foundation/Translate.h"
#include "foundation/WholeFile.h"
#include "game/GamePaths.h"
#include "game/WordTreeFile.h"
#include "game/WordsListText.h"

namespace {

constexpr int MaxWordsListNameLength = 255;
const std::string MainSection = "Main";
const std::string LetterProbabilitiesSection = "LetterProbabilities";
const std::string LetterScoresSection = "LetterScores";
const std::string LengthScoresSection = "LengthScores";
// In a system install, the words the player adds to a shipped list, beside the player's own
// dictionaries: "English.added.txt" for "English.txt".
const std::string AddedWordsExtension = ".added.txt";

// The text up to a NUL byte, which ends a words list.
void CutAtNul(std::string& text) {
  text.resize(words_list_lines::BeforeNul(text).size());
}

}  // namespace

TDictionaryFiles::TDictionaryFiles(TGame& game, IFormValues& form, IGameView* view)
    : Game(game), Form(form), View(view) {
  // The store learns its file at each load.
  DictionaryStore.OnLoad = [this](TStoredTextList& store) { ReadDictionary(store); };
}

std::string TDictionaryFiles::DefaultName() {
  return DefaultDictionaryFor(PlayerLocale());
}

std::string TDictionaryFiles::CurrentDictionaryPath() const {
  return DictionaryPath(DictionaryName);
}

std::string TDictionaryFiles::WordsListPath() {
  return WordsListPathBeside(CurrentDictionaryPath());
}

// An empty WordsListName is filled from DictionaryName, not from the path given, so DictionaryName
// must be set first: "abc.dic" gives "abc".
std::string TDictionaryFiles::WordsListPathBeside(const std::string& dictionaryPath) {
  if (WordsListName.empty())
    WordsListName = RemovePathExtension(DictionaryName);
  return PathWithDelimiter(GetParentPath(dictionaryPath)) + WordsListName + ".txt";
}

std::string TDictionaryFiles::PlayerWordsListPath() {
  const std::string listed = WordsListPath();
  if (!AddedWordsPath.empty())
    return AddedWordsPath;
  if (!IsSystemInstall())
    return listed;
  return PlayerDictionariesDirectory() + WordsListName + ".txt";
}

void TDictionaryFiles::ClearDictionary() {
  Game.Dictionary().Clear();
  WordsListStamp.reset();
  WordTreeFilePath.clear();
  AddedWordsStamp.reset();
  ShippedWordsCount = 0;
  DropWordsListSetAside();
}

void TDictionaryFiles::ReadDictionary(TStoredTextList& store) {
  // Comes before Clear, so that the old list has already left the dictionary when that is emptied.
  SetWordsListAside();
  Game.Dictionary().Clear();
  TDictionary& dictionary = Game.Dictionary();
  store.ReadText(MainSection, "WordsListName", MaxWordsListNameLength, WordsListName, true);
  for (int letter = 0; letter < LettersCount; ++letter) {
    const std::string key(1, static_cast<char>('A' + letter));
    store.ReadInt(LetterProbabilitiesSection, key, 0, 1000, dictionary.LetterProbabilities[letter]);
    dictionary.LetterProbabilitiesSum += dictionary.LetterProbabilities[letter];
    // The default score sees the sum of the letters up to this one only.
    dictionary.LetterScores[letter] = dictionary.DefaultLetterScore(key[0]);
    store.ReadInt(LetterScoresSection, key, 0, 1000, dictionary.LetterScores[letter]);
  }
  // The keys count from 1 and the array from 0: the score stored under "3" goes to
  // LengthScores[2].
  for (int n = 1; n <= MaxLooseLetters; ++n) {
    store.ReadInt(LengthScoresSection, IntToStr(n), 0, 1000, dictionary.LengthScores[n - 1]);
  }
}

void TDictionaryFiles::LoadDictionary(const std::string& chosenName) {
  // Callers pass DictionaryName itself, which is emptied below.
  const std::string name = chosenName;
  // Before anything is touched, so that the game keeps the dictionary it has.
  GuardPropagate(ERR_SITE, [&] { CheckIsDictionaryFile(name); });
  GuardPropagate(
      ERR_SITE,
      [&] {
        Form.ShowDictionaryNames({}, {});
        if (View)
          View->ShowWordsCount(std::nullopt);
        DictionaryName.clear();
        WordsListName.clear();
        UnreadWordsList.reset();
        // One load asks once whether the program's folder belongs to the system.
        const bool systemInstall = IsPlainFileName(name) && IsSystemInstall();
        const std::optional<std::string> path =
            IsPlainFileName(name) ? ExistingDictionaryPath(name, systemInstall) : std::nullopt;
        if (path) {
          LoadFoundDictionary(name, *path, systemInstall);
        } else {
          ForgetDictionary();
        }
        ShowWordsCount();
      },
      [&] {
        if (UnreadWordsList)
          UnreadWordsList->Reason = !Err.Parameter2.empty()
                                        ? Err.Parameter2
                                        : SystemErrorDescription(Err.SystemErrorCode);
        ClearDictionary();
        ShowDictionaryNames();
      });
}

// A folder, a pipe or a device of a dictionary's name reads as a dictionary without a single
// weight, in which no letter could ever be drawn.
void TDictionaryFiles::CheckIsDictionaryFile(const std::string& name) {
  // The name would go into the options and every saved game.
  if (HoldsLineBreak(name))
    RAISE_ERR(LineBreakInFileNameText, name);
  if (!IsPlainFileName(name))
    return;
  const std::optional<std::string> path = ExistingDictionaryPath(name, IsSystemInstall());
  if (path && !IsRegularFile(*path))
    RAISE_ERR("Failed to read file.", *path, NotRegularFileText, EINVAL);
}

void TDictionaryFiles::LoadFoundDictionary(const std::string& name, const std::string& path,
                                           bool systemInstall) {
  // Set before the words list is looked for, since an empty WordsListName takes its value from it.
  DictionaryName = name;
  // A dictionary the store cannot read is reported there; the game goes on with what was read.
  DictionaryStore.LoadFrom(path);
  ShowDictionaryNames();
  // This name comes from the dictionary's content, so it is checked before it becomes part of a
  // path. An empty one passes, as it will be derived from DictionaryName, which LoadDictionary has
  // checked.
  if (!WordsListName.empty() && !IsPlainFileName(WordsListName)) {
    DictionaryName.clear();
    WordsListName.clear();
    ForgetDictionary();
    return;
  }
  ReadWordsList(path, systemInstall);
}

void TDictionaryFiles::ReadWordsList(const std::string& dictionaryPath, bool systemInstall) {
  const std::string path = WordsListPathBeside(dictionaryPath);
  // In a system install the words a player adds to a shipped list lie in a small list of the
  // player's own, read on top of it; so a newer list in a newer package still reaches them. A
  // dictionary of the player's own keeps them in its own list, as everywhere else.
  const std::string playerFolder = systemInstall ? PlayerDictionariesDirectory(true) : "";
  const bool shipped =
      systemInstall && PathWithDelimiter(GetParentPath(dictionaryPath)) != playerFolder;
  AddedWordsPath = shipped ? playerFolder + WordsListName + AddedWordsExtension : "";
  if (shipped)
    TurnCopyIntoAddedWords(playerFolder + WordsListName + ".txt", path);
  // Taken before the reads: a file that changes meanwhile then differs from it next time.
  std::optional<TFileStamp> stamp;
  std::optional<TFileStamp> addedStamp;
  const bool listFound = Look(path, stamp);
  const bool addedFound = shipped && Look(AddedWordsPath, addedStamp);
  WordTreeFilePath = listFound ? WordTreePathOf(path) : "";
  if (!listFound && !addedFound) {
    DropWordsListSetAside();
    return;
  }
  SetWordsListAside();
  TDictionary& dictionary = Game.Dictionary();
  dictionary.WordsListModified = false;
  const bool unchanged = stamp && SetAsideStamp == stamp && SetAsideAddedStamp == addedStamp &&
                         (!addedFound || addedStamp);
  const int shippedCount = SetAsideShippedCount;
  // Either the very list a read would give, or the old list's memory for the new one.
  dictionary.WordsList.Swap(WordsListSetAside);
  DropWordsListSetAside();
  if (unchanged) {
    ShippedWordsCount = shippedCount;
  } else {
    ReadWordsListFiles(listFound ? path : "", addedFound ? AddedWordsPath : "");
  }
  UnreadWordsList.reset();
  WordsListStamp = stamp;
  AddedWordsStamp = addedStamp;
  WordsListStampCount = dictionary.WordsList.Count();
}

void TDictionaryFiles::ReadWordsListFiles(const std::string& path, const std::string& addedPath) {
  TWordsList& list = Game.Dictionary().WordsList;
  std::string text = list.TakeText();
  if (!path.empty()) {
    UnreadWordsList = TUnreadWordsList{path, {}, false};
    ReadWholeFileInto(path, MaxWordsListFileSize, text);
    CutAtNul(text);
  }
  ShippedWordsCount = static_cast<int>(CountWordsListLines(text));
  // One text for both, so that the index is still made only at the first look-up.
  if (!addedPath.empty()) {
    UnreadWordsList = TUnreadWordsList{addedPath, {}, false};
    std::string added = ReadWholeFile(addedPath, MaxWordsListFileSize);
    CutAtNul(added);
    if (!text.empty() && text.back() != '\r' && text.back() != '\n')
      text += "\r\n";
    text += added;
  }
  list.AssignText(std::move(text), TWordsListLines());
}

// An older version kept the words a player added in a whole copy of the shipped list, which
// then stood in for that list for good. The copy's words that the shipped list lacks join the
// player's small list, once, and the copy goes.
void TDictionaryFiles::TurnCopyIntoAddedWords(const std::string& copyPath,
                                              const std::string& shippedPath) {
  std::optional<TFileStamp> stamp;
  if (!Look(copyPath, stamp) || !stamp)
    return;
  TWordsList known;
  std::vector<std::string> words;
  if (IsRegularFile(shippedPath))
    known.AssignText(ReadWholeFile(shippedPath, MaxWordsListFileSize), TWordsListLines());
  if (PathExists(AddedWordsPath)) {
    words = SplitWordsListText(ReadWholeFile(AddedWordsPath, MaxWordsListFileSize));
    for (const std::string& word : words)
      known.Add(word);
  }
  UnreadWordsList = TUnreadWordsList{copyPath, {}, false};
  for (const std::string& word :
       SplitWordsListText(ReadWholeFile(copyPath, MaxWordsListFileSize))) {
    if (word.empty() || known.Contains(word))
      continue;
    words.push_back(word);
    known.Add(word);
  }
  UnreadWordsList.reset();
  WriteFileAtomically(AddedWordsPath, WordsListText(words));
  // Should it stay, the next load finds its words in the small list already.
  RemoveFile(copyPath);
}

std::vector<std::string> TDictionaryFiles::PlayersWords() const {
  const TWordsList& list = Game.Dictionary().WordsList;
  std::vector<std::string> words;
  for (int index = ShippedWordsCount; index < list.Count(); ++index) {
    const std::string_view word = list.Entry(index);
    // A word that a newer shipped list has come to hold, or that came twice, is kept once.
    if (!word.empty() && list.IndexOf(word) == index)
      words.emplace_back(word);
  }
  return words;
}

void TDictionaryFiles::SetWordsListAside() {
  if (WordsListIsSetAside)
    return;
  TDictionary& dictionary = Game.Dictionary();
  const bool asRead = WordsListStamp && !dictionary.WordsListModified &&
                      WordsListStampCount == dictionary.WordsList.Count();
  SetAsideStamp = asRead ? WordsListStamp : std::nullopt;
  SetAsideAddedStamp = asRead ? AddedWordsStamp : std::nullopt;
  SetAsideShippedCount = ShippedWordsCount;
  WordsListStamp.reset();
  AddedWordsStamp.reset();
  WordsListSetAside.Swap(dictionary.WordsList);
  dictionary.WordsList.Clear();
  WordsListIsSetAside = true;
}

void TDictionaryFiles::DropWordsListSetAside() {
  WordsListSetAside = TWordsList();
  SetAsideStamp.reset();
  SetAsideAddedStamp.reset();
  WordsListIsSetAside = false;
}

// A directory or device gives true without a stamp, so ReadWordsList goes on to read it and that
// read raises, instead of treating the list as absent.
bool TDictionaryFiles::Look(const std::string& path, std::optional<TFileStamp>& stamp) {
  stamp.reset();
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0)
    return false;
  if (S_ISREG(info.st_mode)) {
    stamp = TFileStamp{info.st_dev,         info.st_ino,          info.st_size,
                       info.st_mtim.tv_sec, info.st_mtim.tv_nsec, info.st_ctim.tv_sec,
                       info.st_ctim.tv_nsec};
  }
  return true;
}

void TDictionaryFiles::ForgetDictionary() {
  ClearDictionary();
  ShowDictionaryNames();
  ShowWarningBox(Tr("Messages", NoSuchDictionaryText));
}

void TDictionaryFiles::SaveDictionary() {
  GuardReport(ERR_SITE, TR_NOOP("Errors", "Failed to save dictionary."), [&] {
    const TDictionary& dictionary = Game.Dictionary();
    if (!dictionary.WordsListModified || DictionaryName.empty())
      return;
    // A game file that failed to load may have left a name that leads out of the folder.
    if (!IsPlainFileName(DictionaryName))
      return;
    if (!WordsListName.empty() && !IsPlainFileName(WordsListName))
      return;
    if (UnreadWordsList) {
      TellWordsListNotSaved(*UnreadWordsList);
      return;
    }
    if (!AddedWordsPath.empty()) {
      WriteFileAtomically(AddedWordsPath, WordsListText(PlayersWords()));
    } else {
      WriteFileAtomically(PlayerWordsListPath(), WordsListText(dictionary.WordsList.Items()));
    }
  });
}

void TDictionaryFiles::TellWordsListNotSaved(TUnreadWordsList& list) {
  if (list.Told)
    return;
  list.Told = true;
  std::string text;
  if (list.Reason.empty()) {
    //: %1 is a file name.
    text = WithArgs(Tr("Messages",
                       "The words list \"%1\" was not saved: it could not be read when the "
                       "dictionary was loaded, and saving would have replaced it with the words "
                       "added since."),
                    {list.Path});
  } else {
    //: %1 is a file name, %2 why it could not be read.
    text = WithArgs(Tr("Messages",
                       "The words list \"%1\" was not saved: it could not be read when the "
                       "dictionary was loaded (%2), and saving would have replaced it with the "
                       "words added since."),
                    {list.Path, list.Reason});
  }
  ShowWarningBox(text);
}

void TDictionaryFiles::ShowDictionaryNames() {
  Form.ShowDictionaryNames(RemovePathExtension(DictionaryName), WordsListName);
}

void TDictionaryFiles::ShowWordsCount() {
  Game.ShowWordsCount();
}
