// The window tests need the application object before any widget exists.
#include <gtest/gtest.h>

#include "ui/Application.h"
#include "ui/Fonts.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests runs this too, without the test environment: no test needs a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication application(argc, argv);
  LoadApplicationFonts();
  return RUN_ALL_TESTS();
}
