/*
 * Walks the text once, flipping a quote state at each mark; a separate flag tells an empty quoted
 * argument from none, so runs of blanks add nothing.
 */
#include "shell/Arguments.h"

std::vector<std::string> SplitArguments(std::string_view text) {
  std::vector<std::string> arguments;
  std::string current;
  bool started = false;
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') {
      quoted = !quoted;
      started = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (started)
        arguments.push_back(current);
      current.clear();
      started = false;
    } else {
      current += c;
      started = true;
    }
  }
  // An unclosed mark runs to the end: a "b c gives a and b c.
  if (started)
    arguments.push_back(current);
  return arguments;
}
