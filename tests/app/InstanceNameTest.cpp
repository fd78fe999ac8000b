#include <gtest/gtest.h>

#include <filesystem>

#include "app/Corvelline.h"
#include "foundation/Program.h"
#include "game/GamePaths.h"
#include "support/TempHome.h"

namespace {

// The program stands in a folder of the test's own, with or without the system's marker.
class InstanceNameTest : public testing::Test {
 protected:
  void UseProgramFolder(bool system) {
    std::filesystem::create_directories(Home.Path("program"));
    if (system)
      WriteTextFile(Home.Path(std::string("program/") + SystemInstallMarker), "system\n");
    SetProgramFileName(Home.Path("program/Corvelline"));
  }
  ~InstanceNameTest() override { SetProgramFileName(""); }

  TTempHome Home;
};

}  // namespace

TEST_F(InstanceNameTest, BesideTheProgramTheLockHasTheGamesName) {
  UseProgramFolder(false);
  EXPECT_EQ(ProgramInstanceName(), "Corvelline");
  Home.SetVariable("HOME", Home.Path("other"));
  EXPECT_EQ(ProgramInstanceName(), "Corvelline");
}

TEST_F(InstanceNameTest, InASystemInstallEachPlayersFoldersHaveALockOfTheirOwn) {
  UseProgramFolder(true);
  Home.SetVariable("XDG_CONFIG_HOME", std::nullopt);
  const std::string first = ProgramInstanceName();
  EXPECT_EQ(first.rfind("Corvelline-", 0), 0u) << first;
  EXPECT_EQ(ProgramInstanceName(), first);
  // A second home of the same account, as with no runtime folder they share the temp folder.
  Home.SetVariable("HOME", Home.Path("other"));
  const std::string second = ProgramInstanceName();
  EXPECT_NE(second, first);
  // The same player's folders named another way are the same folders.
  Home.SetVariable("XDG_CONFIG_HOME", Home.Path("other/.config"));
  EXPECT_EQ(ProgramInstanceName(), second);
}
