#include "ui/GameSpeech.h"

#include <QLabel>
#include <QTimer>

#include "foundation/Translate.h"
#include "ui/GameReports.h"
#include "ui/GameTexts.h"
#include "ui/SpokenReport.h"
#include "ui/SpokenTexts.h"

namespace {

QString Spoken(const std::string& text) {
  return QString::fromLocal8Bit(text);
}

}  // namespace

TGameSpeech::TGameSpeech(const TGame& game, const std::array<QLabel*, StockSize>& places,
                         QWidget* window)
    : QObject(window), Game(game), Places(places), Notification(new TSpokenReport(window)) {
  for (int slot = 0; slot < StockSize; ++slot)
    StockLetterChanged(slot);
}

// --- The values, as the labels show them

void TGameSpeech::StockLetterChanged(int slot) {
  if (slot >= 0 && slot < StockSize)
    Places[slot]->setAccessibleName(Spoken(StockPlaceName(slot)));
}

void TGameSpeech::ShowScore(std::optional<TScoreValue> score) {
  Show(ScoreLine, ScoreText(score));
}

void TGameSpeech::ShowLetterChanges(int count) {
  Show(LetterChangesLine, LetterChangesText(count));
}

void TGameSpeech::ShowWordLookUp(std::optional<TWordLookUp> lookUp) {
  Show(WordLookUpLine, WordLookUpText(lookUp));
}

void TGameSpeech::Show(TLine line, std::string text) {
  Shown[line] = std::move(text);
  // The keys speak before this comes round; the mouse and the menus leave it to speak.
  if (!Queued) {
    Queued = true;
    QTimer::singleShot(0, this, [this] { SayNow(); });
  }
}

QString TGameSpeech::CellName(TBoardPosition cell) const {
  const TBoardCell shown = Game.Cell(cell.Column, cell.Row);
  return Spoken(SpokenCell(cell, shown, Game.Dictionary().LetterScore(shown.Letter)));
}

std::string TGameSpeech::StockPlaceName(int slot) const {
  const char letter = Game.StockLetter(slot);
  return SpokenStockPlace(letter, Game.Dictionary().LetterScore(letter));
}

// --- Speaking

std::vector<std::string> TGameSpeech::TakeChanged() {
  std::vector<std::string> changed;
  for (int line = 0; line < LinesCount; ++line) {
    // A line emptied has nothing to say.
    if (Shown[line] != Heard[line] && !Shown[line].empty())
      changed.push_back(Shown[line]);
  }
  Heard = Shown;
  return changed;
}

void TGameSpeech::Speak(const std::vector<std::string>& parts) {
  Queued = false;
  if (parts.empty())
    return;
  QStringList spoken;
  for (const std::string& part : parts) {
    // Each part ends with the one full stop the join gives it.
    QString text = Spoken(part);
    while (text.endsWith('.'))
      text.chop(1);
    spoken.append(text);
  }
  Notification->Say(spoken.join(". ") + ".");
}

void TGameSpeech::SayNow() {
  Speak(TakeChanged());
}

void TGameSpeech::Say(const std::string& words) {
  std::vector<std::string> parts = TakeChanged();
  parts.push_back(words);
  Speak(parts);
}

void TGameSpeech::Announce(const std::string& words) {
  std::vector<std::string> parts = TakeChanged();
  parts.insert(parts.begin(), words);
  Speak(parts);
}

void TGameSpeech::Report(const std::string& report) {
  TakeChanged();
  Speak({report});
}

void TGameSpeech::ReadStock() {
  Say(SpokenStock(Game.State().StockLetters()));
}

void TGameSpeech::ReadWord() {
  Say(SpokenWord(Game.PutWordEnabled() ? Game.GetLooseWord() : std::string()));
}

void TGameSpeech::ReadScore() {
  Say(Shown[ScoreLine]);
}

void TGameSpeech::ReadCursor(TBoardPosition cell, bool across) {
  Say(SpokenCursor(CellName(cell).toStdString(), across));
}

void TGameSpeech::ReadWordsAt(TBoardPosition cell) {
  Say(SpokenWordsAt(Game.Board(), cell));
}

std::string TGameSpeech::PlacedText() const {
  const auto loose = Game.LooseLetters();
  return SpokenPlaced(Game.Board(), std::vector<TBoardPosition>(loose.begin(), loose.end()));
}

void TGameSpeech::ReadPlaced() {
  Say(PlacedText());
}

void TGameSpeech::ReadTurn() {
  std::string word;
  if (Game.LooseLettersCount() == 0) {
    // The placed letters have said it already.
  } else if (const auto why = Game.WhyNoLooseWord()) {
    //: %1 says why the letters make no word.
    word = WithArgs(
        Tr("Speech", "No word: %1"),
        {PutWordRefusalText({TPutWordOutcome::NoWord, why}, Game.LooseLettersCount(), "")});
  } else {
    word = SpokenWord(Game.GetLooseWord());
  }
  const std::string score = ScoreText(TScoreValue{Game.Score(), Game.LooseWordScore()});
  const std::string stock = SpokenStock(Game.State().StockLetters());
  //: The turn read out: the stock, the letters placed, the word they make and the score.
  Say(word.empty() ? WithArgs(Tr("Speech", "%1. %2. %3"), {stock, PlacedText(), score})
                   : WithArgs(Tr("Speech", "%1. %2. %3. %4"), {stock, PlacedText(), word, score}));
}
