// Command-line texts as separate arguments, so that no shell ever has to parse them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits at blanks and tabs; a part between quotation marks stays one argument, and the
// marks themselves are dropped ("a b" c gives two arguments, "" one empty argument).
std::vector<std::string> SplitArguments(std::string_view text);
