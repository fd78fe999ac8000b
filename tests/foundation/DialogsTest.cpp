#include "foundation/Dialogs.h"

#include <gtest/gtest.h>

#include "support/ScriptedDialogs.h"

namespace {

TEST(DialogsTest, EachBoxHasItsCaptionAndFlagsAndIsTaskModal) {
  TScriptedDialogs dialogs;
  ShowMessageBox("Saved.\nAll of it.");
  ShowWarningBox("");
  EXPECT_TRUE(ShowQueryBox("Overwrite?"));
  ASSERT_EQ(dialogs.Boxes.size(), 3u);
  const struct {
    const char* Caption;
    const char* Text;
    int Flags;
  } expected[] = {
      {"Message", "Saved.\nAll of it.", 0x2040},
      {"Warning", "", 0x2030},
      {"Query", "Overwrite?", 0x2021},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(dialogs.Boxes[i].Caption, expected[i].Caption);
    EXPECT_EQ(dialogs.Boxes[i].Text, expected[i].Text);
    EXPECT_EQ(dialogs.Boxes[i].Flags, expected[i].Flags);
  }
  EXPECT_TRUE(dialogs.Beeps.empty());
}

TEST(DialogsTest, AnythingButOkIsCancelAndABoxThatFailsBeeps) {
  const struct {
    int Answer;
    int Result;
    bool Beeped;
  } cases[] = {
      {IDOK, IDOK, false}, {IDCANCEL, IDCANCEL, false}, {0, IDCANCEL, true}, {7, IDCANCEL, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Answer);
    TScriptedDialogs dialogs;
    dialogs.BoxAnswers = {c.Answer, c.Answer};
    EXPECT_EQ(ShowBox("Query", "Sure?", MB_OKCANCEL), c.Result);
    EXPECT_EQ(ShowQueryBox("Sure?"), c.Result == IDOK);
    EXPECT_EQ(dialogs.Beeps.size(), c.Beeped ? 2u : 0u);
  }
}

TEST(DialogsTest, SaveQuestionHasThreeAnswersAndAnythingElseIsCancel) {
  const struct {
    int Answer;
    TSaveAnswer Result;
  } cases[] = {{IDYES, TSaveAnswer::Save},
               {IDNO, TSaveAnswer::DontSave},
               {IDCANCEL, TSaveAnswer::Cancel},
               {IDOK, TSaveAnswer::Cancel},
               {0, TSaveAnswer::Cancel}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Answer);
    TScriptedDialogs dialogs;
    dialogs.BoxAnswers = {c.Answer};
    EXPECT_EQ(ShowSaveQueryBox("Save it?"), c.Result);
    ASSERT_EQ(dialogs.Boxes.size(), 1u);
    EXPECT_EQ(dialogs.Boxes[0].Caption, "Query");
    EXPECT_EQ(dialogs.Boxes[0].Flags, MB_TASKMODAL | MB_ICONQUESTION | MB_YESNOCANCEL);
  }
  // An OK-and-Cancel box never answers yes or no.
  TScriptedDialogs dialogs;
  dialogs.BoxAnswers = {IDYES, IDNO};
  EXPECT_EQ(ShowBox("Query", "Sure?", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(ShowBox("Query", "Sure?", MB_OKCANCEL), IDCANCEL);
  // Unscripted, the game is given up, as a test that does not answer expects.
  EXPECT_EQ(ShowSaveQueryBox("Save it?"), TSaveAnswer::DontSave);
}

TEST(DialogsTest, BeepsAndTheSilentDefault) {
  {
    TScriptedDialogs dialogs;
    BeepDefault();
    BeepWarning();
    EXPECT_EQ(dialogs.Beeps, (std::vector<int>{0, 0x30}));
  }
  // With no window to ask, a question is never taken as yes.
  EXPECT_FALSE(ShowQueryBox("Delete everything?"));
  EXPECT_EQ(ShowSaveQueryBox("Save it?"), TSaveAnswer::Cancel);
  EXPECT_FALSE(Dialogs().ExecuteFileDialog({}));
  EXPECT_FALSE(Dialogs().BrowseForFolder("Folder", "/"));
}

}  // namespace
