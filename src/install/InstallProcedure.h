// The program's own installer and uninstaller, without the window. Started under the
// installer's name it copies its distribution folder into a folder the player chooses, makes
// the desktop and menu entries, records the uninstall command and starts the installed game;
// started with the uninstall argument it deletes all of that again. Every question and every
// report goes through the dialogs and the error dialog.
#pragma once

#include <string>

class TInstallProcedure final {
 public:
  explicit TInstallProcedure(std::string programTitle);

  // What the install window's one button does with the folder it shows: refuses an empty
  // one, then deletes it when the program was started as the uninstaller, or installs into it.
  void Execute(const std::string& folder);
  // Installs the distribution folder the program runs from into a folder of the same name in
  // parent, after asking. Reports its own failure.
  void Install(const std::string& parent);
  // Deletes folder, the installation the program runs from, with its entries and its record,
  // after asking. Reports its own failure.
  void Uninstall(const std::string& folder);

 private:
  std::string ProgramTitle;
};
