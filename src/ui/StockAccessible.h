// The stock as a screen reader sees it: inside its group box, a list of the seven stock places,
// each a list item named by its letter and score.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>

class QGroupBox;

// The group box: the list of places first, then its other controls.
class TStockGroupAccessible final : public QAccessibleWidget {
 public:
  explicit TStockGroupAccessible(QGroupBox* groupBox);
  ~TStockGroupAccessible() override;

  QAccessibleInterface* List() const;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  QList<QAccessibleInterface*> OtherChildren() const;

  QAccessible::Id ListId = 0;
};

// One stock place.
class TStockPlaceAccessible final : public QAccessibleWidget {
 public:
  explicit TStockPlaceAccessible(QWidget* panel);

  QAccessibleInterface* parent() const override;
  QAccessible::State state() const override;
};

// Stock places carry their number, 0..6, in this property.
inline constexpr const char* StockPlaceProperty = "StockPlace";
