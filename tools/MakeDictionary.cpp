// The dictionary maker, run by the build over each shipped word list; see MakerCommand.h.
#include <iostream>
#include <string>
#include <vector>

#include "MakerCommand.h"
#include "foundation/Program.h"

int main(int argc, char** argv) {
  IgnoreFileSizeLimitSignal();
  return RunDictionaryMaker(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
