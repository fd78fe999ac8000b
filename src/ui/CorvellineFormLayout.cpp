// The game window's controls, as designed: every position and size is in pixels, relative to
// the control's parent.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <functional>

#include "foundation/Translate.h"
#include "ui/Accessibility.h"
#include "ui/Application.h"
#include "ui/BoardView.h"
#include "ui/CorvellineForm.h"
#include "ui/Fonts.h"
#include "ui/GameSpeech.h"
#include "ui/MyControls.h"
#include "ui/StockAccessible.h"
#include "ui/StockPanel.h"

namespace {

QString Shown(const std::string& text) {
  return QString::fromStdString(text);
}

// Passes the control through with its own type, so one expression can create it, name it and still
// yield a QLabel* or QComboBox* rather than a plain QWidget*.
template <class Control>
Control* Named(Control* control, const char* name) {
  control->setObjectName(name);
  return control;
}

// A label that grows and shrinks with its text, as the game's value labels do.
// Captions come marked with TR_NOOP("MainWindow", ...).
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, const char* caption = "") {
  auto* label = Named(new QLabel(caption, parent), name);
  label->move(left, top);
  label->adjustSize();
  if (*caption != '\0')
    SetCaption(label, "MainWindow", caption);
  return label;
}

QLabel* MakeTipLabel(QWidget* parent, const char* name, QRect geometry, const char* caption) {
  auto* label = Named(new QLabel(parent), name);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(geometry);
  SetCaption(label, "MainWindow", caption);
  return label;
}

// Items are added in rising order, so a size's index is size - MinBoardSize. Each caption is the
// bare decimal number, and ShowBoardSize finds an entry by exactly that text; a caption with
// anything added would no longer match.
QComboBox* MakeBoardSizeComboBox(QWidget* parent, const char* name, QRect geometry) {
  auto* comboBox = Named(new QComboBox(parent), name);
  for (int size = MinBoardSize; size <= MaxBoardSize; ++size)
    comboBox->addItem(QString::number(size));
  // Makes room for the full range at once, so the opened list needs no scrolling.
  comboBox->setMaxVisibleItems(MaxBoardSize - MinBoardSize + 1);
  comboBox->setGeometry(geometry);
  return comboBox;
}

QLineEdit* MakeNameEdit(QWidget* parent, const char* name, QRect geometry) {
  auto* edit = Named(new QLineEdit(parent), name);
  edit->setReadOnly(true);
  edit->setGeometry(geometry);
  return edit;
}

// The control's one role in the button-face colour of the palette it would have, the rest
// left to follow the palette.
void InButtonFace(QWidget* control, QPalette::ColorRole role) {
  QPalette colours = control->palette();
  colours.setColor(role, QApplication::palette(control).color(QPalette::Button));
  control->setPalette(colours);
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, QRect geometry, const char* caption) {
  auto* checkBox = Named(new QCheckBox(caption, parent), name);
  checkBox->setChecked(true);
  checkBox->setGeometry(geometry);
  // A style or font that needs more room still shows the whole caption.
  checkBox->resize(checkBox->size().expandedTo(checkBox->sizeHint()));
  SetCaption(checkBox, "MainWindow", caption);
  return checkBox;
}

QFrame* MakePanel(QWidget* parent, const char* name, QRect geometry) {
  auto* panel = Named(new QFrame(parent), name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(1);
  panel->setGeometry(geometry);
  return panel;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, QRect geometry, const char* caption) {
  auto* groupBox = Named(new QGroupBox(parent), name);
  groupBox->setGeometry(geometry);
  SetCaption(groupBox, "MainWindow", caption);
  return groupBox;
}

QPushButton* MakeButton(QWidget* parent, const char* name, QRect geometry, const char* caption,
                        const std::string& hint = {}) {
  auto* button = Named(new QPushButton(parent), name);
  button->setGeometry(geometry);
  button->setAutoDefault(false);
  SetCaption(button, "MainWindow", caption);
  if (!hint.empty())
    SetHint(button, hint);
  return button;
}

QLabel* MakeStockPanel(QWidget* parent, int slot) {
  auto* panel = new TStockPanel(parent);
  panel->setObjectName(QString("StockLetter%1Panel").arg(slot + 1));
  panel->setProperty(StockPlaceProperty, slot);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAlignment(Qt::AlignCenter);
  panel->setFont(TahomaFont(27, true));
  panel->setGeometry(10 + 40 * slot, 20, 40, 40);
  return panel;
}

// Runs a call each time the keys reach the control it watches.
class TOnFocusIn final : public QObject {
 public:
  TOnFocusIn(QObject* parent, std::function<void()> call)
      : QObject(parent), Call(std::move(call)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        Call();
    }
    return false;
  }

 private:
  std::function<void()> Call;
};

}  // namespace

void TCorvellineForm::BuildLayout() {
  Client = Named(new QWidget(this), "Client");
  Client->setAutoFillBackground(true);
  setCentralWidget(Client);
  BuildMainPanel();
  BuildLettersPanel();
  BuildBoardGroupBox();
  ShowButtonFaces();
}

void TCorvellineForm::ShowButtonFaces() {
  InButtonFace(Client, QPalette::Window);
  InButtonFace(DictionaryEdit, QPalette::Base);
  InButtonFace(WordsListEdit, QPalette::Base);
}

void TCorvellineForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // A palette that changes while the game runs, as a desktop turning dark, is followed whole.
  if (event->type() == QEvent::PaletteChange)
    ShowButtonFaces();
}

void TCorvellineForm::BuildMainPanel() {
  MainPanel = MakePanel(Client, "MainPanel", {5, 5, 320, 115});
  ColumnsCountLabel =
      MakeLabel(MainPanel, "ColumnsCountLabel", 10, 15, TR_NOOP("MainWindow", "Columns"));
  ColumnsCountComboBox = MakeBoardSizeComboBox(MainPanel, "ColumnsCountComboBox", {55, 10, 50, 21});
  RowsCountLabel = MakeLabel(MainPanel, "RowsCountLabel", 125, 15, TR_NOOP("MainWindow", "Rows"));
  RowsCountComboBox = MakeBoardSizeComboBox(MainPanel, "RowsCountComboBox", {155, 10, 50, 21});
  DictionaryLabel =
      MakeLabel(MainPanel, "DictionaryLabel", 10, 45, TR_NOOP("MainWindow", "Dictionary"));
  DictionaryEdit = MakeNameEdit(MainPanel, "DictionaryEdit", {65, 40, 100, 21});
  WordsListLabel =
      MakeLabel(MainPanel, "WordsListLabel", 180, 45, TR_NOOP("MainWindow", "Words list"));
  WordsListEdit = MakeNameEdit(MainPanel, "WordsListEdit", {230, 40, 80, 21});
  WordsInDictionaryLabel = MakeLabel(MainPanel, "WordsInDictionaryLabel", 30, 70);
  AddToWordsListCheckBox =
      MakeCheckBox(MainPanel, "AddToWordsListCheckBox", {30, 90, 250, 17},
                   TR_NOOP("MainWindow", "Automatically add unknown words to words list"));
  SetHint(AddToWordsListCheckBox,
          Tr("MainWindow",
             "The words list is automatically saved when the game is saved, if any words are added "
             "to it"));
}

// The two boxes are stacked by hand as well: the stock box ends at 5 + 155 = 160, and the word box
// starts at 165 and ends at 330, inside the panel's height of 340.
void TCorvellineForm::BuildLettersPanel() {
  LettersPanel = MakePanel(Client, "LettersPanel", {5, 125, 320, 340});
  BuildStockLettersGroupBox();
  BuildWordGroupBox();
}

void TCorvellineForm::BuildStockLettersGroupBox() {
  StockLettersGroupBox = MakeGroupBox(LettersPanel, "StockLettersGroupBox", {10, 5, 300, 155},
                                      TR_NOOP("MainWindow", "Stock letters"));
  for (int slot = 0; slot < StockSize; ++slot) {
    StockLetterPanels[slot] = MakeStockPanel(StockLettersGroupBox, slot);
  }
  DragTipLabel =
      MakeTipLabel(StockLettersGroupBox, "DragTipLabel", {30, 65, 260, 30},
                   TR_NOOP("MainWindow",
                           "Drag letters from and to stock and board, to swap and move them. "
                           "[RMB] to change the letter."));
  NewStockLettersButton =
      MakeButton(StockLettersGroupBox, "NewStockLettersButton", {10, 100, 110, 25},
                 TR_NOOP("MainWindow", "New stock letters"));
  NewStockLettersButton->setEnabled(false);
  LetterChangesLabel = MakeLabel(StockLettersGroupBox, "LetterChangesLabel", 135, 110);
  LetterScoreLabel = MakeLabel(StockLettersGroupBox, "LetterScoreLabel", 10, 130);
}

void TCorvellineForm::BuildWordGroupBox() {
  WordGroupBox = MakeGroupBox(LettersPanel, "WordGroupBox", {10, 165, 300, 165},
                              TR_NOOP("MainWindow", "Word"));
  PutWordButton = MakeButton(
      WordGroupBox, "PutWordButton", {10, 20, 110, 25}, TR_NOOP("MainWindow", "&Put word on board"),
      Tr("MainWindow", "The word must be readable left to right or top to bottom"));
  PutFlippedWordButton =
      MakeButton(WordGroupBox, "PutFlippedWordButton", {130, 20, 110, 25},
                 TR_NOOP("MainWindow", "Put flipped word"),
                 Tr("MainWindow", "The word must be readable right to left or bottom to top"));
  AcceptWordTipLabel = MakeTipLabel(
      WordGroupBox, "AcceptWordTipLabel", {30, 50, 260, 40},
      TR_NOOP("MainWindow",
              "Click a button to permanently put the word on the board. All loose letters "
              "(and the letters they connect to) must form only one word."));
  AllowUnknownWordsCheckBox =
      MakeCheckBox(WordGroupBox, "AllowUnknownWordsCheckBox", {30, 95, 130, 17},
                   TR_NOOP("MainWindow", "Allow unknown words"));
  ValidWordLabel = MakeLabel(WordGroupBox, "ValidWordLabel", 10, 120);
  ScoreLabel = MakeLabel(WordGroupBox, "ScoreLabel", 10, 140);
}

void TCorvellineForm::BuildBoardGroupBox() {
  BoardGroupBox =
      MakeGroupBox(Client, "BoardGroupBox", {330, 0, 425, 505}, TR_NOOP("MainWindow", "Board"));
  // The board lies centred in an area that scrolls only when the window is too small for
  // cells a player can read.
  BoardScrollArea = Named(new QScrollArea(BoardGroupBox), "BoardScrollArea");
  BoardScrollArea->setFrameShape(QFrame::NoFrame);
  BoardScrollArea->setWidgetResizable(false);
  BoardScrollArea->setFocusPolicy(Qt::NoFocus);
  BoardScrollArea->viewport()->setAutoFillBackground(false);
  BoardScrollArea->setGeometry(5, 20, 415, 480);
  auto* area = Named(new QWidget, "BoardArea");
  area->setAutoFillBackground(false);
  area->resize(415, 480);
  BoardScrollArea->setWidget(area);
  BoardPaintBox = Named(new TBoardView(area), "BoardPaintBox");
  BoardPaintBox->setGeometry(0, 0, 415, 480);
  BoardPaintBox->setFont(TahomaFont(DesignFontHeight, true));
  BoardPaintBox->setAccessibleName(Shown(Tr("Speech", "Board")));
  BoardPaintBox->setVisible(false);
}

void TCorvellineForm::SetTabOrder() {
  QWidget* previous = BoardPaintBox;
  for (QWidget* control : StockLetterPanels) {
    QWidget::setTabOrder(previous, control);
    previous = control;
  }
  for (QWidget* control : std::initializer_list<QWidget*>{
           NewStockLettersButton, PutWordButton, PutFlippedWordButton, AllowUnknownWordsCheckBox,
           ColumnsCountComboBox, RowsCountComboBox, DictionaryEdit, WordsListEdit,
           AddToWordsListCheckBox}) {
    QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

void TCorvellineForm::SetUpScreenReader() {
  const auto buddy = [](QLabel* label, QWidget* control) {
    label->setBuddy(control);
    control->setAccessibleName(label->text());
  };
  buddy(ColumnsCountLabel, ColumnsCountComboBox);
  buddy(RowsCountLabel, RowsCountComboBox);
  // A size box says its value with its label as the keys reach it and as they change it: its
  // own name is only the value.
  for (QComboBox* box : {ColumnsCountComboBox, RowsCountComboBox}) {
    const QString caption = box->accessibleName();
    const auto say = [this, box, caption] {
      Speech->Report((caption + " " + box->currentText()).toStdString());
    };
    connect(box, &QComboBox::currentTextChanged, this, [box, say] {
      if (box->hasFocus())
        say();
    });
    box->installEventFilter(new TOnFocusIn(box, say));
  }
  buddy(DictionaryLabel, DictionaryEdit);
  buddy(WordsListLabel, WordsListEdit);
  BoardPaintBox->SetSpeech(Speech);
  // A screen reader may have asked about these while they were being made, before they were a
  // board, stock places and the stock's box.
  RenewAccessible(BoardPaintBox);
  for (QLabel* panel : StockLetterPanels)
    RenewAccessible(panel);
  RenewAccessible(StockLettersGroupBox);
}
