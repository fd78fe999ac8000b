#include "ui/MyControls.h"

#include <QComboBox>
#include <climits>
#include <stdexcept>
#include <string>

#include "foundation/Dialogs.h"
#include "foundation/Error.h"
#include "foundation/Text.h"
#include "foundation/Translate.h"

namespace {

std::string LimitsWarning(int minimum, int maximum, int defaultValue) {
  return WithArgs(Tr("Messages",
                     "Integer value outside limits.\nIt will be set to default.\n    * Minimum = "
                     "%1\n    * Maximum = %2\n    * Default = %3"),
                  {IntToStr(minimum), IntToStr(maximum), IntToStr(defaultValue)});
}

// A drop-down list only shows its items, so the default is picked among them.
void SetComboBoxText(QComboBox* comboBox, int value) {
  const QString text = QString::number(value);
  if (comboBox->isEditable()) {
    comboBox->setEditText(text);
  } else {
    comboBox->setCurrentIndex(comboBox->findText(text));
  }
}

}  // namespace

int GetIntFromComboBox(QComboBox* comboBox, int minimum, int maximum, int defaultValue) {
  int value = defaultValue;
  const bool failed = GuardRecover(ERR_SITE, [&] {
    const std::string text = comboBox->currentText().toLocal8Bit().toStdString();
    value = text.empty() ? defaultValue : StrToInt(text);
    if (value < minimum || value > maximum)
      RECORD_ERR("(sVal < pMin) || (sVal > pMax)");
  });
  if (!failed)
    return value;
  ShowWarningBox(LimitsWarning(minimum, maximum, defaultValue));
  MyFocusControl(comboBox);
  SetComboBoxText(comboBox, defaultValue);
  return defaultValue;
}

int GetAnyIntFromComboBox(QComboBox* comboBox) {
  return GetIntFromComboBox(comboBox, INT_MIN, INT_MAX, 0);
}

void MyFocusControl(QWidget* control) {
  GuardDrop(ERR_SITE, [&] {
    if (!control->isEnabled() || !control->isVisible()) {
      THROW_LIB(std::runtime_error("Cannot focus a disabled or invisible window."));
    }
    control->setFocus(Qt::OtherFocusReason);
  });
}
