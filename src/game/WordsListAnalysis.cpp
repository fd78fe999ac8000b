#include "game/WordsListAnalysis.h"

#include "foundation/Dialogs.h"
#include "foundation/Translate.h"

namespace {

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int LetterIndexOf(char c) {
  if (c >= 'a' && c <= 'z')
    return c - 'a';
  if (c >= 'A' && c <= 'Z')
    return c - 'A';
  return -1;
}

}  // namespace

int CharactersCount(std::string_view entry) {
  int count = 0;
  for (char c : entry) {
    if (!IsContinuationByte(c))
      ++count;
  }
  return count;
}

void TWordsListAnalysis::AddWord(std::string_view entry) {
  ++WordsCount;
  const int length = CharactersCount(entry);
  // Entry 0 takes lengths above 10; an empty entry lands there too, by its own length of 0.
  ++LengthCounts[length > 10 ? 0 : length];
  for (char c : entry) {
    const int letter = LetterIndexOf(c);
    if (letter < 0)
      continue;
    ++LetterCounts[letter];
    ++LettersTotal;
  }
}

int TWordsListAnalysis::LetterFigure(int letterIndex) const {
  if (LettersTotal == 0)
    return 0;
  // Multiplying first keeps the fraction: 1 of 3 letters gives 1000 / 3 = 333, where dividing
  // first would give 0.
  return static_cast<int>(1000 * LetterCounts[letterIndex] / LettersTotal);
}

std::string AnalysisReportText(const TWordsListAnalysis& analysis) {
  std::string text = Tr("Messages", "Analyze report:");
  text +=
      "\n\n* " + WithArgs(Tr("Messages", "Letters = %1"), {std::to_string(analysis.LettersTotal)});
  text += "\n* " + Tr("Messages", "Number of words, by word length: ");
  for (int n = 1; n <= 10; ++n) {
    text += std::to_string(n) + " = " + std::to_string(analysis.LengthCounts[n]) + "; ";
  }
  text +=
      WithArgs(Tr("Messages", "other lengths = %1;"), {std::to_string(analysis.LengthCounts[0])});
  text += "\n* " + Tr("Messages", "Letter probabilities (the total is 1000), rounded: ");
  for (int letter = 0; letter < 26; ++letter) {
    text += static_cast<char>('A' + letter);
    text += " = " + std::to_string(analysis.LetterFigure(letter)) + "; ";
  }
  return text;
}

void ShowWordsListAnalysis(const std::vector<std::string>& entries) {
  const auto report = AnalyzeWordsList(entries);
  if (report) {
    ShowMessageBox(*report);
  } else {
    ShowWarningBox(Tr("Messages", NothingToAnalyzeText));
  }
}
