#include "foundation/LetterFolding.h"

#include <array>

namespace {

// U+00C0 to U+00FF. An empty entry is no letter (the multiplication and division signs).
constexpr std::array<const char*, 64> Latin1Letters = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",
    "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "SS",
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",
    "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "Y"};

// U+0100 to U+017F, Latin Extended-A.
constexpr std::array<const char*, 128> ExtendedLetters = {
    "A", "A", "A",  "A",  "A", "A", "C", "C", "C", "C", "C", "C", "C", "C", "D", "D",
    "D", "D", "E",  "E",  "E", "E", "E", "E", "E", "E", "E", "E", "G", "G", "G", "G",
    "G", "G", "G",  "G",  "H", "H", "H", "H", "I", "I", "I", "I", "I", "I", "I", "I",
    "I", "I", "IJ", "IJ", "J", "J", "K", "K", "K", "L", "L", "L", "L", "L", "L", "L",
    "L", "L", "L",  "N",  "N", "N", "N", "N", "N", "N", "N", "N", "O", "O", "O", "O",
    "O", "O", "OE", "OE", "R", "R", "R", "R", "R", "R", "S", "S", "S", "S", "S", "S",
    "S", "S", "T",  "T",  "T", "T", "T", "T", "U", "U", "U", "U", "U", "U", "U", "U",
    "U", "U", "U",  "U",  "W", "W", "Y", "Y", "Y", "Z", "Z", "Z", "Z", "Z", "Z", "S"};

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

std::string_view FoldedLetter(char32_t code, TFolding folding) {
  if (code >= 'a' && code <= 'z')
    return Alphabet.substr(code - 'a', 1);
  if (code >= 'A' && code <= 'Z')
    return Alphabet.substr(code - 'A', 1);
  if (folding == TFolding::German) {
    switch (code) {
      case 0xC4:  // Ä
      case 0xE4:  // ä
        return "AE";
      case 0xD6:  // Ö
      case 0xF6:  // ö
        return "OE";
      case 0xDC:  // Ü
      case 0xFC:  // ü
        return "UE";
      default:
        break;
    }
  }
  if (code >= 0xC0 && code <= 0xFF)
    return Latin1Letters[code - 0xC0];
  if (code >= 0x100 && code <= 0x17F)
    return ExtendedLetters[code - 0x100];
  return {};
}
