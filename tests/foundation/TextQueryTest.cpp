// The questions the end of a game asks: the box that offers a new game, and the line of text
// for the player's name.
#include <gtest/gtest.h>

#include "foundation/Dialogs.h"
#include "support/ScriptedDialogs.h"

namespace {

TEST(TextQueryTest, TheNewGameBoxAnswersYesForNewGameAndCancelForAnythingElse) {
  const struct {
    TBoxAnswer Answer;
    TBoxAnswer Result;
  } cases[] = {{TBoxAnswer::Yes, TBoxAnswer::Yes},
               {TBoxAnswer::Cancel, TBoxAnswer::Cancel},
               {TBoxAnswer::Ok, TBoxAnswer::Cancel},
               {TBoxAnswer::No, TBoxAnswer::Cancel},
               {TBoxAnswer::NotShown, TBoxAnswer::Cancel}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Answer));
    TScriptedDialogs dialogs;
    dialogs.BoxAnswers = {c.Answer};
    EXPECT_EQ(ShowBox("Game over", "Score 3", TBoxButtons::NewGameClose | TBoxIcon::Information),
              c.Result);
    ASSERT_EQ(dialogs.Boxes.size(), 1u);
    EXPECT_TRUE(dialogs.Boxes[0].Style.TaskModal);
  }
}

TEST(TextQueryTest, TheQuestionCarriesItsTextsAndGivesBackTheAnswer) {
  TScriptedDialogs dialogs;
  dialogs.TextAnswers = {"Ann", std::nullopt};
  EXPECT_EQ(ShowTextQuery("Best scores", "Your name:", "Ann Smith", 100), "Ann");
  EXPECT_EQ(ShowTextQuery("Best scores", "Your name:", "Ann Smith"), std::nullopt);
  // Unscripted, the player takes what the box offers.
  EXPECT_EQ(ShowTextQuery("Best scores", "Your name:", "Ann Smith"), "Ann Smith");
  ASSERT_EQ(dialogs.TextRequests.size(), 3u);
  EXPECT_EQ(dialogs.TextRequests[0].Caption, "Best scores");
  EXPECT_EQ(dialogs.TextRequests[0].Text, "Your name:");
  EXPECT_EQ(dialogs.TextRequests[0].Initial, "Ann Smith");
  EXPECT_EQ(dialogs.TextRequests[0].MaxLength, 100);
  EXPECT_EQ(dialogs.TextRequests[1].MaxLength, 0);
}

TEST(TextQueryTest, WithNobodyToAskTheQuestionIsCancelled) {
  SetDialogs(nullptr);
  EXPECT_EQ(ShowTextQuery("Best scores", "Your name:", "Ann"), std::nullopt);
}

}  // namespace
