/*
 * Checks which box or beep each helper asks for and how it translates the answer. A
 * TScriptedDialogs object takes the place of the default dialogs while it lives, hands out the
 * queued BoxAnswers in order and logs boxes and beeps. An answer that does not belong to a box's
 * buttons counts as cancel, so nothing unexpected is taken for consent.
 */
#include "foundation/Dialogs.h"

#include <gtest/gtest.h>

#include "support/ScriptedDialogs.h"

namespace {

TEST(DialogsTest, EachBoxHasItsCaptionAndStyleAndIsTaskModal) {
  TScriptedDialogs dialogs;
  ShowMessageBox("Saved.\nAll of it.");
  ShowWarningBox("");
  // No answer is queued here, and the scripted dialogs then answer this box with OK.
  EXPECT_TRUE(ShowQueryBox("Overwrite?"));
  // Ends the test on a wrong count, because the loop below indexes three boxes.
  ASSERT_EQ(dialogs.Boxes.size(), 3u);
  const struct {
    const char* Caption;
    const char* Text;
    TBoxStyle Style;
  } expected[] = {
      {"Message", "Saved.\nAll of it.", {TBoxButtons::Ok, TBoxIcon::Information, true}},
      {"Warning", "", {TBoxButtons::Ok, TBoxIcon::Exclamation, true}},
      {"Query", "Overwrite?", {TBoxButtons::OkCancel, TBoxIcon::Question, true}},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(dialogs.Boxes[i].Caption, expected[i].Caption);
    EXPECT_EQ(dialogs.Boxes[i].Text, expected[i].Text);
    EXPECT_TRUE(dialogs.Boxes[i].Style == expected[i].Style) << expected[i].Caption;
  }
  EXPECT_TRUE(dialogs.Beeps.empty());
}

TEST(DialogsTest, AnythingButOkIsCancelAndABoxThatFailsBeeps) {
  const struct {
    TBoxAnswer Answer;
    TBoxAnswer Result;
    bool Beeped;
  } cases[] = {{TBoxAnswer::Ok, TBoxAnswer::Ok, false},
               {TBoxAnswer::Cancel, TBoxAnswer::Cancel, false},
               {TBoxAnswer::NotShown, TBoxAnswer::Cancel, true},
               {TBoxAnswer::No, TBoxAnswer::Cancel, false}};
  for (const auto& c : cases) {
    // Puts the answer's number into each failure message, which tells the cases apart.
    SCOPED_TRACE(static_cast<int>(c.Answer));
    // A new object for each case, so that beeps of the case before are not counted again.
    TScriptedDialogs dialogs;
    // One answer is for ShowBox and one for ShowQueryBox. When the box cannot be shown each call
    // beeps, hence the two beeps expected below.
    dialogs.BoxAnswers = {c.Answer, c.Answer};
    EXPECT_EQ(ShowBox("Query", "Sure?", {TBoxButtons::OkCancel}), c.Result);
    EXPECT_EQ(ShowQueryBox("Sure?"), c.Result == TBoxAnswer::Ok);
    EXPECT_EQ(dialogs.Beeps.size(), c.Beeped ? 2u : 0u);
  }
}

TEST(DialogsTest, SaveQuestionHasThreeAnswersAndAnythingElseIsCancel) {
  const struct {
    TBoxAnswer Answer;
    TSaveAnswer Result;
  } cases[] = {{TBoxAnswer::Yes, TSaveAnswer::Save},
               {TBoxAnswer::No, TSaveAnswer::DontSave},
               {TBoxAnswer::Cancel, TSaveAnswer::Cancel},
               {TBoxAnswer::Ok, TSaveAnswer::Cancel},
               {TBoxAnswer::NotShown, TSaveAnswer::Cancel}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Answer));
    TScriptedDialogs dialogs;
    dialogs.BoxAnswers = {c.Answer};
    EXPECT_EQ(ShowSaveQueryBox("Save it?"), c.Result);
    ASSERT_EQ(dialogs.Boxes.size(), 1u);
    EXPECT_EQ(dialogs.Boxes[0].Caption, "Query");
    EXPECT_TRUE(dialogs.Boxes[0].Style ==
                (TBoxStyle{TBoxButtons::YesNoCancel, TBoxIcon::Question, true}));
  }
  // An OK-and-Cancel box never answers yes or no.
  TScriptedDialogs dialogs;
  dialogs.BoxAnswers = {TBoxAnswer::Yes, TBoxAnswer::No};
  EXPECT_EQ(ShowBox("Query", "Sure?", {TBoxButtons::OkCancel}), TBoxAnswer::Cancel);
  EXPECT_EQ(ShowBox("Query", "Sure?", {TBoxButtons::OkCancel}), TBoxAnswer::Cancel);
  // Unscripted, the game is given up, as a test that does not answer expects.
  EXPECT_EQ(ShowSaveQueryBox("Save it?"), TSaveAnswer::DontSave);
}

TEST(DialogsTest, BeepsAndTheSilentDefault) {
  {
    // The block ends the life of the scripted dialogs, so the calls after it reach the default
    // ones.
    TScriptedDialogs dialogs;
    BeepDefault();
    BeepWarning();
    EXPECT_EQ(dialogs.Beeps, (std::vector<TBeep>{TBeep::Default, TBeep::Exclamation}));
  }
  // With no window to ask, a question is never taken as yes.
  EXPECT_FALSE(ShowQueryBox("Delete everything?"));
  // Unlike the scripted default, this is Cancel and not DontSave: with nobody to ask, the caller
  // is told neither to save nor to discard.
  EXPECT_EQ(ShowSaveQueryBox("Save it?"), TSaveAnswer::Cancel);
  EXPECT_FALSE(Dialogs().ExecuteFileDialog({}));
  EXPECT_FALSE(Dialogs().BrowseForFolder("Folder", "/"));
}

}  // namespace
