// Finding a window's controls by their object names, as the player's tools and the screen
// reader see them.
#pragma once

#include <gtest/gtest.h>
#include <QObject>
#include <QString>

template <class Control>
Control* FindControl(const QObject& window, const char* name) {
  auto* found = window.findChild<Control*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}
