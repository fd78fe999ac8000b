// Qt tells an update handler of accessibility events only while a screen reader listens, and
// on the offscreen screen none ever does. Qt's own plain bridge for that screen is switched on
// here, by hand: its switch is not public, so the few names it takes are declared here as the
// library exports them.
#pragma once

class QPlatformAccessibility {
 public:
  void setActive(bool active);
};

class QPlatformIntegration {
 public:
  // The plain bridge every screen without a screen reader of its own uses.
  QPlatformAccessibility* accessibility() const;
};

class QGuiApplicationPrivate {
 public:
  static QPlatformIntegration* platform_integration;
};

inline void SetScreenReaderListening(bool listening) {
  if (QPlatformIntegration* integration = QGuiApplicationPrivate::platform_integration) {
    if (QPlatformAccessibility* bridge = integration->accessibility())
      bridge->setActive(listening);
  }
}
