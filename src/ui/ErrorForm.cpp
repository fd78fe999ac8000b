#include "ui/ErrorForm.h"

#include <QApplication>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include "foundation/Dialogs.h"
#include "foundation/Program.h"
#include "foundation/Translate.h"
#include "ui/Fonts.h"
#include "ui/MyControls.h"

TErrorForm* ErrorForm = nullptr;

namespace {

QString ToQt(const std::string& text) {
  return QString::fromLocal8Bit(text);
}

// The memo shows single line feeds; the report and the log carry CR LF.
QString ToMemoLines(const std::string& text) {
  // Only CR LF pairs are changed; a line feed standing alone passes through as it is.
  return ToQt(text).replace("\r\n", "\n");
}

// A standard picture that the style draws only once it is first asked for: most runs never
// show the error dialog, and six pictures made at start-up cost the first paint of the game.
class TStandardIconEngine final : public QIconEngine {
 public:
  TStandardIconEngine(QWidget* owner, QStyle::StandardPixmap picture)
      : Owner(owner), Picture(picture) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  // The copy starts undrawn, even if this engine already has its picture, and asks the style for
  // its own when needed.
  QIconEngine* clone() const override { return new TStandardIconEngine(Owner, Picture); }
  // Answered without looking: asking the real icon would draw it, which is just what this class
  // puts off.
  bool isNull() override { return false; }

 private:
  const QIcon& Icon() {
    if (!Made) {
      // A separate flag, rather than a test for an empty Drawn, means that a style with no such
      // picture is asked once and not at every paint.
      Made = true;
      Drawn = (Owner ? Owner->style() : QApplication::style())->standardIcon(Picture);
    }
    return Drawn;
  }

  // Becomes null when the widget is destroyed, and Icon then falls back on the application's style
  // instead of using a dangling pointer.
  QPointer<QWidget> Owner;
  QStyle::StandardPixmap Picture;
  bool Made = false;
  QIcon Drawn;
};

// The caption comes marked with TR_NOOP("ErrorDialog", ...).
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption,
                        QStyle::StandardPixmap picture, QRect geometry) {
  auto* button = new QPushButton(QIcon(new TStandardIconEngine(parent, picture)), "", parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  SetCaption(button, "ErrorDialog", caption);
  return button;
}

}  // namespace

TErrorForm::TErrorForm(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ModalRunner([](TErrorForm& form) { return form.exec(); }) {
  setObjectName("ErrorForm");
  setWindowTitle(ToQt(Tr("ErrorDialog", "Error")));
  setFont(TahomaFont(DesignFontHeight));
  setFixedSize(340, 265);
  BuildLayout();
  // Buttons with longer captions than the English ones push the others aside.
  setFixedSize(size() + FitCaptions(this));
  SetTabOrder();
  ErrorForm = this;
  Err.SetPresenter(this);
}

// Each registration is withdrawn only if it still points here; a form created later has replaced
// both, and clearing them regardless would cut that one off.
TErrorForm::~TErrorForm() {
  if (Err.GetPresenter() == this)
    Err.SetPresenter(nullptr);
  if (ErrorForm == this)
    ErrorForm = nullptr;
}

void TErrorForm::BuildLayout() {
  MainMemo = new QPlainTextEdit(this);
  MainMemo->setObjectName("MainMemo");
  MainMemo->setReadOnly(true);
  MainMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MainMemo->setGeometry(5, 5, 330, 120);
  OkayButton = MakeButton(this, "OkayButton", TR_NOOP("ErrorDialog", "&Okay"),
                          QStyle::SP_DialogOkButton, {25, 135, 75, 25});
  OkayNoErrorsButton =
      MakeButton(this, "OkayNoErrorsButton", TR_NOOP("ErrorDialog", "O&kay (no errors)"),
                 QStyle::SP_DialogYesButton, {110, 135, 120, 25});
  CancelButton = MakeButton(this, "CancelButton", TR_NOOP("ErrorDialog", "&Cancel"),
                            QStyle::SP_DialogCancelButton, {240, 135, 75, 25});
  TerminateButton = MakeButton(this, "TerminateButton",
                               TR_NOOP("ErrorDialog", "&Terminate application immediately"),
                               QStyle::SP_BrowserStop, {70, 170, 200, 25});
  LogButton = MakeButton(this, "LogButton", TR_NOOP("ErrorDialog", "&Log"),
                         QStyle::SP_DialogSaveButton, {90, 205, 75, 25});
  // No help topic belongs to this dialog, so its help button does nothing.
  HelpButton = MakeButton(this, "HelpButton", TR_NOOP("ErrorDialog", "&Help"),
                          QStyle::SP_DialogHelpButton, {175, 205, 75, 25});
  RecursionLabel = new QLabel("Recursion", this);
  RecursionLabel->setObjectName("RecursionLabel");
  RecursionLabel->move(5, 240);
  SetRecursionText(Tr("ErrorDialog", "None"));

  connect(OkayButton, &QPushButton::clicked, this, [this] { done(ResultOkay); });
  connect(OkayNoErrorsButton, &QPushButton::clicked, this, [this] { done(ResultOkayNoErrors); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { done(ResultCancel); });
  connect(TerminateButton, &QPushButton::clicked, this, &TErrorForm::TerminateButtonClick);
  connect(LogButton, &QPushButton::clicked, this, &TErrorForm::LogButtonClick);
}

void TErrorForm::SetTabOrder() {
  QWidget::setTabOrder(OkayButton, OkayNoErrorsButton);
  QWidget::setTabOrder(OkayNoErrorsButton, CancelButton);
  QWidget::setTabOrder(CancelButton, TerminateButton);
  QWidget::setTabOrder(TerminateButton, LogButton);
  QWidget::setTabOrder(LogButton, HelpButton);
  QWidget::setTabOrder(HelpButton, MainMemo);
}

void TErrorForm::SetRecursionText(const std::string& count) {
  RecursionLabel->setText(ToQt(WithArgs(Tr("ErrorDialog", "Recursive attempts = %1"), {count})));
  RecursionLabel->resize(RecursionLabel->sizeHint().width(), 13);
}

bool TErrorForm::ShowError(const std::string& description, const std::string& contextText,
                           bool* noFurtherErrors) {
  if (RecursionCount > 0) {
    ++RecursionCount;
    SetRecursionText(std::to_string(RecursionCount - 1));
    return true;
  }
  RecursionCount = 1;
  SetRecursionText(Tr("ErrorDialog", "None"));
  const std::string shown =
      description.empty() ? std::string(TR_NOOP("Errors", "Failed to perform.")) : description;
  // The record stays English for whoever reads the log; the player reads the message in their
  // own language above it.
  const std::string translated = Tr("Errors", shown.c_str());
  TranslatedLead = translated == shown ? QString() : ToQt(translated + "\n\n");
  int result = 0;
  setResult(0);
  try {
    MainMemo->setPlainText(TranslatedLead +
                           ToMemoLines("DESCRIPTION\r\n" + shown + "\r\n\r\n" + contextText));
    // Heard as the dialog opens, before its buttons: what went wrong.
    setAccessibleDescription(ToQt(translated));
    MainMemo->setAccessibleName(ToQt(WithArgs(Tr("ErrorDialog", "Description: %1"), {translated})));
    result = ModalRunner(*this);
  } catch (...) {
    // A report must never fail its reporter; the answer is whatever the dialog holds.
    result = this->result();
  }
  RecursionCount = 0;
  const bool okay = result == ResultOkay || result == ResultOkayNoErrors;
  if (noFurtherErrors != nullptr)
    *noFurtherErrors = result == ResultOkayNoErrors;
  return okay;
}

std::string TErrorForm::MemoText() const {
  QString record = MainMemo->toPlainText();
  if (!TranslatedLead.isEmpty() && record.startsWith(TranslatedLead))
    record.remove(0, TranslatedLead.size());
  return record.replace("\n", "\r\n").toLocal8Bit().toStdString();
}

void TErrorForm::keyPressEvent(QKeyEvent* event) {
  // Okay is the dialog's Escape button.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // Goes through the button, so Escape closes with ResultOkay; left to QDialog it would end in
    // reject and count as Cancel.
    OkayButton->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TErrorForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The same dialog can be shown again and again, so the focus is put back on Okay each time,
  // wherever the last showing left it.
  FormActivate();
}

void TErrorForm::FormActivate() {
  OkayButton->setFocus(Qt::ActiveWindowFocusReason);
}

void TErrorForm::reject() {
  // QDialog's own reject would close with 0, which is none of this dialog's answers.
  done(ResultCancel);
}

void TErrorForm::LogButtonClick() {
  // The beep confirms that the entry was written. The dialog stays open, since the report still
  // needs an answer.
  if (WriteLog(MemoText()))
    BeepDefault();
}

void TErrorForm::TerminateButtonClick() {
  TerminateProgram();
}
