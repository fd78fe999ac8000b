/*
 * Checks the uninstall entry that is kept in a registry file of INI form below the private home.
 * Tests write it through SetUninstallRegistry or lay down the file's text themselves, and several
 * compare the whole file afterwards, so order, line ends and blank lines count.
 * AddUninstallFolders depends on an entry that SetUninstallRegistry made before. Failures here are
 * meant to pass silently, so the tests look at the recorded reports and Err to see that nothing
 * was raised.
 */
#include "shell/UninstallRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "ShellFixture.h"
#include "foundation/Error.h"
#include "foundation/File.h"
#include "support/RecordingPresenter.h"

namespace fs = std::filesystem;
using ::testing::IsEmpty;

namespace {

const std::string Key = "[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Corvelline]\r\n";

class UninstallRegistryTest : public ShellTest {
 protected:
  // Spells the expected path out instead of asking GetRegistryFilePath, so the first test can hold
  // one against the other.
  std::string Registry() { return Home.Home() + "/.local/share/registry/HKEY_LOCAL_MACHINE.ini"; }
  // As a member it takes its place and resets Err before the test body runs, so reports and
  // pending errors belong to that test alone.
  TRecordingPresenter Presenter;
};

}  // namespace

TEST_F(UninstallRegistryTest, SecondWriteOverwritesBothValues) {
  EXPECT_EQ(GetRegistryFilePath(), Registry());
  SetUninstallRegistry("Corvelline", "Corvelline", "/old/Corvelline /Uninstall");
  SetUninstallRegistry("Corvelline", "Corvelline 2", "/home/me/Games/Corvelline /Uninstall");
  // The key appears once: the second call replaced both values instead of adding another section.
  EXPECT_EQ(ReadTextFile(Registry()), Key +
                                          "DisplayName=Corvelline 2\r\n"
                                          "UninstallString=/home/me/Games/Corvelline /Uninstall\r\n"
                                          "\r\n");
  EXPECT_THAT(Presenter.Reports, IsEmpty());
}

TEST_F(UninstallRegistryTest, OtherKeysAndValuesStay) {
  const std::string other = "[Software\\Other]\r\nDisplayName=Other\r\n\r\n";
  fs::create_directories(fs::path(Registry()).parent_path());
  // DISPLAYNAME differs from the written name only in case, so it must be found and replaced, not
  // joined by a second line.
  WriteTextFile(Registry(), other + Key + "DISPLAYNAME=old\r\nPublisher=me\r\n\r\n");
  SetUninstallRegistry("Corvelline", "Corvelline", "/g/Corvelline /Uninstall");
  // The replaced value takes the new spelling but keeps its place before Publisher, while the
  // missing UninstallString is added at the end of the key.
  EXPECT_EQ(ReadTextFile(Registry()), other + Key +
                                          "DisplayName=Corvelline\r\nPublisher=me\r\n"
                                          "UninstallString=/g/Corvelline /Uninstall\r\n\r\n");
}

TEST_F(UninstallRegistryTest, DeleteRemovesTheKeyWithItsSubkeysOnly) {
  // This name starts with the deleted one but continues without a backslash, so it is a neighbour
  // and not a subkey, and must stay.
  const std::string sibling =
      "[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Corvelline Deluxe]\r\n"
      "DisplayName=Deluxe\r\n\r\n";
  fs::create_directories(fs::path(Registry()).parent_path());
  // The subkey is spelled in another case and must still go with its parent.
  WriteTextFile(Registry(),
                Key + "DisplayName=Corvelline\r\n\r\n" + sibling +
                    "[software\\microsoft\\windows\\currentversion\\uninstall\\CORVELLINE\\Sub]\r\n"
                    "A=1\r\n\r\n");
  DeleteUninstallerRegistry("Corvelline");
  EXPECT_EQ(ReadTextFile(Registry()), sibling);
  EXPECT_THAT(Presenter.Reports, IsEmpty());
}

TEST_F(UninstallRegistryTest, DeletingAMissingKeyChangesNothing) {
  DeleteUninstallerRegistry("Corvelline");
  EXPECT_FALSE(fs::exists(Registry()));
  // The bare line feeds differ from the \r\n that written entries use, so a needless rewrite of
  // the file would show.
  const std::string text = "; kept as it is\n[Software\\Other]\nDisplayName=Other\n";
  fs::create_directories(fs::path(Registry()).parent_path());
  WriteTextFile(Registry(), text);
  DeleteUninstallerRegistry("Corvelline");
  EXPECT_EQ(ReadTextFile(Registry()), text);
  EXPECT_THAT(Presenter.Reports, IsEmpty());
  EXPECT_FALSE(Err.Pending);
}

TEST_F(UninstallRegistryTest, EntryThatCannotBeWrittenIsDroppedSilently) {
  // The newline would let the name open a key of its own. The entry is dropped as a whole, so not
  // even the file appears, and the same holds for the command in the next call.
  SetUninstallRegistry("Corvelline", "Corvelline\n[Software\\Evil]", "/g/Corvelline /Uninstall");
  SetUninstallRegistry("Corvelline", "Corvelline", "/g/new\nline/Corvelline /Uninstall");
  EXPECT_FALSE(fs::exists(Registry()));
  // No folder can be made below a plain file, so writing fails here whatever rights the test runs
  // with.
  Home.SetVariable("XDG_DATA_HOME", MakeFile("plain-file") + "/data");
  SetUninstallRegistry("Corvelline", "Corvelline", "/g/Corvelline /Uninstall");
  DeleteUninstallerRegistry("Corvelline");
  EXPECT_THAT(Presenter.Reports, IsEmpty());
  EXPECT_FALSE(Err.Pending);
}

TEST_F(UninstallRegistryTest, FoldersAreRecordedOnlyUnderTheEntryAndAddUp) {
  // Without an uninstall entry the folders have nothing to belong to, and the call creates no
  // file.
  AddUninstallFolders("Corvelline", {"/data/Corvelline"});
  EXPECT_FALSE(fs::exists(Registry()));
  SetUninstallRegistry("Corvelline", "Corvelline", "/g/Corvelline /Uninstall");
  AddUninstallFolders("Corvelline", {"/data/Corvelline", "/data/registry"});
  // Of these three only the last is added: the first is already recorded, and the second holds a
  // newline. The order of first recording is kept.
  AddUninstallFolders("Corvelline", {"/data/registry", "/data/new\nline", "/data/applications"});
  AddUninstallFolders("Other", {"/data/other"});
  EXPECT_EQ(GetUninstallFolders("Corvelline"),
            (std::vector<std::string>{"/data/Corvelline", "/data/registry", "/data/applications"}));
  EXPECT_EQ(GetUninstallFolders("Other"), std::vector<std::string>{});
  EXPECT_EQ(ReadTextFile(Registry()).find("[Software\\Other]"), std::string::npos);
  EXPECT_THAT(Presenter.Reports, IsEmpty());
}

TEST_F(UninstallRegistryTest, TheFileGoesWithItsLastEntry) {
  SetUninstallRegistry("Corvelline", "Corvelline", "/g/Corvelline /Uninstall");
  SetUninstallRegistry("Corvelline Deluxe", "Deluxe", "/g/Deluxe /Uninstall");
  DeleteUninstallerRegistry("Corvelline");
  // The Deluxe entry still needs the file; only the second delete leaves it without entries.
  EXPECT_TRUE(fs::exists(Registry()));
  DeleteUninstallerRegistry("Corvelline Deluxe");
  EXPECT_FALSE(fs::exists(Registry()));
  // The folder stays: whether the game made it is the install's to know.
  EXPECT_TRUE(fs::is_directory(fs::path(Registry()).parent_path()));
  EXPECT_THAT(Presenter.Reports, IsEmpty());
}
