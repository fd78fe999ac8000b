// The current dictionary and its words list, read from the dictionaries folder into the game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "engine/GameView.h"
#include "foundation/StoredTextList.h"
#include "foundation/Translate.h"
#include "game/FormValues.h"

class TDictionaryFiles final {
 public:
  // view may be nullptr; it only serves to empty the words count while a dictionary loads.
  TDictionaryFiles(TGame& game, IFormValues& form, IGameView* view = nullptr);
  TDictionaryFiles(const TDictionaryFiles&) = delete;
  TDictionaryFiles& operator=(const TDictionaryFiles&) = delete;

  // The file name inside the dictionaries folder, extension included; empty when none loaded.
  std::string DictionaryName = DefaultName();
  // The words list's base name, without ".txt"; empty means the dictionary's own base name.
  std::string WordsListName;
  TStoredTextList DictionaryStore;

  std::string CurrentDictionaryPath() const;
  // Fills WordsListName from the dictionary's name when it is empty.
  std::string WordsListPath();
  // Where the words the player adds are saved: the words list itself, or in a system install
  // a small list of the player's own that is read on top of a shipped list.
  std::string PlayerWordsListPath();
  // The word tree file beside the words list that the last load read (see WordTreeFile.h);
  // empty when none was read. It may be missing or stale: its reader checks.
  const std::string& WordTreePath() const { return WordTreeFilePath; }

  // Makes that dictionary and its words list current. A missing dictionary, or one whose name
  // or words-list name would lead out of the folder, only warns. Raises when the words list
  // cannot be read, after clearing the dictionary.
  void LoadDictionary(const std::string& chosenName);
  // Writes the words list when words were added. Reports its own failures. A list whose file
  // could not be read is never written: the few words in the game would replace it. The first
  // save that would have written it says so instead.
  void SaveDictionary();
  void ClearDictionary();
  void ReadDictionary(TStoredTextList& store);

  void ShowDictionaryNames();
  void ShowWordsCount();

 private:
  static std::string DefaultName();
  void ForgetDictionary();
  void LoadFoundDictionary(const std::string& name, const std::string& path, bool systemInstall);
  std::string WordsListPathBeside(const std::string& dictionaryPath);
  void ReadWordsList(const std::string& dictionaryPath, bool systemInstall);
  // The list beside the dictionary and the player's words on top of it; either may be empty.
  void ReadWordsListFiles(const std::string& path, const std::string& addedPath);
  void TurnCopyIntoAddedWords(const std::string& copyPath, const std::string& shippedPath);
  // The words after the shipped list's, each once, and none that the shipped list holds.
  std::vector<std::string> PlayersWords() const;
  void SetWordsListAside();
  void DropWordsListSetAside();
  void CheckIsDictionaryFile(const std::string& name);
  struct TUnreadWordsList;
  static void TellWordsListNotSaved(TUnreadWordsList& list);

  TGame& Game;
  IFormValues& Form;
  IGameView* View;

  // A words-list file as it was when it was read: the same file, unchanged since, when the
  // file system tells the same of it.
  struct TFileStamp {
    unsigned long long Device = 0;
    unsigned long long Inode = 0;
    long long Size = 0;
    long long ModifiedSeconds = 0;
    long ModifiedNanoseconds = 0;
    long long ChangedSeconds = 0;
    long ChangedNanoseconds = 0;
    bool operator==(const TFileStamp&) const = default;
  };
  // True when something is at path, as PathExists tells; the stamp is given only for a
  // regular file. One look serves both.
  static bool Look(const std::string& path, std::optional<TFileStamp>& stamp);

  // The file the list in the game was read from, with the list's count then; empty once the
  // list is no longer what the file gave.
  std::optional<TFileStamp> WordsListStamp;
  int WordsListStampCount = 0;
  std::string WordTreeFilePath;
  // In a system install, the player's words on top of a shipped list: their file, and as it
  // was read; the list's entries up to ShippedWordsCount are the shipped list's. Empty path
  // when the added words go into the list itself.
  std::string AddedWordsPath;
  std::optional<TFileStamp> AddedWordsStamp;
  int ShippedWordsCount = 0;
  // While a dictionary is read again, its old words list waits here. A second read of an
  // unchanged file would give exactly this list, so it is taken back; otherwise its memory
  // takes the new list.
  TWordsList WordsListSetAside;
  std::optional<TFileStamp> SetAsideStamp;
  std::optional<TFileStamp> SetAsideAddedStamp;
  int SetAsideShippedCount = 0;
  bool WordsListIsSetAside = false;

  // The words-list file whose read failed at the last load, and why; empty once a load read
  // its list. Told: the player has been told that it is not saved.
  struct TUnreadWordsList {
    std::string Path;
    std::string Reason;
    bool Told = false;
  };
  std::optional<TUnreadWordsList> UnreadWordsList;
};

inline constexpr const char* NoSuchDictionaryText =
    TR_NOOP("Messages", "There is no such dictionary.");
