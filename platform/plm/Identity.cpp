/*
 * Turns type names into identifiers through the dictionary, and stamps into text and back.
 */
#include "platform/plm/Identity.h"

#include "platform/plm/Session.h"

#include <string>

ZYNPLMTypeId ZYNPLMTypeId::Named(std::string_view iName)
{
    return ZYNPLMTypeId(ZYNGlobalFunctions::GetTypeDictionary().FindType(iName));
}

ZYNPLMTypeNames ZYNPLMTypeId::GetNames() const
{
    // Leaving here for an empty identifier keeps the session and the type from being consulted.
    if (!_type)
        return {};
    const ZYNUnicodeString& package = _type->GetPackage();
    return {.provider = ZYNPLMSession::Get().GetProvider(),
            .modeler = package.IsEmpty() ? ZYNQynPLMDefinitions::CorePackage : package,
            .type = _type->Name()};
}

ZYNString ZYNPLMTypeId::GetQualifiedName() const
{
    const ZYNPLMTypeNames names = GetNames();
    // Without this test an empty identifier would give "::" instead of an empty text.
    return _type ? names.modeler + "::" + names.type : ZYNString();
}

ZYNUnicodeString ZYNPLMCEStamp::Stream() const
{
    return IsValid() ? std::to_string(_count) : std::string();
}

ZYNPLMCEStamp ZYNPLMCEStamp::Unstream(const ZYNUnicodeString& iText)
{
    // Text that is no number becomes 0, which IsValid() rejects; "17" becomes a valid stamp of
    // count 17.
    return ZYNPLMCEStamp(iText.ConvertToNum<std::int64_t>().value_or(0));
}
