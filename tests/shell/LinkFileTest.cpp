/*
 * Checks the desktop entries that TLinkFile::Save, MakeLink and MakeLinkWithArguments write. A
 * test makes a target below the private home, saves an entry and usually reads it with ReadValid,
 * which validates the file and undoes its escaping, so the result can be compared with the strings
 * that went in. The later tests cover what is turned down: Save returns false for an existing file
 * it may not replace, and raises an error for links to links, text it cannot store and places it
 * cannot write to.
 */
#include "shell/LinkFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "ShellFixture.h"
#include "foundation/Error.h"
#include "foundation/File.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

class LinkFileTest : public ShellTest {
 protected:
  std::string Desktop() { return Home.Home() + "/Desktop/"; }
  // Reads an entry the code wrote, after checking that desktops accept it.
  TDesktopEntry ReadValid(const std::string& path) {
    // A complaint fails the test with the raw entry printed beside it, but reading goes on, so the
    // caller's own checks still run.
    EXPECT_EQ(ValidateDesktopEntry(path), "") << ReadTextFile(path);
    return ReadDesktopEntry(path);
  }
};

}  // namespace

TEST_F(LinkFileTest, LinkToAProgramStartsItInItsFolder) {
  const std::string game = MakeProgram("Games/Corvelline/Corvelline");
  const std::string link = Home.Path("Corvelline.desktop");
  MakeLink(game, link, true, true, "");
  // The whole file is compared here, so the order of the keys counts too. Path is taken from the
  // program's folder and keeps its closing slash.
  EXPECT_EQ(ReadTextFile(link), "[Desktop Entry]\nType=Application\nName=Corvelline\nExec=\"" +
                                    game + "\"\nPath=" + Home.Path("Games/Corvelline/") + "\n");
  EXPECT_EQ(ValidateDesktopEntry(link), "");
  // This is mode 0755: the owner may do everything, and others may read and execute the entry.
  EXPECT_EQ(fs::status(link).permissions() & fs::perms::all,
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                fs::perms::others_read | fs::perms::others_exec);
}

// Menus list applications only: a document's entry is one that hands the document to the
// opener, and an internet shortcut's hands over its address.
TEST_F(LinkFileTest, LinkToADocumentOrShortcutOpensItWithTheOpener) {
  // A percent sign starts a field code in Exec and has to be doubled there; ReadDesktopEntry turns
  // the pair back into one, so the plain name is expected.
  const std::string readme = MakeFile("Games/Read me #1 100%.txt");
  const std::string mail = Home.Path("Games/Send me an email.url");
  WriteTextFile(mail, "[InternetShortcut]\r\nurl=mailto:me@example.org?subject=Hi%20there\r\n");
  const std::string broken = Home.Path("Games/Broken.URL");
  // With no address inside, the shortcut file itself is what the opener gets.
  WriteTextFile(broken, "[InternetShortcut]\r\n");
  const struct {
    std::string Target;
    std::string Opened;
  } cases[] = {{readme, readme},
               {mail, "mailto:me@example.org?subject=Hi%20there"},
               {broken, broken}};
  for (const auto& test : cases) {
    const std::string link = Home.Path("Entry.desktop");
    MakeLink(test.Target, link, true, true, "");
    const TDesktopEntry entry = ReadValid(link);
    EXPECT_EQ(entry.Values.at("Type"), "Application");
    EXPECT_THAT(entry.Command, ElementsAre("xdg-open", test.Opened)) << ReadTextFile(link);
    EXPECT_EQ(entry.Values.at("Path"), Home.Path("Games/"));
    // The address stands in the command, so an entry of type Application has no URL key.
    EXPECT_EQ(entry.Values.count("URL"), 0u);
  }
}

TEST_F(LinkFileTest, AGameEntryCarriesItsMenuCategoriesAndSearchWords) {
  const std::string game = MakeProgram("Games/Corvelline/Corvelline");
  TLinkFile link;
  link.ReferencePath = game;
  link.Categories = "Game;BoardGame;";
  link.Keywords = "word;letters;";
  const std::string path = Home.Path("Corvelline.desktop");
  ASSERT_TRUE(link.Save(path, false));
  const TDesktopEntry entry = ReadValid(path);
  EXPECT_EQ(entry.Values.at("Categories"), "Game;BoardGame;");
  EXPECT_EQ(entry.Values.at("Keywords"), "word;letters;");
}

TEST_F(LinkFileTest, FieldsAreEscapedSoThatNothingCanBeAddedToTheEntry) {
  // The folder name holds each character that needs care in Exec, and a newline followed by a
  // group header and a second Exec line. Written as it is, that newline would let the name add its
  // own lines to the entry.
  const std::string folder = "Games/it's \"$HOME\" `id` \\ 100% \n[Desktop Action x]\nExec=rm";
  const std::string game = MakeProgram(folder + "/Corvelline");
  TLinkFile link;
  link.ReferencePath = game;
  link.WorkingPath = Home.Path(folder);
  link.Arguments = "/Uninstall \"two words\" %f $PATH";
  link.Description = " A game\nExec=evil\tand \\more";
  link.IconPath = Home.Path(folder + "/icon.png");
  const std::string path = Home.Path("Corvelline \\s.desktop");
  ASSERT_TRUE(link.Save(path, false));

  const TDesktopEntry entry = ReadValid(path);
  // The group header, Type, Name, Exec, Path, Comment and Icon make seven lines. An eighth would
  // mean that a newline from one of the fields got through.
  EXPECT_EQ(entry.Lines, 7);
  EXPECT_EQ(entry.Values.at("Name"), "Corvelline \\s");
  // The arguments are split before they are stored, so two words is one argument without its
  // quotes, while %f and $PATH come back as plain text and not as a field code or a variable.
  EXPECT_THAT(entry.Command, ElementsAre(game, "/Uninstall", "two words", "%f", "$PATH"));
  EXPECT_EQ(entry.Values.at("Path"), Home.Path(folder));
  EXPECT_EQ(entry.Values.at("Comment"), link.Description);
  EXPECT_EQ(entry.Values.at("Icon"), link.IconPath);
}

TEST_F(LinkFileTest, LinkWithArgumentsStartsInTheProgramsFolder) {
  const std::string game = MakeProgram("Games/Corvelline");
  const std::string uninstall = Home.Path("Uninstall" + GetLinkExtension(game));
  MakeLinkWithArguments(game, uninstall, "/Uninstall", true);
  const TDesktopEntry entry = ReadValid(uninstall);
  EXPECT_THAT(entry.Command, ElementsAre(game, "/Uninstall"));
  EXPECT_EQ(entry.Values.at("Path"), Home.Path("Games/"));

  const std::string plain = Home.Path("Plain.desktop");
  // The fourth argument is the only flag that differs from the first test's call: with false the
  // entry gets no Path.
  MakeLink(game, plain, true, false, "");
  EXPECT_EQ(ReadValid(plain).Values.count("Path"), 0u);
}

TEST_F(LinkFileTest, EveryTargetTakesTheDesktopExtension) {
  EXPECT_EQ(GetLinkExtension("Help.hlp"), ".desktop");
  EXPECT_EQ(GetLinkExtension(MakeProgram("Corvelline")), ".desktop");
}

TEST_F(LinkFileTest, RelativeTargetIsStoredAsAnAbsolutePath) {
  const std::string game = MakeProgram("Games/Corvelline");
  fs::current_path(Home.Path("Games"));
  TLinkFile link;
  link.ReferencePath = "../Games/./Corvelline";
  link.WorkingPath = ".";
  ASSERT_TRUE(link.Save(Home.Path("Corvelline.desktop"), true));
  // Save writes the resolved path back into the link: from the folder Games, ../Games/./Corvelline
  // becomes the absolute path that MakeProgram returned.
  EXPECT_EQ(link.ReferencePath, game);
  const TDesktopEntry entry = ReadValid(Home.Path("Corvelline.desktop"));
  EXPECT_THAT(entry.Command, ElementsAre(game));
  // A working path of "." becomes the current folder without a closing slash, unlike the folder
  // that MakeLink derives from its target.
  EXPECT_EQ(entry.Values.at("Path"), Home.Path("Games"));
}

TEST_F(LinkFileTest, ExistingLinkIsKeptUnlessOverwriteIsSet) {
  const std::string game = MakeProgram("Corvelline");
  const std::string link = MakeFile("Corvelline.desktop", "the player's own");
  TLinkFile first;
  first.ReferencePath = game;
  // Turning down an overwrite is an answer and not an error: Save returns false and the file keeps
  // its text.
  EXPECT_FALSE(first.Save(link, false));
  EXPECT_EQ(ReadTextFile(link), "the player's own");
  TLinkFile second;
  second.ReferencePath = game;
  EXPECT_TRUE(second.Save(link, true));
  EXPECT_THAT(ReadValid(link).Command, ElementsAre(game));
}

TEST_F(LinkFileTest, LinkToALinkIsRefused) {
  const std::string existing = MakeFile("Existing.desktop", "kept");
  // These files hold just an x, so it is the ending that marks them as links. The error must come
  // with overwrite off as well, so the target is judged before the existing file, which alone
  // would only make Save return false.
  for (const char* target : {"Other.desktop", "Readme.LNK", "old.pif"}) {
    for (bool overwrite : {true, false}) {
      TLinkFile link;
      link.ReferencePath = MakeFile(target);
      const std::string report = ReportOf([&] { link.Save(existing, overwrite); });
      EXPECT_THAT(report, HasSubstr("* Function: \"TLinkFile::Save\""));
      // Parameter 1 is the entry to be saved, not the target that was refused.
      EXPECT_THAT(report,
                  HasSubstr("* Description: \"This operating system does not support chained "
                            "links.\"\r\n* Parameter 1: \"" +
                            existing +
                            "\"\r\n* Parameter 2: "
                            "\"\"\r\n* System error code: 0\r\n"));
    }
  }
  EXPECT_EQ(ReadTextFile(existing), "kept");
}

TEST_F(LinkFileTest, TextThatCannotBeStoredIsRefusedByItsStep) {
  // The bytes FF and FE occur nowhere in UTF-8, so no text holding them can be converted.
  const std::string bad = "\xff\xfe";
  const std::string game = MakeProgram("Corvelline");
  struct TCase {
    // A pointer to member lets one loop spoil a different field in each turn and expect the
    // description that belongs to that field.
    std::string TLinkFile::*Field;
    const char* Description;
  };
  const TCase cases[] = {
      {&TLinkFile::ReferencePath, "Failed to set reference path."},
      {&TLinkFile::WorkingPath, "Failed to set working path."},
      {&TLinkFile::Arguments, "Failed to set arguments."},
      {&TLinkFile::Description, "Failed to set description."},
      {&TLinkFile::IconPath, "Failed to set icon path."},
  };
  for (const TCase& c : cases) {
    TLinkFile link;
    // A good target comes first, so that the field spoiled next is the only bad one; in the first
    // case the bad path replaces it.
    link.ReferencePath = game;
    link.*c.Field = Home.Path(bad);
    EXPECT_THAT(ReportOf([&] { link.Save(Home.Path("Corvelline.desktop"), true); }),
                HasSubstr(std::string("* Description: \"") + c.Description + "\""));
  }
  TLinkFile link;
  link.ReferencePath = game;
  EXPECT_THAT(ReportOf([&] { link.Save(Home.Path(bad + ".desktop"), true); }),
              HasSubstr("* Description: \"Failed to convert to unicode.\""));
  // The five saves in the loop aimed at this path, and none may have left an entry, not even a
  // partial one.
  EXPECT_FALSE(PathExists(Home.Path("Corvelline.desktop")));
}

TEST_F(LinkFileTest, FailedSaveRaisesAndLeavesNothingBehind) {
  const std::string game = MakeProgram("Corvelline");
  const std::string inMissingFolder = Home.Path("missing/Corvelline.desktop");
  EXPECT_THAT(
      ReportOf([&] { MakeLink(game, inMissingFolder, true, true, ""); }),
      HasSubstr("* Description: \"Failed to save link file.\"\r\n* Parameter 1: \"" +
                inMissingFolder + "\"\r\n* Parameter 2: \"\"\r\n* System error code: 2\r\n"));
  const std::string folder = Home.Path("links/Corvelline.desktop");
  // A folder that is not empty stands where the entry should go, so no file can take its place.
  fs::create_directories(folder + "/inside");
  EXPECT_THAT(ReportOf([&] { MakeLink(game, folder, true, true, ""); }),
              HasSubstr("* Description: \"Failed to save link file.\""));
  EXPECT_TRUE(fs::is_directory(folder + "/inside"));
  // The folder made above must be the only thing in links; a second item would be a leftover of
  // the failed save.
  EXPECT_EQ(std::distance(fs::directory_iterator(Home.Path("links")), fs::directory_iterator()), 1);
}
