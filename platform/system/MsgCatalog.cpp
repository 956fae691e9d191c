#include "platform/system/MsgCatalog.h"

#include "platform/system/Files.h"
#include "platform/system/Runtime.h"

#include <unordered_map>

namespace {

template <class Value>
using ByName = std::unordered_map<ZYNString, Value, ZYNTextHash, std::equal_to<>>;
using Messages = ByName<ZYNUnicodeString>;

/// The text up to the closing quote, with its escapes resolved.
ZYNUnicodeString Unquote(std::string_view iQuoted)
{
    std::string text;
    for (std::size_t i = 0; i < iQuoted.size() && iQuoted[i] != '"'; ++i) {
        const bool escaped = iQuoted[i] == '\\' && i + 1 < iQuoted.size();
        const char character = iQuoted[escaped ? ++i : i];
        text += escaped && character == 'n' ? '\n' : character;
    }
    return text;
}

Messages ReadCatalog(const ZYNString& iName)
{
    const std::optional<ZYNFilePath> path = ZYNFindResource("catalogs", iName + ".msg");
    if (!path)
        return {};

    Messages messages;
    for (const ZYNUnicodeString& line : ZYNToken(ZYNReadFile(*path).value_or("")).GetRemainingTokens("\r\n")) {
        const ZYNUnicodeString key = line.Before("=").Strip();
        const std::optional<ZYNUnicodeString> quoted = line.After("\"");
        if (quoted && !key.StartsWith("#"))
            messages.insert_or_assign(key, Unquote(*quoted));
    }
    return messages;
}

/// In one pass, so that braces inside a parameter stay as they are.
ZYNUnicodeString FillIn(std::string_view iMessage, const ZYNListValZYNUnicodeString& iParameters)
{
    std::string text;
    while (!iMessage.empty()) {
        const bool isPlace = iMessage.size() >= 3 && iMessage[0] == '{' && iMessage[2] == '}';
        const int position = isPlace ? iMessage[1] - '0' : 0;
        const bool isFilled = position >= 1 && position <= iParameters.Size();
        text += isFilled ? iParameters[position].View() : iMessage.substr(0, 1);
        iMessage.remove_prefix(isFilled ? 3 : 1);
    }
    return text;
}

class CatalogCache final : public ZYNService
{
public:
    CatalogCache() : ZYNService(ZYNLayer::System) {}

    const Messages& Get(std::string_view iName)
    {
        const auto known = _catalogs.find(iName);
        return (known != _catalogs.end() ? known : _catalogs.emplace(iName, ReadCatalog(iName)).first)->second;
    }

private:
    ByName<Messages> _catalogs;
};

} // namespace

ZYNUnicodeString ZYNMsgCatalog::BuildMessage(std::string_view iCatalog, std::string_view iKey,
                                             const ZYNListValZYNUnicodeString& iParameters,
                                             const ZYNUnicodeString& iDefault)
{
    const Messages& messages = ZYNRuntime::Get<CatalogCache>().Get(iCatalog);
    const auto message = messages.find(iKey);
    if (message == messages.end())
        return iDefault;
    return iParameters.IsEmpty() ? message->second : FillIn(message->second, iParameters);
}
