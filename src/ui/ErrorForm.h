// The error dialog: where every reported error ends, and the error log beside the program.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "foundation/Error.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TErrorForm final : public QDialog, public IErrorPresenter {
  Q_OBJECT

 public:
  // The answers the dialog closes with.
  enum : int { ResultOkay = 1, ResultCancel = 2, ResultOkayNoErrors = 6 };

  // Installs itself as the one error dialog and as Err's presenter.
  explicit TErrorForm(QWidget* mainWindow = nullptr);
  ~TErrorForm() override;

  QPlainTextEdit* MainMemo = nullptr;
  QPushButton* OkayButton = nullptr;
  QPushButton* OkayNoErrorsButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QPushButton* TerminateButton = nullptr;
  QPushButton* LogButton = nullptr;
  QPushButton* HelpButton = nullptr;
  QLabel* RecursionLabel = nullptr;
  // 0 while hidden; while showing, 1 plus the reports that arrived meanwhile.
  int RecursionCount = 0;

  bool ShowError(const std::string& description, const std::string& contextText,
                 bool* noFurtherErrors) override;
  // Appends one entry to "Errors.log" in the program's folder. True on success.
  static bool WriteLog(const std::string& text);

  // The memo's English record with the line breaks the log uses, without the translated
  // message shown above it.
  std::string MemoText() const;

  // Runs the dialog until it closes and gives its answer. Tests stand in a script here.
  using TModalRunner = std::function<int(TErrorForm&)>;
  void SetModalRunner(TModalRunner runner) { ModalRunner = std::move(runner); }

  void LogButtonClick();
  void TerminateButtonClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 public slots:
  // Closing from the title bar comes here, and counts as Cancel.
  void reject() override;

 private:
  void BuildLayout();
  void SetTabOrder();
  void SetRecursionText(const std::string& count);
  void FormActivate();

  TModalRunner ModalRunner;
  // The translated message and the blank line before the record, or empty in English.
  QString TranslatedLead;
};

// The one error dialog, from its creation to the end of the application.
extern TErrorForm* ErrorForm;
