#pragma once

#include "platform/system/String.h"

#include <compare>
#include <cstdint>
#include <optional>

/// A moment as the local calendar and clock show it.
struct ZYNCivilTime
{
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool IsMidnight() const { return hour == 0 && minute == 0 && second == 0; }
    bool IsSameDay(const ZYNCivilTime& iOther) const
    {
        return year == iOther.year && month == iOther.month && day == iOther.day;
    }
    bool operator==(const ZYNCivilTime&) const = default;
};

/// A moment, in seconds since 1970 began in UTC.
class ZYNTime
{
public:
    /// Under every locale a date reads 2024-05-01 and a time of day 10:30:00.
    static constexpr const char* kDateFormat = "%x";
    static constexpr const char* kDateAndTimeFormat = "%x %X";

    ZYNTime() = default;
    explicit ZYNTime(std::int64_t iSeconds) : _seconds(iSeconds) {}

    static ZYNTime Now();
    /// Nothing for a day or a time of day that does not exist.
    static std::optional<ZYNTime> FromCivil(const ZYNCivilTime& iCivil);
    /// Reads a date and, when one follows, its time of day; otherwise it takes that of `iDefault`.
    static std::optional<ZYNTime> Parse(const ZYNUnicodeString& iText, const ZYNCivilTime& iDefault = {});

    std::int64_t Gettime_t() const { return _seconds; }
    ZYNCivilTime ToCivil() const;
    /// The moment in a format of `strftime`; empty when it lies outside the calendar.
    ZYNUnicodeString ConvertToString(const ZYNUnicodeString& iFormat) const;
    /// The format that loses nothing: the date alone at midnight, else with the time of day.
    const char* GetExactFormat() const { return ToCivil().IsMidnight() ? kDateFormat : kDateAndTimeFormat; }

    auto operator<=>(const ZYNTime&) const = default;

private:
    std::int64_t _seconds = 0;
};
