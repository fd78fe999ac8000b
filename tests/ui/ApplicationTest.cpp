/*
 * Checks what the application object does with exceptions that leave an event handler, which hint
 * timings and help file it has once the main window exists, and that its title doubles as Qt's
 * application name. The first test sends events straight to a receiver that throws, and the text
 * comes out at the recording presenter. All tests use the same object from Application(), so a
 * title set here outlives its test.
 */
#include "FormControls.h"
#include "ui/Application.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QEvent>
#include <QStyle>

#include "QtPrinters.h"

#include "foundation/Program.h"
#include "support/RecordingPresenter.h"
#include "ui/CorvellineForm.h"

namespace {

// An event handler that fails the way a careless one would.
class TThrowing final : public QObject {
 public:
  std::function<void()> Fail;
  bool event(QEvent*) override {
    Fail();
    return true;
  }
};

}  // namespace

TEST(ApplicationTest, ExceptionEscapingAHandlerIsShownAsUnhandled) {
  TRecordingPresenter presenter;
  TThrowing receiver;
  QEvent event(QEvent::User);
  receiver.Fail = [] { throw std::runtime_error("Index out of range."); };
  QCoreApplication::sendEvent(&receiver, &event);
  // An int carries no message, so the report falls back to a fixed text.
  receiver.Fail = [] { throw 42; };
  QCoreApplication::sendEvent(&receiver, &event);
  EXPECT_EQ(presenter.Messages(),
            (std::vector<std::string>{"Unhandled error.\r\nIndex out of range.",
                                      "Unhandled error.\r\nException of an unknown kind."}));
  // The record itself is left as it was.
  EXPECT_EQ(Err.Description, "");
}

TEST(ApplicationTest, MainWindowSetsHintTimingAndHelpFile) {
  TRecordingPresenter presenter;
  TCorvellineForm form;
  TApplication* application = Application();
  ASSERT_NE(application, nullptr);
  EXPECT_EQ(application->HintPause, 400);
  EXPECT_EQ(application->HintShortPause, 200);
  EXPECT_EQ(application->HintHidePause, 100000);
  // Qt asks the style for the first two delays, but takes the time a hint stays up from each
  // widget, so the third is checked on a control.
  EXPECT_EQ(application->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 400);
  EXPECT_EQ(application->style()->styleHint(QStyle::SH_ToolTip_FallAsleepDelay), 200);
  EXPECT_EQ(FindControl<QCheckBox>(form, "AddToWordsListCheckBox")->toolTipDuration(), 100000);
  EXPECT_EQ(application->HelpFile(), GetProgramPath() + "Help.hlp");
  EXPECT_EQ(TCorvellineForm::HelpContext, 100);
}

TEST(ApplicationTest, TitleNamesTheApplication) {
  TApplication* application = Application();
  application->SetTitle("Corvelline");
  EXPECT_EQ(application->Title(), "Corvelline");
  EXPECT_EQ(QCoreApplication::applicationName(), "Corvelline");
}
