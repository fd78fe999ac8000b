// The word tree of a words list, kept in a file beside the list ("English.tree" beside
// "English.txt"). The build makes it for every shipped dictionary, so that the first hint
// reads the tree in one pass instead of making it from the list. The file records the list's
// entries it was made from (their count, bytes and a hash); entries the player added after
// those are taken in on top, and a file made from other entries, or damaged, is not used.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Lexicon.h"
#include "engine/WordsList.h"

inline constexpr const char* WordTreeExtension = ".tree";

// The tree file beside a words list of that path; the list's extension gives way to ".tree".
std::string WordTreePathOf(const std::string& wordsListPath);

// What the file keeps of the list: the first Count entries, the bytes of the text they lie
// in, and a hash of that text and of each entry's place and length in it.
struct TWordsListMark {
  std::uint64_t Count = 0;
  std::uint64_t Bytes = 0;
  std::uint64_t Hash = 0;
  bool operator==(const TWordsListMark&) const = default;
};
TWordsListMark MarkOf(const TWordsList& list, int count);

// The bytes of a tree file for tree, made from every entry of list.
std::string WordTreeFileBytes(const TLexicon& tree, const TWordsList& list);
// Raises as WriteFileAtomically does.
void WriteWordTreeFile(const std::string& path, const TLexicon& tree, const TWordsList& list);

// Fills tree from the file at path when the file was made from the first entries of list as
// they are now, and takes in the entries after them. A missing or unreadable file, one of
// another format or machine, a truncated one, one whose nodes do not make a sound tree and one
// made from other entries all leave tree empty and give false; nothing is raised or reported,
// as the tree is then made from the list.
bool ReadWordTreeFile(const std::string& path, const TWordsList& list, TLexicon& tree);
