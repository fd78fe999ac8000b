// A private home with a copy of the built distribution folder whose executable is a stand-in:
// it writes down how it was started, and whether the instance lock was free by then.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "support/RecordingPresenter.h"
#include "support/ScriptedDialogs.h"
#include "support/TempHome.h"

class InstallTest : public ::testing::Test {
 protected:
  InstallTest();
  ~InstallTest() override;

  TTempHome Home;
  TRecordingPresenter Presenter;
  TScriptedDialogs Dialogs;

  // The distribution folder's copy, ".../dist/Corvelline", and the parent chosen to install in.
  std::string Distribution;
  std::string Parent;
  // Where the installed program goes: Parent joined with the distribution folder's name.
  std::string Installed;

  // Starts the program as filePath with the given first argument, as the entry routine would:
  // with the instance lock taken.
  void StartAs(const std::string& filePath, const std::string& argument = "");
  // What the install window's button does with the folder it shows.
  void Execute(const std::string& folder);
  // Installs into parent as the installer would, confirming the question.
  void InstallInto(const std::string& parent);
  // Runs the uninstall from the installed program, confirming the question.
  void UninstallInstalled();

  // What the started stand-in wrote, once it has; nothing if it never ran.
  std::optional<std::string> WaitForStart();

  std::string MenuFolder() const;
  std::string DesktopEntry() const;
  // The registry file with its line ends as plain line feeds.
  std::string RegistryText() const;

  std::string StartLog;
};

// Polls condition until it holds or a generous time has passed; true when it held.
bool WaitUntil(const std::function<bool()>& condition);
// Every file below folder, as paths relative to it.
std::set<std::string> FilesBelow(const std::string& folder);
// desktop-file-validate's complaints about an entry; empty when it is valid.
std::string ValidateDesktopEntry(const std::string& path);
// Lets a test put a small executable script somewhere.
void WriteScript(const std::string& path, const std::string& text);
