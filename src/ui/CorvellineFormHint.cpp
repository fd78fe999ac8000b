// Work > "Hint": the best word the stock can lay, laid as loose letters for the player to put,
// move or take back; or word that none can be laid.
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "engine/BestWords.h"
#include "foundation/Text.h"
#include "foundation/Translate.h"
#include "ui/BoardView.h"
#include "ui/CorvellineForm.h"
#include "ui/GameReports.h"
#include "ui/GameSpeech.h"
#include "ui/HintSearch.h"

namespace {

QLabel* MakeHintLabel(QWidget* parent, const char* name, int top) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->move(10, top);
  // Sized to its text, as the value labels are, so that while empty it covers nothing.
  label->adjustSize();
  return label;
}

}  // namespace

void TCorvellineForm::BuildHint() {
  HintSearch =
      std::make_unique<THintSearch>(this, [this] { return Files.Dictionary.WordTreePath(); });
  // Ctrl+H: no letter typed on the board needs it, so it works from the board too.
  HintMenu = new QAction(QString::fromStdString(Tr("MainWindow", "Hint")), this);
  HintMenu->setObjectName("HintMenu");
  HintMenu->setShortcut(QKeySequence("Ctrl+H"));
  WorkMenu->insertAction(HideMenu, HintMenu);
  WorkMenu->insertSeparator(HideMenu);
  connect(HintMenu, &QAction::triggered, this, &TCorvellineForm::HintMenuClick);
  // Below the letters' panel, where the window has room to spare.
  HintLabel = MakeHintLabel(Client, "HintLabel", 470);
  HintsCountLabel = MakeHintLabel(Client, "HintsCountLabel", 488);
}

void TCorvellineForm::HintMenuClick() {
  // Without a game there is nothing to hint at.
  if (!BoardPaintBox->isVisible())
    return;
  HintAskedFor = Game.State();
  if (HintSearch->IsReadyFor(Game.Dictionary().WordsList)) {
    GiveHint();
    return;
  }
  ShowHintLine(Tr("MainWindow", "Hint: looking for words..."));
  HintSearch->Prepare(Game.Dictionary().WordsList, [this] {
    // A move made meanwhile, or another game, asks another question.
    if (HintAskedFor && *HintAskedFor == Game.State())
      HintMenuClick();
    else
      ForgetStaleHint();
  });
}

void TCorvellineForm::GiveHint() {
  HintAskedFor.reset();
  const std::optional<TPlacement> hint = [&]() -> std::optional<TPlacement> {
    std::vector<TPlacement> best =
        FindBestPlacements(Game.State(), Game.Dictionary(), HintSearch->Lexicon(), 1);
    if (best.empty())
      return std::nullopt;
    return std::move(best.front());
  }();
  if (!hint || Moves.LayHint(*hint) != TMoveOutcome::Done) {
    HintShownFor.reset();
    const std::string none = NoHintText(Game.CanNewStockLetters());
    ShowHintLine(none);
    Report(none);
    return;
  }
  const std::string text = HintText(*hint, Game.Board());
  ShowHintLine(text);
  HintShownFor = Game.State();
  // Once, with where it lies, and not the score lines the letters changed on their way.
  Report(text);
}

// The hint's line speaks of the letters as the hint laid them, and of the stock it was asked
// for; once the player moves on, it goes.
void TCorvellineForm::ForgetStaleHint() {
  if (HintLabel == nullptr || HintLabel->text().isEmpty())
    return;
  if (HintAskedFor && *HintAskedFor == Game.State())
    return;
  if (HintShownFor && *HintShownFor == Game.State())
    return;
  HintAskedFor.reset();
  HintShownFor.reset();
  ShowHintLine("");
}

// The line as it stands; the screen reader hears only what the hint came to, once.
void TCorvellineForm::ShowHintLine(const std::string& text) {
  ShowLabelText(HintLabel, text);
}

void TCorvellineForm::ShowHintsCount(int count) {
  if (HintsCountLabel != nullptr)
    ShowLabelText(
        HintsCountLabel,
        count > 0 ? WithArgs(Tr("MainWindow", "Hints taken: %1"), {IntToStr(count)}) : "");
  Speech->ShowHintsCount(count);
}
