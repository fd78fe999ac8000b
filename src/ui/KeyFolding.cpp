#include "ui/KeyFolding.h"

namespace {

// Letters that no accent makes: they are written with two.
std::string Ligature(QChar letter) {
  switch (letter.toUpper().unicode()) {
    case 0x00C6:  // Æ
      return "AE";
    case 0x0152:  // Œ
      return "OE";
    case 0x00D8:  // Ø
      return "O";
    case 0x0110:  // Đ
      return "D";
    case 0x0141:  // Ł
      return "L";
    default:
      return {};
  }
}

bool IsUmlaut(QChar letter) {
  const char16_t upper = letter.toUpper().unicode();
  return upper == 0x00C4 || upper == 0x00D6 || upper == 0x00DC;
}

}  // namespace

std::string FoldTypedText(const QString& typed, bool umlautsWithE) {
  std::string letters;
  for (const QChar character : typed) {
    if (character.unicode() == 0x00DF || character.unicode() == 0x1E9E) {  // ß, ẞ
      letters += "SS";
      continue;
    }
    if (const std::string pair = Ligature(character); !pair.empty()) {
      letters += pair;
      continue;
    }
    // The letter itself and its accents apart; the accents are dropped.
    const QString parts = QString(character).normalized(QString::NormalizationForm_D).toUpper();
    std::string base;
    for (const QChar part : parts) {
      if (part.category() == QChar::Mark_NonSpacing)
        continue;
      if (part < QLatin1Char('A') || part > QLatin1Char('Z'))
        return {};
      base += static_cast<char>(part.toLatin1());
    }
    if (base.empty())
      return {};
    letters += base;
    if (umlautsWithE && IsUmlaut(character))
      letters += 'E';
  }
  return letters;
}
