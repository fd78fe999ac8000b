// The values the game files read from the game window and show in it.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "ui/BoardView.h"
#include "ui/CorvellineForm.h"
#include "ui/MyControls.h"

QComboBox* TCorvellineForm::BoardSizeComboBox(TBoardSizeBox box) const {
  return box == TBoardSizeBox::Columns ? ColumnsCountComboBox : RowsCountComboBox;
}

int TCorvellineForm::BoardSizeShown(TBoardSizeBox box, int minimum, int maximum, int defaultValue) {
  return GetIntFromComboBox(BoardSizeComboBox(box), minimum, maximum, defaultValue);
}

// The value must be one of the listed sizes: for any other, findText gives -1, and index -1 leaves
// the box with nothing selected.
void TCorvellineForm::ShowBoardSize(TBoardSizeBox box, int value) {
  QComboBox* comboBox = BoardSizeComboBox(box);
  comboBox->setCurrentIndex(comboBox->findText(QString::number(value)));
}

bool TCorvellineForm::IsChecked(TWordOptionBox box) const {
  return (box == TWordOptionBox::AddToWordsList ? AddToWordsListCheckBox
                                                : AllowUnknownWordsCheckBox)
      ->isChecked();
}

// A real change of state emits toggled, and the handlers from ConnectCommands then pass it to
// Game; setting the state the box already has emits nothing.
void TCorvellineForm::SetChecked(TWordOptionBox box, bool checked) {
  (box == TWordOptionBox::AddToWordsList ? AddToWordsListCheckBox : AllowUnknownWordsCheckBox)
      ->setChecked(checked);
}

// A name set for LoadDictionary lasts only until that command runs, as LoadDictionaryMenuClick
// puts the current dictionary's path there before it opens the dialog.
void TCorvellineForm::SetDialogFileName(TFormFileDialog dialog, const std::string& fileName) {
  switch (dialog) {
    case TFormFileDialog::OpenGame:
      OpenDialog.FileName = fileName;
      return;
    case TFormFileDialog::SaveGame:
      SaveDialog.FileName = fileName;
      return;
    case TFormFileDialog::LoadDictionary:
      LoadDictionaryOpenDialog.FileName = fileName;
      return;
  }
}

void TCorvellineForm::ShowDictionaryNames(const std::string& dictionary,
                                          const std::string& wordsList) {
  // The names are bytes in the system's local encoding; reading them as UTF-8 could garble
  // accented letters.
  DictionaryEdit->setText(QString::fromLocal8Bit(dictionary));
  WordsListEdit->setText(QString::fromLocal8Bit(wordsList));
}

void TCorvellineForm::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromLocal8Bit(caption));
}

void TCorvellineForm::EnableLoadDictionary(bool enabled) {
  // Disabling the action also stops its keyboard shortcut.
  LoadDictionaryMenu->setEnabled(enabled);
}

void TCorvellineForm::ShowBoard() {
  BoardPaintBox->setVisible(true);
  // Showing a board that is already visible repaints nothing, so a repaint is requested
  // separately.
  BoardPaintBox->update();
}
