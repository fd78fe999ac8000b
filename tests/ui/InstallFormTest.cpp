/*
 * Drives the installation window by clicking its buttons, and checks its layout, its texts and the
 * outside programs it starts. The fixture sets a program path inside a temporary home, and
 * Readme.txt and Help.hlp are expected beside it. MakeForm builds the window on demand, so a test
 * can put such files in place first. Folder choices are scripted, and message boxes and error
 * reports are recorded. Shell scripts put at the front of PATH take the place of the desktop's
 * mail and browser openers.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <chrono>
#include <filesystem>
#include <thread>

#include "foundation/File.h"
#include "foundation/Program.h"
#include "support/RecordingPresenter.h"
#include "support/ScriptedDialogs.h"
#include "support/TempHome.h"
#include "ui/Application.h"
#include "ui/HelpWindow.h"
#include "ui/InstallForm.h"

namespace {

constexpr const char* VersionText = "Version 2.3, released at 27.02.2003";

// The permissions are set to exactly read, write and execute for the owner. Without the execute
// bit the script could not be started from PATH.
void WriteScript(const std::string& path, const std::string& text) {
  WriteTextFile(path, text);
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

class InstallFormTest : public ::testing::Test {
 protected:
  InstallFormTest() {
    // Only the folder is made; the program file named below does not exist in it.
    std::filesystem::create_directories(Home.Path("dist/Corvelline"));
    SetProgramFileName(Home.Path("dist/Corvelline/Install"));
    SetProgramArguments(0, nullptr);
  }
  ~InstallFormTest() override {
    // Destroys the form while the program name is still set. Left to the members' own destruction,
    // it would go after the name had been cleared.
    Form.reset();
    SetProgramFileName("");
  }
  // A second call destroys the earlier form before building the new one, so a reference from the
  // first call must not be used afterwards.
  TInstallForm& MakeForm() {
    Form.emplace();
    Form->Setup("Corvelline", VersionText, 300, 200);
    return *Form;
  }
  // A stand-in for a desktop tool on PATH that writes its arguments, one a line, to a log.
  std::string StandIn(const std::string& name) {
    const std::string folder = Home.Path("bin");
    std::filesystem::create_directories(folder);
    const std::string log = Home.Path(name + ".log");
    // The arguments go to a ".part" file that is then renamed. The log thus appears under its own
    // name only when complete, and WaitForLog, which watches for that name, cannot read half of
    // it.
    WriteScript(folder + "/" + name, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + log +
                                         ".part' && mv '" + log + ".part' '" + log + "'\n");
    Home.SetVariable("PATH", folder + ":" + std::getenv("PATH"));
    return log;
  }
  static std::string WaitForLog(const std::string& log) {
    // Waits at most 1500 times 20 ms, which is 30 seconds. No Qt events are handled meanwhile, so
    // the tool has to start and finish without them.
    for (int i = 0; i < 1500 && !PathExists(log); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return ReadTextFile(log);
  }

  TTempHome Home;
  TRecordingPresenter Presenter;
  TScriptedDialogs Dialogs;
  // Declared last, so that the form goes before the presenter and dialogs it may use, and
  // optional, so that a test chooses when it is built.
  std::optional<TInstallForm> Form;
};

TEST_F(InstallFormTest, ControlsSitWhereTheyAreDesigned) {
  const TInstallForm& form = MakeForm();
  EXPECT_EQ(form.size(), QSize(400, 450));
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  const std::vector<std::pair<QWidget*, QRect>> places = {
      {form.MainPanel, {5, 5, 390, 60}},
      {form.VersionLabel, {5, 80, 390, 13}},
      {form.InstructionsLabel, {10, 105, 380, 40}},
      {form.ReadmeMemo, {5, 160, 390, 145}},
      {form.SendEmailButton, {5, 315, 100, 25}},
      {form.SendEmail2Button, {105, 315, 120, 25}},
      {form.VisitMySiteButton, {225, 315, 75, 25}},
      {form.VisitMySite2Button, {300, 315, 95, 25}},
      {form.InstallToEdit, {20, 375, 290, 21}},
      {form.BrowseButton, {320, 375, 75, 25}},
      {form.InstallButton, {25, 415, 75, 25}},
      {form.CancelButton, {110, 415, 75, 25}},
      {form.HelpButton, {195, 415, 75, 25}},
      {form.LicenseTermsButton, {280, 415, 100, 25}},
  };
  for (const auto& [control, place] : places)
    EXPECT_EQ(control->geometry(), place) << control->metaObject()->className();
  EXPECT_EQ(form.InstallToLabel->pos(), QPoint(5, 355));
  // The label's width depends on the font, so it is only required to hold its whole text.
  EXPECT_GE(form.InstallToLabel->width(), form.InstallToLabel->sizeHint().width());
  EXPECT_EQ(form.font().pixelSize(), 11);
  EXPECT_EQ(form.MainPanel->font().pixelSize(), 30);
  EXPECT_TRUE(form.MainPanel->font().bold() && form.MainPanel->font().italic());
  EXPECT_EQ(form.ReadmeMemo->font().pixelSize(), 16);
  EXPECT_TRUE(form.ReadmeMemo->isReadOnly());
  EXPECT_TRUE(form.InstallToEdit->isReadOnly());
  EXPECT_EQ(form.VisitMySiteButton->toolTip().toStdString(),
            "If this doesn't work, try \"Visit my site (2)\" or the Internet");
  EXPECT_EQ(form.InstructionsLabel->text().toStdString(),
            "The program can be reinstalled without the need to uninstall its previous version. "
            "The existing options file will be preserved. If you want to repair the installed "
            "package, simply reinstall the program.");
}

// A missing readme leaves the memo empty and is not reported as an error. The file's \r\n line
// ends come back from the memo as \n.
TEST_F(InstallFormTest, ShowsTheReadmeBesideTheProgramAndNothingWhenThereIsNone) {
  EXPECT_TRUE(MakeForm().ReadmeMemo->toPlainText().isEmpty());
  EXPECT_TRUE(Presenter.Reports.empty());
  WriteTextFile(Home.Path("dist/Corvelline/Readme.txt"), "First line\r\nSecond line\r\n");
  EXPECT_EQ(MakeForm().ReadmeMemo->toPlainText().toStdString(), "First line\nSecond line\n");
}

TEST_F(InstallFormTest, OpensWithTheReadmeFocused) {
  TInstallForm& form = MakeForm();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_TRUE(form.ReadmeMemo->hasFocus());
}

TEST_F(InstallFormTest, BrowseTakesTheChosenFolderAndCancelKeepsTheOldOne) {
  TInstallForm& form = MakeForm();
  const QString offered = form.InstallToEdit->text();
  // Answers are used in order: the first click is cancelled, the second chooses a folder.
  Dialogs.FolderAnswers = {std::nullopt, Home.Path("games")};
  form.BrowseButton->click();
  EXPECT_EQ(form.InstallToEdit->text(), offered);
  form.BrowseButton->click();
  // The chosen folder has no slash at its end; the window adds one.
  EXPECT_EQ(form.InstallToEdit->text().toStdString(), Home.Path("games/"));
  EXPECT_EQ(Dialogs.FolderRequests, std::vector<std::string>(2, ""));
}

TEST_F(InstallFormTest, AnEmptyFolderIsRefusedAndTheWindowStillCloses) {
  TInstallForm& form = MakeForm();
  form.show();
  // The field is read-only for the user, but code can still empty it.
  form.InstallToEdit->clear();
  form.InstallButton->click();
  EXPECT_EQ(Dialogs.Texts(), std::vector<std::string>{"(Un)Installation directory is empty."});
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(form.InstallButton->isEnabled());
}

TEST_F(InstallFormTest, CancelAndEscapeCloseTheWindow) {
  TInstallForm& form = MakeForm();
  form.show();
  form.CancelButton->click();
  EXPECT_FALSE(form.isVisible());
  // Closing only hides the form, which lives on in the fixture, so the same one can be shown again
  // for the Escape key.
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

// The paragraph at the top of the help window once it has scrolled to its topic.
std::string TopParagraph(const THelpWindow& help) {
  // The position is counted from the top left corner of the visible text, and the block found
  // there is the paragraph.
  return help.Browser()->cursorForPosition(QPoint(5, 5)).block().text().toStdString();
}

TEST_F(InstallFormTest, HelpButtonsOpenTheirTopicsOfTheHelpFile) {
  std::string filler;
  // Filler stands before, between and after the topics. Without enough text below a topic, the
  // view would reach its end before that topic came to the top, and TopParagraph would find
  // another paragraph.
  for (int i = 0; i < 80; ++i)
    filler += "<p>Filler " + std::to_string(i) + "</p>";
  WriteTextFile(Home.Path("dist/Corvelline/Help.hlp"),
                "<html><body>" + filler + "<p><a name=\"200\"></a>Installing</p>" + filler +
                    "<p><a name=\"300\"></a>Licence terms</p>" + filler + "</body></html>");
  TInstallForm& form = MakeForm();
  ASSERT_NE(Application(), nullptr);
  EXPECT_EQ(Application()->HelpFile(), Home.Path("dist/Corvelline/Help.hlp"));
  form.HelpButton->click();
  ASSERT_NE(form.HelpWindow(), nullptr);
  EXPECT_EQ(TopParagraph(*form.HelpWindow()), "Installing");
  // The help window is already open here, and must move from topic 200 to topic 300.
  form.LicenseTermsButton->click();
  EXPECT_EQ(TopParagraph(*form.HelpWindow()), "Licence terms");
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(InstallFormTest, ContactButtonsOpenAMailAndTheSites) {
  TInstallForm& form = MakeForm();
  const std::string mail = StandIn("xdg-email");
  form.SendEmail2Button->click();
  const std::string message = WaitForLog(mail);
  EXPECT_NE(message.find("General comment on Corvelline\n"), std::string::npos) << message;
  EXPECT_NE(message.find("Hello!\n\n<Message>\n\nRegards,\n<User name>\n"), std::string::npos);
  EXPECT_NE(message.find(CORVELLINE_CONTACT_MAIL_ADDRESS2 "\n"), std::string::npos) << message;

  const std::string browser = StandIn("xdg-open");
  form.VisitMySiteButton->click();
  // Equality, not a search: the address must be the only argument.
  EXPECT_EQ(WaitForLog(browser), CORVELLINE_WEB_SITE_ADDRESS "\n");
}

TEST_F(InstallFormTest, ASiteNoProgramOpensIsReportedWhileTheWindowGoesOn) {
  TInstallForm& form = MakeForm();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // No browser: the desktop's opener looks for one until the test lets it give up.
  const std::string folder = Home.Path("bin");
  std::filesystem::create_directories(folder);
  const std::string giveUp = Home.Path("give up");
  // Keeps running until the "give up" file appears, then ends with status 3, so the test decides
  // when the opener fails.
  WriteScript(folder + "/xdg-open",
              "#!/bin/sh\nwhile [ ! -e '" + giveUp + "' ]; do sleep 0.02; done\nexit 3\n");
  Home.SetVariable("PATH", folder + ":" + std::getenv("PATH"));
  const std::string mail = StandIn("xdg-email");

  form.VisitMySiteButton->click();
  // The opener is still looking, and the window takes the next click all the same.
  form.SendEmailButton->click();
  EXPECT_NE(WaitForLog(mail).find(CORVELLINE_CONTACT_MAIL_ADDRESS "\n"), std::string::npos);
  // Lets events be handled for a moment, so that a report made too early would show up before the
  // check.
  QTest::qWait(50);
  EXPECT_TRUE(Presenter.Reports.empty());

  // Creating the file lets the opener end.
  WriteTextFile(giveUp, "");
  // Handles events while it waits, up to 30 seconds, so that the report of the opener's end can
  // arrive.
  QTRY_COMPARE_WITH_TIMEOUT(Presenter.Reports.size(), std::size_t{1}, 30000);
  EXPECT_EQ(Presenter.Messages(), std::vector<std::string>{"Failed to run file."});
  // The report has to name both the address and the exit status 3 that the script ended with.
  EXPECT_NE(Presenter.Reports[0].ContextText.find("* Parameter 1: \"" CORVELLINE_WEB_SITE_ADDRESS
                                                  "\"\r\n* Parameter 2: \"xdg-open ended with "
                                                  "exit status 3\""),
            std::string::npos)
      << Presenter.Reports[0].ContextText;
  EXPECT_TRUE(form.isVisible());
}

}  // namespace
