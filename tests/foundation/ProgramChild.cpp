// A second process for the program tests: it takes the instance lock, asks the copy holding it
// for its window, reports its arguments, or dies of an exception nothing handles.
#include <unistd.h>

#include <iostream>
#include <stdexcept>
#include <string>

#include "foundation/Error.h"
#include "foundation/Program.h"

namespace {

// Prints the report where the test reads it; nothing is flushed after TerminateProgram.
class TPrintingPresenter final : public IErrorPresenter {
 public:
  bool ShowError(const std::string& description, const std::string& contextText, bool*) override {
    const std::string text = "FINAL:" + description + "\nCONTEXT:" + contextText + "\n";
    return ::write(STDOUT_FILENO, text.data(), text.size()) >= 0;
  }
};

int Hold(const std::string& name) {
  std::cout << (IsProgramInstanceRunning(name) ? "running" : "free") << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
  }
  ReleaseProgramInstance();
  return 0;
}

// One line per argument in brackets, and one past the last, which must come out empty.
int PrintArguments(int argc) {
  for (int i = 0; i <= argc; ++i)
    std::cout << "[" << GetProgramParameter(i) << "]\n";
  std::cout << "path:" << GetProgramPath() << "\nname:" << GetProgramName() << std::endl;
  return 0;
}

[[noreturn]] void Unhandled() {
  static TPrintingPresenter presenter;
  Err.SetPresenter(&presenter);
  RECORD_ERR("Left over.");
  throw std::runtime_error("nobody catches this");
}

}  // namespace

int main(int argc, char** argv) {
  SetProgramArguments(argc, argv);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "hold" && argc > 2)
    return Hold(argv[2]);
  if (mode == "show" && argc > 2) {
    std::cout << (ShowProgramInstance(argv[2]) ? "sent" : "unreached") << std::endl;
    return 0;
  }
  if (mode == "args")
    return PrintArguments(argc);
  if (mode == "abort")
    Unhandled();
  return 2;
}
