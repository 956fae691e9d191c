#include "host/SampleRules.h"

#include "platform/plm/Session.h"
#include "platform/system/MsgCatalog.h"

#include <cmath>

namespace {

constexpr int kFirstPartNumber = 1000;
constexpr double kMilligramsPerKilogram = 1e6;
constexpr double kUsualSafetyFactor = 1.5;

ZYNUnicodeString Message(std::string_view iKey, const ZYNListValZYNUnicodeString& iParameters = {})
{
    return ZYNMsgCatalog::BuildMessage("SampleRules", iKey, iParameters);
}

void GivePartNumber(ZYNPLMRuleRun& ioRun)
{
    // Nothing ever leaves the store, so its count gives a number that no stored object has.
    const ZYNResult<ZYNListValZYNString> stored = ZYNPLMSession::Get().GetStore().ListObjects();
    if (!stored)
        return ioRun.Fail(stored.error->GetNLSMessage());
    ioRun.Set("PartNumber", "HW-" + ZYNUnicodeString::BuildFromNum(kFirstPartNumber + stored.value.Size()));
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

ZYNPLMLogic GetPartRules()
{
    return {.valuation = CheckPart, .propagation = DeriveMass, .finalization = RequireSupplier};
}
