// Work > "Best scores": the ten best scores of each table that has any, one table at a time,
// chosen by its title, and below them each dictionary's statistics. The window stays open
// beside the game, and shows the file as it was when it was asked for.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "game/BestScores.h"

class QComboBox;
class QLabel;
class QTableWidget;

class TBestScoresWindow final : public QDialog {
  Q_OBJECT

 public:
  explicit TBestScoresWindow(QWidget* parent);

  // The tables and statistics of scores; the table of first shown first, where it has one.
  void ShowScores(const TBestScores& scores, const std::optional<TScoreTableKey>& first);

 private:
  void ShowTable(int index);
  void ShowStatistics(const std::vector<TDictionaryStatistics>& statistics);

  std::vector<TScoreTable> Tables;
  QLabel* NoScoresLabel;
  QComboBox* TableComboBox;
  QTableWidget* ScoresTable;
  QTableWidget* StatisticsTable;
};
