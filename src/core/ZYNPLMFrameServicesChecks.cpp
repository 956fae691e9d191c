/*
 * Checks a proxy and gathers what is found into one error. CheckProxy builds a ProxyCheck, whose
 * constructor fixes the attributes to look at, then runs its own mandatory and identifier checks
 * and after them the business logic. These share one collector, which is made at the first finding
 * and becomes the last error at the end. Check and Finalize do without the collector and hand the
 * lists of a single logic run straight to the caller. Both routes go through RunLogic, which
 * depends on the shared last-error slot and so clears it first.
 */
#include "core/InternalAttributes.h"
#include "core/ZYNPLMFrameServices.h"
#include "core/ZYNPLMMngtBLCheckError.h"

#include "platform/knowledge/AttributeServices.h"
#include "platform/plm/BusinessLogic.h"
#include "platform/plm/Services.h"
#include "platform/system/MsgCatalog.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

using Collector = ZYNPLMMngtBLCheckError;

constexpr std::string_view kFunctionalName = "V_FunctionalName";

/// How a run of the business logic ended.
struct Verdict
{
    ZYNStatus status = S_OK;
    ZYNError_var failure;
    ZYNPLMFindings errors;
    ZYNPLMFindings warnings;
};

// The access interface is deduced from the member pointer, so one function serves both valuation
// and finalization.
template <class Access>
Verdict RunLogic(ZYNStatus (Access::*iOperation)(const ZYNIInstance_var&) const, const ZYNIInstance_var& iInstance)
{
    // An error that someone left in the slot must not pass for this run's.
    ZYNError::ZYNCleanLastError();

    Verdict verdict;
    verdict.status = (PLMBusinessLogicManager::GetBusinessLogicAccess<Access>().*iOperation)(iInstance);
    // The lists are filled only when the error is of the valuation kind. With any other error they
    // stay empty, and failure alone says what went wrong.
    verdict.failure = ZYNError::ZYNGetLastError(verdict.status);
    if (const auto findings = As<PLMBLAttributesValuationError>(verdict.failure)) {
        verdict.errors = findings->GetErrors();
        verdict.warnings = findings->GetWarnings();
    }
    return verdict;
}

/// Whether the logic failed for a reason that its lists do not tell.
bool FailedAsAWhole(const Verdict& iVerdict)
{
    // A run whose error list is empty and whose warnings are usable has told its reason: two
    // warnings and no error give false here. If the error list names attributes but is not usable,
    // usable warnings do not hide that, and the result is true.
    const bool onlyWarned = iVerdict.errors.attributes.IsEmpty() && iVerdict.warnings.AreUsable();
    return iVerdict.failure && !iVerdict.errors.AreUsable() && !onlyWarned;
}

// The value must not be null, since it is dereferenced without a test; IsMissing makes sure of
// that.
bool IsBlank(const ZYNIValue_var& iValue)
{
    // The cast gives null for a value that is no list, hence the guard before Size(). A text of
    // nothing but spaces is stripped to nothing and so counts as blank.
    const ZYNIList_var list = As<ZYNIList>(iValue);
    return !iValue->IsSet() || (list && list->Size() == 0) || iValue->AsString().Strip().IsEmpty();
}

/// One check of one proxy.
class ProxyCheck
{
public:
    ProxyCheck(const ZYNIInstance_var& iProxy, ModeCode iMode, bool iWithExtensions) : _proxy(iProxy)
    {
        const auto shownOf = [&](const ZYNIType_var& iType) {
            return ZYNPLMGenericServices::ListFilteredAttributesFromMaskAndObject(iProxy, iType, MaskOf(iMode));
        };
        const bool tagged = iMode != ModeCode::None;
        // Without a mode the main type is taken with all its listed attributes and its findings
        // get an empty tag. With a mode the list is narrowed by the mask of that mode and tagged.
        if (tagged)
            _groups.push_back({shownOf(iProxy->Type()), Collector::kMainType});
        else
            _groups.push_back({iProxy->Type()->ListAttributes(), {}});

        // Extensions come after the main type, so findings follow that order. Their attributes go
        // through the mask even when there is no mode; only the tag is then left empty.
        if (iWithExtensions)
            for (const ZYNIType_var& type : ZYNQynObjectAttrReadUIServices::ListApplicativeExtensionTypesForUI(iProxy))
                _groups.push_back({shownOf(type), tagged ? type->Name() : ZYNUnicodeString()});
    }

    void CheckMandatoryAttributes()
    {
        // An attribute named as internal is on no page, so nobody could give it a value.
        for (const Group& group : _groups)
            for (const ZYNAttributeInfos& attribute : group.attributes)
                if (!Internal::IsInternal(attribute.Name()) && IsMissing(attribute))
                    AddOwnFinding(
                        "UndefinedMandatory", group.tag,
                        ZYNQynObjectAttrReadServices::GetAttributeNLSNameFromObject(_proxy, attribute.Name()));
    }

    void CheckIdentifiers()
    {
        // One identifier with a value is enough. A type without identifiers has nothing to fulfil
        // and yields no finding. The finding has no label because it concerns the identifiers
        // together, not one attribute.
        const ZYNListValZYNAttributeInfos identifiers =
            ZYNQynPLMNavPublicServices::ListAttributesFromObject(ZYNAttributeFilter::Identifiers, _proxy);
        const auto identifies = [this](const ZYNAttributeInfos& iAttribute) { return Identifies(iAttribute); };
        if (!identifiers.IsEmpty() && std::ranges::none_of(identifiers, identifies))
            AddOwnFinding("NoIdentifierAttrDefined", Collector::kMainType, {});
    }

    void CheckWithLogic(bool iFinalise)
    {
        // The verdict holds its own copy of the outcome, because a finalization that follows
        // clears the last-error slot. Findings are added in another order than the runs:
        // finalization errors, then valuation errors, then valuation warnings. Warnings of the
        // finalization are not reported.
        const Verdict valuation = RunLogic(&PLMIBLAttributesValuation::Check, _proxy);
        if (iFinalise)
            AddErrors(RunLogic(&PLMIBLAttributesFinalize::Finalize, _proxy));
        AddErrors(valuation);
        AddFindings(valuation.warnings, Collector::kWarning, nullptr);
    }

    /// Empty when nothing was found.
    const ZYNPLMMngtBLCheckError_var& GetFindings() const { return _collector; }

private:
    /// The attributes that are checked of one type, and the tag of the findings about them.
    struct Group
    {
        ZYNListValZYNAttributeInfos attributes;
        ZYNUnicodeString tag;
    };

    bool IsMissing(const ZYNAttributeInfos& iAttribute) const
    {
        // Read-only attributes are left out even if mandatory, and so is the functional name.
        if (!iAttribute.IsMandatory() || !iAttribute.IsWritable() || iAttribute.Name() == kFunctionalName)
            return false;
        const ZYNIValue_var value = _proxy->GetValue(iAttribute.Name());
        // An attribute for which the proxy returns no value object is not reported; one that
        // returns an unset value is.
        return value && IsBlank(value);
    }

    bool Identifies(const ZYNAttributeInfos& iAttribute) const
    {
        const ZYNIValue_var value = _proxy->GetValue(iAttribute.Name());
        // For this one type a functional name that is set but empty still identifies the object.
        // Elsewhere the text must have at least one character; it is not stripped, so a space
        // counts.
        const bool mayBeEmpty =
            iAttribute.Name() == kFunctionalName && _proxy->Type()->Name() == "RFLQELLogicalPublication";
        return value && value->IsSet() && (mayBeEmpty || !value->AsString().IsEmpty());
    }

    void AddOwnFinding(const char* iKey, const ZYNUnicodeString& iTag, const ZYNUnicodeString& iLabel)
    {
        // The key serves twice: it names the message in the catalog and, if this is the first
        // finding, the collector too.
        CollectorFor(iKey, &iTag).AddError(Collector::kError, iLabel, ZYNMsgCatalog::BuildMessage(kCheckCatalog, iKey));
    }

    void AddErrors(const Verdict& iVerdict)
    {
        const ZYNUnicodeString tag = Collector::kEveryType;
        AddFindings(iVerdict.errors, Collector::kError, &tag);
        // This comes on top of the listed errors, without tag or label, since the message belongs
        // to the run and not to an attribute.
        if (FailedAsAWhole(iVerdict))
            CollectorFor("CheckError", nullptr).AddError(Collector::kError, {}, iVerdict.failure->GetNLSMessage());
    }

    void AddFindings(const ZYNPLMFindings& iFindings, int iCode, const ZYNUnicodeString* iTag)
    {
        // The return must come before CollectorFor, which creates the collector. A collector
        // without entries would make CheckProxy report an error although nothing was found.
        if (!iFindings.AreUsable())
            return;
        Collector& collector = CollectorFor("CheckError", iTag);
        // Positions start at 1, and the message at a position belongs to the attribute at the same
        // position.
        for (int position = 1; position <= iFindings.attributes.Size(); ++position)
            collector.AddError(iCode, LabelOf(iFindings.attributes[position]), iFindings.messages[position]);
    }

    /// The display name of an attribute that is checked; empty for any other.
    ZYNUnicodeString LabelOf(std::string_view iAttribute)
    {
        // emplace keeps the first entry for a name, so if an extension repeats a name of the main
        // type, the label of the main type wins.
        if (_labels.empty())
            for (const Group& group : _groups)
                for (const ZYNAttributeInfos& attribute : group.attributes)
                    _labels.emplace(attribute.Name(), attribute.GetNLSName());

        const auto label = _labels.find(iAttribute);
        return label == _labels.end() ? ZYNUnicodeString() : label->second;
    }

    /// The first finding gives the collector its key.
    Collector& CollectorFor(const char* iKey, const ZYNUnicodeString* iTag)
    {
        // Later keys are ignored: after an UndefinedMandatory finding, a CheckError finding joins
        // the same collector, which keeps the first key.
        if (!_collector)
            _collector = Make<Collector>(iKey, kCheckCatalog);
        // Set again on each call, because the tag can differ from that of the previous finding.
        _collector->SetInstance(_proxy, iTag);
        return *_collector;
    }

    ZYNIInstance_var _proxy;
    std::vector<Group> _groups;
    // The keys are views and own no text, so the attribute names must outlive the map. The groups
    // are filled in the constructor and not changed afterwards.
    std::unordered_map<std::string_view, ZYNUnicodeString> _labels; // filled for the first finding that needs one
    ZYNPLMMngtBLCheckError_var _collector;
};

} // namespace

// The four lists are overwritten by each run, but left as they were when the instance is null. A
// failure that carries no lists shows in the returned status alone.
ZYNStatus ZYNPLMFrameServices::Check(const ZYNIInstance_var& iInstance, ZYNListValZYNString& oWarningAttributes,
                                     ZYNListValZYNUnicodeString& oWarningMessages,
                                     ZYNListValZYNString& oErrorAttributes, ZYNListValZYNUnicodeString& oErrorMessages)
{
    if (!iInstance)
        return E_INVALIDARG;

    const Verdict verdict = RunLogic(&PLMIBLAttributesValuation::Check, iInstance);
    oWarningAttributes = verdict.warnings.attributes;
    oWarningMessages = verdict.warnings.messages;
    oErrorAttributes = verdict.errors.attributes;
    oErrorMessages = verdict.errors.messages;
    return verdict.status;
}

// Gives back the errors only; warnings found by the finalization have no output here.
ZYNStatus ZYNPLMFrameServices::Finalize(const ZYNIInstance_var& iInstance, ZYNListValZYNString& oErrorAttributes,
                                        ZYNListValZYNUnicodeString& oErrorMessages)
{
    if (!iInstance)
        return E_INVALIDARG;

    const Verdict verdict = RunLogic(&PLMIBLAttributesFinalize::Finalize, iInstance);
    oErrorAttributes = verdict.errors.attributes;
    oErrorMessages = verdict.errors.messages;
    return verdict.status;
}

ZYNStatus ZYNPLMFrameServices::CheckProxy(ModeCode iMode, const ZYNIInstance_var& iProxy, bool iFinalise,
                                          bool iWithExtensions)
{
    if (!iProxy)
        return E_FAIL;

    ProxyCheck check(iProxy, iMode, iWithExtensions);
    // The order decides the key of the collector: a missing mandatory value takes precedence over
    // a missing identifier, and both over the logic.
    check.CheckMandatoryAttributes();
    check.CheckIdentifiers();
    check.CheckWithLogic(iFinalise);

    // The reference points into check and is valid only as long as that object lives.
    const ZYNPLMMngtBLCheckError_var& findings = check.GetFindings();
    return findings ? findings->BecomeLastError() : S_OK;
}

ZYNStatus ZYNPLMFrameServices::IsWriteEnable(ZYNPLMAttribute* iAttribute)
{
    if (!iAttribute)
        return E_INVALIDARG;
    // S_FALSE is by convention a success code, so a caller has to compare with S_OK to learn
    // whether writing is allowed.
    return iAttribute->IsWriteEnable() ? S_OK : S_FALSE;
}

ZYNStatus ZYNPLMFrameServices::IsValidExposition(ZYNPLMAttribute* iAttribute, ZYNPLMExposition iExposition)
{
    return ZYNPLMMngtBLServices::IsValidExposition(iAttribute, iExposition);
}
