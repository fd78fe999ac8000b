// What the command line asks for, read before anything needs a display: the help and the
// version are printed, a mistake is named, and a saved game given by name is opened.
#pragma once

#include <string>
#include <vector>

enum class TStartKind { Play, Help, Version, Mistake };

struct TStart {
  TStartKind Kind = TStartKind::Play;
  // The saved game to open, as an absolute path; empty for none.
  std::string GameFile;
  // For a mistake: what was wrong, in one line.
  std::string Mistake;
};

// Exit statuses of the starts that never open a window.
inline constexpr int MistakeExitStatus = 2;
inline constexpr int NoDisplayExitStatus = 1;

// arguments are argv[1] onwards. "/Uninstall" is left to the installer.
TStart ReadCommandLine(const std::vector<std::string>& arguments);

// The texts that go to the terminal; command is the name the program was started by.
std::string HelpText(const std::string& command);
// "Version 2.3, released at 27.02.2003", in the player's language.
std::string ShownVersionText();
std::string VersionLines();
std::string MistakeText(const std::string& command, const std::string& mistake);

// True when a window can be asked for: Qt is told a platform, or a display is named.
bool HasDisplay();
std::string NoDisplayText(const std::string& command);

// While it lives, a display that Qt cannot open ends the program with one line and status 1,
// in place of Qt's own lines and an abort. Qt's other messages meanwhile are held back and
// passed on once the application stands.
class TDisplayFailureGuard final {
 public:
  explicit TDisplayFailureGuard(std::string command);
  ~TDisplayFailureGuard();
  TDisplayFailureGuard(const TDisplayFailureGuard&) = delete;
  TDisplayFailureGuard& operator=(const TDisplayFailureGuard&) = delete;
};
