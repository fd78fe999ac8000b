#include "shell/UninstallRecord.h"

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

class UninstallRecordTest : public ShellTest {
 protected:
  std::string RecordFile() { return Home.Home() + "/.local/share/registry/HKEY_LOCAL_MACHINE.ini"; }
  TRecordingPresenter Presenter;
};

}  // namespace

TEST_F(UninstallRecordTest, SecondWriteOverwritesBothValues) {
  EXPECT_EQ(GetUninstallRecordPath(), RecordFile());
  SetUninstallRecord("Corvelline", "Corvelline", "/old/Corvelline /Uninstall");
  SetUninstallRecord("Corvelline", "Corvelline 2", "/home/me/Games/Corvelline /Uninstall");
  EXPECT_EQ(ReadTextFile(RecordFile()),
            Key +
                "DisplayName=Corvelline 2\r\n"
                "UninstallString=/home/me/Games/Corvelline /Uninstall\r\n"
                "\r\n");
  EXPECT_THAT(Presenter.Reports, IsEmpty());
}

TEST_F(UninstallRecordTest, OtherKeysAndValuesStay) {
  const std::string other = "[Software\\Other]\r\nDisplayName=Other\r\n\r\n";
  fs::create_directories(fs::path(RecordFile()).parent_path());
  WriteTextFile(RecordFile(), other + Key + "DISPLAYNAME=old\r\nPublisher=me\r\n\r\n");
  SetUninstallRecord("Corvelline", "Corvelline", "/g/Corvelline /Uninstall");
  EXPECT_EQ(ReadTextFile(RecordFile()), other + Key +
                                            "DisplayName=Corvelline\r\nPublisher=me\r\n"
                                            "UninstallString=/g/Corvelline /Uninstall\r\n\r\n");
}

TEST_F(UninstallRecordTest, DeleteRemovesTheKeyWithItsSubkeysOnly) {
  const std::string sibling =
      "[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Corvelline Deluxe]\r\n"
      "DisplayName=Deluxe\r\n\r\n";
  fs::create_directories(fs::path(RecordFile()).parent_path());
  WriteTextFile(RecordFile(),
                Key + "DisplayName=Corvelline\r\n\r\n" + sibling +
                    "[software\\microsoft\\windows\\currentversion\\uninstall\\CORVELLINE\\Sub]\r\n"
                    "A=1\r\n\r\n");
  DeleteUninstallRecord("Corvelline");
  EXPECT_EQ(ReadTextFile(RecordFile()), sibling);
  EXPECT_THAT(Presenter.Reports, IsEmpty());
}

TEST_F(UninstallRecordTest, DeletingAMissingKeyChangesNothing) {
  DeleteUninstallRecord("Corvelline");
  EXPECT_FALSE(fs::exists(RecordFile()));
  const std::string text = "; kept as it is\n[Software\\Other]\nDisplayName=Other\n";
  fs::create_directories(fs::path(RecordFile()).parent_path());
  WriteTextFile(RecordFile(), text);
  DeleteUninstallRecord("Corvelline");
  EXPECT_EQ(ReadTextFile(RecordFile()), text);
  EXPECT_THAT(Presenter.Reports, IsEmpty());
  EXPECT_FALSE(Err.Pending);
}

TEST_F(UninstallRecordTest, EntryThatCannotBeWrittenIsDroppedSilently) {
  SetUninstallRecord("Corvelline", "Corvelline\n[Software\\Evil]", "/g/Corvelline /Uninstall");
  SetUninstallRecord("Corvelline", "Corvelline", "/g/new\nline/Corvelline /Uninstall");
  EXPECT_FALSE(fs::exists(RecordFile()));
  Home.SetVariable("XDG_DATA_HOME", MakeFile("plain-file") + "/data");
  SetUninstallRecord("Corvelline", "Corvelline", "/g/Corvelline /Uninstall");
  DeleteUninstallRecord("Corvelline");
  EXPECT_THAT(Presenter.Reports, IsEmpty());
  EXPECT_FALSE(Err.Pending);
}

TEST_F(UninstallRecordTest, FoldersAreRecordedOnlyUnderTheEntryAndAddUp) {
  AddUninstallFolders("Corvelline", {"/data/Corvelline"});
  EXPECT_FALSE(fs::exists(RecordFile()));
  SetUninstallRecord("Corvelline", "Corvelline", "/g/Corvelline /Uninstall");
  AddUninstallFolders("Corvelline", {"/data/Corvelline", "/data/registry"});
  AddUninstallFolders("Corvelline", {"/data/registry", "/data/new\nline", "/data/applications"});
  AddUninstallFolders("Other", {"/data/other"});
  EXPECT_EQ(GetUninstallFolders("Corvelline"),
            (std::vector<std::string>{"/data/Corvelline", "/data/registry", "/data/applications"}));
  EXPECT_EQ(GetUninstallFolders("Other"), std::vector<std::string>{});
  EXPECT_EQ(ReadTextFile(RecordFile()).find("[Software\\Other]"), std::string::npos);
  EXPECT_THAT(Presenter.Reports, IsEmpty());
}

TEST_F(UninstallRecordTest, TheFileGoesWithItsLastEntry) {
  SetUninstallRecord("Corvelline", "Corvelline", "/g/Corvelline /Uninstall");
  SetUninstallRecord("Corvelline Deluxe", "Deluxe", "/g/Deluxe /Uninstall");
  DeleteUninstallRecord("Corvelline");
  EXPECT_TRUE(fs::exists(RecordFile()));
  DeleteUninstallRecord("Corvelline Deluxe");
  EXPECT_FALSE(fs::exists(RecordFile()));
  // The folder stays: whether the game made it is the install's to know.
  EXPECT_TRUE(fs::is_directory(fs::path(RecordFile()).parent_path()));
  EXPECT_THAT(Presenter.Reports, IsEmpty());
}
