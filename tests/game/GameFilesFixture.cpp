/*
 * This builds and removes the folder that stands in for the program's own, and holds the parts of
 * the recording form that do more than store a value. The constructor creates the folder and
 * points the program file name at it, the file helpers work on paths relative to it, and the
 * destructor resets the name and deletes the tree.
 */
#include "GameFilesFixture.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/Dialogs.h"
#include "foundation/Program.h"
#include "foundation/Text.h"

namespace fs = std::filesystem;

int TRecordedForm::BoardSizeShown(TBoardSizeBox box, int minimum, int maximum, int defaultValue) {
  std::string& text = SizeTexts[box];
  int value = defaultValue;
  // An empty text gives the default without a warning; a text that is no number or is outside the
  // limits warns and is replaced by the default.
  if (!text.empty() && (!TryStrToInt(text, value) || value < minimum || value > maximum)) {
    ShowWarningBox("Integer value outside limits.");
    text = IntToStr(defaultValue);
    value = defaultValue;
  }
  return value;
}

void TRecordedForm::ShowBoardSize(TBoardSizeBox box, int value) {
  SizeTexts[box] = IntToStr(value);
}

void TRecordedForm::ShowDictionaryNames(const std::string& dictionary,
                                        const std::string& wordsList) {
  DictionaryEdit = dictionary;
  WordsListEdit = wordsList;
}

namespace {

std::string MakeProgramFolder() {
  std::string pattern = (fs::temp_directory_path() / "corvelline-game-XXXXXX").string();
  // mkdtemp fills in the X characters inside the string itself, so pattern holds the real path
  // from here on.
  const char* made = ::mkdtemp(pattern.data());
  EXPECT_NE(made, nullptr);
  fs::create_directory(pattern + "/CorvellineDictionaries");
  fs::create_directory(pattern + "/CorvellineGames");
  SetProgramFileName(pattern + "/Corvelline");
  return pattern;
}

}  // namespace

// The program folder must exist before the stores learn their paths.
TGameFilesTest::TGameFilesTest() : Root(MakeProgramFolder()) {}

TGameFilesTest::~TGameFilesTest() {
  SetProgramFileName({});
  std::error_code ignored;
  // The overload with an error code doesn't throw for a failed removal, which matters in a
  // destructor.
  fs::remove_all(Root, ignored);
}

void TGameFilesTest::WriteFile(const std::string& relative, const std::string& text) const {
  // Binary mode keeps "\r\n" and other bytes exactly as the test gave them.
  std::ofstream file(PathOf(relative), std::ios::binary | std::ios::trunc);
  file << text;
  ASSERT_TRUE(file.good()) << relative;
}

std::string TGameFilesTest::ReadFile(const std::string& relative) const {
  // A file that can't be opened reads as an empty text, so use Exists to tell the two apart.
  std::ifstream file(PathOf(relative), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool TGameFilesTest::Exists(const std::string& relative) const {
  return fs::exists(PathOf(relative));
}

std::vector<std::string> TGameFilesTest::Listing() const {
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(Root)) {
    paths.push_back(fs::relative(entry.path(), Root).string());
  }
  // The directory iterator promises no order, so sorting is what makes the list comparable.
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::vector<std::string> TGameFilesTest::Warnings() const {
  std::vector<std::string> texts;
  for (const auto& box : Dialogs.Boxes) {
    if (box.Caption == "Warning")
      texts.push_back(box.Text);
  }
  return texts;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines)
    text += line + "\r\n";
  return text;
}
