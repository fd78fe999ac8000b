// Any bytes as a word of a published list: folding gives capitals A to Z or nothing, in
// either encoding and either way of folding, and never reads past the word.
#include <cstdint>
#include <string_view>

#include "WordFolding.h"

namespace {

bool IsBoardWord(std::string_view word) {
  for (const char c : word) {
    if (c < 'A' || c > 'Z')
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view word(reinterpret_cast<const char*>(data), size);
  const TSourceEncoding detected = DetectEncoding(word);
  for (const TSourceEncoding encoding : {TSourceEncoding::Utf8, TSourceEncoding::Latin1}) {
    for (const TFolding folding : {TFolding::Accents, TFolding::German}) {
      const TSourceWord read = ReadSourceWord(word, encoding, folding);
      const auto folded = FoldWord(word, encoding, folding);
      if (!IsBoardWord(read.Folded) || (read.Unfoldable != TUnfoldable::No && !read.Folded.empty()))
        __builtin_trap();
      if (folded.has_value() != (read.Unfoldable == TUnfoldable::No) ||
          (folded && *folded != read.Folded))
        __builtin_trap();
      // Latin-1 reads every byte as a letter; only a list that is valid UTF-8 is read so.
      if (encoding == TSourceEncoding::Utf8 && detected == TSourceEncoding::Latin1 && folded)
        __builtin_trap();
    }
  }
  return 0;
}
