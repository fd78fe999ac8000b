// One stock place: its letter as the panel's caption, and the letter's score drawn small in the
// bottom right corner, as on a letter tile.
#pragma once

#include <QLabel>
#include <optional>

class TStockPanel final : public QLabel {
  Q_OBJECT

 public:
  explicit TStockPanel(QWidget* parent) : QLabel(parent) {}

  // None draws no score: an empty place, or the scores turned off.
  void SetScore(std::optional<int> score);
  std::optional<int> Score() const { return ShownScore; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<int> ShownScore;
};
