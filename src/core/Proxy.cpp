/*
 * Runs business-logic events on proxies and keeps the commit stamp as an attribute of the proxy.
 * An event is known to the type dictionary by its name, so running one means turning the
 * enumerator into its name, finding the function for the proxy and calling it. DeclareEvents has
 * to come before RunEvent for a type, or the event is skipped.
 */
#include "core/Proxy.h"

#include "core/ZYNPLMAttributeUtilities.h"

#include "platform/knowledge/AttributeServices.h"

#include <algorithm>
#include <array>

namespace {

/// In the order of `Event`.
constexpr std::array<std::string_view, 8> kEventNames = {
    "CheckAttributesModification",
    "AttributesFinalize",
    "DisplayAttributesErrors",
    "InitializeProxy",
    "UpdateStatusUI",
    "CommitProxy",
    "GetErrors",
    "CommitSuccessFul",
};

// The enumerator is the index into the names, so a new event needs its name at the same place in
// the array. An index beyond the array throws.
std::string_view NameOf(Event iEvent)
{
    return kEventNames.at(static_cast<std::size_t>(iEvent));
}

/// The type dictionary, seen as the dictionary of the functions that the types declare.
ZYNIFunctionDictionary& Functions()
{
    return ZYNGlobalFunctions::GetTypeDictionary();
}

void DeclareEvent(const ZYNIType& iType, Event iEvent)
{
    const ZYNIQynSignature_var signature = ZYNParmDictionary::CreateEventW(NameOf(iEvent));
    // The single input argument has the proxy's type, which makes the declaration one for that
    // type.
    signature->AddArgument(ZYNParmDictionary::CreateArg({}, iType.Name(), ZYNArgumentMode::In));
    Functions().AddFunction(signature, "ZYNPackageEvents");
}

} // namespace

std::optional<Event> EventNamed(std::string_view iName)
{
    const auto name = std::ranges::find(kEventNames, iName);
    if (name == kEventNames.end())
        return std::nullopt;
    // The reverse of NameOf: "GetErrors" is found at index 6, which is the value of
    // Event::GetErrors.
    return static_cast<Event>(name - kEventNames.begin());
}

void DeclareEvents(const ZYNIInstance_var& iProxy, std::initializer_list<Event> iEvents)
{
    // An event that is already found is left alone, so declaring the same events for each new
    // proxy of a type does not add them again.
    for (const Event event : iEvents)
        if (iProxy && !FindEvent(iProxy, event))
            DeclareEvent(*iProxy->Type(), event);
}

ZYNIQynSignature_var FindEvent(const ZYNIInstance_var& iProxy, Event iEvent)
{
    return Functions().FindFunction(iProxy, NameOf(iEvent));
}

std::optional<ZYNStatus> RunEvent(const ZYNIInstance_var& iProxy, Event iEvent,
                                  const ZYNListValZYNBaseUnknown_var& iArguments)
{
    const ZYNIQynSignature_var function = FindEvent(iProxy, iEvent);
    if (!function)
        return std::nullopt;
    return iProxy->Call(function, iArguments);
}

void InitializeFrom(const ZYNIInstance_var& iSource, const ZYNIInstance_var& iCoupled)
{
    if (const ZYNIQynSignature_var function = FindEvent(iSource, Event::InitializeProxy); function && iCoupled)
        iCoupled->Call(function, {iSource});
}

ZYNUnicodeString TextOf(const ZYNIInstance_var& iProxy, std::string_view iAttribute)
{
    return ZYNQynObjectAttrReadServices::GetValueAsString(iProxy, iAttribute).value_or(ZYNUnicodeString());
}

ZYNPLMCEStamp StampOf(const ZYNIInstance_var& iProxy)
{
    return ZYNPLMCEStamp::Unstream(TextOf(iProxy, Internal::kStreamedCEStamp));
}

void KeepStamp(const ZYNIInstance_var& ioProxy, const ZYNPLMCEStamp& iStamp)
{
    // An invalid stamp does not erase a stamp that the proxy already has.
    if (iStamp.IsValid())
        ZYNPLMAttributeUtilities::AddAttribute(Internal::kStreamedCEStamp, iStamp.Stream(), ioProxy);
}
