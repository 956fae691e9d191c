#include "core/ZYNPLMFrameServices.h"
#include "edition_extensions/ZYNEPLMEditAttribute.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <unordered_set>

namespace {

using Names = std::unordered_set<ZYNUnicodeString, ZYNTextHash>;

/// The number that the text begins with, cut to 16 bits; 0 when it begins with none.
int ReadGridNumber(const ZYNUnicodeString& iText)
{
    constexpr int kDecimal = 10;
    return static_cast<std::int16_t>(std::strtoll(iText.CStr(), nullptr, kDecimal));
}

/// Takes out of the names the first that the page places, itself or in one of its own frames.
bool ClaimAnAttribute(const LayoutElement& iPage, Names& ioUnclaimed)
{
    const auto claim = [&](const LayoutElement& iRow) {
        return iRow.Is(LayoutTag::kAttribute) && ioUnclaimed.erase(iRow.GetName()) != 0;
    };
    return std::ranges::any_of(iPage.ListChildren(), [&](const LayoutElement& iChild) {
        return iChild.Is(LayoutTag::kAttributesFrame) ? std::ranges::any_of(iChild.ListChildren(), claim)
                                                      : claim(iChild);
    });
}

/// The bytes of the first candidate file that can be read.
std::optional<std::string> ReadFirst(const ZYNList<ZYNFilePath>& iCandidates)
{
    for (const ZYNFilePath& candidate : iCandidates)
        if (std::optional<std::string> bytes = ZYNReadFile(candidate))
            return bytes;
    return std::nullopt;
}

/// The root of the document, whatever encoding it declares; empty when it does not parse.
ZYNIDOMElement_var ParseRoot(const std::string& iBytes)
{
    const ZYNIDOMDocument_var document =
        CreateZYNIXMLDOMDocumentBuilder()->Parse(ZYNUnicodeString::BuildFromUTF8(iBytes));
    return document ? document->GetDocumentElement() : nullptr;
}

} // namespace

ZYNIDOMElement_var ZYNEPLMEditAttribute::ReadOwnLayout(const ZYNIType_var& iType, LayoutFiles::Variant iVariant,
                                                       const ZYNUnicodeString& iCustoDialog)
{
    const bool isFullPath = !iCustoDialog.IsEmpty();
    ZYNIDOMElement_var root;
    ParseLayoutText(isFullPath ? iCustoDialog : LayoutFiles::OwnName(iType, iVariant), root, isFullPath);
    return root;
}

ZYNIDOMElement_var ZYNEPLMEditAttribute::ReadMakerLayout(const ZYNIType_var& iType, LayoutFiles::Variant iVariant)
{
    // Where the look-up finds it, also under a custom directory.
    const std::optional<std::string> bytes =
        ReadFirst(LayoutFiles::ListMakerCandidates(LayoutFiles::MakerName(iType, iVariant)));
    return bytes ? ParseRoot(*bytes) : nullptr;
}

ZYNStatus ZYNEPLMEditAttribute::ParseLayoutText(const ZYNUnicodeString& iName, ZYNIDOMElement_var& oRoot,
                                                bool iIsFullPath)
{
    oRoot = nullptr;
    std::string bytes;
    if (const ZYNStatus status = ReadLayoutFile(iName, bytes, iIsFullPath); Failed(status))
        return status;
    oRoot = ParseRoot(bytes);
    return oRoot ? S_OK : E_FAIL;
}

ZYNStatus ZYNEPLMEditAttribute::ReadLayoutFile(const ZYNString& iName, std::string& oBytes, bool iIsFullPath)
{
    std::optional<std::string> bytes = ReadFirst(LayoutFiles::ListCandidates(iName, iIsFullPath));
    if (!bytes)
        return E_FAIL;
    oBytes = std::move(*bytes);
    return S_OK;
}

ZYNStatus ZYNEPLMEditAttribute::SplitPathList(const ZYNUnicodeString& iPathList,
                                              ZYNListValZYNUnicodeString& oDirectories)
{
    return ZYNPLMFrameServices::ParsePath(iPathList, oDirectories);
}

ZYNStatus ZYNEPLMEditAttribute::ParseGridLayout(const ZYNUnicodeString& iText, GridPlace& ioPlace)
{
    constexpr int kNumbersOfAPlace = 4;
    const ZYNListValZYNUnicodeString numbers = ZYNToken(iText).GetRemainingTokens(",");
    if (numbers.Size() != kNumbersOfAPlace)
        return E_FAIL;

    const GridPlace place = {ReadGridNumber(numbers[1]), ReadGridNumber(numbers[2]), ReadGridNumber(numbers[3]),
                             ReadGridNumber(numbers[4])};
    if (std::min({place.row, place.column, place.rowSpan, place.columnSpan}) < 0)
        return E_FAIL;
    ioPlace = place;
    return S_OK;
}

ZYNEPLMEditAttribute::GridPlace ZYNEPLMEditAttribute::PlaceOf(const LayoutElement& iElement)
{
    GridPlace place = {.row = iElement.GetPosition()};
    ParseGridLayout(iElement.GetGridLayout(), place);
    return place;
}

ZYNStatus ZYNEPLMEditAttribute::ListSkippedTabPages(const ZYNIDOMElement_var& iRoot,
                                                    const ZYNListValZYNAttributeInfos& iListed,
                                                    ZYNListValZYNUnicodeString& oNames)
{
    if (!iRoot)
        return E_INVALIDARG;
    oNames.RemoveAll();
    const LayoutElement root(iRoot);
    if (!root.Is(LayoutTag::kRoot))
        return S_OK;

    Names unclaimed;
    for (const ZYNAttributeInfos& attribute : iListed)
        unclaimed.insert(attribute.Name());
    for (const LayoutElement& page : root.ListChildren())
        if (page.Is(LayoutTag::kTabPage) && !ClaimAnAttribute(page, unclaimed))
            oNames.Append(page.GetName());
    return S_OK;
}
