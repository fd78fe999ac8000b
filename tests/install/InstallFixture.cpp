/*
 * Builds a throwaway home around a copy of the built distribution, in which a shell script takes
 * the place of the Install executable, and drives the install procedure against it. StartAs sets
 * the process-wide program name and arguments, and the install and uninstall helpers queue a box
 * answer before they call Execute. The started script reports through StartLog, which WaitForStart
 * polls for and then removes. The remaining helpers read back what landed on disk.
 */
#include "install/InstallFixture.h"

#include <sys/stat.h>

#include <QFile>
#include <QProcess>
#include <chrono>
#include <filesystem>
#include <thread>

#include "foundation/File.h"
#include "foundation/Path.h"
#include "foundation/Program.h"
#include "install/InstallProcedure.h"

namespace fs = std::filesystem;

namespace {

// The stand-in for the game: a script, so that the copy and the rename treat it like any
// executable. It tries the game's instance lock the way a starting game would.
std::string StandInScript(const std::string& log, const std::string& lockFile) {
  // The script writes to a .part file and renames it at the end, so a test polling for the log's
  // name never reads half of it. With -n, flock gives up at once instead of waiting, which turns a
  // lock still held into lock=held. The paths stand in single quotes and must not contain one.
  return "#!/bin/sh\n"
         "{ echo \"folder=$(pwd)\"\n"
         "  echo \"arguments=$*\"\n"
         "  if flock -n '" +
         lockFile +
         "' true; then echo lock=free; else echo lock=held; fi\n"
         "} > '" +
         log + ".part' && mv '" + log + ".part' '" + log + "'\n";
}

// Generous, for a sanitizer build on a busy machine.
constexpr auto StartWait = std::chrono::seconds(60);

}  // namespace

void WriteScript(const std::string& path, const std::string& text) {
  WriteTextFile(path, text);
  ::chmod(path.c_str(), 0755);
}

InstallTest::InstallTest() {
  Distribution = Home.Path("dist/Corvelline");
  Parent = Home.Path("programs");
  Installed = Parent + "/Corvelline";
  StartLog = Home.Path("started.log");
  fs::create_directories(Distribution);
  fs::create_directories(Parent);
  fs::copy(CORVELLINE_DIST_DIR, Distribution, fs::copy_options::recursive);
  fs::remove(Distribution + "/Install");
  WriteScript(Distribution + "/Install",
              StandInScript(StartLog, Home.Path("run/Mutex_ProgramInstance_Corvelline")));
}

InstallTest::~InstallTest() {
  // The lock, the program name and the arguments belong to the process and would outlive this
  // fixture into the next test.
  ReleaseProgramInstance();
  SetProgramFileName("");
  SetProgramArguments(0, nullptr);
}

void InstallTest::StartAs(const std::string& filePath, const std::string& argument) {
  SetProgramFileName(filePath);
  const char* arguments[] = {filePath.c_str(), argument.c_str()};
  // An empty argument counts as none: the count is then 1 and the second element is left out.
  SetProgramArguments(argument.empty() ? 1 : 2, arguments);
  ReleaseProgramInstance();
  ASSERT_FALSE(IsProgramInstanceRunning("Corvelline"));
}

void InstallTest::Execute(const std::string& folder) {
  TInstallProcedure("Corvelline").Execute(folder);
}

// The window offers the chosen folder with a delimiter at its end.
void InstallTest::InstallInto(const std::string& parent) {
  StartAs(Distribution + "/Install");
  Dialogs.BoxAnswers.push_back(TBoxAnswer::Ok);
  Execute(PathWithDelimiter(parent));
}

// The uninstall window offers the folder the program runs from, and nothing else.
void InstallTest::UninstallInstalled() {
  StartAs(Installed + "/Corvelline", "/Uninstall");
  Dialogs.BoxAnswers.push_back(TBoxAnswer::Ok);
  Execute(GetProgramPath());
}

bool WaitUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + StartWait;
  // The condition is tested before the deadline, so it runs at least once and still counts if it
  // came true during the last sleep.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

std::optional<std::string> InstallTest::WaitForStart() {
  if (!WaitUntil([&] { return PathExists(StartLog); }))
    return std::nullopt;
  std::string log = ReadTextFile(StartLog);
  // Removing the log lets a later wait in the same test see only a new start.
  fs::remove(StartLog);
  return log;
}

std::string InstallTest::MenuFolder() const {
  return GetProgramLinksPath() + "Corvelline";
}

std::string InstallTest::DesktopEntry() const {
  return GetDesktopPath() + "Corvelline.desktop";
}

std::string InstallTest::RegistryText() const {
  std::string text = ReadTextFile(Home.Home() + "/.local/share/registry/HKEY_LOCAL_MACHINE.ini");
  std::erase(text, '\r');
  return text;
}

std::set<std::string> FilesBelow(const std::string& folder) {
  std::set<std::string> files;
  std::error_code error;
  // Given an error code, a folder that does not exist yields an empty set instead of an exception.
  for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
    if (!entry.is_directory())
      files.insert(fs::relative(entry.path(), folder).string());
  }
  return files;
}

std::string ValidateDesktopEntry(const std::string& path) {
  QProcess validator;
  validator.setProcessChannelMode(QProcess::MergedChannels);
  validator.start(QStringLiteral("desktop-file-validate"), {QFile::decodeName(path.c_str())});
  // Without a time limit, this is false when the validator could not be started.
  if (!validator.waitForFinished(-1))
    return "desktop-file-validate did not run";
  const std::string output = validator.readAll().toStdString();
  if (validator.exitCode() != 0)
    return output.empty() ? "desktop-file-validate failed" : output;
  // Output with "error:" in it counts as a failure even when the exit code is zero; other remarks
  // pass as an empty string.
  return output.find("error:") == std::string::npos ? std::string() : output;
}
