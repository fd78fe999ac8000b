/*
 * Checks what BeforeRun does to a new main window: it makes the program's folders, reads the
 * options, sizes the window and reports a failure without keeping the window from opening. The
 * fixture places the program file in a fresh temporary folder before any form exists, and the
 * folders and the options file are found from there. Failures land in the recording presenter and
 * boxes in the scripted dialogs, so a test can also demand that there were none.
 */
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "FormControls.h"
#include "QtPrinters.h"
#include "foundation/Program.h"
#include "support/RecordingPresenter.h"
#include "support/ScriptedDialogs.h"
#include "ui/BoardView.h"
#include "ui/CorvellineForm.h"

namespace {

// The program lives in a folder of its own, so its folders and options are the test's.
class BeforeRunTest : public testing::Test {
 protected:
  // Members are built before this body runs, so Folder already has its path.
  BeforeRunTest() { SetProgramFileName(Program() + "Corvelline"); }
  ~BeforeRunTest() override { SetProgramFileName(""); }

  std::string Program() const { return Folder.path().toStdString() + "/"; }
  bool Exists(const std::string& name) const { return QDir(Folder.path()).exists(name.c_str()); }

  QTemporaryDir Folder;
  TRecordingPresenter Presenter;
  TScriptedDialogs Dialogs;
};

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

TEST_F(BeforeRunTest, WithoutOptionsTheFoldersAreMadeAndTheDefaultsStay) {
  TCorvellineForm form;
  form.BeforeRun();
  EXPECT_TRUE(Exists("CorvellineDictionaries"));
  EXPECT_TRUE(Exists("CorvellineGames"));
  EXPECT_EQ(FindControl<QComboBox>(form, "ColumnsCountComboBox")->currentText(), "15");
  EXPECT_EQ(FindControl<QComboBox>(form, "RowsCountComboBox")->currentText(), "15");
  EXPECT_EQ(form.GameFiles().Dictionary.DictionaryName, "English.cvd");
  // Placed on the desktop: the board area has grown past its design size.
  EXPECT_GE(form.width(), 760);
  // The board group is 335 pixels narrower than the window at any width, so it takes all the
  // growth: a window of 760 gives it 425.
  EXPECT_EQ(FindControl<QGroupBox>(form, "BoardGroupBox")->width(), form.width() - 335);
  EXPECT_TRUE(FindControl<TBoardView>(form, "BoardPaintBox")->isHidden());  // no game yet
  EXPECT_TRUE(Presenter.Reports.empty());
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(BeforeRunTest, OptionsAreReadAndWrittenBackOnClose) {
  // The stream is a temporary, closed at the end of the statement, so the text is in the file
  // before BeforeRun reads it.
  std::ofstream(Program() + "Corvelline.ini")
      << "[CorvellineGame]\nColumnsCount=20\nRowsCount=12\nAllowUnknownWords=FALSE\n";
  TCorvellineForm form;
  form.BeforeRun();
  EXPECT_EQ(FindControl<QComboBox>(form, "ColumnsCountComboBox")->currentText(), "20");
  EXPECT_EQ(FindControl<QComboBox>(form, "RowsCountComboBox")->currentText(), "12");
  // Only the rows change: 25 in the file then proves that the box's value was written, and 20 that
  // the value read earlier was kept.
  FindControl<QComboBox>(form, "RowsCountComboBox")->setCurrentText("25");
  form.close();
  const std::string options = ReadFile(Program() + "Corvelline.ini");
  EXPECT_NE(options.find("ColumnsCount=20"), std::string::npos) << options;
  EXPECT_NE(options.find("RowsCount=25"), std::string::npos) << options;
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(BeforeRunTest, FolderThatCannotBeMadeIsReportedAndTheWindowStillOpens) {
  // The program's own folder is gone, so nothing can be made in it.
  SetProgramFileName(Program() + "missing/Corvelline");
  TCorvellineForm form;
  form.BeforeRun();
  ASSERT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to prepare the main window."});
  // The presenter shows only the general message. The cause stays in Err: the folder with its full
  // path, the system's code for a missing parent, and the function that caught it.
  EXPECT_EQ(Err.Description, "Failed to create directory.");
  EXPECT_EQ(Err.Parameter1, Program() + "missing/CorvellineDictionaries/");
  EXPECT_EQ(Err.SystemErrorCode, ENOENT);
  EXPECT_EQ(Err.TrapFunction, "TCorvellineForm::BeforeRun");
  form.show();
  EXPECT_TRUE(form.isVisible());
}
