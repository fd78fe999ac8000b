/*
 * Gives Qt a factory that chooses the accessible interface for an object by its type or by the
 * stock place property. Returning nullptr leaves the object to Qt's own choice. Qt keeps the
 * interface it gets, so a control that gains the property later needs RenewAccessible before the
 * factory is asked again.
 */
#include "ui/Accessibility.h"

#include <QAccessibleWidget>
#include <QGroupBox>

#include "ui/BoardAccessible.h"
#include "ui/BoardView.h"
#include "ui/SpokenReport.h"
#include "ui/StockAccessible.h"

namespace {

// Looks at direct children only; a place nested deeper does not count.
bool HoldsStockPlaces(const QObject* object) {
  for (const QObject* child : object->children()) {
    if (child->property(StockPlaceProperty).isValid())
      return true;
  }
  return false;
}

QAccessibleInterface* GameAccessible(const QString&, QObject* object) {
  if (auto* view = qobject_cast<TBoardView*>(object))
    return new TBoardAccessible(view);
  if (auto* report = qobject_cast<TSpokenReport*>(object))
    return new QAccessibleWidget(report, QAccessible::Notification);
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr)
    return nullptr;
  // Tested before the group box, so a marked group box counts as a place itself.
  if (widget->property(StockPlaceProperty).isValid())
    return new TStockPlaceAccessible(widget);
  if (auto* groupBox = qobject_cast<QGroupBox*>(object);
      groupBox != nullptr && HoldsStockPlaces(object))
    return new TStockGroupAccessible(groupBox);
  return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(GameAccessible);
    return true;
  }();
  (void)installed;
}

void RenewAccessible(QObject* object) {
  // The query makes an interface if there is none yet; either way it is deleted and dropped from
  // Qt's cache.
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object);
  if (made != nullptr)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
