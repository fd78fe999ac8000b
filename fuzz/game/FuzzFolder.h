// A program folder for the fuzz targets, and a window that shows nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/FormValues.h"

class TSilentForm final : public IFormValues {
 public:
  int BoardSizeShown(TBoardSizeBox, int, int, int defaultValue) override { return defaultValue; }
  void ShowBoardSize(TBoardSizeBox, int) override {}
  bool IsChecked(TWordOptionBox) const override { return true; }
  void SetChecked(TWordOptionBox, bool) override {}
  void SetDialogFileName(TFormFileDialog, const std::string&) override {}
  void ShowDictionaryNames(const std::string&, const std::string&) override {}
  void SetCaption(const std::string&) override {}
  void EnableLoadDictionary(bool) override {}
  void ShowBoard() override {}
};

// Made once per process; the program file is pointed into it.
const std::string& FuzzFolder();
void WriteFuzzFile(const std::string& path, const std::uint8_t* data, std::size_t size);
