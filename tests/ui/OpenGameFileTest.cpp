// A saved game named on the command line, or handed over by a later start, opens as "Load game"
// opens one, question and all.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "foundation/Error.h"

namespace {

class OpenGameFileTest : public TPlayFixture {
 protected:
  // The game saved as "evening.cvg", then changed on the board.
  void StartChangedGame() {
    StartGame("CATSRAT");
    Dialogs.FileAnswers.push_back(GamePath("evening.cvg"));
    Action("SaveGameMenu")->trigger();
    DragPanelToCell(0, 2, 2);
    ASSERT_TRUE(Game().GameModified());
  }
};

}  // namespace

TEST_F(OpenGameFileTest, AModifiedGameIsOfferedForSavingFirstAndKeptOnCancel) {
  StartChangedGame();
  const auto board = Board();
  Dialogs.BoxAnswers = {TBoxAnswer::Cancel};
  Form->OpenGameFile(GamePath("evening.cvg"));
  ASSERT_EQ(Dialogs.Texts(), std::vector<std::string>{"The game has been modified. Save it?"});
  EXPECT_EQ(Board(), board);
  EXPECT_TRUE(Game().GameModified());

  Dialogs.BoxAnswers = {TBoxAnswer::No};
  Form->OpenGameFile(GamePath("evening.cvg"));
  EXPECT_EQ(Board()[2], "..........");
  EXPECT_FALSE(Game().GameModified());
  EXPECT_EQ(Form->windowTitle().toStdString(), "Corvelline - " + GamePath("evening.cvg"));
  EXPECT_EQ(Form->GameFiles().GameFileName, GamePath("evening.cvg"));
  EXPECT_TRUE(Presenter.Messages().empty());
}

TEST_F(OpenGameFileTest, AMissingGameIsReportedAndTheGameStays) {
  StartChangedGame();
  const auto board = Board();
  Form->OpenGameFile(GamePath("gone.cvg"));
  ASSERT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to load game."});
  EXPECT_EQ(Err.Description, "There is no such file");
  EXPECT_EQ(Err.TrapFunction, "TCorvellineForm::OpenGameFile");
  EXPECT_EQ(Board(), board);
}
