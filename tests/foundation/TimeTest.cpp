/*
 * Checks a day-count time scale through fixed calendar dates with known results. EncodeDateTime
 * turns calendar parts into a count of days from 30 December 1899, and the other functions take
 * such a count to a day of the year, a unit of the day or a text. Values before the epoch get
 * cases of their own, because there the whole part and the fraction of the number have opposite
 * signs.
 */
#include "foundation/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/Text.h"

namespace {

// A day has 864 units of 100 seconds, rounded down: 14:05:33 is 50733 seconds, so unit 507, and
// 0:01:39 is 99 seconds, still unit 0.
TEST(TimeTest, DayOfYearAndUnitsOfDay) {
  const struct {
    TDateTime Value;
    int Day;
    int Unit;
  } cases[] = {
      {EncodeDateTime(2026, 1, 1), 1, 0},
      {EncodeDateTime(2024, 12, 31, 12), 366, 432},
      {EncodeDateTime(2025, 12, 31), 365, 0},
      {EncodeDateTime(2026, 3, 1, 23, 59, 59), 60, 863},
      {EncodeDateTime(2024, 3, 1, 0, 1, 39), 61, 0},
      {EncodeDateTime(2026, 6, 1, 0, 2, 30), 152, 1},
      {EncodeDateTime(2026, 12, 21, 14, 5, 33), 355, 507},
      {EncodeDateTime(1899, 12, 30), 364, 0},
      {-1.25, 362, 648},  // 28 December 1899, 18:00
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Value);
    EXPECT_EQ(GetDayOfYear(c.Value), c.Day);
    EXPECT_EQ(GetTimeUnitsOfDay(c.Value), c.Unit);
  }
}

TEST(TimeTest, EncodesDaysSinceTheEpoch) {
  EXPECT_DOUBLE_EQ(EncodeDateTime(1899, 12, 30), 0.0);
  EXPECT_DOUBLE_EQ(EncodeDateTime(1899, 12, 31, 12), 1.5);
  // Time runs forward from the start of the day even below zero: 28 December is -2, and 18:00 adds
  // 0.75.
  EXPECT_DOUBLE_EQ(EncodeDateTime(1899, 12, 28, 18), -1.25);
  EXPECT_DOUBLE_EQ(EncodeDateTime(2026, 12, 21), 46377.0);
  EXPECT_THROW(EncodeDateTime(2025, 2, 29), EConvertError);
  EXPECT_THROW(EncodeDateTime(2025, 1, 1, 24), EConvertError);
}

// Normalizing rounds the day down and writes the time as a fraction away from zero: -1.25 is day
// -2 plus 0.75, so it becomes -2.75.
TEST(TimeTest, NormalizingChangesOnlyTimesBeforeTheEpoch) {
  const struct {
    TDateTime Value;
    TDateTime Normalized;
  } cases[] = {{-1.25, -2.75}, {-1.0, -1.0}, {-0.5, -1.5}, {0.0, 0.0}, {46377.6, 46377.6}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(NormalizeDateTime(c.Value), c.Normalized);
}

TEST(TimeTest, TextsNameTheSameMomentBeforeTheEpoch) {
  EXPECT_EQ(GetDateText(-1.25), GetDateText(EncodeDateTime(1899, 12, 28)));
  EXPECT_EQ(GetTimeText(-1.25), GetTimeText(EncodeDateTime(2026, 1, 1, 18)));
  // Cutting -1.25 toward zero would give day -1, the 29th.
  EXPECT_NE(GetDateText(-1.25), GetDateText(EncodeDateTime(1899, 12, 29)));
}

TEST(TimeTest, LogStampJoinsDateAndTimeWithTheirNumbers) {
  const TDateTime value = EncodeDateTime(2026, 12, 21, 14, 5, 33);
  const std::string date = GetDateText(value);
  const std::string time = GetTimeText(value);
  EXPECT_NE(date.find("2026"), std::string::npos);
  EXPECT_NE(date.find("21"), std::string::npos);
  EXPECT_NE(time.find("05"), std::string::npos);
  EXPECT_NE(time.find("33"), std::string::npos);
  EXPECT_EQ(time.find("UTC"), std::string::npos);
  EXPECT_EQ(GetDateTimeText(" \x7F ", value), date + " (355) \x7F " + time + " (507)");
}

TEST(TimeTest, NowIsTodayOnTheSameScale) {
  const TDateTime now = GetNow();
  // The wide bounds catch a wrong unit or epoch: seconds since 1970 would lie far above the upper
  // one.
  EXPECT_GT(now, EncodeDateTime(2024, 1, 1));
  EXPECT_LT(now, EncodeDateTime(2200, 1, 1));
}

TEST(TimeTest, ValuesNoClockGivesYieldEmptyTexts) {
  for (const double value :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300}) {
    EXPECT_EQ(GetDateText(value), "");
    EXPECT_EQ(GetTimeText(value), "");
    // Zero is no real day of the year, as those start at 1, but unit 0 is also what midnight
    // gives.
    EXPECT_EQ(GetDayOfYear(value), 0);
    EXPECT_EQ(GetTimeUnitsOfDay(value), 0);
  }
}

}  // namespace
