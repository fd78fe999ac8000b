#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "ui/Fonts.h"

using namespace std::chrono_literals;

// As when the application's constructor throws: the set-up is let go before it is told the
// application exists, and its thread must end rather than wait for that for ever.
TEST(FontsTest, ASetUpLetGoBeforeTheApplicationIsMadeEnds) {
  auto ended = std::make_shared<std::promise<void>>();
  std::future<void> end = ended->get_future();
  std::thread([ended] {
    { TFontSetUp fonts; }
    ended->set_value();
  }).detach();
  EXPECT_EQ(end.wait_for(30s), std::future_status::ready);
}
