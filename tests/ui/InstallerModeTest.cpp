#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cctype>
#include <ostream>

#include "foundation/Path.h"
#include "foundation/Program.h"
#include "support/TempHome.h"
#include "ui/InstallForm.h"
#include "ui/InstallerMode.h"

namespace {

struct TModeCase {
  const char* ProgramFile;
  const char* Argument;  // nullptr: started without arguments
  bool InstallerMode;
  const char* Caption;  // what Setup shows; empty when neither mode applies
};

class InstallerModeTest : public ::testing::TestWithParam<TModeCase> {
 protected:
  void SetUp() override {
    const TModeCase& row = GetParam();
    SetProgramFileName(row.ProgramFile);
    const char* arguments[] = {row.ProgramFile, row.Argument};
    SetProgramArguments(row.Argument != nullptr ? 2 : 1, arguments);
  }
  void TearDown() override {
    SetProgramFileName("");
    SetProgramArguments(0, nullptr);
  }
  TTempHome Home;
};

TEST_P(InstallerModeTest, DecidesTheModeAndTheWindowsTexts) {
  const TModeCase& row = GetParam();
  EXPECT_EQ(IsInstallerMode(), row.InstallerMode);
  TInstallForm form;
  form.Setup("Corvelline", "Version 2.3, released at 27.02.2003", 300, 200);
  EXPECT_EQ(form.windowTitle().toStdString(), row.Caption);
}

// "Install", "Corvelline_uninstall": the program's name and its argument, readable in the list.
std::string CaseName(const ::testing::TestParamInfo<TModeCase>& info) {
  std::string name = GetPathName(info.param.ProgramFile);
  if (info.param.Argument != nullptr)
    name += std::string("_") + info.param.Argument;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)))
      c = '_';
  }
  return std::to_string(info.index) + "_" + name;
}

void PrintTo(const TModeCase& row, std::ostream* out) {
  *out << row.ProgramFile << " " << (row.Argument != nullptr ? row.Argument : "(no argument)");
}

INSTANTIATE_TEST_SUITE_P(
    Names, InstallerModeTest,
    ::testing::Values(
        TModeCase{"/opt/Corvelline/Install", nullptr, true, "Install Corvelline"},
        TModeCase{"/opt/Corvelline/INSTALL", nullptr, true, "Install Corvelline"},
        TModeCase{"/opt/Corvelline/iNsTaLl", nullptr, true, "Install Corvelline"},
        TModeCase{"/opt/Corvelline/Install.exe", nullptr, false, ""},
        TModeCase{"/opt/Corvelline/Installer", nullptr, false, ""},
        TModeCase{"/opt/Corvelline/\xC4\xB0nstall", nullptr, false, ""},
        TModeCase{"/opt/Install/Corvelline", nullptr, false, ""},
        TModeCase{"/opt/Corvelline/Corvelline", nullptr, false, ""},
        TModeCase{"/opt/Corvelline/Corvelline", "/uninstall", true, "Uninstall Corvelline"},
        TModeCase{"/opt/Corvelline/Game", "/UNINSTALL", true, "Uninstall Corvelline"},
        TModeCase{"/opt/Corvelline/Install", "/Uninstall", true, "Uninstall Corvelline"},
        TModeCase{"/opt/Corvelline/Corvelline", "/Uninstal", false, ""},
        TModeCase{"/opt/Corvelline/Corvelline", "Uninstall", false, ""},
        TModeCase{"/opt/Corvelline/Corvelline", "", false, ""}),
    CaseName);

// The rest of the texts follow the caption: checked once per mode.
class InstallTextsTest : public ::testing::Test {
 protected:
  ~InstallTextsTest() override {
    SetProgramFileName("");
    SetProgramArguments(0, nullptr);
  }
  void Start(const char* file, const char* argument) {
    SetProgramFileName(file);
    const char* arguments[] = {file, argument};
    SetProgramArguments(argument != nullptr ? 2 : 1, arguments);
    Form.emplace();
    Form->Setup("Corvelline", "Version 2.3, released at 27.02.2003", 300, 200);
  }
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
  EXPECT_EQ(Form->InstallToEdit->text().toStdString(), "/opt/dist/Corvelline/");
  EXPECT_TRUE(Form->InstallToEdit->isReadOnly());
  EXPECT_FALSE(Form->BrowseButton->isEnabled());
}

}  // namespace
