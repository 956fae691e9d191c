#include "platform/system/String.h"

#include <QString>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ostream>

namespace {

constexpr std::size_t kNone = std::string_view::npos;

bool StartsCharacter(char iByte)
{
    constexpr unsigned kTagBits = 0xC0;
    constexpr unsigned kContinuationTag = 0x80;
    return (static_cast<unsigned char>(iByte) & kTagBits) != kContinuationTag;
}

/// Where the given character begins; the text's size when it has fewer.
std::size_t OffsetOf(std::string_view iText, int iCharacter)
{
    for (std::size_t offset = 0; offset < iText.size(); ++offset)
        if (StartsCharacter(iText[offset]) && iCharacter-- <= 0)
            return offset;
    return iText.size();
}

/// Whether the number reads better without an exponent: 100000 rather than 1e+05.
bool IsEverydayNumber(double iNumber)
{
    const double size = std::abs(iNumber);
    return size >= 1e-6 && size < 1e15;
}

} // namespace

ZYNText::ZYNText(std::string iText) : _text(iText.empty() ? nullptr : std::make_shared<std::string>(std::move(iText)))
{}

void ZYNText::Append(std::string_view iPiece)
{
    if (_text.use_count() == 1)
        _text->append(iPiece);
    else
        *this = std::string(View()).append(iPiece);
}

std::ostream& operator<<(std::ostream& ioStream, const ZYNText& iText)
{
    return ioStream << iText.View();
}

ZYNUnicodeString ZYNUnicodeString::BuildFromUTF8(std::string_view iBytes)
{
    return QString::fromUtf8(iBytes.data(), std::ssize(iBytes)).toStdString();
}

ZYNUnicodeString ZYNUnicodeString::BuildFromNum(double iNumber)
{
    std::array<char, 40> digits{};
    const auto written = IsEverydayNumber(iNumber)
                             ? std::to_chars(digits.begin(), digits.end(), iNumber, std::chars_format::fixed)
                             : std::to_chars(digits.begin(), digits.end(), iNumber);
    return std::string_view(digits.begin(), written.ptr);
}

ZYNUnicodeString ZYNUnicodeString::BuildFromNum(int iNumber)
{
    return std::to_string(iNumber);
}

template <class Number>
std::optional<Number> ZYNUnicodeString::ConvertToNum() const
{
    const ZYNUnicodeString stripped = Strip();
    std::string_view digits = stripped;
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    if (error != std::errc{} || end != digits.end() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

template std::optional<int> ZYNUnicodeString::ConvertToNum() const;
template std::optional<std::int64_t> ZYNUnicodeString::ConvertToNum() const;
template std::optional<double> ZYNUnicodeString::ConvertToNum() const;

int ZYNUnicodeString::GetLengthInChar() const
{
    return static_cast<int>(std::ranges::count_if(View(), StartsCharacter));
}

ZYNUnicodeString ZYNUnicodeString::SubString(int iStart, int iCount) const
{
    const std::string_view rest = View().substr(OffsetOf(View(), iStart));
    return rest.substr(0, OffsetOf(rest, iCount));
}

ZYNUnicodeString ZYNUnicodeString::Strip() const
{
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    const std::size_t first = View().find_first_not_of(kWhiteSpace);
    if (first == kNone)
        return {};
    return View().substr(first, View().find_last_not_of(kWhiteSpace) - first + 1);
}

ZYNUnicodeString ZYNUnicodeString::ToUpper() const
{
    return QString::fromUtf8(CStr(), std::ssize(View())).toUpper().toStdString();
}

ZYNUnicodeString ZYNUnicodeString::ReplaceAll(std::string_view iOld, std::string_view iNew) const
{
    return Join(Split(iOld), iNew);
}

ZYNUnicodeString ZYNUnicodeString::Before(std::string_view iMarker) const
{
    return View().substr(0, View().find(iMarker));
}

std::optional<ZYNUnicodeString> ZYNUnicodeString::After(std::string_view iMarker) const
{
    const std::size_t marker = View().find(iMarker);
    if (marker == kNone)
        return std::nullopt;
    return ZYNUnicodeString(View().substr(marker + iMarker.size()));
}

ZYNListValZYNUnicodeString ZYNUnicodeString::Split(std::string_view iSeparator) const
{
    ZYNListValZYNUnicodeString pieces;
    std::string_view rest = View();
    for (std::size_t end = 0; !iSeparator.empty() && (end = rest.find(iSeparator)) != kNone;) {
        pieces.Append(rest.substr(0, end));
        rest.remove_prefix(end + iSeparator.size());
    }
    pieces.Append(rest);
    return pieces;
}

ZYNUnicodeString ZYNToken::GetNextToken(std::string_view iSeparators)
{
    const std::string_view text = _text;
    const std::size_t start = std::min(text.find_first_not_of(iSeparators, _offset), text.size());
    _offset = std::min(text.find_first_of(iSeparators, start), text.size());
    return text.substr(start, _offset - start);
}

ZYNListValZYNUnicodeString ZYNToken::GetRemainingTokens(std::string_view iSeparators)
{
    ZYNListValZYNUnicodeString tokens;
    for (ZYNUnicodeString token; !(token = GetNextToken(iSeparators)).IsEmpty();)
        tokens.Append(token);
    return tokens;
}
