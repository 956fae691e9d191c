/*
 * Converts between seconds since 1970 and the local calendar, both ways, and between these and
 * text. Parse reads the fields of a text into a ZYNCivilTime and leaves it to FromCivil to decide
 * whether that moment exists. FromCivil in turn checks its result through ToCivil, so the two must
 * stay exact inverses.
 */
#include "platform/system/Time.h"

#include <array>
#include <ctime>

namespace {

constexpr int kBaseYear = 1900;
constexpr int kLastYear = 9999;

std::optional<std::tm> LocalTime(std::time_t iSeconds)
{
    std::tm local{};
    return localtime_r(&iSeconds, &local) ? std::optional(local) : std::nullopt;
}

/// Reads at least `iRequired` of the numbers that the separator divides; the others become 0.
bool ReadFields(const ZYNUnicodeString& iText, std::string_view iSeparator, int iRequired, std::array<int*, 3> oFields)
{
    // Lists here count from 1, so `position` starts there. It stops advancing past the last piece:
    // "10:30" with two required fields gives 10, 30 and 0. Fields read before a bad one are
    // already overwritten when this returns false.
    const ZYNListValZYNUnicodeString pieces = iText.Split(iSeparator);
    if (pieces.Size() < iRequired || pieces.size() > oFields.size())
        return false;

    for (int position = 1; int* field : oFields) {
        const std::optional<int> number = position <= pieces.Size() ? pieces[position++].ConvertToNum<int>() : 0;
        if (!number)
            return false;
        *field = *number;
    }
    return true;
}

} // namespace

ZYNTime ZYNTime::Now()
{
    return ZYNTime(std::time(nullptr));
}

std::optional<ZYNTime> ZYNTime::FromCivil(const ZYNCivilTime& iCivil)
{
    // Bounding the year and month first keeps the subtractions below from overflowing. A month of
    // 13 passes here and fails the comparison at the end.
    if (iCivil.year < 1 || iCivil.year > kLastYear || iCivil.month < 1)
        return std::nullopt;

    // A negative `tm_isdst` leaves it to mktime to find out whether summer time applies.
    std::tm local{.tm_sec = iCivil.second,
                  .tm_min = iCivil.minute,
                  .tm_hour = iCivil.hour,
                  .tm_mday = iCivil.day,
                  .tm_mon = iCivil.month - 1,
                  .tm_year = iCivil.year - kBaseYear,
                  .tm_isdst = -1};
    // mktime takes the 30th of February for a day in March.
    const ZYNTime time(std::mktime(&local));
    return time.ToCivil() == iCivil ? std::optional(time) : std::nullopt;
}

std::optional<ZYNTime> ZYNTime::Parse(const ZYNUnicodeString& iText, const ZYNCivilTime& iDefault)
{
    const ZYNListValZYNUnicodeString words = ZYNToken(iText).GetRemainingTokens(" \t");
    ZYNCivilTime civil = iDefault;
    if (words.IsEmpty() || words.Size() > 2 || !ReadFields(words[1], "-", 3, {&civil.year, &civil.month, &civil.day}))
        return std::nullopt;
    // A time without seconds sets them to 0, not to those of `iDefault`.
    if (words.Size() == 2 && !ReadFields(words[2], ":", 2, {&civil.hour, &civil.minute, &civil.second}))
        return std::nullopt;
    return FromCivil(civil);
}

ZYNCivilTime ZYNTime::ToCivil() const
{
    const std::optional<std::tm> local = LocalTime(_seconds);
    if (!local)
        return {};
    return {
        local->tm_year + kBaseYear, local->tm_mon + 1, local->tm_mday, local->tm_hour, local->tm_min, local->tm_sec};
}

ZYNUnicodeString ZYNTime::ConvertToString(const ZYNUnicodeString& iFormat) const
{
    const std::optional<std::tm> local = LocalTime(_seconds);
    if (!local)
        return {};

    // strftime would write %x and %X in the style of the locale, so they are spelled out first.
    const ZYNUnicodeString format = iFormat.ReplaceAll("%x", "%04Y-%m-%d").ReplaceAll("%X", "%H:%M:%S");
    // When the result does not fit in the buffer, strftime returns 0 and the text comes out empty.
    std::array<char, 128> text{};
    return std::string_view(text.data(), std::strftime(text.data(), text.size(), format.CStr(), &*local));
}
