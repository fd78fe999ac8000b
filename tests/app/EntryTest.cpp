#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QTemporaryDir>
#include <stdexcept>

#include "app/Corvelline.h"
#include "foundation/Program.h"
#include "support/RecordingPresenter.h"

namespace {

// The lock lives in a folder of the test's own, apart from any game running on this machine.
class EntryTest : public testing::Test {
 protected:
  EntryTest() {
    Saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", Folder.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  ~EntryTest() override { qputenv("XDG_RUNTIME_DIR", Saved); }

  int Run(const TRunSteps& steps) {
    int argc = 1;
    char name[] = "Corvelline";
    char* argv[] = {name, nullptr};
    return WinMain(argc, argv, steps);
  }

  QByteArray Saved;
  QTemporaryDir Folder;
};

}  // namespace

TEST_F(EntryTest, FailureOnTheWayIsShownInTheErrorDialog) {
  std::string shown;
  const int status = Run([&](TRun& run) {
    CreateWindows(run);
    EXPECT_EQ(run.Application->Title(), "Corvelline");
    EXPECT_EQ(ErrorForm, run.ErrorDialog.get());
    run.ErrorDialog->SetModalRunner([&](TErrorForm& form) {
      shown = form.MemoText();
      return 1;
    });
    throw std::runtime_error("Out of windows.");
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(shown.rfind("DESCRIPTION\r\nFailed to perform.\r\n\r\n", 0), 0u) << shown;
  EXPECT_NE(shown.find("* Description: \"Out of windows.\""), std::string::npos);
  EXPECT_NE(shown.find("TRAP CONTEXT\r\n* File: \"Corvelline.cpp\"\r\n* Function: \"WinMain\""),
            std::string::npos);
  // Everything is gone again, and the lock is free for the next start.
  EXPECT_EQ(ErrorForm, nullptr);
  EXPECT_FALSE(IsProgramInstanceRunning("Corvelline"));
  ReleaseProgramInstance();
}

TEST_F(EntryTest, NothingRunsWhileAnotherCopyHoldsTheLock) {
  // This process plays the running copy.
  ASSERT_FALSE(IsProgramInstanceRunning("Corvelline"));
  bool ran = false;
  EXPECT_EQ(Run([&](TRun&) { ran = true; }), 0);
  EXPECT_FALSE(ran);
  ReleaseProgramInstance();
}

TEST_F(EntryTest, TheWindowsCarryTheIconAndTheDesktopKnowsTheirEntry) {
  bool ran = false;
  Run([&](TRun& run) {
    ran = true;
    CreateWindows(run);
    const QIcon icon = run.MainWindow->windowIcon();
    EXPECT_FALSE(icon.isNull());
    // A title bar's size and the largest the task switcher shows.
    EXPECT_EQ(icon.pixmap(16).width(), 16);
    EXPECT_EQ(icon.pixmap(256).width(), 256);
    EXPECT_EQ(QGuiApplication::desktopFileName(), CORVELLINE_APP_ID);
  });
  EXPECT_TRUE(ran);
}
