#include "tests/support/BadLayouts.h"

namespace {

constexpr const char* kOutsidePlaceholder = "OUTSIDE_FILE";

std::string Repeat(std::string_view iPiece, int iCount)
{
    return std::string(Join(ZYNListValZYNString(iCount, iPiece), "").View());
}

/// Declares "e9", which would expand to a thousand million characters.
std::string EntityBomb()
{
    std::string entities = "<!ENTITY e0 'x'>";
    for (int level = 1; level <= 9; ++level)
        entities +=
            "<!ENTITY e" + std::to_string(level) + " '" + Repeat("&e" + std::to_string(level - 1) + ";", 10) + "'>";
    return "<!DOCTYPE CustoLayout [" + entities + "]>";
}

} // namespace

ZYNUnicodeString BadLayout::WriteTo(const TemporaryFolder& iFolder, std::string_view iRelativePath) const
{
    if (!content)
        return iFolder.Write(std::string(iRelativePath) + "/inside", "").Before("/inside");
    const ZYNUnicodeString outside = iFolder.Write("outside.txt", kOutsideText);
    return iFolder.Write(iRelativePath, ZYNUnicodeString(*content).ReplaceAll(kOutsidePlaceholder, outside));
}

ZYNList<BadLayout> ListBadLayouts(std::string_view iFirst, std::string_view iSecond)
{
    const auto row = [](std::string_view iName, const std::string& iGrid) {
        return "<Attribute NAME='" + std::string(iName) + "' GRIDLAYOUT='" + iGrid + "'/>";
    };
    const auto page = [](const std::string& iTitle, const std::string& iContent) {
        return "<TabPage NAME='" + iTitle + "'>" + iContent + "</TabPage>";
    };
    const auto layout = [&](const std::string& iTitle, const std::string& iContent) {
        return "<CustoLayout>" + page(iTitle, iContent) + "</CustoLayout>";
    };
    const std::string rows = row(iFirst, "") + row(iSecond, "");
    const std::string external =
        "<!DOCTYPE CustoLayout [<!ENTITY e SYSTEM '" + std::string(kOutsidePlaceholder) + "'>]>";
    constexpr int kLevels = 100'000;

    return {
        {"empty", ""},
        {"truncated", "<CustoLayout><TabPage NAME='Page'>" + rows},
        {"not XML", "Page: " + std::string(iFirst)},
        {"two roots", layout("Page", rows) + layout("Page", rows)},
        {"nested", layout("Page", Repeat("<AttributesFrame>", kLevels) + rows + Repeat("</AttributesFrame>", kLevels))},
        {"a directory", std::nullopt},
        {"invalid UTF-8", layout("Ma\xdf\xff\xf0", rows), true},
        {"wrong root", "<Layout>" + page("Page", rows) + "</Layout>", true},
        {"external entity", external + layout("&e;", "&e;" + rows), true},
        {"entity bomb", EntityBomb() + layout("&e9;", "&e9;" + rows), true},
        {"negative places", layout("Page", row(iFirst, "-1,-1,-1,-1") + row(iSecond, "32768,0,1,1")), true},
        {"far places", layout("Page", row(iFirst, "32766,0,1,1") + row(iSecond, "32767,32767,32767,32767")), true},
    };
}
