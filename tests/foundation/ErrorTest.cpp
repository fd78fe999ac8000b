/*
 * Checks how an error is recorded, trapped and described. A raise stores its place, description
 * and parameters in the shared Err; a guard around the code then adds its own place as the trap
 * and reports the error, passes it on or drops it. The tests read the outcome from Err and from a
 * presenter that keeps the reports. Err outlives a single test, so a test that reads it first
 * resets it or runs a guard.
 */
#include "foundation/Error.h"

#include <gtest/gtest.h>

#include "foundation/Text.h"
#include "support/RecordingPresenter.h"
#include "support/ScriptedDialogs.h"

namespace {

class TSample {
 public:
  // The last argument is the system error code; 2 is ENOENT on Linux, "No such file or directory".
  void Fail() { RAISE_ERR("Failed to rename.", "a.txt", "b.txt", 2); }
};

void Innermost() {
  TSample().Fail();
}

void Middle() {
  Innermost();
}
// The calls between guard and raise let a test see that the function that raised is named, not one
// that was merely passed through.
void Deep() {
  Middle();
}

}  // namespace

// Outside the anonymous namespace, so the name has no namespace part to strip.
int RecordInLambda(int, const char*);
int RecordInLambda(int, const char*) {
  // The lambda is called on the spot, so the raise happens in its call operator, while the name
  // wanted is that of the function around it.
  [] { RECORD_ERR("Recorded."); }();
  return 0;
}

TEST(ErrorTest, ContextTextIsByteExactForOneRaiseAndTrap) {
  TErr err;
  err.Raise("/src/foundation/File.cpp", "MyRenameFile", 42, "Failed to rename.", "a.txt", "b.txt",
            2);
  // Only the file name is kept of a path, whether it is written with slashes or, as here, with
  // backslashes.
  err.Trap("C:\\src\\Install.cpp", "TInstallForm::Install", 7);
  EXPECT_EQ(err.ContextText(),
            "RAISE CONTEXT\r\n* Raise file: \"File.cpp\"\r\n* Function: \"MyRenameFile\"\r\n"
            "* Line: 42\r\n* Description: \"Failed to rename.\"\r\n* Parameter 1: \"a.txt\"\r\n"
            "* Parameter 2: \"b.txt\"\r\n* System error code: 2\r\n"
            "* System error description: \"No such file or directory\"\r\n\r\nTRAP CONTEXT\r\n"
            "* File: \"Install.cpp\"\r\n* Function: \"TInstallForm::Install\"\r\n* Line: 7");
}

TEST(ErrorTest, CodeZeroStillHasItsDescriptionWithoutFullStop) {
  TErr err;
  EXPECT_NE(
      err.ContextText().find("* System error code: 0\r\n* System error description: \"Success\""),
      std::string::npos);
}

TEST(ErrorTest, LibraryExceptionIsDescribedByMessageAndDemangledType) {
  TRecordingPresenter presenter;
  // The exception did not come from a raise, so there is no raise function; its message and its
  // type name fill Description and Parameter1 instead.
  GuardReport(ERR_SITE, "Failed to convert.", [] { StrToInt("abc"); });
  EXPECT_EQ(Err.RaiseFunction, "");
  EXPECT_EQ(Err.Description, "'abc' is not a valid integer value");
  EXPECT_EQ(Err.Parameter1, "EConvertError");
  EXPECT_EQ(Err.SystemErrorCode, 0);
  ASSERT_EQ(presenter.Messages(), std::vector<std::string>{"Failed to convert."});
}

TEST(ErrorTest, DeepRaiseUnderTwoGuardsShowsInnermostRaiseAndOuterTrap) {
  TRecordingPresenter presenter;
  int cleanedUp = 0;
  int outerLine = 0;
  // The guard must stay on the very next line, because ERR_SITE there supplies the trap line that
  // is compared below.
  outerLine = __LINE__ + 1;
  GuardReport(ERR_SITE, "Outer failed.", [&] {
    // The inner guard runs its clean-up and passes the error on. The outer guard's trap is then
    // the one left in Err, while the raise is still the innermost.
    GuardPropagate(
        ERR_SITE, [] { Deep(); }, [&] { ++cleanedUp; });
  });
  EXPECT_EQ(cleanedUp, 1);
  EXPECT_FALSE(Err.Pending);
  EXPECT_EQ(Err.RaiseFunction, "TSample::Fail");
  EXPECT_EQ(Err.Description, "Failed to rename.");
  EXPECT_EQ(Err.TrapFunction,
            "ErrorTest_DeepRaiseUnderTwoGuardsShowsInnermostRaiseAndOuterTrap_Test::TestBody");
  EXPECT_EQ(Err.TrapLine, outerLine);
  ASSERT_EQ(presenter.Reports.size(), 1u);
  EXPECT_EQ(presenter.Reports[0].FinalMessage, "Outer failed.");
}

TEST(ErrorTest, GuardWhoseBodyEndsNormallyDoesNoTrap) {
  TRecordingPresenter presenter;
  // Set by hand, as if an earlier error were still open; a body that ends normally must clear it.
  Err.Pending = true;
  EXPECT_FALSE(GuardReport(ERR_SITE, "never", [] {}));
  EXPECT_FALSE(Err.Pending);
  EXPECT_EQ(Err.TrapLine, 0);
  EXPECT_TRUE(presenter.Reports.empty());
}

TEST(ErrorTest, ComCancellationIsNoError) {
  // Both failure values have the top bit set, which marks a failed HRESULT. The first is the
  // Windows code for an operation cancelled by the user and is exempt.
  EXPECT_FALSE(IsComError(static_cast<int>(0x800704C7u)));
  EXPECT_TRUE(IsComError(static_cast<int>(0x80004005u)));
  EXPECT_FALSE(IsComError(0));
}

TEST(ErrorTest, ShowWithoutPresenterTakesThePlainBox) {
  TScriptedDialogs dialogs;
  Err.SetPresenter(nullptr);
  // Starts as true so that the check below shows that Show clears it.
  bool flag = true;
  EXPECT_FALSE(Err.Show("anything", &flag));
  EXPECT_FALSE(flag);
  ASSERT_EQ(dialogs.Boxes.size(), 1u);
  EXPECT_EQ(dialogs.Boxes[0].Caption, "Error");
  EXPECT_EQ(dialogs.Boxes[0].Text, "The error-dialog form is not created. You must create it.");
}

TEST(ErrorTest, RaiseInsideLambdaNamesTheEnclosingFunction) {
  Err.Reset();
  RecordInLambda(1, "x");
  EXPECT_EQ(Err.RaiseFunction, "RecordInLambda");
  GuardDrop(ERR_SITE, [] { TSample().Fail(); });
  EXPECT_EQ(Err.TrapFunction,
            "ErrorTest_RaiseInsideLambdaNamesTheEnclosingFunction_Test::TestBody");
}

// The signatures follow GCC, which writes {anonymous} and <lambda()>, and Clang, which writes
// (anonymous namespace) and (lambda). Return type, parameters, namespaces and lambda parts are
// dropped and the class is kept. A call operator is dropped only when it belongs to a lambda; that
// of TCompare stays.
TEST(ErrorTest, OperationNamesAsEitherCompilerSpellsThem) {
  const struct {
    const char* Pretty;
    const char* Name;
  } cases[] = {
      {"void {anonymous}::Deep()", "Deep"},
      {"void (anonymous namespace)::Deep()", "Deep"},
      {"int main(int, char**)", "main"},
      {"{anonymous}::TSample::Fail() const::<lambda()>", "TSample::Fail"},
      {"auto (anonymous namespace)::TSample::Fail()::(lambda)::operator()() const",
       "TSample::Fail"},
      {"bool TCompare::operator()(int) const", "TCompare::operator()"},
      {"std::vector<std::pair<int, int> > TGame::Moves(int)", "TGame::Moves"},
      {"void Tmpl(T) [with T = int]", "Tmpl"},
      {"void corvelline::detail::TStore::Save(bool)", "TStore::Save"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ErrFunctionName(c.Pretty), c.Name) << c.Pretty;
}
