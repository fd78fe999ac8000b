#include "ui/Application.h"

#include <QProxyStyle>
#include <QWidget>
#include <stdexcept>

#include "foundation/Error.h"
#include "ui/DesktopColourScheme.h"

namespace {

// Qt takes the hint delays from the style, so a thin proxy hands over the application's.
class THintStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (const TApplication* application = Application()) {
      if (hint == SH_ToolTip_WakeUpDelay)
        return application->HintPause;
      if (hint == SH_ToolTip_FallAsleepDelay)
        return application->HintShortPause;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// What a foreign exception (one that is no std::exception) is described as when it escapes.
constexpr const char* ForeignExceptionText = "Exception of an unknown kind.";

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setStyle(new THintStyle);
  new TDesktopColourScheme(this);
}

void TApplication::SetTitle(const std::string& title) {
  TitleText = title;
  // The application name, not the display name: Qt would append the display name to every
  // window caption.
  setApplicationName(QString::fromLocal8Bit(title));
}

void TApplication::Minimize() {
  for (QWidget* window : topLevelWidgets()) {
    if (window->isVisible())
      window->showMinimized();
  }
}

void TApplication::Restore(QWidget* window) {
  for (QWidget* other : topLevelWidgets()) {
    if (other->isVisible() && other->isMinimized())
      other->showNormal();
  }
  window->show();
  window->raise();
  window->activateWindow();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& exception) {
    Err.OnApplicationException(exception);
  } catch (...) {
    Err.OnApplicationException(std::runtime_error(ForeignExceptionText));
  }
  return false;
}

TApplication* Application() {
  return qobject_cast<TApplication*>(QCoreApplication::instance());
}

void SetHint(QWidget* control, const std::string& hint) {
  control->setToolTip(QString::fromLocal8Bit(hint));
  const TApplication* application = Application();
  control->setToolTipDuration(application != nullptr ? application->HintHidePause : -1);
}
