#include "shell/Launch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <filesystem>

#include "ShellFixture.h"
#include "foundation/Error.h"
#include "support/RecordingPresenter.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

class LaunchTest : public ShellTest {};

}  // namespace

TEST_F(LaunchTest, ProgramWithBlanksAndQuotesInItsNameGetsExactlyItsArguments) {
  const std::string program = MakeProgram("Games/it's a \"game\"/Corvelline 2");
  // With Quote set the whole string arrives as one argument; without it the string is split at
  // blanks, so two words gives one argument or two. An empty string gives no argument either way.
  struct TCase {
    std::string Parameters;
    bool Quote;
    std::vector<std::string> Arguments;
  };
  const TCase cases[] = {
      {"", true, {}},
      {"", false, {}},
      {"/Uninstall", true, {"/Uninstall"}},
      {"two words", false, {"two", "words"}},
      {"two words", true, {"two words"}},
      {"say \"hi there\"", false, {"say", "hi there"}},
      {"say \"hi there\"", true, {"say \"hi there\""}},
      {"$(touch pwned); `touch pwned` > pwned", true, {"$(touch pwned); `touch pwned` > pwned"}},
      {"$(touch pwned) | touch pwned", false, {"$(touch", "pwned)", "|", "touch", "pwned"}},
  };
  for (const TCase& c : cases) {
    RunFile(program, c.Parameters, Home.Root(), false, c.Quote);
    const TStart start = WaitForStart();
    EXPECT_EQ(start.Name, "Corvelline 2");
    EXPECT_EQ(start.WorkingDirectory, Home.Root());
    EXPECT_THAT(start.Arguments, ElementsAreArray(c.Arguments)) << c.Parameters;
  }
  // Had a shell read the parameters, touch would have made this file, since the launches above
  // work in Home.Root().
  EXPECT_FALSE(fs::exists(Home.Path("pwned")));
}

TEST_F(LaunchTest, ProgramGivenByARelativePathIsStartedFromThere) {
  MakeProgram("Games/Corvelline");
  // This moves the whole test process, and the started program inherits the folder because no
  // working folder is given. The fixture's destructor moves back.
  fs::current_path(Home.Path("Games"));
  RunFile("Corvelline", "", "", true, true);
  const TStart start = WaitForStart();
  EXPECT_EQ(start.Name, "Corvelline");
  EXPECT_EQ(start.WorkingDirectory, Home.Path("Games"));
}

TEST_F(LaunchTest, DocumentsAndUrlsGoToTheDesktopsOpener) {
  // A shell would cut this name at the semicolon and the blanks; the opener must get it as a
  // single argument.
  const std::string readme = MakeFile("Games/Read me; rm -rf ~.txt");
  RunFile(readme, "", "", false, true);
  TStart start = WaitForStart();
  EXPECT_EQ(start.Name, "xdg-open");
  EXPECT_THAT(start.Arguments, ElementsAre(readme));

  const std::string url = "https://example.org/corvelline/?a=1&b=$(id)";
  RunFile(url, "", "", false, true);
  start = WaitForStart();
  EXPECT_EQ(start.Name, "xdg-open");
  EXPECT_THAT(start.Arguments, ElementsAre(url));
}

// Runs the event loop, as the game's window does, until done holds or the time is up.
bool ProcessEventsUntil(const std::function<bool()>& done, int milliseconds = 30000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < milliseconds)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // Asks once more, so a condition met during the last round of events still counts.
  return done();
}

TEST_F(LaunchTest, DocumentTheOpenerRefusesIsReportedWhenItEndsWithoutHoldingUpTheGame) {
  int argc = 1;
  char name[] = "shell_tests";
  char* argv[] = {name, nullptr};
  // Must exist before events can be processed. It keeps a reference to argc and uses argv, so both
  // have to outlive it.
  QCoreApplication application(argc, argv);
  // For a last argument ending in .unknown the recorder ends with status 3, but not before the
  // file "go on" exists, so the test decides when the refusal comes.
  Home.SetVariable("CORVELLINE_ARGV_REFUSE", ".unknown");
  Home.SetVariable("CORVELLINE_ARGV_HOLD", Home.Path("go on"));
  TRecordingPresenter presenter;
  const std::string document = MakeFile("Games/notes.unknown");
  RunFile(document, "", "", false, true);
  // Starting the opener worked, so nothing is pending yet, although the opener will refuse the
  // document later.
  EXPECT_FALSE(Err.Pending);
  const TStart start = WaitForStart();
  EXPECT_EQ(start.Name, "xdg-open");
  EXPECT_THAT(start.Arguments, ElementsAre(document));

  // The opener is still looking for a program: the game goes on meanwhile.
  int ticks = 0;
  QTimer clock;
  QObject::connect(&clock, &QTimer::timeout, [&] { ++ticks; });
  clock.start(10);
  // Five ticks of a 10 ms timer show that the event loop runs freely while the opener is still
  // held.
  EXPECT_TRUE(ProcessEventsUntil([&] { return ticks >= 5; }));
  EXPECT_THAT(presenter.Reports, IsEmpty());

  WriteTextFile(Home.Path("go on"), "");
  ASSERT_TRUE(ProcessEventsUntil([&] { return !presenter.Reports.empty(); }));
  ASSERT_EQ(presenter.Reports.size(), 1u);
  EXPECT_EQ(presenter.Reports[0].FinalMessage, "Failed to run file.");
  EXPECT_THAT(presenter.Reports[0].ContextText,
              HasSubstr("* Description: \"Failed to run file.\"\r\n* Parameter 1: \"" + document +
                        "\"\r\n* Parameter 2: \"xdg-open ended with exit status 3\"\r\n"));

  // A document the opener takes is no news.
  RunFile(MakeFile("Games/notes.txt"), "", "", false, true);
  WaitForStart();
  // The condition never holds, so events run for the full 300 ms, which gives an unwanted second
  // report time to arrive.
  ProcessEventsUntil([] { return false; }, 300);
  EXPECT_EQ(presenter.Reports.size(), 1u);
}

TEST_F(LaunchTest, NothingToRunIsNoError) {
  TRecordingPresenter presenter;
  // An empty file name is passed over even when parameters come with it.
  RunFile("", "anything", "", false, false);
  EXPECT_FALSE(Err.Pending);
  EXPECT_THAT(presenter.Reports, IsEmpty());
}

TEST_F(LaunchTest, FileThatCannotBeStartedRaises) {
  const std::string missing = Home.Path("missing.txt");
  const std::string program = MakeProgram("Corvelline");
  const std::string broken = MakeFile("broken", "#!/nonexistent/interpreter\n");
  // Makes the script executable, so the start fails on its interpreter line and not on its
  // permissions.
  fs::permissions(broken, fs::perms::owner_all);
  // A failure at the start is raised at once with its system error code: 2 for a missing file or
  // working folder, 8 for a script whose interpreter does not exist.
  struct TCase {
    std::string File;
    std::string WorkingDirectory;
    int Code;
  };
  const TCase cases[] = {
      {missing, "", 2},
      {program, Home.Path("missing-folder"), 2},
      {broken, "", 8},
  };
  for (const TCase& c : cases) {
    const std::string report =
        ReportOf([&] { RunFile(c.File, "", c.WorkingDirectory, false, true); });
    EXPECT_THAT(report, HasSubstr("* Function: \"RunFile\""));
    EXPECT_THAT(report, HasSubstr("* Description: \"Failed to run file.\"\r\n* Parameter 1: \"" +
                                  c.File + "\"\r\n* Parameter 2: \"\"\r\n* System error code: " +
                                  std::to_string(c.Code) + "\r\n"));
  }
}

TEST_F(LaunchTest, MailGoesToTheDesktopsMailer) {
  SendMailTo("corvelline@example.org");
  TStart start = WaitForStart();
  EXPECT_EQ(start.Name, "xdg-email");
  EXPECT_THAT(start.Arguments, ElementsAre("--to", "corvelline@example.org"));

  const std::string body = "Hello!\n\n<Message>\n\nRegards,\n<User name>";
  // The recipient looks like an option on purpose: it must arrive as one argument right after
  // --to, and the line breaks of the body must stay within its single argument.
  SendMailWithDialog("--attach /etc/passwd", "General comment on Corvelline", body);
  start = WaitForStart();
  EXPECT_EQ(start.Name, "xdg-email");
  EXPECT_THAT(start.Arguments, ElementsAre("--subject", "General comment on Corvelline", "--body",
                                           body, "--to", "--attach /etc/passwd"));
}

TEST_F(LaunchTest, MailWithoutAMailerPassesSilently) {
  Home.SetVariable("PATH", Home.Path("empty"));
  TRecordingPresenter presenter;
  SendMailTo("corvelline@example.org");
  SendMailWithDialog("corvelline@example.org", "Subject", "Body");
  EXPECT_THAT(presenter.Reports, IsEmpty());
  EXPECT_FALSE(Err.Pending);
}
