// A program folder for the fuzz targets, and a window that shows nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Board.h"
#include "game/FormValues.h"

// Its board-size boxes hold what a new window's boxes hold, 10 to 30 with 15 selected, and
// keep what they are shown, as the window's do; they show no other number.
class TSilentForm final : public IFormValues {
 public:
  int BoardSizeShown(TBoardSizeBox box, int minimum, int maximum, int defaultValue) override {
    const int shown = Shown[Index(box)];
    return shown != 0 && shown >= minimum && shown <= maximum ? shown : defaultValue;
  }
  void ShowBoardSize(TBoardSizeBox box, int value) override {
    Shown[Index(box)] = value >= MinBoardSize && value <= MaxBoardSize ? value : 0;
  }
  bool IsChecked(TWordOptionBox) const override { return true; }
  void SetChecked(TWordOptionBox, bool) override {}
  void SetDialogFileName(TFormFileDialog, const std::string&) override {}
  void ShowDictionaryNames(const std::string&, const std::string&) override {}
  void SetCaption(const std::string&) override {}
  void EnableLoadDictionary(bool) override {}
  void ShowBoard() override {}

 private:
  static int Index(TBoardSizeBox box) { return box == TBoardSizeBox::Columns ? 0 : 1; }
  // 0 when no item is selected.
  int Shown[2] = {DefaultBoardSize, DefaultBoardSize};
};

// Made once per process; the program file is pointed into it.
const std::string& FuzzFolder();
void WriteFuzzFile(const std::string& path, const std::uint8_t* data, std::size_t size);
