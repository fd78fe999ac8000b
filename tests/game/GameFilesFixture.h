// A program folder of its own for each test, with a window that only records what it shows.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "game/FormValues.h"
#include "game/GameFiles.h"
#include "support/RecordingPresenter.h"
#include "support/ScriptedDialogs.h"

class TRecordedForm final : public IFormValues {
 public:
  std::map<TBoardSizeBox, std::string> SizeTexts{{TBoardSizeBox::Columns, "15"},
                                                 {TBoardSizeBox::Rows, "15"}};
  std::map<TWordOptionBox, bool> Checks{{TWordOptionBox::AddToWordsList, true},
                                        {TWordOptionBox::AllowUnknownWords, true}};
  std::map<TFormFileDialog, std::string> DialogNames;
  std::string DictionaryEdit = "?";
  std::string WordsListEdit = "?";
  std::string Caption;
  bool LoadDictionaryEnabled = false;
  int BoardShownCount = 0;

  int BoardSizeShown(TBoardSizeBox box, int minimum, int maximum, int defaultValue) override;
  void ShowBoardSize(TBoardSizeBox box, int value) override;
  bool IsChecked(TWordOptionBox box) const override { return Checks.at(box); }
  void SetChecked(TWordOptionBox box, bool checked) override { Checks[box] = checked; }
  std::string DialogFileName(TFormFileDialog dialog) const override;
  void SetDialogFileName(TFormFileDialog dialog, const std::string& fileName) override {
    DialogNames[dialog] = fileName;
  }
  void ShowDictionaryNames(const std::string& dictionary, const std::string& wordsList) override;
  void SetCaption(const std::string& caption) override { Caption = caption; }
  void EnableLoadDictionary(bool enabled) override { LoadDictionaryEnabled = enabled; }
  void ShowBoard() override { ++BoardShownCount; }
};

class TRecordedView final : public IGameView {
 public:
  std::map<TGameLabel, std::string> Labels;
  bool PutWordEnabled = false;

  void PaintCell(int, int) override {}
  void StockLetterChanged(int) override {}
  void BoardSizeChanged() override {}
  void ShowLabel(TGameLabel label, const std::string& text) override { Labels[label] = text; }
  void EnablePutWordButtons(bool enabled) override { PutWordEnabled = enabled; }
  void EnableNewStockLetters(bool) override {}
};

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

  // Paths relative to the program folder.
  std::string PathOf(const std::string& relative) const { return Root + "/" + relative; }
  void WriteFile(const std::string& relative, const std::string& text) const;
  std::string ReadFile(const std::string& relative) const;
  bool Exists(const std::string& relative) const;
  // Every file and folder under the program folder, as relative paths, sorted.
  std::vector<std::string> Listing() const;

  std::string WordsCountLabel() { return View.Labels[TGameLabel::WordsCount]; }
  std::vector<std::string> Warnings() const;
};

// "CAT\r\nDOG\r\n" for {"CAT", "DOG"}.
std::string Lines(const std::vector<std::string>& lines);
