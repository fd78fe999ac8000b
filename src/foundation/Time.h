// Date-time values and the texts that stamp the error log.
#pragma once

#include <string>

// Days since 30 December 1899, 00:00, local time; the fraction is the time of day (0.5 is noon).
// Values before that day run on the same continuous scale: -1.25 is 28 December 1899, 18:00.
using TDateTime = double;

TDateTime GetNow();
// Throws EConvertError for a date or time that does not exist.
TDateTime EncodeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         int millisecond = 0);

// The form the date and time formatting reads: the whole part names the day and the size of
// the fraction the time of day. Nothing changes from the epoch on.
TDateTime NormalizeDateTime(TDateTime value);

// The user's long date and long time formats.
std::string GetDateText(TDateTime value);
std::string GetTimeText(TDateTime value);
// 1 for 1 January, up to 365 or 366.
int GetDayOfYear(TDateTime value);
// Whole units of 100 seconds since midnight, 0 to 863.
int GetTimeUnitsOfDay(TDateTime value);

std::string GetDateTextWithDay(TDateTime value);
std::string GetTimeTextWithUnits(TDateTime value);
std::string GetDateTimeText(const std::string& separator, TDateTime value);
