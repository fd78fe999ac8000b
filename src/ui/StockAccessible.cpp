#include "ui/StockAccessible.h"

#include <QGroupBox>

#include "foundation/Translate.h"

namespace {

QList<QWidget*> PlacesOf(const QWidget* groupBox) {
  // Seven slots indexed by place number put the children in stock order, whatever order Qt returns
  // them in. Unfilled slots are dropped at the end, so with place 2 missing, place 3 is found at
  // index 2.
  QList<QWidget*> places(7, nullptr);
  for (QWidget* child : groupBox->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    const QVariant place = child->property(StockPlaceProperty);
    if (place.isValid() && place.toInt() >= 0 && place.toInt() < places.size())
      places[place.toInt()] = child;
  }
  places.removeAll(nullptr);
  return places;
}

// The list has no widget of its own: the places stay where the layout put them.
class TStockListAccessible final : public QAccessibleInterface {
 public:
  explicit TStockListAccessible(QWidget* groupBox) : GroupBox(groupBox) {}

  bool isValid() const override { return !GroupBox.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return GroupBox ? GroupBox->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return GroupBox ? QAccessible::queryAccessibleInterface(GroupBox.data()) : nullptr;
  }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> places = Places();
    if (index < 0 || index >= places.size())
      return nullptr;
    return QAccessible::queryAccessibleInterface(places[index]);
  }
  int childCount() const override { return static_cast<int>(Places().size()); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr
               ? static_cast<int>(Places().indexOf(qobject_cast<QWidget*>(child->object())))
               : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (QWidget* place : Places()) {
      if (QRect(place->mapToGlobal(QPoint()), place->size()).contains(x, y))
        return QAccessible::queryAccessibleInterface(place);
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    for (QWidget* place : Places()) {
      if (place->hasFocus())
        return QAccessible::queryAccessibleInterface(place);
    }
    return nullptr;
  }
  QString text(QAccessible::Text type) const override {
    return type == QAccessible::Name ? QString::fromStdString(Tr("Speech", "Stock letters"))
                                     : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QRect area;
    for (QWidget* place : Places())
      area |= QRect(place->mapToGlobal(QPoint()), place->size());
    return area;
  }
  QAccessible::Role role() const override { return QAccessible::List; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !GroupBox || !GroupBox->isVisible();
    return state;
  }

 private:
  QList<QWidget*> Places() const { return GroupBox ? PlacesOf(GroupBox) : QList<QWidget*>{}; }

  // Turns null when the group box is destroyed, which may happen while this interface is still
  // registered; the methods that use it check for that.
  QPointer<QWidget> GroupBox;
};

}  // namespace

TStockGroupAccessible::TStockGroupAccessible(QGroupBox* groupBox)
    : QAccessibleWidget(groupBox, QAccessible::Grouping),
      ListId(QAccessible::registerAccessibleInterface(new TStockListAccessible(groupBox))) {}

TStockGroupAccessible::~TStockGroupAccessible() {
  // The list is registered by hand and tied to no object, so it has to be removed here by its id.
  QAccessible::deleteAccessibleInterface(ListId);
}

QAccessibleInterface* TStockGroupAccessible::List() const {
  return QAccessible::accessibleInterface(ListId);
}

QList<QAccessibleInterface*> TStockGroupAccessible::OtherChildren() const {
  QList<QAccessibleInterface*> others;
  // The base class is named explicitly because this class's own childCount and child call
  // OtherChildren, and would recurse without end.
  for (int index = 0; index < QAccessibleWidget::childCount(); ++index) {
    QAccessibleInterface* child = QAccessibleWidget::child(index);
    if (child != nullptr &&
        !(child->object() != nullptr && child->object()->property(StockPlaceProperty).isValid()))
      others.append(child);
  }
  return others;
}

int TStockGroupAccessible::childCount() const {
  return 1 + static_cast<int>(OtherChildren().size());
}

QAccessibleInterface* TStockGroupAccessible::child(int index) const {
  if (index == 0)
    return List();
  const QList<QAccessibleInterface*> others = OtherChildren();
  // Index 0 belongs to the list, so the others shift by one: with two other controls, childCount
  // is 3 and index 2 gives others[1].
  return index > 0 && index <= others.size() ? others[index - 1] : nullptr;
}

int TStockGroupAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == List())
    return 0;
  const int index = static_cast<int>(OtherChildren().indexOf(child));
  // Not found must stay -1; adding the shift would turn it into 0, the list's index.
  return index < 0 ? -1 : index + 1;
}

TStockPlaceAccessible::TStockPlaceAccessible(QWidget* panel)
    : QAccessibleWidget(panel, QAccessible::ListItem) {}

QAccessibleInterface* TStockPlaceAccessible::parent() const {
  // The cast fails when the group box has some other kind of interface; the place then keeps its
  // ordinary widget parent.
  auto* group = dynamic_cast<TStockGroupAccessible*>(
      QAccessible::queryAccessibleInterface(widget()->parentWidget()));
  return group != nullptr ? group->List() : QAccessibleWidget::parent();
}

QAccessible::State TStockPlaceAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.selectable = true;
  state.selected = widget()->hasFocus();
  return state;
}
