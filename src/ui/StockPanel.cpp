#include "ui/StockPanel.h"

#include <QPainter>
#include <algorithm>

void TStockPanel::SetScore(std::optional<int> score) {
  if (score == ShownScore)
    return;
  ShownScore = score;
  update();
}

void TStockPanel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!ShownScore || text().isEmpty())
    return;
  QPainter painter(this);
  QFont small = font();
  small.setBold(false);
  small.setPixelSize(std::max(6, height() / 4));
  painter.setFont(small);
  painter.setPen(palette().color(QPalette::WindowText));
  const int inset = frameWidth() + 1;
  painter.drawText(rect().adjusted(inset, inset, -inset - 1, -inset),
                   Qt::AlignRight | Qt::AlignBottom, QString::number(*ShownScore));
}
