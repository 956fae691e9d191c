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

void DeriveMass(ZYNPLMRuleRun& ioRun)
{
    const double volume = ioRun.Get("Volume").ToReal().value_or(0);
    const double density = ioRun.Get("Density").ToReal().value_or(0);
    const double mass = std::round(volume * density * kMilligramsPerKilogram) / kMilligramsPerKilogram;
    ioRun.Set("Mass", volume > 0 && density > 0 ? ZYNDatum(mass) : ZYNDatum());
}

void CheckPart(ZYNPLMRuleRun& ioRun)
{
    for (const char* quantity : {"Volume", "Density"})
        if (const std::optional<double> value = ioRun.Get(quantity).ToReal(); value && *value <= 0)
            ioRun.AddError(quantity, Message("NotPositive"));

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
