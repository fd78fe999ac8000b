#include "foundation/Program.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "foundation/Error.h"

// Handed to the helper at its start, so changes made with setenv before that reach it.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The helper program, started with pipes on its standard input and output.
class TChild {
 public:
  explicit TChild(std::vector<std::string> arguments) {
    int input[2];
    int output[2];
    EXPECT_EQ(::pipe(input), 0);
    EXPECT_EQ(::pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    // The helper must not keep its own copy of the input pipe's writing end, or it would never see
    // the end of its input and would wait forever. The actions run in the order they were added,
    // so the duplicates exist before the originals are closed.
    for (int fd : {input[0], input[1], output[0], output[1]})
      posix_spawn_file_actions_addclose(&actions, fd);
    arguments.insert(arguments.begin(), PROGRAM_CHILD);
    // These pointers lead into the strings in arguments, so the program name has to be inserted
    // first: inserting later could move the strings.
    std::vector<char*> argv;
    for (auto& argument : arguments)
      argv.push_back(argument.data());
    argv.push_back(nullptr);
    EXPECT_EQ(::posix_spawn(&Pid, PROGRAM_CHILD, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    Input = input[1];
    Output = output[0];
  }
  ~TChild() {
    // Wait sets Pid to -1, so a helper already waited for is left alone. The check matters,
    // because kill with -1 would signal every process this user may signal.
    if (Pid > 0)
      Kill();
    if (Output >= 0)
      ::close(Output);
  }

  // Reads one byte at a time so that nothing of the next line is taken from the pipe and lost. The
  // end of the output gives an empty text, just like an empty line.
  std::string ReadLine() {
    std::string line;
    char c = 0;
    while (::read(Output, &c, 1) == 1 && c != '\n')
      line += c;
    return line;
  }
  // Returns only when the writing end is closed, normally because the helper has ended.
  std::string ReadAll() {
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(Output, buffer, sizeof buffer)) > 0;)
      text.append(buffer, n);
    return text;
  }
  // Closing its input lets the helper end normally; returns the wait status.
  int End() {
    CloseInput();
    return Wait();
  }
  // Must come before any Wait, while Pid still names the helper.
  int Kill() {
    ::kill(Pid, SIGKILL);
    CloseInput();
    return Wait();
  }
  int Wait() {
    int status = 0;
    ::waitpid(Pid, &status, 0);
    Pid = -1;
    return status;
  }

 private:
  void CloseInput() {
    if (Input >= 0)
      ::close(Input);
    // Marks the pipe as closed, so closing again does not hit a descriptor number that has since
    // been given to something else.
    Input = -1;
  }
  pid_t Pid = -1;
  int Input = -1;
  int Output = -1;
};

// Every test gets its own runtime and temp folders, so lock files never meet.
class ProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    Root = fs::temp_directory_path() / ("program-test-" + std::to_string(::getpid()));
    fs::create_directories(Root / "runtime");
    fs::create_directories(Root / "tmp");
    // A runtime folder that others may write to is passed over, so the mode is set here whatever
    // the umask is.
    fs::permissions(Root / "runtime", fs::perms::owner_all);
    SaveEnvironment("XDG_RUNTIME_DIR");
    SaveEnvironment("TMPDIR");
    ::setenv("XDG_RUNTIME_DIR", (Root / "runtime").c_str(), 1);
    ::setenv("TMPDIR", (Root / "tmp").c_str(), 1);
  }
  void TearDown() override {
    // Comes first, so that a lock or socket a test still holds is gone before its folder is
    // removed.
    ReleaseProgramInstance();
    for (const auto& [name, value] : Saved) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
    // Gives the owner full rights to the root folder again, which removing its contents needs.
    fs::permissions(Root, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(Root);
  }
  void SaveEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // The value is copied at once because a later setenv may invalidate the pointer from getenv.
    // An unset variable is kept apart from an empty one, so TearDown can unset it again.
    Saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  // Asks as a starting copy would, and lets go again when it got the lock.
  static bool SeenRunning(const std::string& name) {
    const bool running = IsProgramInstanceRunning(name);
    ReleaseProgramInstance();
    return running;
  }

  fs::path Root;
  std::vector<std::pair<std::string, std::optional<std::string>>> Saved;
};

TEST_F(ProgramTest, SecondProcessSeesTheLockOnlyWhileTheFirstHoldsIt) {
  {
    TChild first({"hold", "Corvelline"});
    // The helper prints this after its attempt at the lock, so from here on the lock is known to
    // be held.
    ASSERT_EQ(first.ReadLine(), "free");
    EXPECT_TRUE(SeenRunning("Corvelline"));
    EXPECT_EQ(GetLastSystemError(), EEXIST);
    // Asking twice shows that the release after a failed attempt does not take the lock from its
    // holder.
    EXPECT_TRUE(SeenRunning("Corvelline"));
    EXPECT_FALSE(SeenRunning("Other"));
    EXPECT_EQ(first.End(), 0);
  }
  EXPECT_FALSE(SeenRunning("Corvelline"));
  // The lock file outlives the lock, so its presence alone does not mean that a copy is running.
  EXPECT_TRUE(fs::exists(Root / "runtime" / "Mutex_ProgramInstance_Corvelline"));
}

TEST_F(ProgramTest, KilledHolderLeavesNoLockBehind) {
  TChild first({"hold", "Corvelline"});
  ASSERT_EQ(first.ReadLine(), "free");
  EXPECT_TRUE(SeenRunning("Corvelline"));
  // SIGKILL leaves the helper no chance to release anything itself. Kill also waits for its end,
  // so the next question cannot come too early.
  const int status = first.Kill();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  EXPECT_FALSE(SeenRunning("Corvelline"));
}

TEST_F(ProgramTest, HeldLockIsSeenByTheNextProcess) {
  // The roles are turned round here: the test process holds the lock and the helper finds it
  // taken.
  EXPECT_FALSE(IsProgramInstanceRunning("Corvelline"));
  TChild second({"hold", "Corvelline"});
  EXPECT_EQ(second.ReadLine(), "running");
  ReleaseProgramInstance();
  EXPECT_EQ(second.End(), 0);
}

TEST_F(ProgramTest, WithoutRuntimeFolderTheLockLivesInAPrivateTempFolder) {
  ::unsetenv("XDG_RUNTIME_DIR");
  EXPECT_FALSE(IsProgramInstanceRunning("Corvelline"));
  const fs::path folder = Root / "tmp" / ("corvelline-" + std::to_string(::getuid()));
  EXPECT_TRUE(fs::exists(folder / "Mutex_ProgramInstance_Corvelline"));
  // Compares for equality, so any right for group or others fails the test, and so does a missing
  // one for the owner.
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
  TChild second({"hold", "Corvelline"});
  EXPECT_EQ(second.ReadLine(), "running");
  EXPECT_EQ(second.End(), 0);
}

TEST_F(ProgramTest, LooseFoldersAndPlantedLinksAreNotTrusted) {
  // A runtime folder others may write to is passed over for the private temp folder.
  fs::permissions(Root / "runtime", fs::perms::all);
  EXPECT_FALSE(SeenRunning("Corvelline"));
  EXPECT_FALSE(fs::exists(Root / "runtime" / "Mutex_ProgramInstance_Corvelline"));
  const fs::path folder = Root / "tmp" / ("corvelline-" + std::to_string(::getuid()));
  EXPECT_TRUE(fs::exists(folder / "Mutex_ProgramInstance_Corvelline"));

  // A temp folder others may write to is not used at all: the program runs without the lock.
  ::unsetenv("XDG_RUNTIME_DIR");
  fs::permissions(folder, fs::perms::all);
  EXPECT_FALSE(SeenRunning("Loose"));
  EXPECT_FALSE(fs::exists(folder / "Mutex_ProgramInstance_Loose"));

  // A link planted in place of the lock file is not followed.
  fs::permissions(folder, fs::perms::owner_all);
  fs::create_symlink(Root / "target", folder / "Mutex_ProgramInstance_Linked");
  EXPECT_FALSE(SeenRunning("Linked"));
  // The link's target does not exist, so opening through the link with creation allowed would have
  // made it. Its absence shows that the link was not followed.
  EXPECT_FALSE(fs::exists(Root / "target"));
  // A name with a slash in it gets no lock and counts as not running.
  EXPECT_FALSE(SeenRunning("a/b"));
}

// A socket bound at path and closed again without removing it, as a killed copy leaves it.
void LeaveStaleSocket(const fs::path& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The struct starts zeroed and the last byte is never written, so the path always ends in a
  // zero, even when it is cut.
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);
}

// A connection to the socket at path, as any caller of this user's could make it; -1 when none.
int ConnectTo(const fs::path& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
    return fd;
  ::close(fd);
  return -1;
}

// A connection not yet accepted makes the listener readable. The timeout of 0 returns at once, and
// polling leaves the connection in the queue.
bool HasRequestWaiting(int listener) {
  pollfd waiting{listener, POLLIN, 0};
  return ::poll(&waiting, 1, 0) == 1;
}

TEST_F(ProgramTest, LaterStartReachesTheHolderThroughTheSocketBesideTheLock) {
  const fs::path socket = Root / "runtime" / "Socket_ProgramInstance_Corvelline";
  // Without the lock there is nobody to listen for.
  EXPECT_EQ(ListenForProgramInstances("Corvelline"), -1);
  ASSERT_FALSE(IsProgramInstanceRunning("Corvelline"));
  // The old socket file has no listener, so the helper cannot connect to it. Starting to listen
  // afterwards must work although the path is already taken.
  LeaveStaleSocket(socket);
  EXPECT_EQ(TChild({"show", "Corvelline"}).ReadLine(), "unreached");

  const int listener = ListenForProgramInstances("Corvelline");
  ASSERT_GE(listener, 0);
  EXPECT_EQ(fs::status(socket).type(), fs::file_type::socket);
  // The second round shows that the listener stays usable after a request has been taken.
  for (int request = 0; request < 2; ++request) {
    TChild later({"show", "Corvelline"});
    EXPECT_EQ(later.ReadLine(), "sent");
    // The sender has ended before its request is taken, so it does not depend on the holder
    // answering: the connection and its text wait in the listener's queue.
    EXPECT_EQ(later.Wait(), 0);
    EXPECT_TRUE(TakeProgramInstanceRequest(listener));
  }
  EXPECT_FALSE(TakeProgramInstanceRequest(listener));  // nothing waiting: no wait either
  EXPECT_EQ(TChild({"show", "Other"}).ReadLine(), "unreached");

  ReleaseProgramInstance();
  // symlink_status looks at the path itself, so a link left there would count as existing too.
  EXPECT_FALSE(fs::exists(fs::symlink_status(socket)));
  EXPECT_EQ(TChild({"show", "Corvelline"}).ReadLine(), "unreached");
}

TEST_F(ProgramTest, AskingNeverFollowsALinkPlantedInPlaceOfTheSocket) {
  // The real listener sits elsewhere; a link in the lock's folder points at it.
  ASSERT_FALSE(IsProgramInstanceRunning("Elsewhere"));
  const int listener = ListenForProgramInstances("Elsewhere");
  ASSERT_GE(listener, 0);
  fs::create_symlink(Root / "runtime" / "Socket_ProgramInstance_Elsewhere",
                     Root / "runtime" / "Socket_ProgramInstance_Linked");
  EXPECT_EQ(TChild({"show", "Linked"}).ReadLine(), "unreached");
  EXPECT_EQ(TChild({"show", "a/../Elsewhere"}).ReadLine(), "unreached");
  // Neither attempt may have connected, so the queue must still be empty. The direct request below
  // then arrives, which proves that the listener could be reached all along.
  EXPECT_FALSE(HasRequestWaiting(listener));
  EXPECT_EQ(TChild({"show", "Elsewhere"}).ReadLine(), "sent");
  EXPECT_TRUE(HasRequestWaiting(listener));
}

TEST_F(ProgramTest, ConnectionWithAnotherRequestAsksForNothing) {
  ASSERT_FALSE(IsProgramInstanceRunning("Corvelline"));
  const int listener = ListenForProgramInstances("Corvelline");
  ASSERT_GE(listener, 0);
  const int fd = ConnectTo(Root / "runtime" / "Socket_ProgramInstance_Corvelline");
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::send(fd, "Hide\n", 5, 0), 5);
  ::close(fd);
  EXPECT_FALSE(TakeProgramInstanceRequest(listener));
}

TEST(ProgramFileTest, ProgramFileAndArgumentsComeFromTheProcess) {
  TChild child({"args", "two words", ""});
  // The helper reports its path with links resolved, so the expected one is resolved as well.
  const std::string program = fs::canonical(PROGRAM_CHILD).string();
  EXPECT_EQ(child.ReadLine(), "[" + program + "]");
  EXPECT_EQ(child.ReadLine(), "[args]");
  EXPECT_EQ(child.ReadLine(), "[two words]");
  EXPECT_EQ(child.ReadLine(), "[]");
  // The helper also asks for the parameter one past its last, which must come out as an empty pair
  // of brackets.
  EXPECT_EQ(child.ReadLine(), "[]");
  EXPECT_EQ(child.ReadLine(), "path:" + fs::path(program).parent_path().string() + "/");
  EXPECT_EQ(child.ReadLine(), "name:program_child");
  EXPECT_EQ(child.Wait(), 0);
}

TEST(ProgramFileTest, TestsCanStandInAnotherProgramFile) {
  const struct {
    std::string File;
    std::string Path;
    std::string Name;
  } cases[] = {
      {"/opt/corvelline/Corvelline", "/opt/corvelline/", "Corvelline"},
      {"/Install", "/", "Install"},
  };
  for (const auto& c : cases) {
    SetProgramFileName(c.File);
    EXPECT_EQ(GetProgramFileName(), c.File);
    EXPECT_EQ(GetProgramParameter(0), c.File);
    EXPECT_EQ(GetProgramPath(), c.Path);
    EXPECT_EQ(GetProgramName(), c.Name);
  }
  SetProgramFileName("");
  EXPECT_EQ(GetProgramName(), "foundation_tests");
  const char* argv[] = {"ignored", "/Uninstall"};
  SetProgramArguments(2, argv);
  EXPECT_EQ(GetProgramParameter(1), "/Uninstall");
  EXPECT_EQ(GetProgramParameter(2), "");
  EXPECT_EQ(GetProgramParameter(-1), "");
  // The array ends with this test, so the arguments are set back to none before it goes.
  SetProgramArguments(0, nullptr);
}

TEST(ProgramAbortTest, UnhandledExceptionIsReportedAndEndsWithStatusOne) {
  TChild child({"abort"});
  // Reading to the end comes before waiting: a helper blocked on a full pipe would never end, and
  // the wait would hang.
  const std::string output = child.ReadAll();
  const int status = child.Wait();
  EXPECT_EQ(output.substr(0, output.find("\nCONTEXT:")),
            "FINAL:Abort intercepted.\r\nProgram must be terminated.");
  // The error recorded before the throw must appear in the report's context, although it has
  // nothing to do with the exception.
  EXPECT_NE(output.find("* Description: \"Left over.\""), std::string::npos);
  // An unhandled exception normally ends in abort and thus a signal. Here the process must exit by
  // itself, and only then does the status below mean anything.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace

TEST_F(ProgramTest, LaterStartHandsTheHolderTheGameAndTheTokenItWasGiven) {
  ASSERT_FALSE(IsProgramInstanceRunning("Corvelline"));
  const int listener = ListenForProgramInstances("Corvelline");
  ASSERT_GE(listener, 0);
  const std::string game = "/home/ann/My games/Evening " + std::string(300, 'x') + ".cvg";
  const std::vector<TProgramInstanceRequest> requests{
      {game, "gnome-shell/Corvelline/2217-0-host_TIME35"}, {game, ""}, {"", "token"}, {"", ""}};
  for (const TProgramInstanceRequest& sent : requests) {
    ASSERT_TRUE(AskProgramInstance("Corvelline", sent));
    TProgramInstanceRequest taken{"stale", "stale"};
    EXPECT_TRUE(TakeProgramInstanceRequest(listener, &taken));
    EXPECT_EQ(taken.File, sent.File);
    EXPECT_EQ(taken.ActivationToken, sent.ActivationToken);
  }
  // A line break never goes out; a game whose path is not absolute is not taken.
  EXPECT_FALSE(AskProgramInstance("Corvelline", {"/a\nb.cvg", ""}));
  EXPECT_FALSE(AskProgramInstance("Corvelline", {"", "to\nken"}));
  ASSERT_TRUE(AskProgramInstance("Corvelline", {"games/Evening.cvg", ""}));
  EXPECT_FALSE(TakeProgramInstanceRequest(listener));
}

TEST_F(ProgramTest, ACallerThatTricklesItsRequestIsNotWaitedForPastTheSecond) {
  ASSERT_FALSE(IsProgramInstanceRunning("Corvelline"));
  const int listener = ListenForProgramInstances("Corvelline");
  ASSERT_GE(listener, 0);
  const int fd = ConnectTo(Root / "runtime" / "Socket_ProgramInstance_Corvelline");
  ASSERT_GE(fd, 0);
  // A byte every 400 ms: each wait alone is short, the request as a whole is not.
  std::thread trickle([fd] {
    for (const char c : std::string("Show\n")) {
      ::send(fd, &c, 1, MSG_NOSIGNAL);
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    ::close(fd);
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(TakeProgramInstanceRequest(listener));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
  trickle.join();
}
