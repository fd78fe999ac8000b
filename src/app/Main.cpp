#include "app/Corvelline.h"
#include "foundation/Program.h"

int main(int argc, char** argv) {
  SetProgramArguments(argc, argv);
  return RunProgram(argc, argv);
}
