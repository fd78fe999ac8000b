// The desktop's light or dark preference, for a desktop whose Qt has no theme to give its
// palette: the freedesktop portal's "color-scheme" setting is asked for over D-Bus at start,
// and followed while the game runs. Without a portal nothing changes.
#pragma once

#include <QObject>
#include <QPalette>
#include <QString>

class QDBusMessage;

// The portal's values: no preference, dark, light.
enum class TColourScheme { NoPreference = 0, Dark = 1, Light = 2 };

// The palette the game takes for a dark desktop.
QPalette DarkDesktopPalette();

class TDesktopColourScheme final : public QObject {
  Q_OBJECT

 public:
  // Asks the portal, and listens to it, only when no platform theme set the palette.
  explicit TDesktopColourScheme(QObject* parent);

  // Light or no preference gives back the style's own palette.
  void Follow(TColourScheme scheme);

 private slots:
  void SettingChanged(const QDBusMessage& message);

 private:
  QPalette LightPalette;
};
