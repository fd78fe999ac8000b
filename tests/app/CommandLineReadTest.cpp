#include <gtest/gtest.h>

#include <filesystem>

#include "app/CommandLine.h"

namespace {

struct TCase {
  std::vector<std::string> Arguments;
  TStartKind Kind;
  std::string GameFile;  // for Play; or a part of the mistake
};

}  // namespace

TEST(CommandLineReadTest, OptionsGamesAndMistakesAreToldApart) {
  const std::string here = std::filesystem::current_path().string();
  const std::vector<TCase> cases{
      {{}, TStartKind::Play, ""},
      {{"/Uninstall"}, TStartKind::Play, ""},
      {{"/home/ann/Evening.cvg"}, TStartKind::Play, "/home/ann/Evening.cvg"},
      {{"games/../Evening.CVG"}, TStartKind::Play, here + "/Evening.CVG"},
      // After "--" a name that starts with a dash is a game like any other.
      {{"--", "-odd.cvg"}, TStartKind::Play, here + "/-odd.cvg"},
      {{"Evening.cvg", "--help"}, TStartKind::Help, ""},
      {{"-V"}, TStartKind::Version, ""},
      {{"--verbose"}, TStartKind::Mistake, "unknown option '--verbose'"},
      {{"-platform", "xcb"}, TStartKind::Mistake, "unknown option '-platform'"},
      {{"a.cvg", "b.cvg"}, TStartKind::Mistake, "only one saved game"},
      {{"/Uninstall", "a.cvg"}, TStartKind::Mistake, "'/Uninstall' is not a saved game"},
      {{"Evening"}, TStartKind::Mistake, "'Evening' is not a saved game"},
      {{"two\nlines.cvg"}, TStartKind::Mistake, "line break"},
  };
  for (const TCase& test : cases) {
    const TStart start = ReadCommandLine(test.Arguments);
    const std::string shown = test.Arguments.empty() ? "(none)" : test.Arguments.front();
    EXPECT_EQ(start.Kind, test.Kind) << shown;
    if (test.Kind == TStartKind::Mistake) {
      EXPECT_NE(start.Mistake.find(test.GameFile), std::string::npos) << start.Mistake;
    } else {
      EXPECT_EQ(start.GameFile, test.GameFile) << shown;
    }
  }
}
