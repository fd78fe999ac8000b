/*
 * Checks which texts and controls the install window shows for installing and for uninstalling.
 * The mode is not handed to the form: a test first puts a program path and arguments into state
 * shared by the whole process, then creates the form, calls Setup and only then reads the widgets.
 * That state outlives a test, so it is set back to an empty name and no arguments at the end, by
 * hand in the caption test and by the fixture's destructor in the others.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "foundation/Program.h"
#include "support/TempHome.h"
#include "ui/InstallForm.h"

namespace {

constexpr const char* VersionText = "Version 2.3, released at 27.02.2003";

// The window shows the texts of the mode the program was started in; the uninstall argument
// wins over the installer's name. Which names and arguments count is the mode's own test.
TEST(InstallWindowCaptionTest, FollowsTheMode) {
  struct TCase {
    const char* ProgramFile;
    const char* Argument;
    const char* Caption;
  };
  // The third case has both the installer's name and the argument, so it settles which one wins;
  // the fourth has neither and expects an empty caption.
  const TCase cases[] = {
      {"/opt/Corvelline/Install", nullptr, "Install Corvelline"},
      {"/opt/Corvelline/Corvelline", "/Uninstall", "Uninstall Corvelline"},
      {"/opt/Corvelline/Install", "/Uninstall", "Uninstall Corvelline"},
      {"/opt/Corvelline/Corvelline", nullptr, ""},
  };
  TTempHome home;
  for (const TCase& c : cases) {
    SetProgramFileName(c.ProgramFile);
    // The array has two entries in every case, but with a null argument the count passed is 1, so
    // the null lies outside the arguments announced.
    const char* arguments[] = {c.ProgramFile, c.Argument};
    SetProgramArguments(c.Argument != nullptr ? 2 : 1, arguments);
    TInstallForm form;
    form.Setup("Corvelline", VersionText, 300, 200);
    EXPECT_EQ(form.windowTitle().toStdString(), c.Caption) << c.ProgramFile;
  }
  SetProgramFileName("");
  SetProgramArguments(0, nullptr);
}

// The rest of the texts follow the caption: checked once per mode.
class InstallTextsTest : public ::testing::Test {
 protected:
  // Runs after a failed check too, so the next test does not inherit this one's mode.
  ~InstallTextsTest() override {
    SetProgramFileName("");
    SetProgramArguments(0, nullptr);
  }
  void Start(const char* file, const char* argument) {
    SetProgramFileName(file);
    const char* arguments[] = {file, argument};
    SetProgramArguments(argument != nullptr ? 2 : 1, arguments);
    // The form is built only after the program state is set.
    Form.emplace();
    Form->Setup("Corvelline", VersionText, 300, 200);
  }
  // Declared before Form, so it is destroyed after it and the form never outlives its temporary
  // home.
  TTempHome Home;
  std::optional<TInstallForm> Form;
};

TEST_F(InstallTextsTest, InstallModeOffersTheProgramFilesFolder) {
  Start("/opt/dist/Corvelline/Install", nullptr);
  EXPECT_EQ(Form->MainPanel->text().toStdString(), "Welcome to Corvelline");
  EXPECT_EQ(Form->VersionLabel->text().toStdString(), "Version 2.3, released at 27.02.2003");
  EXPECT_EQ(Form->InstallToLabel->text().toStdString(),
            "The program's installation directory will be put in directory:");
  EXPECT_EQ(Form->InstallButton->text().toStdString(), "&Install");
  EXPECT_EQ(Form->InstallToEdit->text().toStdString(), Home.Home() + "/.local/share/");
  EXPECT_TRUE(Form->BrowseButton->isEnabled());
  EXPECT_EQ(Form->ProgramTitle, "Corvelline");
}

TEST_F(InstallTextsTest, UninstallModeOffersTheProgramsOwnFolderOnly) {
  Start("/opt/dist/Corvelline/Install", "/Uninstall");
  EXPECT_EQ(Form->MainPanel->text().toStdString(), "Bye from Corvelline");
  EXPECT_EQ(Form->InstallToLabel->text().toStdString(), "The following directory will be deleted:");
  EXPECT_EQ(Form->InstallButton->text().toStdString(), "Un&install");
  // The program's path without its file name: "/opt/dist/Corvelline/Install" gives
  // "/opt/dist/Corvelline/", the last slash kept.
  EXPECT_EQ(Form->InstallToEdit->text().toStdString(), "/opt/dist/Corvelline/");
  EXPECT_TRUE(Form->InstallToEdit->isReadOnly());
  EXPECT_FALSE(Form->BrowseButton->isEnabled());
}

}  // namespace
