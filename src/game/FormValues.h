// What the game files read from the main window and show in it: the board size in the two
// combo boxes, the two word check boxes, the file names the dialogs start with, the dictionary
// edits, and the window around the board. The window implements it; tests use a plain record.
#pragma once

#include <string>

enum class TBoardSizeBox { Columns, Rows };
enum class TWordOptionBox { AddToWordsList, AllowUnknownWords };
enum class TFormFileDialog { OpenGame, SaveGame, LoadDictionary };

class IFormValues {
 public:
  virtual ~IFormValues() = default;

  // The number the combo box shows, read as GetIntFromComboBox reads it: a text that is no
  // integer within the limits costs a warning and is replaced by the default, in the box too.
  virtual int BoardSizeShown(TBoardSizeBox box, int minimum, int maximum, int defaultValue) = 0;
  // Selects the item whose text is value in decimal.
  virtual void ShowBoardSize(TBoardSizeBox box, int value) = 0;

  virtual bool IsChecked(TWordOptionBox box) const = 0;
  virtual void SetChecked(TWordOptionBox box, bool checked) = 0;

  virtual void SetDialogFileName(TFormFileDialog dialog, const std::string& fileName) = 0;

  // DictionaryEdit and WordsListEdit.
  virtual void ShowDictionaryNames(const std::string& dictionary, const std::string& wordsList) = 0;

  virtual void SetCaption(const std::string& caption) = 0;
  virtual void EnableLoadDictionary(bool enabled) = 0;
  // Repaints the whole board and makes it visible; it stays hidden until the first game.
  virtual void ShowBoard() = 0;
};
