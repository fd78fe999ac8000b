// A private home for shell tests, with stand-ins for xdg-open and xdg-email first on PATH.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/TempHome.h"

// How the argument recorder was started.
struct TStart {
  std::string Name;
  std::string WorkingDirectory;
  std::vector<std::string> Arguments;
};

class ShellTest : public ::testing::Test {
 protected:
  ShellTest();
  ~ShellTest() override;

  TTempHome Home;

  // Places a copy of the argument recorder at Home.Path(relative), ready to run.
  std::string MakeProgram(const std::string& relative);
  std::string MakeFile(const std::string& relative, const std::string& text = "x");
  // Waits until a started recorder has written down how it was started.
  TStart WaitForStart();

 private:
  std::string SavedDirectory;
};

// What the error dialog would show for the error that body raises.
std::string ReportOf(const std::function<void()>& body);

// A desktop entry read back as a desktop would read it.
struct TDesktopEntry {
  std::map<std::string, std::string> Values;  // string escapes undone
  std::vector<std::string> Command;           // Exec taken apart into arguments
  int Lines = 0;
};
TDesktopEntry ReadDesktopEntry(const std::string& path);
// desktop-file-validate's complaints; empty when the entry is valid.
std::string ValidateDesktopEntry(const std::string& path);
