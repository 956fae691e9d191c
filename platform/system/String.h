#pragma once

#include "platform/system/List.h"

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// What both string classes are: UTF-8 text that its copies share. Either converts to the other for free.
class ZYNText
{
public:
    ZYNText() = default;
    ZYNText(const char* iText) : ZYNText(std::string(iText ? iText : "")) {}
    ZYNText(std::string_view iText) : ZYNText(std::string(iText)) {}
    ZYNText(std::string iText);

    bool IsEmpty() const { return !_text; }
    std::string_view View() const { return _text ? std::string_view(*_text) : std::string_view(""); }
    const char* CStr() const { return View().data(); }
    operator std::string_view() const { return View(); }

    bool Contains(std::string_view iPiece) const { return View().find(iPiece) != std::string_view::npos; }
    bool StartsWith(std::string_view iPiece) const { return View().starts_with(iPiece); }
    bool EndsWith(std::string_view iPiece) const { return View().ends_with(iPiece); }

    template <std::derived_from<ZYNText> Left, std::convertible_to<std::string_view> Right>
    friend bool operator==(const Left& iLeft, const Right& iRight)
    {
        return iLeft.View() == std::string_view(iRight);
    }

    template <std::derived_from<ZYNText> Left, std::convertible_to<std::string_view> Right>
    friend std::strong_ordering operator<=>(const Left& iLeft, const Right& iRight)
    {
        return iLeft.View() <=> std::string_view(iRight);
    }

    template <std::derived_from<ZYNText> Left>
    friend Left operator+(const Left& iLeft, std::string_view iRight)
    {
        return std::string(iLeft.View()).append(iRight);
    }

    template <std::derived_from<ZYNText> Right>
    friend Right operator+(const char* iLeft, const Right& iRight)
    {
        return std::string(iLeft).append(iRight.View());
    }

    template <std::derived_from<ZYNText> Left>
    friend Left& operator+=(Left& ioLeft, std::string_view iRight)
    {
        ioLeft.Append(iRight);
        return ioLeft;
    }

    friend std::ostream& operator<<(std::ostream& ioStream, const ZYNText& iText);

protected:
    void Append(std::string_view iPiece);

private:
    std::shared_ptr<std::string> _text; // null for the empty text
};

/// The string of identifiers, type names, modes and message keys.
class ZYNString : public ZYNText
{
public:
    using ZYNText::ZYNText;
    ZYNString(const ZYNText& iText) : ZYNText(iText) {}
};

/// The string of what a user reads and types. It counts characters, not bytes, from 0.
class ZYNUnicodeString : public ZYNText
{
public:
    using ZYNText::ZYNText;
    ZYNUnicodeString(const ZYNText& iText) : ZYNText(iText) {}

    /// The text in bytes that come from outside. What is not UTF-8 becomes the replacement character.
    static ZYNUnicodeString BuildFromUTF8(std::string_view iBytes);

    /// The shortest text that reads back as exactly this number, the same under every locale.
    static ZYNUnicodeString BuildFromNum(double iNumber);
    static ZYNUnicodeString BuildFromNum(int iNumber);

    /// The finite number that the whole text spells, blanks around it aside. `Number` is `int`,
    /// `std::int64_t` or `double`.
    template <class Number>
    std::optional<Number> ConvertToNum() const;

    int GetLengthInChar() const;
    /// At most `iCount` characters, from character `iStart` on.
    ZYNUnicodeString SubString(int iStart, int iCount) const;
    /// Non-zero when the texts are the same.
    int Compare(std::string_view iOther) const { return View() == iOther; }

    /// The text without the white space at its ends.
    [[nodiscard]] ZYNUnicodeString Strip() const;
    [[nodiscard]] ZYNUnicodeString ToUpper() const;
    [[nodiscard]] ZYNUnicodeString ReplaceAll(std::string_view iOld, std::string_view iNew) const;

    /// What stands before the first marker; the whole text when there is none.
    ZYNUnicodeString Before(std::string_view iMarker) const;
    /// What stands after the first marker, when there is one.
    std::optional<ZYNUnicodeString> After(std::string_view iMarker) const;
    /// The pieces between the separators, empty ones included.
    ZYNList<ZYNUnicodeString> Split(std::string_view iSeparator) const;
};

using ZYNListValZYNString = ZYNList<ZYNString>;
using ZYNListValZYNUnicodeString = ZYNList<ZYNUnicodeString>;

/// The texts with the separator between each two.
template <class Texts>
ZYNUnicodeString Join(const Texts& iTexts, std::string_view iSeparator)
{
    std::string joined;
    std::string_view separator;
    for (const std::string_view text : iTexts)
        joined.append(std::exchange(separator, iSeparator)).append(text);
    return joined;
}

/// Lets an unordered container be keyed by either string and searched with any text.
struct ZYNTextHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view iText) const { return std::hash<std::string_view>{}(iText); }
};

/// Hands out the pieces of a text one by one, skipping runs of separators.
class ZYNToken
{
public:
    explicit ZYNToken(ZYNUnicodeString iText) : _text(std::move(iText)) {}

    /// The next piece between any of the given ASCII characters; empty at the end of the text.
    ZYNUnicodeString GetNextToken(std::string_view iSeparators);
    /// All the pieces that are left.
    ZYNListValZYNUnicodeString GetRemainingTokens(std::string_view iSeparators);

private:
    ZYNUnicodeString _text;
    std::size_t _offset = 0;
};
