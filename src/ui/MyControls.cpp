#include "ui/MyControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>
#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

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

// Set on a control whose caption SetCaption has shown in another language.
constexpr const char* TranslatedProperty = "translatedCaption";

bool IsWrapped(const QWidget* control) {
  const auto* label = qobject_cast<const QLabel*>(control);
  return label != nullptr && label->wordWrap();
}

void ShowCaption(QWidget* control, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(control))
    label->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(control))
    button->setText(text);
  else if (auto* box = qobject_cast<QGroupBox*>(control))
    box->setTitle(text);
}

// A panel or a box of controls, which grows with what it holds.
bool HoldsControls(const QWidget* control) {
  const QMetaObject* kind = control->metaObject();
  return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
         qobject_cast<const QGroupBox*>(control) != nullptr;
}

// The control's size with room for its caption: a translated caption gets what it asks for,
// while the design's sizes stand for the English ones, even where a style would ask more.
QSize FittedSize(const QWidget* control) {
  QSize size = control->size();
  if (!control->property(TranslatedProperty).toBool())
    return size;
  if (IsWrapped(control))
    size.setHeight(std::max(size.height(), control->heightForWidth(size.width())));
  else
    size.setWidth(std::max(size.width(), control->sizeHint().width()));
  return size;
}

struct TPlaced {
  QWidget* Control;
  QRect Design;
  QSize Size;
  QPoint Shift;
};

// Where a rectangle starts and how far it reaches in one direction.
struct TSpan {
  int Start;
  int Length;
  int End() const { return Start + Length; }
  bool Overlaps(TSpan other) const { return Start < other.End() && other.Start < End(); }
};

TSpan Along(const QRect& rect, Qt::Orientation direction) {
  return direction == Qt::Horizontal ? TSpan{rect.x(), rect.width()}
                                     : TSpan{rect.y(), rect.height()};
}

int& Along(QPoint& point, Qt::Orientation direction) {
  return direction == Qt::Horizontal ? point.rx() : point.ry();
}

// What stands after a grown control in one direction, beside it in the other (right of it in
// its row, or below it in its column), moves along by as much. Going from the start, a
// control's own move is known before it is passed on.
void PassOnGrowth(std::vector<TPlaced>& placed, Qt::Orientation direction) {
  const Qt::Orientation across = direction == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
  std::vector<TPlaced*> order;
  for (TPlaced& control : placed)
    order.push_back(&control);
  std::stable_sort(order.begin(), order.end(), [direction](const TPlaced* a, const TPlaced* b) {
    return Along(a->Design, direction).Start < Along(b->Design, direction).Start;
  });
  for (TPlaced* moved : order) {
    for (TPlaced* grown : order) {
      const TSpan before = Along(grown->Design, direction);
      if (before.End() > Along(moved->Design, direction).Start ||
          !Along(grown->Design, across).Overlaps(Along(moved->Design, across)))
        continue;
      const int growth = Along(QRect(QPoint(), grown->Size), direction).Length - before.Length;
      int& shift = Along(moved->Shift, direction);
      shift = std::max(shift, Along(grown->Shift, direction) + growth);
    }
  }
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

void SetCaption(QWidget* control, const std::string& english, const std::string& shown) {
  ShowCaption(control, QString::fromStdString(shown));
  control->setProperty(TranslatedProperty, shown != english);
}

void SetCaption(QWidget* control, const char* context, const char* english) {
  SetCaption(control, english, Tr(context, english));
}

QSize FitCaptions(QWidget* container) {
  std::vector<TPlaced> placed;
  for (QWidget* control :
       container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (control->isWindow())
      continue;
    const QSize size =
        HoldsControls(control) ? control->size() + FitCaptions(control) : FittedSize(control);
    placed.push_back({control, control->geometry(), size, {}});
  }
  PassOnGrowth(placed, Qt::Horizontal);
  PassOnGrowth(placed, Qt::Vertical);
  // The container keeps the margins the design left beyond its furthest controls.
  QPoint designEnd;
  QPoint fittedEnd;
  for (const TPlaced& control : placed) {
    const QRect fitted(control.Design.topLeft() + control.Shift, control.Size);
    if (fitted != control.Design)
      control.Control->setGeometry(fitted);
    designEnd.rx() = std::max(designEnd.x(), control.Design.x() + control.Design.width());
    designEnd.ry() = std::max(designEnd.y(), control.Design.y() + control.Design.height());
    fittedEnd.rx() = std::max(fittedEnd.x(), fitted.x() + fitted.width());
    fittedEnd.ry() = std::max(fittedEnd.y(), fitted.y() + fitted.height());
  }
  return {std::max(0, fittedEnd.x() - designEnd.x()), std::max(0, fittedEnd.y() - designEnd.y())};
}
