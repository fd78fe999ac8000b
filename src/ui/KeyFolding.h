// What a key beyond A to Z lays on the board: its letters as the dictionaries write them, folded
// exactly as the dictionary maker folded the words lists.
#pragma once

#include <QString>
#include <string>

// é -> E, ñ -> N, ç -> C, ß -> SS, æ -> AE, œ -> OE; ä, ö, ü -> A, O, U, or AE, OE, UE when
// umlautsWithE. Empty for anything the lists hold no letter for: a sign, another script.
std::string FoldTypedText(const QString& typed, bool umlautsWithE);
