// The window a benchmark's game files talk to: it shows nothing, and its boxes hold one board
// size and one setting for both word options.
#pragma once

#include <string>

#include "game/FormValues.h"

class TQuietForm final : public IFormValues {
 public:
  explicit TQuietForm(int boardSize = 15, bool wordOptions = true)
      : BoardSize(boardSize), WordOptions(wordOptions) {}

  int BoardSizeShown(TBoardSizeBox, int, int, int) override { return BoardSize; }
  void ShowBoardSize(TBoardSizeBox, int) override {}
  bool IsChecked(TWordOptionBox) const override { return WordOptions; }
  void SetChecked(TWordOptionBox, bool) override {}
  void SetDialogFileName(TFormFileDialog, const std::string&) override {}
  void ShowDictionaryNames(const std::string&, const std::string&) override {}
  void SetCaption(const std::string&) override {}
  void EnableLoadDictionary(bool) override {}
  void ShowBoard() override {}

 private:
  int BoardSize;
  bool WordOptions;
};
