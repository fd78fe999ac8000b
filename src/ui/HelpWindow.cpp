#include "ui/HelpWindow.h"

#include <QFile>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextFrame>
#include <QVBoxLayout>

#include "foundation/Dialogs.h"
#include "foundation/Program.h"
#include "foundation/Translate.h"
#include "ui/Application.h"
#include "ui/Translations.h"

namespace {

constexpr QSize HelpWindowSize{640, 560};

}  // namespace

THelpWindow::THelpWindow(QWidget* owner) : QWidget(owner, Qt::Window), Text(new QTextBrowser) {
  setObjectName("HelpWindow");
  setWindowTitle(QString::fromStdString(Tr("Help", "Corvelline help")));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Text);
  Text->setObjectName("HelpBrowser");
  Text->setOpenExternalLinks(true);
  // A caret the arrow keys move, so a screen reader reads the help line by line.
  Text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  resize(HelpWindowSize);
  // Read and put away from the keyboard alone.
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

bool THelpWindow::LoadHelpFile(const std::string& path) {
  QFile file(QFile::decodeName(path.c_str()));
  if (!file.open(QIODevice::ReadOnly))
    return false;
  // Read as HTML whatever its extension says.
  Text->setHtml(QString::fromUtf8(file.readAll()));
  FileName = path;
  return true;
}

void THelpWindow::ShowTopic(int topic) {
  show();
  raise();
  activateWindow();
  // Room below the end of the text, so that the last topics can come to the top as well.
  QTextFrameFormat frame = Text->document()->rootFrame()->frameFormat();
  frame.setBottomMargin(Text->viewport()->height());
  Text->document()->rootFrame()->setFrameFormat(frame);
  Text->verticalScrollBar()->setValue(0);
  Text->scrollToAnchor(QString::number(topic));
  // The caret at the topic's first line, where reading starts.
  Text->setTextCursor(Text->cursorForPosition(QPoint(1, 1)));
  Text->setFocus(Qt::OtherFocusReason);
}

std::string HelpFilePath() {
  const TApplication* application = Application();
  // The help in the game's language where it is written, the English one otherwise.
  if (application != nullptr && !application->HelpFile().empty())
    return InLoadedLanguage(application->HelpFile());
  return InLoadedLanguage(GetProgramPath() + "Help.hlp");
}

THelpWindow* ShowHelp(QWidget* owner, int topic) {
  auto* window = owner->findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
  const bool made = window == nullptr;
  if (made)
    window = new THelpWindow(owner);
  // Read each time, so the help shows the file as it is now.
  const std::string path = HelpFilePath();
  if (!window->LoadHelpFile(path)) {
    if (made)
      delete window;
    //: %1 is the help file's path.
    ShowWarningBox(WithArgs(Tr("Messages", "The help file \"%1\" could not be read."), {path}));
    return nullptr;
  }
  window->ShowTopic(topic);
  return window;
}
