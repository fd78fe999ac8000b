/*
 * Checks the error dialog: its layout, the text it shows, what each way of answering returns, the
 * log it writes and how it ends the program. In the fixture a test hands ShowError a runner, a
 * function that gets the form, reads or clicks it and returns the dialog's result, so nobody has
 * to answer. The program file name points into a temporary folder, and Errors.log is expected
 * beside it. Err is shared by the whole process, and a form is its presenter while it lives. Tests
 * that end the process stand outside the fixture and make their own form.
 */
#include "ui/ErrorForm.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include <cstdio>
#include <exception>
#include <sstream>
#include "QtPrinters.h"

#include "foundation/Program.h"
#include "support/ScriptedDialogs.h"

namespace {

// Reads in binary, so the \r\n pairs the tests compare arrive unchanged. A file that cannot be
// opened gives an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed before
// the function returns.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class ErrorFormTest : public testing::Test {
 protected:
  ErrorFormTest() {
    // The members exist before this body runs, so Form is already Err's presenter here and has to
    // remain so after the reset; IsErrsPresenterWhileItLives depends on it.
    Err.Reset();
    // Only the folder part matters to the log. No file of this name is created.
    SetProgramFileName(Folder.path().toStdString() + "/Corvelline");
  }
  ~ErrorFormTest() override { SetProgramFileName(""); }

  // Has to name the same folder as the program file name set in the constructor, or the tests
  // would read a log nobody writes.
  std::string LogPath() const { return Folder.path().toStdString() + "/Errors.log"; }

  // Shows an error with a script standing in for the player.
  bool Show(const std::string& description, TErrorForm::TModalRunner player,
            bool* noFurtherErrors = nullptr) {
    Form.SetModalRunner(std::move(player));
    return Form.ShowError(description, "CONTEXT", noFurtherErrors);
  }

  // The dialog as the player sees it: shown, then answered by pressing keys or buttons.
  static TErrorForm::TModalRunner Pressing(std::function<void(TErrorForm&)> press) {
    // The runner is called after Pressing has returned, so it holds its own copy of press. show()
    // does not block, which lets press act on a visible form; the result is read once the clicks
    // have set it.
    return [press](TErrorForm& form) {
      form.show();
      press(form);
      form.hide();
      return form.result();
    };
  }

  // Declared first and so destroyed last: the folder is still there while the form goes.
  QTemporaryDir Folder;
  TScriptedDialogs Dialogs;
  TErrorForm Form;
};

}  // namespace

TEST_F(ErrorFormTest, LayoutIsAsDesigned) {
  EXPECT_EQ(Form.windowTitle(), "Error");
  EXPECT_EQ(Form.size(), QSize(340, 265));
  // Equal limits mean that the window cannot be resized.
  EXPECT_EQ(Form.minimumSize(), Form.maximumSize());
  EXPECT_EQ(Form.font().pixelSize(), 11);
  struct TDesigned {
    QWidget* Control;
    QRect Geometry;
    const char* Caption;
  };
  // The & marks the shortcut letter. The two Okay buttons use different ones, O and K, so Alt with
  // either letter reaches just one of them.
  const TDesigned design[] = {
      {Form.MainMemo, {5, 5, 330, 120}, ""},
      {Form.OkayButton, {25, 135, 75, 25}, "&Okay"},
      {Form.OkayNoErrorsButton, {110, 135, 120, 25}, "O&kay (no errors)"},
      {Form.CancelButton, {240, 135, 75, 25}, "&Cancel"},
      {Form.TerminateButton, {70, 170, 200, 25}, "&Terminate application immediately"},
      {Form.LogButton, {90, 205, 75, 25}, "&Log"},
      {Form.HelpButton, {175, 205, 75, 25}, "&Help"},
  };
  for (const TDesigned& designed : design) {
    SCOPED_TRACE(designed.Caption);
    EXPECT_EQ(designed.Control->geometry(), designed.Geometry);
    // The memo is no push button, so the cast gives null and only its geometry is checked.
    if (auto* button = qobject_cast<QPushButton*>(designed.Control)) {
      EXPECT_EQ(button->text(), designed.Caption);
      EXPECT_FALSE(button->icon().isNull());
    }
  }
  EXPECT_EQ(Form.RecursionLabel->pos(), QPoint(5, 240));
  EXPECT_EQ(Form.RecursionLabel->height(), 13);
  EXPECT_TRUE(Form.MainMemo->isReadOnly());
  // Tab order: the buttons first, the memo last.
  QWidget* expected[] = {Form.OkayButton,      Form.OkayNoErrorsButton, Form.CancelButton,
                         Form.TerminateButton, Form.LogButton,          Form.HelpButton,
                         Form.MainMemo};
  // Walks the real focus chain beside the expected list. Each turn compares first, then steps on
  // at least once and past widgets that Tab does not stop at, such as labels. The chain is a ring,
  // so the step after the memo also ends.
  QWidget* control = Form.OkayButton;
  for (QWidget* next : expected) {
    EXPECT_EQ(control, next) << next->objectName().toStdString();
    do
      control = control->nextInFocusChain();
    while (!(control->focusPolicy() & Qt::TabFocus));
  }
}

// An empty description is replaced by "Failed to perform."; any other is shown as given. The parts
// are parted by \r\n, with an empty line before the context.
TEST_F(ErrorFormTest, DescriptionAndContextFillTheMemo) {
  std::string shown;
  Show("", [&](TErrorForm& form) {
    shown = form.MemoText();
    return 1;
  });
  EXPECT_EQ(shown, "DESCRIPTION\r\nFailed to perform.\r\n\r\nCONTEXT");
  Show("Failed to load game.", [&](TErrorForm& form) {
    shown = form.MemoText();
    return 1;
  });
  EXPECT_EQ(shown, "DESCRIPTION\r\nFailed to load game.\r\n\r\nCONTEXT");
}

// Err.Show inside the runner comes back to the form that is already open. It must not call the
// runner a second time, so shows stays 1; it raises the number in the label and returns true.
TEST_F(ErrorFormTest, ReportsWhileShowingAreCountedNotShown) {
  std::vector<std::string> labels;
  std::vector<bool> results;
  int shows = 0;
  Show("first", [&](TErrorForm& form) {
    ++shows;
    labels.push_back(form.RecursionLabel->text().toStdString());
    for (int i = 0; i < 2; ++i) {
      results.push_back(Err.Show("again"));
      labels.push_back(form.RecursionLabel->text().toStdString());
    }
    return 2;
  });
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(labels, (std::vector<std::string>{"Recursive attempts = None", "Recursive attempts = 1",
                                              "Recursive attempts = 2"}));
  EXPECT_EQ(results, (std::vector<bool>{true, true}));
  // The count must be back at 0 once the dialog is over, or the next report would be taken for a
  // recursive one and not be shown.
  EXPECT_EQ(Form.RecursionCount, 0);
  // The next report opens the dialog afresh.
  Show("next", [&](TErrorForm& form) {
    labels.push_back(form.RecursionLabel->text().toStdString());
    return 1;
  });
  EXPECT_EQ(labels.back(), "Recursive attempts = None");
}

// Escape counts as Okay and gives true, while closing by the title bar counts as Cancel and gives
// false. Only "Okay (no errors)" sets the flag.
TEST_F(ErrorFormTest, AnswersByButtonKeyAndTitleBar) {
  struct TCase {
    const char* Name;
    std::function<void(TErrorForm&)> Press;
    bool Result;
    bool NoFurtherErrors;
  };
  const TCase cases[] = {
      {"Okay", [](TErrorForm& f) { f.OkayButton->click(); }, true, false},
      {"Okay (no errors)", [](TErrorForm& f) { f.OkayNoErrorsButton->click(); }, true, true},
      {"Cancel", [](TErrorForm& f) { f.CancelButton->click(); }, false, false},
      {"Escape", [](TErrorForm& f) { QTest::keyClick(&f, Qt::Key_Escape); }, true, false},
      {"title bar", [](TErrorForm& f) { f.close(); }, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Starts as the opposite of what is expected, so the check fails if ShowError leaves the flag
    // untouched: for Okay it begins true and must end false.
    bool noFurtherErrors = !c.NoFurtherErrors;
    EXPECT_EQ(Show("x", Pressing(c.Press), &noFurtherErrors), c.Result);
    EXPECT_EQ(noFurtherErrors, c.NoFurtherErrors);
  }
}

TEST_F(ErrorFormTest, OkayButtonHasTheFocusWhenShown) {
  bool focused = false;
  Show("x", Pressing([&](TErrorForm& form) {
         // A widget has the keyboard focus only in the active window, so the form is made active
         // before the question is asked.
         QApplication::setActiveWindow(&form);
         focused = form.OkayButton->hasFocus();
       }));
  EXPECT_TRUE(focused);
}

// A runner that throws counts as a refusal: ShowError returns false and the exception goes no
// further. The recursion count must be undone on this path too.
TEST_F(ErrorFormTest, ExceptionWhileShowingIsSwallowed) {
  EXPECT_FALSE(Show("x", [](TErrorForm&) -> int { throw std::runtime_error("lost"); }));
  EXPECT_EQ(Form.RecursionCount, 0);
}

TEST_F(ErrorFormTest, IsErrsPresenterWhileItLives) {
  EXPECT_EQ(Err.GetPresenter(), &Form);
  EXPECT_EQ(ErrorForm, &Form);
  std::string shown;
  Form.SetModalRunner([&](TErrorForm& form) {
    shown = form.MemoText();
    return 1;
  });
  Err.Raise("/src/Sample.cpp", "TSample::Run", 7, "Broken.");
  Err.Show("Failed to run.");
  // The context is asked for after Show, so this also needs the raised error to be still held by
  // Err at that point.
  EXPECT_EQ(shown, "DESCRIPTION\r\nFailed to run.\r\n\r\n" + Err.ContextText());
}

TEST_F(ErrorFormTest, LogEntryHasItsExactForm) {
  ASSERT_TRUE(TErrorForm::WriteLog("TEXT"));
  const std::string log = ReadFile(LogPath());
  const std::string head = "\r\n**********\r\nLOGGED ERROR:\r\n* Time: ";
  const std::string tail = "\r\n* Program: " + GetProgramFileName() +
                           "\r\n* Recursive attempts: 0\r\n\r\nTEXT\r\n**********\r\n";
  // Guards the lines below: with a shorter log the unsigned subtractions would wrap round and
  // substr could throw.
  ASSERT_GT(log.size(), head.size() + tail.size());
  EXPECT_EQ(log.substr(0, head.size()), head);
  EXPECT_EQ(log.substr(log.size() - tail.size()), tail);
  // What is left between head and tail is the time. It differs from run to run, so just one fixed
  // piece of it is looked for.
  const std::string time = log.substr(head.size(), log.size() - head.size() - tail.size());
  EXPECT_NE(time.find(") \x7F "), std::string::npos) << time;
  // A second entry goes after the first.
  ASSERT_TRUE(TErrorForm::WriteLog("MORE"));
  EXPECT_EQ(ReadFile(LogPath()).substr(0, log.size()), log);
}

// The open report counts itself in the log: the first one is logged with 1, though the label then
// reads "None". WriteLog with no dialog open logs 0. A written entry is answered by a single
// default beep.
TEST_F(ErrorFormTest, LogButtonWritesTheShownReportWithItsRecursionCount) {
  Show("Failed to load game.", Pressing([](TErrorForm& form) {
         form.LogButton->click();
         form.OkayButton->click();
       }));
  const std::string log = ReadFile(LogPath());
  EXPECT_NE(log.find("\r\n* Recursive attempts: 1\r\n\r\nDESCRIPTION\r\nFailed to load game.\r\n"
                     "\r\nCONTEXT\r\n**********\r\n"),
            std::string::npos);
  EXPECT_EQ(Dialogs.Beeps, std::vector<TBeep>{TBeep::Default});
}

TEST_F(ErrorFormTest, LogPastTenThousandBytesStartsAfresh) {
  TErrorForm::WriteLog("E");
  const std::size_t entry = ReadFile(LogPath()).size();
  // The size is judged before the entry is added. A log of exactly 10000 bytes is kept and grows
  // to 10000 + entry; one of 10001 is dropped, leaving the new entry alone.
  for (const std::size_t size : {10000u, 10001u}) {
    WriteFile(LogPath(), std::string(size, 'x'));
    ASSERT_TRUE(TErrorForm::WriteLog("E"));
    EXPECT_EQ(ReadFile(LogPath()).size(), size == 10000u ? 10000u + entry : entry) << size;
  }
}

TEST_F(ErrorFormTest, LogThatCannotBeWrittenGivesNoSign) {
  // The folder "missing" is not there, so the log cannot be created.
  SetProgramFileName(Folder.path().toStdString() + "/missing/Corvelline");
  EXPECT_FALSE(TErrorForm::WriteLog("E"));
  Show("x", Pressing([](TErrorForm& form) {
         form.LogButton->click();
         form.OkayButton->click();
       }));
  EXPECT_TRUE(Dialogs.Beeps.empty());
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST(ErrorFormDeathTest, TerminateEndsTheProgramWithStatusOne) {
  // This style runs the test program anew for the child instead of going on from a bare fork,
  // which matters when other threads may be running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TErrorForm form;
  EXPECT_EXIT(form.TerminateButton->click(), testing::ExitedWithCode(1), "");
}

// The inner braces destroy the form before the checks, which need both pointers to be cleared.
TEST(ErrorFormLifeTest, GoneDialogLeavesThePlainBoxBehind) {
  { TErrorForm form; }
  EXPECT_EQ(ErrorForm, nullptr);
  EXPECT_EQ(Err.GetPresenter(), nullptr);
}

TEST(ErrorFormDeathTest, AbortIsReportedInTheDialogBeforeTheProgramEnds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child must end with status 1 and not by the abort signal. Its standard error is all the
  // parent can match text against, so the runner prints the memo there.
  EXPECT_EXIT(
      {
        TErrorForm form;
        form.SetModalRunner([](TErrorForm& shown) {
          std::fputs(shown.MemoText().c_str(), stderr);
          return 1;  // whatever the player answers, the program ends
        });
        std::terminate();
      },
      testing::ExitedWithCode(1), "Abort intercepted.\r\nProgram must be terminated.");
}

namespace {

// A link or a pipe planted as the log is never written through: the file it leads to stays as
// it was, the report still shows, and the Log button gives no sign.
TEST_F(ErrorFormTest, LogIsNeverWrittenThroughALinkOrIntoAPipe) {
  const std::string elsewhere = Folder.path().toStdString() + "/elsewhere.txt";
  // Longer than the 10000 bytes at which a log starts afresh, so writing through the link would
  // cut the file short and be noticed.
  const std::string precious(30000, 'p');
  WriteFile(elsewhere, precious);
  std::filesystem::create_symlink(elsewhere, LogPath());
  std::string shown;
  const auto pressLog = [&](TErrorForm& form) {
    shown = form.MemoText();
    form.LogButton->click();
    return 1;
  };
  EXPECT_TRUE(Show("Failed to save file.", pressLog));
  EXPECT_EQ(shown, "DESCRIPTION\r\nFailed to save file.\r\n\r\nCONTEXT");
  EXPECT_EQ(ReadFile(elsewhere), precious);
  EXPECT_TRUE(std::filesystem::is_symlink(LogPath()));

  // Removes the link itself, not the file it leads to, and so frees the name for the pipe.
  std::filesystem::remove(LogPath());
  // Nobody reads from this pipe, and a plain blocking open for writing would wait for a reader, so
  // WriteLog has to return as well as fail.
  ASSERT_EQ(::mkfifo(LogPath().c_str(), 0600), 0);
  EXPECT_FALSE(TErrorForm::WriteLog("E"));
  EXPECT_TRUE(Dialogs.Beeps.empty());
}

}  // namespace
