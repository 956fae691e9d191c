/*
 * Runs the rules registered for an object's types and turns what they report into one status. An
 * access gathers the types and hands them to `PLMBusinessLogicManager::Run`, which puts ancestors
 * first and passes one `ZYNPLMRuleRun` through the matching rules, so that their findings pile up
 * in it. `Conclude` then makes the status and, where something is to be reported, the error. The
 * services at the end build volatile instances for such rules to work on and answer questions from
 * session facts and attribute visibility.
 */
#include "platform/plm/BusinessLogic.h"

#include "platform/knowledge/Factories.h"
#include "platform/plm/Session.h"

namespace {

// The result refers into the manager's map and may be an empty function, which the caller has to
// test before calling it.
const ZYNPLMRule& RuleOf(const ZYNPLMLogic& iLogic, PLMBLAccessId iRule)
{
    switch (iRule) {
    case PLMBLAccessId::IdentificationInitialization: return iLogic.initialization;
    case PLMBLAccessId::Valuation: return iLogic.valuation;
    case PLMBLAccessId::Propagation: return iLogic.propagation;
    case PLMBLAccessId::Finalization: break;
    }
    return iLogic.finalization;
}

/// Adds the type after those above it, unless it is there.
void AddWithAncestors(const ZYNIType_var& iType, ZYNListValZYNString& ioNames)
{
    // A name is appended only after its ancestors, so finding it means that they are there too and
    // the climb can stop. With Bolt under Part, the list becomes Part, Bolt; a later type under
    // Part adds only itself.
    if (!iType || ioNames.Contains(iType->Name()))
        return;
    AddWithAncestors(iType->GetParent(), ioNames);
    ioNames.Append(iType->Name());
}

ZYNStatus RunOnAllTypes(PLMBLAccessId iRule, const ZYNIInstance_var& iObject, const ZYNIInstance_var& iContext = {})
{
    if (!iObject)
        return E_INVALIDARG;
    ZYNListValZYNIType_var types{iObject->Type()};
    // The own type goes first, so its rules and those of its ancestors run before those of the
    // extensions.
    types.AppendAll(iObject->ListExtensionTypes());
    return PLMBusinessLogicManager::Get().Run(iRule, types, {iObject, iContext});
}

void Add(ZYNPLMFindings& ioFindings, const ZYNString& iAttribute, const ZYNUnicodeString& iMessage)
{
    ioFindings.attributes.Append(iAttribute);
    ioFindings.messages.Append(iMessage);
}

/// An instance that adopts what `iPrepare` makes of each value.
template <class Prepare>
ZYNIInstance_var CreateInstanceWith(const ZYNPLMType_var& iType, const ZYNListValZYNString& iNames,
                                    const ZYNListValZYNBaseUnknown_var& iValues, Prepare iPrepare)
{
    if (!iType || iNames.Size() != iValues.Size())
        return {};

    // The lists count from 1, and a skipped position is skipped in both, so later names still meet
    // their own values.
    ZYNListValZYNIQynParm_var parameters;
    for (int i = 1; i <= iNames.Size(); ++i) {
        const auto value = As<ZYNIQynParm>(iValues[i]);
        if (!value || !iType->GetKnowledgeType()->FindAttribute(iNames[i]))
            continue;
        // With `std::identity` this is the caller's own parameter, and the renaming below shows on
        // the caller's side; with a copy the caller's parameter keeps its name.
        const ZYNIQynParm_var parameter = iPrepare(value);
        parameter->Rename(iNames[i]);
        parameters.Append(parameter);
    }
    return ZYNQynPLMNavServices::CreatePLMProxyFromTypeAndEnvironment(iType->GetKnowledgeType(), parameters);
}

} // namespace

PLMBLAttributesValuationError::PLMBLAttributesValuationError(ZYNPLMFindings iErrors, ZYNPLMFindings iWarnings)
    : ZYNError(ZYNPLMErrorKey::kRuleFailed, kPLMCatalog), _errors(std::move(iErrors)), _warnings(std::move(iWarnings))
{
    // The text shows the warnings only when there are no errors. It reads the members because the
    // arguments have already been moved from.
    SetNLSParameters({Join(_errors.messages.IsEmpty() ? _warnings.messages : _errors.messages, "\n")});
}

ZYNDatum ZYNPLMRuleRun::Get(std::string_view iAttribute) const
{
    const ZYNIQynParm_var value = _object->GetValue(iAttribute);
    return value ? value->Content() : ZYNDatum();
}

ZYNStatus ZYNPLMRuleRun::Set(std::string_view iAttribute, const ZYNDatum& iValue)
{
    const ZYNIQynParm_var value = _object->GetValue(iAttribute);
    if (!value)
        return E_FAIL;
    // The value is converted to the attribute's type first, so that like is compared with like.
    // `S_FALSE` tells that the value was already there and nothing was written.
    return value->Type()->Convert(iValue) == value->Content() ? S_FALSE : value->Valuate(iValue);
}

ZYNIQynParm_var ZYNPLMRuleRun::GetParameter(std::string_view iName) const
{
    // Valuation and finalization run without a context, so their rules get an empty handle here.
    return _context ? _context->GetValue(iName) : nullptr;
}

ZYNUnicodeString ZYNPLMRuleRun::GetText(std::string_view iName) const
{
    const ZYNIQynParm_var parameter = GetParameter(iName);
    return parameter ? parameter->AsString() : ZYNUnicodeString();
}

void ZYNPLMRuleRun::AddError(const ZYNString& iAttribute, const ZYNUnicodeString& iMessage)
{
    Add(_errors, iAttribute, iMessage);
}

void ZYNPLMRuleRun::AddWarning(const ZYNString& iAttribute, const ZYNUnicodeString& iMessage)
{
    Add(_warnings, iAttribute, iMessage);
}

ZYNStatus ZYNPLMRuleRun::Conclude(bool iWithWarnings)
{
    // This comes before the test for empty lists, so a propagation that gathered only warnings
    // ends in `S_OK`.
    if (!iWithWarnings)
        _warnings = {};
    if (_errors.messages.IsEmpty() && _warnings.messages.IsEmpty())
        return _failure
                   ? ZYNError::GetReturn(ZYNErrorType::Critical, MakePLMError(ZYNPLMErrorKey::kRuleFailed, {*_failure}))
                   : S_OK;

    // Who finds lists reads nothing else, so the failure must be in them.
    if (_failure)
        AddError({}, *_failure);
    // The severity is worked out after the failure has joined the errors: one warning plus a
    // failure gives Critical, one warning alone gives Warning. The failure's empty attribute name
    // keeps both lists equally long, as `AreUsable` requires.
    return ZYNError::GetReturn(_errors.messages.IsEmpty() ? ZYNErrorType::Warning : ZYNErrorType::Critical,
                               Make<PLMBLAttributesValuationError>(_errors, _warnings));
}

ZYNStatus PLMIBLIdentificationInitialization::Initialize(const ZYNIInstance_var& iContext,
                                                         const ZYNIInstance_var& iObject) const
{
    return RunOnAllTypes(kAccessId, iObject, iContext);
}

ZYNStatus PLMIBLAttributesValuation::Check(const ZYNIInstance_var& iObject) const
{
    return RunOnAllTypes(kAccessId, iObject);
}

ZYNStatus PLMIBLAttributesPropagation::Propagate(const ZYNIInstance_var& iContext, const ZYNIInstance_var& iObject,
                                                 const ZYNIType_var& iType) const
{
    if (!iObject)
        return E_INVALIDARG;
    // Unlike the other accesses, this one takes a single type and leaves the object's extensions
    // out unless one is passed in. Rules of the types above it still run.
    return PLMBusinessLogicManager::Get().Run(kAccessId, {iType ? iType : iObject->Type()}, {iObject, iContext});
}

ZYNStatus PLMIBLAttributesFinalize::Finalize(const ZYNIInstance_var& iObject) const
{
    return RunOnAllTypes(kAccessId, iObject);
}

PLMBusinessLogicManager& PLMBusinessLogicManager::Get()
{
    return ZYNRuntime::Get<PLMBusinessLogicManager>();
}

ZYNStatus PLMBusinessLogicManager::Run(PLMBLAccessId iRule, const ZYNListValZYNIType_var& iTypes,
                                       ZYNPLMRuleRun iRun) const
{
    // The names of all types are gathered before any rule runs, so an ancestor that two types
    // share runs its rule once.
    ZYNListValZYNString names;
    for (const ZYNIType_var& type : iTypes)
        AddWithAncestors(type, names);

    // Every rule gets the same run by reference, so a later one sees the values that earlier ones
    // set, and an error or failure does not stop those that follow. Types without an entry and
    // rules left empty are passed over; `find` adds no entry to the map.
    for (const ZYNString& name : names)
        if (const auto logic = _logic.find(name); logic != _logic.end())
            if (const ZYNPLMRule& rule = RuleOf(logic->second, iRule))
                rule(iRun);
    return iRun.Conclude(iRule == PLMBLAccessId::Valuation);
}

bool ZYNPLMNewUILevel::NewPLMNewUI()
{
    return !ZYNPLMSession::Get().Is(ZYNSessionFact::kOlderCreation);
}

ZYNIInstance_var
ZYNQynPLMNavServices::CreatePLMProxyFromTypeAndEnvironment(const ZYNIType_var& iType,
                                                           const ZYNListValZYNIQynParm_var& iParameters)
{
    return ZYNIQynExpressionFactory::CreateInstance(iType, {}, iParameters);
}

ZYNStatus ZYNQynPLMNavServices::InitializeProxyWithBusinessLogic(const ZYNIInstance_var& iProxy,
                                                                 const ZYNBRExtraParameters& iOccasion)
{
    // The rules read this context through `GetParameter` and `GetText`. Initialisation is the
    // access that takes the context before the object.
    const ZYNIInstance_var context =
        ZYNBRExecutionServices::CreateContext("BRContext", iOccasion.operation, iOccasion.parameters);
    return PLMIBLIdentificationInitialization().Initialize(context, iProxy);
}

ZYNUnicodeString ZYNPLMMngtBLServices::GetPrefixAndSuffix()
{
    return ZYNPLMSession::Get().GetFact(ZYNSessionFact::kPrefixAndSuffix).ToText();
}

ZYNStatus ZYNPLMMngtBLServices::IsValidExposition(const ZYNPLMAttribute_var& iAttribute, ZYNPLMExposition iExposition)
{
    if (!iAttribute)
        return E_INVALIDARG;
    // Code may see every attribute; for users it has to be visible.
    return iExposition == ZYNPLMExposition::Code || iAttribute->IsVisible() ? S_OK : E_FAIL;
}

ZYNIInstance_var ZYNPLMMngtBLServices::CreateInstance(const ZYNPLMType_var& iType, const ZYNListValZYNString& iNames,
                                                      const ZYNListValZYNBaseUnknown_var& iValues)
{
    return CreateInstanceWith(iType, iNames, iValues, std::identity());
}

ZYNIInstance_var ZYNPLMMngtBLServices::CreateInstanceRepresentingAttributes(const ZYNPLMType_var& iType,
                                                                            const ZYNListValZYNString& iNames,
                                                                            const ZYNListValZYNBaseUnknown_var& iValues)
{
    // Each parameter is copied before it is renamed and adopted, so the caller's values stay as
    // they were.
    return CreateInstanceWith(iType, iNames, iValues, ZYNIQynParmFactory::Copy);
}
