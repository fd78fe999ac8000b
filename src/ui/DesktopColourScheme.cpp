#include "ui/DesktopColourScheme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QStyle>

namespace {

const QString PortalService = "org.freedesktop.portal.Desktop";
const QString PortalPath = "/org/freedesktop/portal/desktop";
const QString SettingsInterface = "org.freedesktop.portal.Settings";
const QString AppearanceGroup = "org.freedesktop.appearance";
const QString ColourSchemeKey = "color-scheme";

// The portal wraps the value in one variant, or in two.
TColourScheme SchemeOf(QVariant value) {
  while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
    value = value.value<QDBusVariant>().variant();
  const uint scheme = value.toUInt();
  return scheme <= 2 ? static_cast<TColourScheme>(scheme) : TColourScheme::NoPreference;
}

}  // namespace

QPalette DarkDesktopPalette() {
  const QColor window(0x2D, 0x2D, 0x2D);
  const QColor button(0x37, 0x37, 0x37);
  const QColor text(0xE6, 0xE6, 0xE6);
  const QColor muted(0x8A, 0x8A, 0x8A);
  QPalette dark(button, window);
  dark.setColor(QPalette::WindowText, text);
  dark.setColor(QPalette::ButtonText, text);
  dark.setColor(QPalette::Text, text);
  dark.setColor(QPalette::Base, QColor(0x23, 0x23, 0x23));
  dark.setColor(QPalette::AlternateBase, window);
  dark.setColor(QPalette::ToolTipBase, window);
  dark.setColor(QPalette::ToolTipText, text);
  dark.setColor(QPalette::PlaceholderText, muted);
  dark.setColor(QPalette::Highlight, QColor(0x3D, 0x8E, 0xC9));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  dark.setColor(QPalette::Link, QColor(0x6C, 0xB4, 0xEE));
  dark.setColor(QPalette::BrightText, Qt::white);
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    dark.setColor(QPalette::Disabled, role, muted);
  return dark;
}

TDesktopColourScheme::TDesktopColourScheme(QObject* parent)
    : QObject(parent), LightPalette(QApplication::palette()) {
  // A platform theme that gives the desktop's palette knows better; so does a player who
  // chose a theme.
  const QStyle* style = QApplication::style();
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME") || style == nullptr ||
      QApplication::palette() != style->standardPalette())
    return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected())
    return;
  // The whole message, whatever the portal wraps the value in.
  bus.connect(PortalService, PortalPath, SettingsInterface, "SettingChanged", this,
              SLOT(SettingChanged(QDBusMessage)));
  QDBusMessage read =
      QDBusMessage::createMethodCall(PortalService, PortalPath, SettingsInterface, "Read");
  read << AppearanceGroup << ColourSchemeKey;
  // Asked in the background: the window opens at once, and changes when the answer comes.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, 2000), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    const QDBusPendingReply<QVariant> reply = *call;
    if (!reply.isError())
      Follow(SchemeOf(reply.value()));
    call->deleteLater();
  });
}

void TDesktopColourScheme::Follow(TColourScheme scheme) {
  QApplication::setPalette(scheme == TColourScheme::Dark ? DarkDesktopPalette() : LightPalette);
}

void TDesktopColourScheme::SettingChanged(const QDBusMessage& message) {
  const QList<QVariant> arguments = message.arguments();
  if (arguments.size() == 3 && arguments[0].toString() == AppearanceGroup &&
      arguments[1].toString() == ColourSchemeKey)
    Follow(SchemeOf(arguments[2]));
}
