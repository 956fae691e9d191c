#include "host/SampleRules.h"

#include "platform/plm/Session.h"
#include "platform/system/Files.h"
#include "platform/system/MsgCatalog.h"

#include <cmath>

namespace {

constexpr const char* kCatalog = "SampleRules";
constexpr const char* kPartNumber = "PartNumber";
constexpr const char* kPartNumberPrefix = "HW-";
constexpr int kFirstPartNumber = 1000;
constexpr double kMilligramsPerKilogram = 1e6;
constexpr double kUsualSafetyFactor = 1.5;

ZYNUnicodeString Message(std::string_view iKey, const ZYNListValZYNUnicodeString& iParameters = {})
{
    return ZYNMsgCatalog::BuildMessage(kCatalog, iKey, iParameters);
}

/// Whether a stored object has that part number.
ZYNResult<bool> IsTaken(const ZYNUnicodeString& iPartNumber)
{
    const ZYNResult<ZYNListValZYNString> holders =
        ZYNPLMSession::Get().GetStore().ListHolding(kPartNumber, iPartNumber);
    return {.value = !holders.value.IsEmpty(), .error = holders.error};
}

/// The first number, from the count of stored objects on, that no stored object has. Starting from the count keeps
/// the numbers growing as parts are added.
ZYNResult<ZYNUnicodeString> NextFreePartNumber()
{
    const ZYNResult<ZYNListValZYNString> stored = ZYNPLMSession::Get().GetStore().ListObjects();
    if (!stored)
        return {.error = stored.error};
    for (int number = kFirstPartNumber + stored.value.Size();; ++number) {
        const ZYNUnicodeString partNumber = kPartNumberPrefix + ZYNUnicodeString::BuildFromNum(number);
        const ZYNResult<bool> taken = IsTaken(partNumber);
        if (!taken)
            return {.error = taken.error};
        if (!taken.value)
            return {.value = partNumber};
    }
}

void GivePartNumber(ZYNPLMRuleRun& ioRun)
{
    const ZYNResult<ZYNUnicodeString> partNumber = NextFreePartNumber();
    if (!partNumber)
        return ioRun.Fail(partNumber.error->GetNLSMessage());
    ioRun.Set(kPartNumber, partNumber.value);
}

/// Whether users may type the part number of an object of that type, which then is theirs rather than the rules'.
/// Besides the type, "ForceWritableAttr" lets them, as it does in every editor, unless "DoNotChangeAttrUserAcess"
/// names the attribute.
bool IsTypedByUsers(const ZYNString& iType)
{
    const ZYNIType_var type = ZYNGlobalFunctions::GetTypeDictionary().FindType(iType);
    const std::optional<ZYNAttributeInfos> attribute = type ? type->FindAttribute(kPartNumber) : std::nullopt;
    if (!attribute)
        return false;
    const bool forced =
        ZYNGetEnv("ForceWritableAttr") && ZYNGetEnv("DoNotChangeAttrUserAcess").value_or("") != kPartNumber;
    return attribute->IsWritable() || forced;
}

/// The mass in kilograms, to the milligram, of the volume at the density; none unless both are above zero. It is not
/// finite where it cannot be derived: then it could not be counted in milligrams, the finest unit of masses.
std::optional<double> DerivedMass(const ZYNPLMRuleRun& iRun)
{
    const double volume = iRun.Get("Volume").ToReal().value_or(0);
    const double density = iRun.Get("Density").ToReal().value_or(0);
    if (volume <= 0 || density <= 0)
        return std::nullopt;
    return std::round(volume * density * kMilligramsPerKilogram) / kMilligramsPerKilogram;
}

/// A mass that cannot be derived is unset, so that none is shown that the volume and the density no longer give.
void DeriveMass(ZYNPLMRuleRun& ioRun)
{
    const std::optional<double> mass = DerivedMass(ioRun);
    ioRun.Set("Mass", mass && std::isfinite(*mass) ? ZYNDatum(*mass) : ZYNDatum());
}

void CheckPart(ZYNPLMRuleRun& ioRun)
{
    for (const char* quantity : {"Volume", "Density"})
        if (const std::optional<double> value = ioRun.Get(quantity).ToReal(); value && *value <= 0)
            ioRun.AddError(quantity, Message("NotPositive"));
    if (const std::optional<double> mass = DerivedMass(ioRun); mass && !std::isfinite(*mass))
        ioRun.AddError("Mass", Message("MassTooLarge"));

    if (const std::optional<double> factor = ioRun.Get("SafetyFactor").ToReal(); factor && *factor < kUsualSafetyFactor)
        ioRun.AddWarning("SafetyFactor",
                         Message("LowSafetyFactor", {ZYNUnicodeString::BuildFromNum(kUsualSafetyFactor)}));
}

void RequireSupplier(ZYNPLMRuleRun& ioRun)
{
    if (ioRun.Get("Purchased") == true && ioRun.Get("Supplier").ToText().Strip().IsEmpty())
        ioRun.AddError("Supplier", Message("NoSupplier"));
}

} // namespace

ZYNPLMLogic GetItemRules()
{
    return {.initialization = GivePartNumber};
}

ZYNResult<std::optional<ZYNUnicodeString>> ClaimPartNumber(ZYNPLMRecord& ioRecord)
{
    const auto given = ioRecord.values.find(kPartNumber);
    const ZYNUnicodeString partNumber = given == ioRecord.values.end() ? ZYNUnicodeString() : given->second.ToText();
    if (partNumber.IsEmpty())
        return {};
    const ZYNResult<bool> taken = IsTaken(partNumber);
    if (!taken || !taken.value)
        return {.error = taken.error};

    const ZYNResult<ZYNUnicodeString> free = NextFreePartNumber();
    if (!free)
        return {.error = free.error};
    if (IsTypedByUsers(ioRecord.type))
        return {.error =
                    Make<ZYNError>("PartNumberTaken", kCatalog, ZYNListValZYNUnicodeString{partNumber, free.value})};
    given->second = free.value;
    return {.value = Message("PartNumberGiven", {partNumber, free.value})};
}

ZYNPLMLogic GetPartRules()
{
    return {.valuation = CheckPart, .propagation = DeriveMass, .finalization = RequireSupplier};
}
