// The install window: the face of the program's own installer and uninstaller. It shows the
// readme, the contact buttons and the folder to install into or delete, and hands that folder
// to the install procedure, which does the work and asks its own questions.
#pragma once

#include <QSize>
#include <QWidget>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class THelpWindow;

class TInstallForm final : public QWidget {
  Q_OBJECT

 public:
  static constexpr QSize DesignClientSize{400, 450};

  explicit TInstallForm(QWidget* owner = nullptr);
  ~TInstallForm() override;

  // Once, right after the windows exist: the title, the version text and the help topics, and
  // the texts of the mode the program was started in.
  void Setup(const std::string& programTitle, const std::string& versionText,
             int licenseTermsHelpContext, int helpContext);

  void InstallButtonClick();
  void CancelButtonClick();
  void BrowseButtonClick();
  void HelpButtonClick();
  void LicenseTermsButtonClick();
  void SendEmailButtonClick();
  void SendEmail2ButtonClick();
  void VisitMySiteButtonClick();
  void VisitMySite2ButtonClick();

  // The help window the help buttons opened, or nullptr before the first one.
  THelpWindow* HelpWindow() const;

  std::string ProgramTitle;
  int HelpContext = 0;
  int LicenseTermsHelpContext = 0;

  QLabel* MainPanel = nullptr;
  QLabel* VersionLabel = nullptr;
  QLabel* InstructionsLabel = nullptr;
  QPlainTextEdit* ReadmeMemo = nullptr;
  QPushButton* SendEmailButton = nullptr;
  QPushButton* SendEmail2Button = nullptr;
  QPushButton* VisitMySiteButton = nullptr;
  QPushButton* VisitMySite2Button = nullptr;
  QLabel* InstallToLabel = nullptr;
  QLineEdit* InstallToEdit = nullptr;
  QPushButton* BrowseButton = nullptr;
  QPushButton* InstallButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QPushButton* HelpButton = nullptr;
  QPushButton* LicenseTermsButton = nullptr;

 protected:
  void showEvent(class QShowEvent* event) override;

 private:
  void CreateControls();
  void CreateButtons();
  void ConnectHandlers();
  void CentreOnScreen();
  void LoadReadme();
  void ShowInstallTexts();
  void ShowUninstallTexts();
  // control's caption from a pattern marked with TR_NOOP("Install", ...), %1 the title.
  void ShowTitled(QWidget* control, const char* pattern);
  void ShowInstallToCaption(const char* caption);
  void SendComment(const std::string& mailAddress);

  std::string InstallToText() const;
};
