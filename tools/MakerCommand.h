// The dictionary maker's command: makes "NAME.cvd", "NAME.txt" and the list's word tree
// "NAME.tree" (see game/WordTreeFile.h) in a folder from a word list, one word a line, in UTF-8
// or ISO-8859-1:
//   MakeDictionary [--words-list NAME] [--note TEXT] [--folding accents|german]
//                  [--keep-capitalised] [--apostrophes sign|elision|plural-s]
//                  [--abbreviations LIST] [--abbreviations-by-ending LIST] [--names LIST]
//                  [--common LIST] [--kept LIST]
//                  [--hunspell AFFIXES [--skip-flags FLAGS]] SOURCE FOLDER NAME
// Words written with a capital are left out unless --keep-capitalised is given; then only
// those with a capital after the first letter are. --folding german writes ä ö ü as AE OE UE.
// The words of an --abbreviations or --names list are left out, a name unless a --common
// list has it, and those of an --abbreviations-by-ending list where their ending is no
// common word's; a --kept list's words stay, whatever rule would take them. With --hunspell the
// source is a hunspell dictionary, whose entries are expanded into their forms by the affix file
// first; the affixes of the skipped flags are not applied. A source that cannot be read, is empty
// or gives no word makes no dictionary.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The exit status: 0 when the dictionary is made, 1 when it cannot be, 2 for wrong arguments.
// The report goes to out, what went wrong to err.
int RunDictionaryMaker(const std::vector<std::string>& arguments, std::ostream& out,
                       std::ostream& err);
