// A program folder of its own for each test, with a window that only records what it shows.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "game/FormValues.h"
#include "game/GameFiles.h"
#include "support/RecordingPresenter.h"
#include "support/ScriptedDialogs.h"

// Stands in for the window: what the game files show is stored in public fields, and what they ask
// for is answered from the same fields. A test can therefore set a value before a call and read
// the result after it.
class TRecordedForm final : public IFormValues {
 public:
  // Both sizes start at 15, so a test that sets none plays on a 15 by 15 board.
  std::map<TBoardSizeBox, std::string> SizeTexts{{TBoardSizeBox::Columns, "15"},
                                                 {TBoardSizeBox::Rows, "15"}};
  std::map<TWordOptionBox, bool> Checks{{TWordOptionBox::AddToWordsList, true},
                                        {TWordOptionBox::AllowUnknownWords, true}};
  std::map<TFormFileDialog, std::string> DialogNames;
  // The question mark tells an edit that was never filled from one that was filled with an empty
  // name.
  std::string DictionaryEdit = "?";
  std::string WordsListEdit = "?";
  std::string Caption;
  bool LoadDictionaryEnabled = false;
  int BoardShownCount = 0;

  int BoardSizeShown(TBoardSizeBox box, int minimum, int maximum, int defaultValue) override;
  void ShowBoardSize(TBoardSizeBox box, int value) override;
  // A box missing from the map throws here, while SetChecked would add it.
  bool IsChecked(TWordOptionBox box) const override { return Checks.at(box); }
  void SetChecked(TWordOptionBox box, bool checked) override { Checks[box] = checked; }
  void SetDialogFileName(TFormFileDialog dialog, const std::string& fileName) override {
    DialogNames[dialog] = fileName;
  }
  void ShowDictionaryNames(const std::string& dictionary, const std::string& wordsList) override;
  void SetCaption(const std::string& caption) override { Caption = caption; }
  void EnableLoadDictionary(bool enabled) override { LoadDictionaryEnabled = enabled; }
  void ShowBoard() override { ++BoardShownCount; }
};

// Keeps the last value the game sent for each label, and ignores the calls that have no field
// here.
class TRecordedView final : public IGameView {
 public:
  bool PutWordEnabled = false;
  // The last value of each label; nothing while it is empty.
  std::optional<TScoreValue> Score;
  std::optional<int> LetterScore;
  std::optional<int> LetterChanges;
  std::optional<TWordLookUp> LookUp;
  std::optional<TWordsCount> WordsCount;
  std::optional<int> HintsCount;
  // Counts changes of the board size, so a test can see that a failed load didn't redo the board.
  // The form's field of the same name counts its ShowBoard calls instead.
  int BoardShownCount = 0;

  void PaintCell(int, int) override {}
  void StockLetterChanged(int) override {}
  void BoardSizeChanged() override { ++BoardShownCount; }
  void EnablePutWordButtons(bool enabled) override { PutWordEnabled = enabled; }
  void EnableNewStockLetters(bool) override {}
  void ShowScore(std::optional<TScoreValue> score) override { Score = score; }
  void ShowLetterScore(std::optional<int> score) override { LetterScore = score; }
  void ShowLetterChanges(int count) override { LetterChanges = count; }
  void ShowWordLookUp(std::optional<TWordLookUp> lookUp) override { LookUp = std::move(lookUp); }
  void ShowWordsCount(std::optional<TWordsCount> count) override { WordsCount = count; }
  void ShowHintsCount(int count) override { HintsCount = count; }
};

// GoogleTest prints values through these operators when a comparison fails; without them it would
// show only raw bytes.
inline std::ostream& operator<<(std::ostream& out, const TWordsCount& count) {
  return out << count.Count << " words" << (count.Modified ? ", new ones" : "");
}
inline std::ostream& operator<<(std::ostream& out, const TScoreValue& score) {
  return out << "score " << score.Score << " possible " << score.Possible;
}

// The order of the members matters, as they are built from top to bottom: Root creates the folder
// first, then the view must exist for Game, and Game and the form for Files, which keeps its paths
// from that moment on.
class TGameFilesTest : public ::testing::Test {
 protected:
  TGameFilesTest();
  ~TGameFilesTest() override;

  std::string Root;  // the program folder
  TScriptedDialogs Dialogs;
  TRecordingPresenter Presenter;
  TRecordedForm Form;
  TRecordedView View;
  TGame Game{&View};
  TGameFiles Files{Game, Form, &View};

  // Edits a copy of the game's state and hands it back whole.
  template <class Edit>
  void ChangeGame(Edit edit) {
    // Nothing in the running game changes until TakeState, so the edit may pass through states
    // that would not be valid on their own.
    TGameState state = Game.State();
    edit(state);
    Game.TakeState(state);
  }

  // Paths relative to the program folder.
  std::string PathOf(const std::string& relative) const { return Root + "/" + relative; }
  void WriteFile(const std::string& relative, const std::string& text) const;
  std::string ReadFile(const std::string& relative) const;
  bool Exists(const std::string& relative) const;
  // Every file and folder under the program folder, as relative paths, sorted.
  std::vector<std::string> Listing() const;

  // Empty means that no count is on the view, which differs from a shown count of 0.
  std::optional<TWordsCount> WordsCountShown() const { return View.WordsCount; }
  std::vector<std::string> Warnings() const;
};

// "CAT\r\nDOG\r\n" for {"CAT", "DOG"}.
std::string Lines(const std::vector<std::string>& lines);
