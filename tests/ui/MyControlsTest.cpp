/*
 * Tests reading an integer from a combo box, and moving the focus to a control that may refuse it.
 * The fixture shows one editable box, and Read types a text into it and asks for a number from 10
 * to 30 with 15 as the default. Bad input should give one warning, the default as the result and
 * the default written back into the box. The tests also look at the shared Err record, which tells
 * where a problem was raised and where it was caught.
 */
#include "ui/MyControls.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>

#include "QtPrinters.h"

#include "support/RecordingPresenter.h"
#include "support/ScriptedDialogs.h"

namespace {

// The limits are passed as text, so the expected message is spelled out by the test and not
// computed from the numbers under test.
std::string Warning(const char* minimum, const char* maximum, const char* defaultValue) {
  return std::string(
             "Integer value outside limits.\nIt will be set to default.\n    * Minimum = ") +
         minimum + "\n    * Maximum = " + maximum + "\n    * Default = " + defaultValue;
}

class MyControlsTest : public testing::Test {
 protected:
  // A widget has the keyboard focus only while it is visible and its window is active; without
  // both steps the hasFocus checks could not pass.
  MyControlsTest() {
    Box.setEditable(true);
    Box.show();
    QApplication::setActiveWindow(&Box);
  }

  int Read(const char* text) {
    Box.setEditText(text);
    return GetIntFromComboBox(&Box, 10, 30, 15);
  }

  TRecordingPresenter Presenter;
  TScriptedDialogs Dialogs;
  QComboBox Box;
};

}  // namespace

TEST_F(MyControlsTest, NumberWithinLimitsIsTakenWithoutWarning) {
  EXPECT_EQ(Read("20"), 20);
  EXPECT_EQ(Read(""), 15);  // an empty box gives the default
  // Leading spaces are skipped and $ marks a hexadecimal number: 1 * 16 + 10 = 26, inside the
  // limits.
  EXPECT_EQ(Read("  $1A"), 26);
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(MyControlsTest, AnythingElseIsWarnedAboutAndReplacedByTheDefault) {
  // One below the minimum, one above the maximum, no number at all, and a number too large for a
  // 32-bit int.
  for (const char* text : {"9", "31", "abc", "99999999999"}) {
    SCOPED_TRACE(text);
    Dialogs.Boxes.clear();
    // Takes the focus away first, so that the check below proves the call gave it back.
    Box.clearFocus();
    EXPECT_EQ(Read(text), 15);
    ASSERT_EQ(Dialogs.Boxes.size(), 1u);
    EXPECT_EQ(Dialogs.Boxes[0].Caption, "Warning");
    EXPECT_EQ(Dialogs.Boxes[0].Text, Warning("10", "30", "15"));
    EXPECT_EQ(Box.currentText(), "15");
    EXPECT_TRUE(Box.hasFocus());
  }
  EXPECT_EQ(Err.RaiseFunction, "");  // the last one was a conversion error
  EXPECT_FALSE(Err.Pending);
  EXPECT_TRUE(Presenter.Reports.empty());  // a warning, not an error report
}

TEST_F(MyControlsTest, OutOfRangeLeavesItsContextInTheRecord) {
  Read("31");
  EXPECT_EQ(Err.RaiseFunction, "GetIntFromComboBox");
  // The description is the text of the condition that failed; here 31 > 30.
  EXPECT_EQ(Err.Description, "(sVal < pMin) || (sVal > pMax)");
  EXPECT_EQ(Err.TrapFunction, "GetIntFromComboBox");
}

TEST_F(MyControlsTest, AnyIntegerReplacesOnlyWhatIsNoNumber) {
  Box.setEditText("-5");
  EXPECT_EQ(GetAnyIntFromComboBox(&Box), -5);
  Box.setEditText("");
  EXPECT_EQ(GetAnyIntFromComboBox(&Box), 0);
  EXPECT_TRUE(Dialogs.Boxes.empty());
  Box.setEditText("letters");
  EXPECT_EQ(GetAnyIntFromComboBox(&Box), 0);
  // Of the three texts read only "letters" is warned about, and the limits shown are those of a
  // 32-bit int.
  EXPECT_EQ(Dialogs.Texts(), std::vector{Warning("-2147483648", "2147483647", "0")});
  EXPECT_EQ(Box.currentText(), "0");
}

TEST_F(MyControlsTest, BoxThatCannotTakeTheFocusIsStillCorrected) {
  Box.hide();
  EXPECT_EQ(Read("9"), 15);
  EXPECT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Box.currentText(), "15");
  EXPECT_FALSE(Box.hasFocus());
  EXPECT_EQ(Err.TrapFunction, "MyFocusControl");
  EXPECT_FALSE(Err.Pending);
}

TEST_F(MyControlsTest, DropDownListIsCorrectedByPickingTheDefaultItem) {
  QComboBox list;
  // Not editable, so its text can only be one of the items; 40 is over the maximum and 15 is there
  // to be picked.
  for (const char* item : {"10", "15", "40"})
    list.addItem(item);
  list.setCurrentIndex(2);
  EXPECT_EQ(GetIntFromComboBox(&list, 10, 30, 15), 15);
  EXPECT_EQ(list.currentText(), "15");
}

TEST_F(MyControlsTest, FocusOnADisabledControlIsDroppedSilently) {
  Box.setEnabled(false);
  // Clears what earlier calls left, so the TrapFunction checked below comes from this one.
  Err.Reset();
  MyFocusControl(&Box);
  EXPECT_FALSE(Err.Pending);
  EXPECT_EQ(Err.TrapFunction, "MyFocusControl");
  EXPECT_TRUE(Dialogs.Boxes.empty());
  EXPECT_TRUE(Presenter.Reports.empty());
}
