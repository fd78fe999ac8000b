/*
 * Checks how message boxes and file dialogs are built from the program's own styles and requests,
 * and how a Qt button is turned back into an answer. The tests read the properties of what
 * MakeMessageBox and MakeFileDialog return and do not run the dialogs, so nothing waits for a
 * click. BoxAnswer closes the circle for boxes, while QtNameFilters is tried alone and again
 * through a whole file dialog.
 */
#include "ui/QtDialogs.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include "QtPrinters.h"

TEST(QtDialogsTest, BoxesCarryTheirCaptionIconAndButtons) {
  struct TCase {
    const char* Caption;
    TBoxStyle Style;
    QMessageBox::Icon Icon;
    QMessageBox::StandardButtons Buttons;
  };
  const TCase cases[] = {
      {"Message", TBoxButtons::Ok | TBoxIcon::Information, QMessageBox::Information,
       QMessageBox::Ok},
      {"Warning", TBoxButtons::Ok | TBoxIcon::Exclamation, QMessageBox::Warning, QMessageBox::Ok},
      {"Query", TBoxButtons::OkCancel | TBoxIcon::Question, QMessageBox::Question,
       QMessageBox::Ok | QMessageBox::Cancel},
      {"Error", TBoxButtons::OkCancel | TBoxIcon::Error, QMessageBox::Critical,
       QMessageBox::Ok | QMessageBox::Cancel},
      {"Plain", TBoxStyle{}, QMessageBox::NoIcon, QMessageBox::Ok},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Caption);
    TBoxStyle style = c.Style;
    // Set on a copy, for every case, since the modality checked below comes from this flag and not
    // from the buttons or icon.
    style.TaskModal = true;
    const auto box = MakeMessageBox(c.Caption, "Line one\nline two", style);
    EXPECT_EQ(box->windowTitle(), c.Caption);
    EXPECT_EQ(box->text(), "Line one\nline two");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->icon(), c.Icon);
    EXPECT_EQ(box->standardButtons(), c.Buttons);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
  }
  EXPECT_EQ(MakeMessageBox("Message", "", TBoxStyle{})->text(), "");
}

TEST(QtDialogsTest, SaveQuestionNamesItsThreeButtonsAndEscapeCancels) {
  const auto box =
      MakeMessageBox("Query", "Save it?", TBoxButtons::YesNoCancel | TBoxIcon::Question);
  EXPECT_EQ(box->icon(), QMessageBox::Question);
  QStringList texts;
  for (QAbstractButton* button : box->buttons())
    texts << button->text();
  // Sorted because the order of the buttons in a box depends on the platform.
  texts.sort();
  EXPECT_EQ(texts, (QStringList{"Cancel", "Don't save", "Save"}));
  EXPECT_EQ(box->defaultButton(), static_cast<QPushButton*>(box->button(QMessageBox::Save)));
  EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
  EXPECT_EQ(BoxAnswer(box->standardButton(box->button(QMessageBox::Save))), TBoxAnswer::Yes);
  // "Don't save" is Qt's Discard button, which has to come back as No, apart from Cancel.
  EXPECT_EQ(BoxAnswer(box->standardButton(box->button(QMessageBox::Discard))), TBoxAnswer::No);
  EXPECT_EQ(BoxAnswer(box->standardButton(box->button(QMessageBox::Cancel))), TBoxAnswer::Cancel);
}

TEST(QtDialogsTest, OnlyOkAnswersOk) {
  EXPECT_EQ(BoxAnswer(QMessageBox::Ok), TBoxAnswer::Ok);
  EXPECT_EQ(BoxAnswer(QMessageBox::Cancel), TBoxAnswer::Cancel);
  // No button at all counts as Cancel, so a box that ends without a choice never agrees to
  // anything.
  EXPECT_EQ(BoxAnswer(QMessageBox::NoButton), TBoxAnswer::Cancel);
}

TEST(QtDialogsTest, FiltersBecomeQtNameFilters) {
  EXPECT_EQ(QtNameFilters("Corvelline game (*.cvg)|*.cvg"), QStringList{"Corvelline game (*.cvg)"});
  // Texts and patterns alternate between the bars. Patterns parted by semicolons become a list
  // parted by spaces, added in brackets unless the text already shows them, as in the line above.
  EXPECT_EQ(QtNameFilters("Texts|*.txt;*.log|All|*"),
            (QStringList{"Texts (*.txt *.log)", "All (*)"}));
  EXPECT_EQ(QtNameFilters(""), QStringList{});
}

TEST(QtDialogsTest, FileDialogStartsWhereTheRequestSays) {
  const QTemporaryDir folder;
  const std::string games = folder.path().toStdString() + "/CorvellineGames";
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(games)));
  TFileDialogRequest request{
      TFileDialogKind::Open, "Load game", "Corvelline game (*.cvg)|*.cvg", "", "",
      games + "/*.cvg"};
  auto dialog = MakeFileDialog(request);
  EXPECT_EQ(dialog->windowTitle(), "Load game");
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(dialog->nameFilters(), QStringList{"Corvelline game (*.cvg)"});
  EXPECT_EQ(dialog->directory().path().toStdString(), games);
  EXPECT_TRUE(dialog->selectedFiles().isEmpty());  // a pattern offers no file

  request.Kind = TFileDialogKind::Save;
  request.FileName = games + "/My game.cvg";
  // The full path is split: its folder opens and its file is offered, although no such file exists
  // yet.
  dialog = MakeFileDialog(request);
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  // The store asks before it overwrites; the dialog adds no extension and asks nothing.
  EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(dialog->defaultSuffix(), "");
  EXPECT_EQ(dialog->directory().path().toStdString(), games);
  EXPECT_EQ(dialog->selectedFiles(), QStringList{QString::fromStdString(games + "/My game.cvg")});
}
