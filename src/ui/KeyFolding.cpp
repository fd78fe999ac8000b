#include "ui/KeyFolding.h"

#include <QList>

#include "foundation/LetterFolding.h"

std::string FoldTypedText(const QString& typed, bool umlautsWithE) {
  const TFolding folding = umlautsWithE ? TFolding::German : TFolding::Accents;
  std::string letters;
  for (const uint code : typed.toUcs4()) {
    const std::string_view folded = FoldedLetter(static_cast<char32_t>(code), folding);
    if (folded.empty())
      return {};
    letters += folded;
  }
  return letters;
}
