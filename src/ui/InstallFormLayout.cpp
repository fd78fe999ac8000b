// The install window's controls, placed as designed at 400 x 450 pixels.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "foundation/Translate.h"
#include "ui/Application.h"
#include "ui/Fonts.h"
#include "ui/InstallForm.h"
#include "ui/MyControls.h"

namespace {

constexpr const char* InstructionsText = TR_NOOP(
    "Install",
    "The program can be reinstalled without the need to uninstall its previous version. The "
    "existing options file will be preserved. If you want to repair the installed package, "
    "simply reinstall the program.");
constexpr const char* VisitMySiteHint =
    TR_NOOP("Install", "If this doesn't work, try \"Visit my site (2)\" or the Internet");

QString ToQString(const char* text) {
  return QString::fromLocal8Bit(text);
}

// Comic Sans MS and Times New Roman where they are installed; otherwise fontconfig picks a
// face of the same kind at the same pixel height.
QFont DesignFont(const char* family, QFont::StyleHint kind, int pixelHeight) {
  QFont font;
  font.setFamilies({ToQString(family)});
  font.setStyleHint(kind);
  // Sized in pixels, not points, so the text keeps fitting the fixed rectangles whatever the
  // screen's resolution.
  font.setPixelSize(pixelHeight);
  return font;
}

QFont GreetingFont() {
  QFont font = DesignFont("Comic Sans MS", QFont::Decorative, 30);
  font.setBold(true);
  font.setItalic(true);
  return font;
}

// Read-only fields look like the window around them rather than like something to type in.
void UseButtonFaceColour(QWidget* control) {
  // Works on a copy of the palette and sets it back. Base is the role a text field paints its
  // background with, and only that role changes; the text colour stays.
  QPalette palette = control->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Button));
  control->setPalette(palette);
}

// The caption comes marked with TR_NOOP("Install", ...).
QPushButton* MakeButton(QWidget* owner, const char* caption, QRect place,
                        QStyle::StandardPixmap glyph = QStyle::SP_CustomBase) {
  auto* button = new QPushButton(owner);
  button->setGeometry(place);
  button->setAutoDefault(false);
  if (glyph != QStyle::SP_CustomBase)
    button->setIcon(owner->style()->standardIcon(glyph));
  SetCaption(button, "Install", caption);
  return button;
}

}  // namespace

void TInstallForm::CreateControls() {
  setFont(TahomaFont(DesignFontHeight));
  MainPanel = new QLabel(this);
  MainPanel->setGeometry(5, 5, 390, 60);
  MainPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  MainPanel->setAlignment(Qt::AlignCenter);
  MainPanel->setFont(GreetingFont());
  VersionLabel = new QLabel(this);
  VersionLabel->setGeometry(5, 80, 390, 13);
  VersionLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  InstructionsLabel = new QLabel(this);
  InstructionsLabel->setGeometry(10, 105, 380, 40);
  InstructionsLabel->setWordWrap(true);
  InstructionsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetCaption(InstructionsLabel, "Install", InstructionsText);
  ReadmeMemo = new QPlainTextEdit(this);
  ReadmeMemo->setGeometry(5, 160, 390, 145);
  ReadmeMemo->setReadOnly(true);
  ReadmeMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ReadmeMemo->setFont(DesignFont("Times New Roman", QFont::Serif, 16));
  UseButtonFaceColour(ReadmeMemo);
  InstallToLabel = new QLabel(this);
  InstallToLabel->move(5, 355);
  InstallToEdit = new QLineEdit(this);
  InstallToEdit->setGeometry(20, 375, 290, 21);
  InstallToEdit->setReadOnly(true);
  UseButtonFaceColour(InstallToEdit);
  CreateButtons();
}

void TInstallForm::CreateButtons() {
  SendEmailButton = MakeButton(this, TR_NOOP("Install", "Send me an email"), {5, 315, 100, 25});
  SendEmail2Button =
      MakeButton(this, TR_NOOP("Install", "Send me an email (2)"), {105, 315, 120, 25});
  VisitMySiteButton = MakeButton(this, TR_NOOP("Install", "Visit my site"), {225, 315, 75, 25});
  SetHint(VisitMySiteButton, Tr("Install", VisitMySiteHint));
  VisitMySite2Button =
      MakeButton(this, TR_NOOP("Install", "Visit my site (2)"), {300, 315, 95, 25});
  BrowseButton =
      MakeButton(this, TR_NOOP("Install", "&Browse"), {320, 375, 75, 25}, QStyle::SP_DirOpenIcon);
  InstallButton = MakeButton(this, TR_NOOP("Install", "&Install"), {25, 415, 75, 25},
                             QStyle::SP_DialogApplyButton);
  CancelButton = MakeButton(this, TR_NOOP("Install", "&Cancel"), {110, 415, 75, 25},
                            QStyle::SP_DialogCancelButton);
  HelpButton = MakeButton(this, TR_NOOP("Install", "&Help"), {195, 415, 75, 25},
                          QStyle::SP_DialogHelpButton);
  LicenseTermsButton = MakeButton(this, TR_NOOP("Install", "&License terms"), {280, 415, 100, 25},
                                  QStyle::SP_FileDialogDetailedView);
}

void TInstallForm::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr)
    return;
  QRect place(QPoint(), size());
  place.moveCenter(screen->geometry().center());
  move(place.topLeft());
}
