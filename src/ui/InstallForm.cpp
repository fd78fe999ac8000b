#include "ui/InstallForm.h"

#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <initializer_list>

#include "foundation/Error.h"
#include "foundation/File.h"
#include "foundation/Path.h"
#include "foundation/Program.h"
#include "foundation/Translate.h"
#include "install/InstallProcedure.h"
#include "install/InstallerMode.h"
#include "shell/Launch.h"
#include "ui/Application.h"
#include "ui/HelpWindow.h"
#include "ui/MyControls.h"

namespace {

// The maker's addresses come from the build settings.
constexpr const char* ContactMailAddress = CORVELLINE_CONTACT_MAIL_ADDRESS;
constexpr const char* ContactMailAddress2 = CORVELLINE_CONTACT_MAIL_ADDRESS2;
constexpr const char* WebSiteAddress = CORVELLINE_WEB_SITE_ADDRESS;
constexpr const char* WebSiteAddress2 = CORVELLINE_WEB_SITE_ADDRESS2;

// The placeholders are for the player to write over in the mail program.
constexpr const char* CommentBody = "Hello!\n\n<Message>\n\nRegards,\n<User name>";

QString ToQString(const std::string& text) {
  return QString::fromLocal8Bit(text);
}

// Paths use Qt's file name decoding rather than the locale's text decoding, so that InstallToText
// can turn the field back into the file system's bytes with encodeName.
QString ToQPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace

TInstallForm::TInstallForm(QWidget* owner) : QWidget(owner, Qt::Window) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(DesignClientSize);
  // The control pointers are null until this has run, so connecting the handlers and filling the
  // fields must come after it.
  CreateControls();
  ConnectHandlers();
  CentreOnScreen();
  // The folder offered for installing. Browse can replace it, and ShowUninstallTexts puts the
  // program's own folder here instead.
  InstallToEdit->setText(ToQPath(GetProgramFilesPath()));
  GuardDrop(ERR_SITE, [&] { LoadReadme(); });
}

TInstallForm::~TInstallForm() = default;

void TInstallForm::ConnectHandlers() {
  connect(InstallButton, &QPushButton::clicked, this, &TInstallForm::InstallButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TInstallForm::CancelButtonClick);
  connect(BrowseButton, &QPushButton::clicked, this, &TInstallForm::BrowseButtonClick);
  connect(HelpButton, &QPushButton::clicked, this, &TInstallForm::HelpButtonClick);
  connect(LicenseTermsButton, &QPushButton::clicked, this, &TInstallForm::LicenseTermsButtonClick);
  connect(SendEmailButton, &QPushButton::clicked, this, &TInstallForm::SendEmailButtonClick);
  connect(SendEmail2Button, &QPushButton::clicked, this, &TInstallForm::SendEmail2ButtonClick);
  connect(VisitMySiteButton, &QPushButton::clicked, this, &TInstallForm::VisitMySiteButtonClick);
  connect(VisitMySite2Button, &QPushButton::clicked, this, &TInstallForm::VisitMySite2ButtonClick);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &TInstallForm::CancelButtonClick);
}

// A readme that is absent or cannot be opened leaves the memo empty, without a message. Text mode
// turns Windows line ends into plain ones.
void TInstallForm::LoadReadme() {
  QFile file(ToQPath(PathWithDelimiter(GetProgramPath()) + "Readme.txt"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return;
  ReadmeMemo->setPlainText(QString::fromLocal8Bit(file.readAll()));
}

void TInstallForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Given the focus at each showing, so the readme can be scrolled from the keyboard straight
  // away.
  ReadmeMemo->setFocus();
}

void TInstallForm::Setup(const std::string& programTitle, const std::string& versionText,
                         int licenseTermsHelpContext, int helpContext) {
  ProgramTitle = programTitle;
  VersionLabel->setText(ToQString(versionText));
  HelpContext = helpContext;
  LicenseTermsHelpContext = licenseTermsHelpContext;
  if (TApplication* application = Application())
    application->SetHelpFile(PathWithDelimiter(GetProgramPath()) + "Help.hlp");
  if (IsInstallerFile())
    ShowInstallTexts();
  if (IsUninstallStart())
    ShowUninstallTexts();
  // Captions longer than the English ones make the window larger.
  const QSize grown = FitCaptions(this);
  if (grown != QSize(0, 0)) {
    // What spans the design's width spans the wider window too.
    for (QWidget* wide : std::initializer_list<QWidget*>{MainPanel, VersionLabel, ReadmeMemo})
      wide->resize(wide->width() + grown.width(), wide->height());
    setFixedSize(size() + grown);
    CentreOnScreen();
  }
}

void TInstallForm::ShowInstallTexts() {
  //: %1 is the program's name.
  setWindowTitle(ToQString(WithArgs(Tr("Install", "Install %1"), {ProgramTitle})));
  ShowTitled(MainPanel, TR_NOOP("Install", "Welcome to %1"));
  ShowInstallToCaption(
      TR_NOOP("Install", "The program's installation directory will be put in directory:"));
  SetCaption(InstallButton, "Install", TR_NOOP("Install", "&Install"));
}

void TInstallForm::ShowUninstallTexts() {
  setWindowTitle(ToQString(WithArgs(Tr("Install", "Uninstall %1"), {ProgramTitle})));
  ShowTitled(MainPanel, TR_NOOP("Install", "Bye from %1"));
  ShowInstallToCaption(TR_NOOP("Install", "The following directory will be deleted:"));
  SetCaption(InstallButton, "Install", TR_NOOP("Install", "Un&install"));
  InstallToEdit->setText(ToQPath(GetProgramPath()));
  BrowseButton->setEnabled(false);
}

void TInstallForm::ShowTitled(QWidget* control, const char* pattern) {
  SetCaption(control, WithArgs(pattern, {ProgramTitle}),
             WithArgs(Tr("Install", pattern), {ProgramTitle}));
}

// Sized to the English caption as designed; a longer translation grows it when the window fits
// its captions.
void TInstallForm::ShowInstallToCaption(const char* caption) {
  InstallToLabel->setText(ToQString(caption));
  InstallToLabel->adjustSize();
  SetCaption(InstallToLabel, "Install", caption);
}

std::string TInstallForm::InstallToText() const {
  return QFile::encodeName(InstallToEdit->text()).toStdString();
}

void TInstallForm::InstallButtonClick() {
  // Disabled first, so a second click cannot start the procedure again while it is asking its
  // questions.
  InstallButton->setEnabled(false);
  TInstallProcedure(ProgramTitle).Execute(InstallToText());
  // Whatever came of it, the window has done its one job; closing it ends the program.
  close();
}

void TInstallForm::CancelButtonClick() {
  close();
}

void TInstallForm::BrowseButtonClick() {
  std::string folder;
  // A cancelled choice leaves the folder in the field as it was.
  if (BrowseForDirectory(folder, "", ""))
    InstallToEdit->setText(ToQPath(PathWithDelimiter(folder)));
}

void TInstallForm::HelpButtonClick() {
  ShowHelp(this, HelpContext);
}

void TInstallForm::LicenseTermsButtonClick() {
  ShowHelp(this, LicenseTermsHelpContext);
}

THelpWindow* TInstallForm::HelpWindow() const {
  // The same search as ShowHelp makes, among direct children only, so it finds the window ShowHelp
  // made for this form.
  return findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

void TInstallForm::SendComment(const std::string& mailAddress) {
  // Every Linux counts as a current system, so the mail always opens filled in; the plain
  // address-only mail of older systems is never needed here.
  SendMailWithDialog(mailAddress, "General comment on " + ProgramTitle, CommentBody);
}

void TInstallForm::SendEmailButtonClick() {
  SendComment(ContactMailAddress);
}

void TInstallForm::SendEmail2ButtonClick() {
  SendComment(ContactMailAddress2);
}

// No guard of their own: a page that cannot be opened goes on to the application's last stop.
void TInstallForm::VisitMySiteButtonClick() {
  RunFile(WebSiteAddress, "", "", false, true);
}

void TInstallForm::VisitMySite2ButtonClick() {
  RunFile(WebSiteAddress2, "", "", false, true);
}
