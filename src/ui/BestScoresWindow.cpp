#include "ui/BestScoresWindow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/Text.h"
#include "foundation/Translate.h"
#include "ui/GameEndTexts.h"

namespace {

QString Shown(const std::string& text) {
  return QString::fromLocal8Bit(text);
}

QStringList ScoreColumns() {
  return {Shown(Tr("BestScores", "Place")), Shown(Tr("BestScores", "Score")),
          Shown(Tr("BestScores", "Words")), Shown(Tr("BestScores", "Best word")),
          Shown(Tr("BestScores", "Date")),  Shown(Tr("BestScores", "Hints")),
          Shown(Tr("BestScores", "Undos")), Shown(Tr("BestScores", "Name"))};
}

QStringList StatisticsColumns() {
  return {Shown(Tr("BestScores", "Dictionary")),     Shown(Tr("BestScores", "Games finished")),
          Shown(Tr("BestScores", "Average score")),  Shown(Tr("BestScores", "Best score")),
          Shown(Tr("BestScores", "Best word ever")), Shown(Tr("BestScores", "Longest word ever"))};
}

QTableWidget* MakeTable(QWidget* parent, const char* name, const QStringList& columns) {
  auto* table = new QTableWidget(0, static_cast<int>(columns.size()), parent);
  table->setObjectName(name);
  table->setHorizontalHeaderLabels(columns);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

void SetRow(QTableWidget& table, int row, const std::vector<std::string>& cells) {
  for (int column = 0; column < static_cast<int>(cells.size()); ++column)
    table.setItem(row, column, new QTableWidgetItem(Shown(cells[column])));
}

QLabel* MakeLabel(QWidget* parent, const std::string& text, QWidget* buddy) {
  auto* label = new QLabel(Shown(text), parent);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

TBestScoresWindow::TBestScoresWindow(QWidget* parent)
    : QDialog(parent),
      NoScoresLabel(new QLabel(Shown(Tr("BestScores", "No game has been finished yet.")), this)),
      TableComboBox(new QComboBox(this)),
      ScoresTable(MakeTable(this, "ScoresTable", ScoreColumns())),
      StatisticsTable(MakeTable(this, "StatisticsTable", StatisticsColumns())) {
  setObjectName("BestScoresWindow");
  const QString caption = Shown(Tr("GameEnd", BestScoresCaption.c_str()));
  setWindowTitle(caption);
  NoScoresLabel->setObjectName("NoScoresLabel");
  TableComboBox->setObjectName("TableComboBox");
  ScoresTable->setAccessibleName(caption);
  StatisticsTable->setAccessibleName(Shown(Tr("BestScores", "Statistics")));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(NoScoresLabel);
  layout->addWidget(MakeLabel(this, Tr("BestScores", "&Table"), TableComboBox));
  layout->addWidget(TableComboBox);
  layout->addWidget(ScoresTable, 3);
  layout->addWidget(MakeLabel(this, Tr("BestScores", "&Statistics"), StatisticsTable));
  layout->addWidget(StatisticsTable, 2);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  connect(TableComboBox, &QComboBox::currentIndexChanged, this, &TBestScoresWindow::ShowTable);
  resize(680, 520);
}

void TBestScoresWindow::ShowScores(const TBestScores& scores,
                                   const std::optional<TScoreTableKey>& first) {
  Tables = scores.Tables();
  NoScoresLabel->setVisible(Tables.empty() && scores.Statistics().empty());
  {
    const QSignalBlocker quiet(TableComboBox);
    TableComboBox->clear();
    for (const TScoreTable& table : Tables)
      TableComboBox->addItem(Shown(ScoreTableTitle(table.Key)));
  }
  const auto found = std::find_if(Tables.begin(), Tables.end(), [&](const TScoreTable& table) {
    return first && table.Key == *first;
  });
  const int index = found != Tables.end() ? static_cast<int>(found - Tables.begin()) : 0;
  TableComboBox->setCurrentIndex(Tables.empty() ? -1 : index);
  ShowTable(TableComboBox->currentIndex());
  ShowStatistics(scores.Statistics());
}

void TBestScoresWindow::ShowTable(int index) {
  ScoresTable->setRowCount(0);
  if (index < 0 || index >= static_cast<int>(Tables.size()))
    return;
  const std::vector<TScoreRow>& rows = Tables[static_cast<std::size_t>(index)].Rows;
  ScoresTable->setRowCount(static_cast<int>(rows.size()));
  for (int place = 0; place < static_cast<int>(rows.size()); ++place) {
    const TScoreRow& row = rows[static_cast<std::size_t>(place)];
    SetRow(*ScoresTable, place,
           {IntToStr(place + 1), IntToStr(row.Score), IntToStr(row.WordsCount),
            WordAndPoints(row.BestWord, row.BestWordScore), row.Date, IntToStr(row.HintsCount),
            IntToStr(row.UndosCount), row.PlayerName});
  }
  ScoresTable->resizeColumnsToContents();
}

void TBestScoresWindow::ShowStatistics(const std::vector<TDictionaryStatistics>& statistics) {
  StatisticsTable->setRowCount(static_cast<int>(statistics.size()));
  for (int row = 0; row < static_cast<int>(statistics.size()); ++row) {
    const TDictionaryStatistics& kept = statistics[static_cast<std::size_t>(row)];
    SetRow(*StatisticsTable, row,
           {DictionaryTitle(kept.Dictionary), IntToStr(kept.GamesFinished),
            AverageText(kept.AverageScore()), IntToStr(kept.BestScore),
            WordAndPoints(kept.BestWord, kept.BestWordScore), kept.LongestWord});
  }
  StatisticsTable->resizeColumnsToContents();
}
