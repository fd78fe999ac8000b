/*
 * Sets up a private home for the shell tests and reads back what the tested code did there. The
 * constructor puts links to the argument recorder first on PATH under the names of the opener and
 * the mailer, and names the file where each start is recorded. All launches share that one file,
 * so WaitForStart has to follow each launch before the next one. The free functions turn a raised
 * error into its report text and a desktop entry into plain values and arguments.
 */
#include "ShellFixture.h"

#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "foundation/Error.h"
#include "support/RecordingPresenter.h"

namespace fs = std::filesystem;

ShellTest::ShellTest() : SavedDirectory(fs::current_path().string()) {
  fs::create_directories(Home.Path("bin"));
  for (const char* name : {"xdg-open", "xdg-email"}) {
    fs::create_symlink(ARGV_RECORDER, Home.Path("bin/") + name);
  }
  const char* path = std::getenv("PATH");
  Home.SetVariable("PATH", Home.Path("bin") + ":" + (path != nullptr ? path : "/usr/bin:/bin"));
  Home.SetVariable("CORVELLINE_ARGV_RECORD", Home.Path("started"));
}

ShellTest::~ShellTest() {
  // This body runs before the members are destroyed, so the process has left the private home by
  // the time Home goes away.
  fs::current_path(SavedDirectory);
}

std::string ShellTest::MakeProgram(const std::string& relative) {
  const std::string path = Home.Path(relative);
  fs::create_directories(fs::path(path).parent_path());
  // Throws if the file is already there, so a test can make each program only once.
  fs::copy_file(ARGV_RECORDER, path);
  fs::permissions(path, fs::perms::owner_all);
  return path;
}

std::string ShellTest::MakeFile(const std::string& relative, const std::string& text) {
  const std::string path = Home.Path(relative);
  fs::create_directories(fs::path(path).parent_path());
  WriteTextFile(path, text);
  return path;
}

TStart ShellTest::WaitForStart() {
  const std::string record = Home.Path("started");
  // Waits up to about 30 seconds, 3000 turns of 10 ms. The recorder renames its finished file into
  // place, so a record that exists is complete.
  for (int i = 0; i < 3000 && !fs::exists(record); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::vector<std::string> parts;
  std::istringstream text(ReadTextFile(record));
  // Each field ends with a NUL, so an empty argument still gives a part and nothing extra follows
  // the last one.
  for (std::string part; std::getline(text, part, '\0');)
    parts.push_back(part);
  fs::remove(record);
  // A record holds at least the name and the working folder. With fewer parts the test fails but
  // goes on with an empty TStart.
  if (parts.size() < 2) {
    ADD_FAILURE() << "the program did not start";
    return {};
  }
  return {parts[0], parts[1], {parts.begin() + 2, parts.end()}};
}

std::string ReportOf(const std::function<void()>& body) {
  TRecordingPresenter presenter;
  GuardReport(ERR_SITE, "Failed.", body);
  // Only the first report counts. A body that raises nothing gives an empty text, which then fails
  // the caller's match.
  return presenter.Reports.empty() ? "" : presenter.Reports[0].ContextText;
}

namespace {

std::string UnescapeValue(const std::string& value) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept.
    if (value[i] != '\\' || i + 1 == value.size()) {
      text += value[i];
      continue;
    }
    const char next = value[++i];
    // Other characters stand for themselves, so two backslashes give one.
    text += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
  }
  return text;
}

// Takes Exec apart after UnescapeValue has undone the string escapes: within quotes a backslash
// keeps the next character, %% gives one percent sign, and a blank outside quotes ends an
// argument. For example "a b" 50%% gives a b and 50%.
std::vector<std::string> SplitExec(const std::string& line) {
  std::vector<std::string> command;
  std::string current;
  bool quoted = false;
  // Tells an empty quoted argument from a mere run of blanks: a pair of quotes sets it, so the
  // empty argument is kept, while extra blanks add nothing.
  bool started = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '\\' && i + 1 < line.size()) {
      current += line[++i];
    } else if (c == '"') {
      quoted = !quoted;
      started = true;
    } else if (c == '%' && i + 1 < line.size() && line[i + 1] == '%') {
      current += line[++i];
    } else if (c == ' ' && !quoted) {
      if (started)
        command.push_back(current);
      current.clear();
      started = false;
    } else {
      current += c;
      started = true;
    }
  }
  if (started)
    command.push_back(current);
  return command;
}

}  // namespace

TDesktopEntry ReadDesktopEntry(const std::string& path) {
  TDesktopEntry entry;
  std::istringstream text(ReadTextFile(path));
  for (std::string line; std::getline(text, line);) {
    ++entry.Lines;
    const auto equals = line.find('=');
    // Lines without an equals sign, such as the group header, count in Lines but give no value.
    if (equals == std::string::npos)
      continue;
    // Cuts at the first equals sign, so later ones stay in the value. A repeated key keeps its
    // last value.
    entry.Values[line.substr(0, equals)] = UnescapeValue(line.substr(equals + 1));
  }
  if (entry.Values.count("Exec") != 0)
    entry.Command = SplitExec(entry.Values["Exec"]);
  return entry;
}

std::string ValidateDesktopEntry(const std::string& path) {
  QProcess validator;
  validator.setProcessChannelMode(QProcess::MergedChannels);
  validator.start(QStringLiteral("desktop-file-validate"),
                  {QFile::decodeName(QByteArray::fromStdString(path))});
  // Waits without a time limit; false then means that the validator could not be run.
  if (!validator.waitForFinished(-1))
    return "cannot run desktop-file-validate";
  std::string output = validator.readAll().toStdString();
  // Without this text a silent failure would look like a valid entry, since empty means valid.
  if (validator.exitCode() != 0 && output.empty())
    output = "desktop-file-validate failed";
  return output;
}
