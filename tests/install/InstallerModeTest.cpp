/*
 * Checks how the program's file name and first argument decide between game, installer and
 * uninstaller. SetUp puts a table row into the process-wide name and arguments, the test asks the
 * predicates, and TearDown clears both again so that no row affects the next.
 */
#include "install/InstallerMode.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "foundation/Path.h"
#include "foundation/Program.h"

namespace {

enum class TMode { Game, Install, Uninstall };

struct TModeCase {
  const char* ProgramFile;
  const char* Argument;  // nullptr: started without arguments
  TMode Mode;            // what the window is set up for; Uninstall wins over Install
};

class InstallerModeTest : public ::testing::TestWithParam<TModeCase> {
 protected:
  void SetUp() override {
    const TModeCase& row = GetParam();
    SetProgramFileName(row.ProgramFile);
    // With a null Argument the count below is 1, which leaves the null element out.
    const char* arguments[] = {row.ProgramFile, row.Argument};
    SetProgramArguments(row.Argument != nullptr ? 2 : 1, arguments);
  }
  void TearDown() override {
    SetProgramFileName("");
    SetProgramArguments(0, nullptr);
  }
};

TEST_P(InstallerModeTest, DecidesTheModeByTheNameAndTheArgument) {
  const TModeCase& row = GetParam();
  EXPECT_EQ(IsInstallerMode(), row.Mode != TMode::Game);
  EXPECT_EQ(IsUninstallStart(), row.Mode == TMode::Uninstall);
  // Asked for these rows alone, because a file named Install started with /Uninstall is in
  // uninstall mode whatever its name says.
  if (row.Mode == TMode::Install) {
    EXPECT_TRUE(IsInstallerFile());
  }
}

// "Install", "Corvelline_uninstall": the program's name and its argument, readable in the list.
std::string CaseName(const ::testing::TestParamInfo<TModeCase>& info) {
  std::string name = GetPathName(info.param.ProgramFile);
  if (info.param.Argument != nullptr)
    name += std::string("_") + info.param.Argument;
  for (char& c : name) {
    // The cast matters for bytes above 7F, which are negative where char is signed and not allowed
    // for isalnum.
    if (!std::isalnum(static_cast<unsigned char>(c)))
      c = '_';
  }
  // GoogleTest needs unique names, and two rows without an argument both end in Corvelline; the
  // index tells them apart. The ninth row becomes 8_Corvelline__uninstall.
  return std::to_string(info.index) + "_" + name;
}

void PrintTo(const TModeCase& row, std::ostream* out) {
  *out << row.ProgramFile << " " << (row.Argument != nullptr ? row.Argument : "(no argument)");
}

// Case does not matter, but the whole last part of the path has to match: INSTALL counts, while
// Install.exe, Installer and a folder named Install do not. The argument needs its slash and its
// full spelling, so /Uninstal and Uninstall both start the game.
INSTANTIATE_TEST_SUITE_P(
    Names, InstallerModeTest,
    ::testing::Values(TModeCase{"/opt/Corvelline/Install", nullptr, TMode::Install},
                      TModeCase{"/opt/Corvelline/INSTALL", nullptr, TMode::Install},
                      TModeCase{"/opt/Corvelline/iNsTaLl", nullptr, TMode::Install},
                      TModeCase{"/opt/Corvelline/Install.exe", nullptr, TMode::Game},
                      TModeCase{"/opt/Corvelline/Installer", nullptr, TMode::Game},
                      TModeCase{"/opt/Corvelline/\xC4\xB0nstall", nullptr, TMode::Game},
                      TModeCase{"/opt/Install/Corvelline", nullptr, TMode::Game},
                      TModeCase{"/opt/Corvelline/Corvelline", nullptr, TMode::Game},
                      TModeCase{"/opt/Corvelline/Corvelline", "/uninstall", TMode::Uninstall},
                      TModeCase{"/opt/Corvelline/Game", "/UNINSTALL", TMode::Uninstall},
                      TModeCase{"/opt/Corvelline/Install", "/Uninstall", TMode::Uninstall},
                      TModeCase{"/opt/Corvelline/Corvelline", "/Uninstal", TMode::Game},
                      TModeCase{"/opt/Corvelline/Corvelline", "Uninstall", TMode::Game},
                      TModeCase{"/opt/Corvelline/Corvelline", "", TMode::Game}),
    CaseName);

}  // namespace
