/*
 * Builds the list of default values with which an older frame model starts, and hands it out
 * together with the proxy. For each attribute id of the model, a value from the user exits wins
 * over the default value of the type. The list of values and the list of multi-valued flags are
 * filled in step with the list of ids, so one position means the same attribute in all three. The
 * values are made only while the list is empty, and later calls give what the model holds by then.
 */
#include "core/BehaviourLevel.h"
#include "core/OlderFrameModel.h"
#include "core/Switches.h"
#include "core/TypeAttributes.h"
#include "interfaces/ZYNIPLMMigrationItf.h"

#include "platform/modeler/Module.h"

#include <map>

namespace {

/// A value for each attribute that has one, which is empty where an exit could not make it.
using Valuations = std::map<ZYNString, ZYNIValue_var, std::less<>>;

PLMIPSIUserExitProvider_var FindUserExitProvider(const ZYNString& iCustoTypeName)
{
    ZYNHandle<ZYNIPLMMigrationItf> migration;
    // At the level NoMigrationDefaults the component is not even instantiated, and the empty
    // provider makes AskUserExits return no valuations.
    if (HasLevel(Level::NoMigrationDefaults) ||
        Failed(ZYNInstantiateComponent(ZYNIPLMMigrationItf::kComponent, migration)))
        return {};
    return migration->GetUserExitProvider(iCustoTypeName == ZYNPLMTypeName::kCoreRepReference);
}

template <class Exit>
ZYNHandle<Exit> FindUserExit(PLMIPSIUserExitProvider& ioProvider, const ZYNPLMFrameModel& iModel)
{
    return As<Exit>(ioProvider.GetUserExit(Exit::ClassName(), iModel.GetTypeName(), iModel.GetEnvironmentId()));
}

/// The identification only replaces a value that the prevaluation gave.
void Identify(PLMIPSIUEIdentificationSet& ioExit, const ZYNString& iEnvironment, Valuations& ioValuations)
{
    const std::optional<PLMPSIAttrInfos> identifier = ioExit.GetIdentifier();
    const auto valuation = identifier ? ioExit.Identify(*identifier, iEnvironment) : std::nullopt;
    if (valuation && ioValuations.contains(identifier->GetName()))
        ioValuations[identifier->GetName()] = valuation->GetPrdAttrValue();
}

Valuations AskUserExits(const ZYNPLMFrameModel& iModel)
{
    const PLMIPSIUserExitProvider_var provider = FindUserExitProvider(iModel.GetCustoTypeName());
    if (!provider)
        return {};

    Valuations valuations;
    // emplace keeps the first value when the exit names an attribute twice.
    if (const auto exit = FindUserExit<PLMIPSIUEAttrPrevaluation>(*provider, iModel))
        for (const PLMPSIAttrValuation& valuation : exit->Prevaluate(iModel.GetEnvironmentId()))
            valuations.emplace(valuation.GetPrdAttrInfos().GetName(), valuation.GetPrdAttrValue());
    // Has to come after the prevaluation, because Identify looks for the value to replace among
    // those already in the map.
    if (const auto exit = FindUserExit<PLMIPSIUEIdentificationSet>(*provider, iModel))
        Identify(*exit, iModel.GetEnvironmentId(), valuations);
    return valuations;
}

/// The defaults have a parameter for every attribute of the type: with the dictionary's default value, or unset.
ZYNIQynParm_var PresetOf(const ZYNPLMAttribute& iAttribute, const ZYNIInstance& iDefaults)
{
    const ZYNIQynParm_var preset = iDefaults.GetValue(iAttribute.GetId());
    const ZYNAttributeInfos& infos = iAttribute.GetInfos();
    // An attribute that is not writable keeps the access that its default came with, and the
    // switch leaves all of them so.
    if (!Switch::DisableNotWritableAttrGrey && infos.IsWritable()) {
        preset->SetUserAccess(ZYNUserAccess::ReadWrite);
        preset->SetReadOnly(false);
    }
    return preset;
}

} // namespace

ZYNStatus OlderFrameModel::GetPLMDefaultValues(ZYNListValZYNBaseUnknown_var& oValues)
{
    if (_listOfAttrValues.IsEmpty()) {
        MakeDefaultValues();
        StartFlags();
    }
    GenerateProxy();
    oValues = _listOfAttrValues;
    // The list is handed out in either case; E_FAIL only tells that at least one attribute has no
    // value.
    return oValues.Contains(nullptr) ? E_FAIL : S_OK;
}

void OlderFrameModel::MakeDefaultValues()
{
    const ZYNIInstance_var defaults = GetTypeDefaults();
    Valuations valuations = AskUserExits(*this);

    _listOfMultiValuedFlags.RemoveAll();
    for (const ZYNString& id : _listOfAttrIDs) {
        // Stays empty for an attribute that the type lacks or does not offer. It is appended all
        // the same, since skipping it would shift every later value against its id.
        ZYNIQynParm_var value;
        if (const ZYNPLMAttribute_var attribute = _pPLMType ? _pPLMType->GetAttribute(ZYNPLMLookUp::All, id) : nullptr;
            attribute && IsOffered(*_pPLMType, attribute, _mode)) {
            // An entry whose value is empty still counts as a valuation, so the default does not
            // take its place.
            const auto valuation = valuations.extract(id);
            value = valuation ? valuation.mapped() : PresetOf(*attribute, *defaults);
        }
        _listOfAttrValues.Append(value);
        _listOfMultiValuedFlags.Append(value && value->Type()->IsKindOf(ZYNParmDictionary::ListType()));
    }
}
