#include "app/CommandLine.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "foundation/Text.h"
#include "foundation/Translate.h"
#include "foundation/Version.h"
#include "game/GamePaths.h"
#include "install/InstallerMode.h"

namespace {

TStart Mistaken(std::string mistake) {
  return {TStartKind::Mistake, {}, std::move(mistake)};
}

bool IsOption(const std::string& argument) {
  return argument.size() > 1 && argument.front() == '-';
}

std::string AbsolutePath(const std::string& path) {
  std::error_code failure;
  const std::filesystem::path absolute = std::filesystem::absolute(path, failure);
  return failure ? path : absolute.lexically_normal().string();
}

TStart ReadGameFile(TStart start, const std::string& argument) {
  if (!start.GameFile.empty())
    return Mistaken(Tr("CommandLine", "only one saved game can be opened at a time"));
  if (!IsGameFileName(GetPathExtension(argument)))
    //: %1 is what the player typed on the command line.
    return Mistaken(WithArgs(
        Tr("CommandLine", "'%1' is not a saved game: its name does not end in .cvg"), {argument}));
  // The game becomes the last game, which the options keep one a line.
  if (HoldsLineBreak(argument))
    return Mistaken(Tr("CommandLine", "the name of a saved game cannot hold a line break"));
  start.GameFile = AbsolutePath(argument);
  return start;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

QtMessageHandler PreviousHandler = nullptr;
std::string GuardedCommand;
// The context's texts outlive the call: file, function and category names are literals.
struct THeldMessage {
  QtMsgType Type;
  const char* File;
  int Line;
  const char* Function;
  const char* Category;
  QString Text;
};
std::vector<THeldMessage> HeldMessages;

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::string display = Environment("WAYLAND_DISPLAY");
    if (display.empty())
      display = Environment("DISPLAY");
    //: %1 is the program's command, %2 the display's name.
    const std::string text =
        WithArgs(Tr("CommandLine", "%1: cannot open a window on the display \"%2\"\n"),
                 {GuardedCommand, display});
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(NoDisplayExitStatus);
  }
  HeldMessages.push_back(
      {type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

TStart ReadCommandLine(const std::vector<std::string>& arguments) {
  TStart start;
  bool optionsEnded = false;
  for (const std::string& argument : arguments) {
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
      return {TStartKind::Help, {}, {}};
    } else if (!optionsEnded && (argument == "--version" || argument == "-V")) {
      return {TStartKind::Version, {}, {}};
    } else if (!optionsEnded && IsOption(argument)) {
      return Mistaken(WithArgs(Tr("CommandLine", "unknown option '%1'"), {argument}));
    } else if (SameAsciiText(argument, UninstallArgument) && arguments.size() == 1) {
      return start;
    } else {
      start = ReadGameFile(std::move(start), argument);
      if (start.Kind == TStartKind::Mistake)
        return start;
    }
  }
  return start;
}

std::string HelpText(const std::string& command) {
  //: %1 is the program's command. The option names, /Uninstall and GAME.cvg stay as they are.
  return WithArgs(
      Tr("CommandLine",
         "Usage: %1 [OPTION] [GAME.cvg]\n"
         "Corvelline, a word game: build words on a board from seven stock letters.\n"
         "\n"
         "  GAME.cvg       open this saved game; a game window already open takes it\n"
         "  /Uninstall     remove a game that installed itself for one player\n"
         "  -h, --help     print this help and end\n"
         "  -V, --version  print the version and end\n"
         "\n"
         "Only one game window runs for a player: a later start brings it to the front.\n"
         "The manual page corvelline(6) tells where the player's files are kept.\n"),
      {command});
}

std::string ShownVersionText() {
  //: %1 is the version number, %2 the day it was released.
  return WithArgs(Tr("CommandLine", "Version %1, released at %2"), {ProgramVersion, ReleaseDate});
}

std::string VersionLines() {
  return std::string("Corvelline ") + ProgramVersion + "\n" + ShownVersionText() + "\n" +
         Tr("CommandLine", "Licence MIT; the words lists are under their own licences.\n");
}

std::string MistakeText(const std::string& command, const std::string& mistake) {
  //: %1 is the program's command, %2 the mistake.
  return WithArgs(Tr("CommandLine", "%1: %2\nTry '%1 --help' for more information.\n"),
                  {command, mistake});
}

bool HasDisplay() {
  return !Environment("QT_QPA_PLATFORM").empty() || !Environment("DISPLAY").empty() ||
         !Environment("WAYLAND_DISPLAY").empty();
}

std::string NoDisplayText(const std::string& command) {
  //: %1 is the program's command; DISPLAY and WAYLAND_DISPLAY are the variables' names.
  return WithArgs(Tr("CommandLine",
                     "%1: no display to open the game's window on (DISPLAY and "
                     "WAYLAND_DISPLAY are not set)\n"),
                  {command});
}

TDisplayFailureGuard::TDisplayFailureGuard(std::string command) {
  GuardedCommand = std::move(command);
  HeldMessages.clear();
  PreviousHandler = qInstallMessageHandler(HoldOrEnd);
}

TDisplayFailureGuard::~TDisplayFailureGuard() {
  qInstallMessageHandler(PreviousHandler);
  const std::vector<THeldMessage> held = std::exchange(HeldMessages, {});
  for (const THeldMessage& message : held) {
    const QMessageLogContext context(message.File, message.Line, message.Function,
                                     message.Category);
    qt_message_output(message.Type, context, message.Text);
  }
}
