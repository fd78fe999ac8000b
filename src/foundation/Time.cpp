#include "foundation/Time.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>
#include <cmath>

#include "foundation/Error.h"
#include "foundation/MyMath.h"
#include "foundation/Text.h"

namespace {

constexpr double MillisecondsPerDay = 86400000.0;
// Far beyond any date a clock gives, and still well inside what QDate and int64 can hold.
constexpr double LargestDays = 1e9;

// Day 0 of the scale. A function, so that callers in other files' start-up code find it ready.
QDate Epoch() {
  return QDate(1899, 12, 30);
}

bool IsUsable(TDateTime value) {
  return std::isfinite(value) && std::fabs(value) < LargestDays;
}

QDate DayOf(double days) {
  return Epoch().addDays(static_cast<qint64>(days));
}

// The time of day of a normalized value, to the nearest millisecond within the day.
QTime TimeOf(TDateTime normalized) {
  const double fraction = std::fabs(GetFraction(normalized));
  const auto milliseconds = std::min(std::llround(fraction * MillisecondsPerDay),
                                     static_cast<long long>(MillisecondsPerDay) - 1);
  return QTime::fromMSecsSinceStartOfDay(static_cast<int>(milliseconds));
}

// The long time format names the time zone as well; the log stamps only the clock time.
QString WithoutTimeZone(const QString& format) {
  QString result;
  bool quoted = false;
  for (const QChar c : format) {
    if (c == u'\'')
      quoted = !quoted;
    if (!quoted && c == u't')
      continue;
    result += c;
  }
  return result.trimmed();
}

std::string ToText(const QString& text) {
  return text.toLocal8Bit().toStdString();
}

}  // namespace

TDateTime GetNow() {
  const QDateTime now = QDateTime::currentDateTime();
  return Epoch().daysTo(now.date()) + now.time().msecsSinceStartOfDay() / MillisecondsPerDay;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond) {
  const QDate date(year, month, day);
  const QTime time(hour, minute, second, millisecond);
  if (!date.isValid() || !time.isValid()) {
    THROW_LIB(EConvertError("Invalid argument to date encode"));
  }
  return Epoch().daysTo(date) + time.msecsSinceStartOfDay() / MillisecondsPerDay;
}

TDateTime NormalizeDateTime(TDateTime value) {
  const double fraction = GetFraction(value);
  if (!(fraction < 0))
    return value;
  return std::floor(value) - (fraction + 1);
}

std::string GetDateText(TDateTime value) {
  if (!IsUsable(value))
    return {};
  const QLocale locale = QLocale::system();
  return ToText(locale.toString(DayOf(NormalizeDateTime(value)), QLocale::LongFormat));
}

std::string GetTimeText(TDateTime value) {
  if (!IsUsable(value))
    return {};
  const QLocale locale = QLocale::system();
  return ToText(locale.toString(TimeOf(NormalizeDateTime(value)),
                                WithoutTimeZone(locale.timeFormat(QLocale::LongFormat))));
}

int GetDayOfYear(TDateTime value) {
  if (!IsUsable(value))
    return 0;
  const QDate date = DayOf(std::floor(value));
  return static_cast<int>(Epoch().daysTo(date) + 1 - Epoch().daysTo(QDate(date.year(), 1, 1)));
}

int GetTimeUnitsOfDay(TDateTime value) {
  if (!IsUsable(value))
    return 0;
  return static_cast<int>(GetPositiveFraction(value) * 864);
}

std::string GetDateTextWithDay(TDateTime value) {
  return GetDateText(value) + " (" + IntToStr(GetDayOfYear(value)) + ")";
}

std::string GetTimeTextWithUnits(TDateTime value) {
  return GetTimeText(value) + " (" + IntToStr(GetTimeUnitsOfDay(value)) + ")";
}

std::string GetDateTimeText(const std::string& separator, TDateTime value) {
  return GetDateTextWithDay(value) + separator + GetTimeTextWithUnits(value);
}
