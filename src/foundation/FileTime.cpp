// File times as date-time values.
#include <cerrno>
#include <cstdint>
#include <ctime>

#include "foundation/Error.h"
#include "foundation/File.h"
#include "foundation/Time.h"

namespace {

// Turns a count of 100-nanosecond steps since 1601 into a date-time value by way of calendar
// fields. ConvertFileTime first moves the count by the local clock's offset, then ToCalendar
// splits it into whole days and a rest, and ToDateTime encodes both. Between these steps days are
// numbered from 1 January 1970. A failure on the way ends in the result 0.
constexpr std::int64_t StepsPerSecond = 10'000'000;
constexpr std::int64_t StepsPerDay = StepsPerSecond * 86'400;
constexpr std::int64_t SecondsFrom1601To1970 = 11'644'473'600;
// The largest signed 64-bit value: ToCalendar casts the count to a signed type, and anything above
// this would turn negative.
constexpr std::uint64_t LargestFileTime = 0x7FFF'FFFF'FFFF'FFFFull;

struct TCalendarTime {
  std::int64_t Year = 0;
  unsigned Month = 0;
  unsigned Day = 0;
  std::int64_t MillisecondOfDay = 0;
};

// Days between 1 January 1970 and the given day of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
  // January and February count as months 10 and 11 of the year before, so that a leap day falls at
  // the end of the counted year. For 1 January 1601 this gives year 1600, era 4, day 306 of the
  // era, and so -134774.
  year -= month <= 2 ? 1 : 0;
  // Division rounds towards zero, so negative years are moved down first to land in the right
  // 400-year era.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const auto yearOfEra = static_cast<unsigned>(year - era * 400);
  const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

TCalendarTime CivilFromDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
  // Takes the leap days out before dividing by 365. The last day of an era, 146096, becomes 145999
  // and so gives year 399, not 400.
  const unsigned yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Months count from March as 0: day 306 gives 10, which is January, and then day 1.
  const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
  TCalendarTime calendar;
  calendar.Day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
  calendar.Month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  calendar.Year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (calendar.Month <= 2 ? 1 : 0);
  return calendar;
}

// The local clock's offset from UTC at that moment, in seconds; nothing when it is unknown.
bool LocalOffsetAt(std::uint64_t fileTime, std::int64_t& offset) {
  const auto seconds = static_cast<std::int64_t>(fileTime / StepsPerSecond) - SecondsFrom1601To1970;
  const auto moment = static_cast<std::time_t>(seconds);
  std::tm local{};
  // Cleared so that ConvertFileTime can tell a reported cause from none, for which it uses EINVAL.
  errno = 0;
  if (::localtime_r(&moment, &local) == nullptr)
    return false;
  offset = local.tm_gmtoff;
  return true;
}

TCalendarTime ToCalendar(std::uint64_t fileTime) {
  const auto steps = static_cast<std::int64_t>(fileTime);
  TCalendarTime calendar = CivilFromDays(steps / StepsPerDay + DaysFromCivil(1601, 1, 1));
  // There are 10,000 steps to a millisecond; a smaller rest is dropped. The result stays below
  // 86,400,000, so it fits the int in ToDateTime.
  calendar.MillisecondOfDay = steps % StepsPerDay / 10'000;
  return calendar;
}

TDateTime ToDateTime(const TCalendarTime& calendar) {
  const auto millisecond = static_cast<int>(calendar.MillisecondOfDay);
  return EncodeDateTime(static_cast<int>(calendar.Year), static_cast<int>(calendar.Month),
                        static_cast<int>(calendar.Day), millisecond / 3'600'000,
                        millisecond / 60'000 % 60, millisecond / 1000 % 60, millisecond % 1000);
}

}  // namespace

double ConvertFileTime(std::uint64_t fileTime) {
  double result = 0;
  const bool failed = GuardDrop(ERR_SITE, [&] {
    std::uint64_t time = fileTime;
    if (ConvertToLocalFileTime) {
      std::int64_t offset = 0;
      SetLastSystemError(0);
      if (fileTime > LargestFileTime || !LocalOffsetAt(fileTime, offset)) {
        SetLastSystemError(errno != 0 ? errno : EINVAL);
        RAISE_ERR("Failed to convert time.", "", "", GetLastSystemError());
      }
      const auto shift = static_cast<std::uint64_t>(offset < 0 ? -offset : offset) * StepsPerSecond;
      // The unsigned subtraction below would wrap round for a time this close to 1601.
      if (offset < 0 && shift > fileTime) {
        SetLastSystemError(EINVAL);
        RAISE_ERR("Failed to convert time.", "", "", GetLastSystemError());
      }
      time = offset < 0 ? fileTime - shift : fileTime + shift;
    }
    SetLastSystemError(0);
    // Adding the offset can carry a valid time past the limit, and without local conversion this
    // is the only range check.
    if (time > LargestFileTime) {
      SetLastSystemError(EINVAL);
      RAISE_ERR("Failed to convert time.", "", "", GetLastSystemError());
    }
    const TCalendarTime calendar = ToCalendar(time);
    if (GuardDrop(ERR_SITE, [&] { result = ToDateTime(calendar); }))
      result = 0;
  });
  return failed ? 0 : result;
}
