#include "ui/SpokenReport.h"

#include <QAccessible>
#include <QTimer>

namespace {

// Long enough for a screen reader to look at the notification while it is there.
constexpr int ShownMilliseconds = 3000;

}  // namespace

TSpokenReport::TSpokenReport(QWidget* parent) : QWidget(parent), HideTimer(new QTimer(this)) {
  setObjectName("SpokenReport");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  hide();
  HideTimer->setSingleShot(true);
  connect(HideTimer, &QTimer::timeout, this, &QWidget::hide);
}

void TSpokenReport::Say(const QString& report) {
  if (report.isEmpty())
    return;
  Last = report;
  // Hidden first, so that a second report while the first still shows appears anew.
  hide();
  setAccessibleName(report);
  show();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(this, report);
  QAccessible::updateAccessibility(&announcement);
#endif
  HideTimer->start(ShownMilliseconds);
  emit Said(report);
}
