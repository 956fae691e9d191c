#include "platform/plm/Authoring.h"

#include "platform/plm/Session.h"
#include "platform/plm/Space.h"

#include <algorithm>

namespace {

template <class T>
ZYNHandle<T> LoadAs(const ZYNString& iId)
{
    return As<T>(ZYNPLMSession::Get().Load(iId).value);
}

} // namespace

ZYNPLMAuthoringObject_var ZYNPLMAuthoringObject::From(const ZYNPLMRecord& iRecord)
{
    const std::optional<ZYNPLMCoreKind> kind = CoreKindOf(ZYNPLMTypeId::Named(iRecord.type).GetKnowledgeType());
    if (kind == ZYNPLMCoreKind::Reference)
        return Make<ZYNIPLMNavReference>(iRecord);
    if (kind == ZYNPLMCoreKind::Instance)
        return Make<ZYNIPLMNavInstance>(iRecord);
    if (kind == ZYNPLMCoreKind::RepReference)
        return Make<ZYNIPLMNavRepReference>(iRecord);
    if (kind == ZYNPLMCoreKind::RepInstance)
        return Make<ZYNIPLMNavRepInstance>(iRecord);
    return Make<ZYNPLMAuthoringObject>(iRecord);
}

ZYNStatus ZYNPLMAuthoringObject::AcceptWrite(const ZYNAttributeInfos& iAttribute, const ZYNDatum& iValue)
{
    if (!IsStorable(iAttribute))
        return ZYNError::GetReturn(ZYNErrorType::Critical,
                                   MakePLMError(ZYNPLMErrorKey::kNotStorable, {GetAlias(), iAttribute.GetNLSName()}));

    const ZYNPLMChange change{.id = GetPLMID().GetKey(), .stamp = GetStamp(), .values = {{iAttribute.Name(), iValue}}};
    const ZYNResult<ZYNListValZYNPLMCEStamp> stamps = ZYNPLMSession::Get().Write({change});
    if (!stamps)
        return ZYNError::GetReturn(ZYNErrorType::Critical, NameIn(stamps.error));
    SetStamp(stamps.value[1]);
    return S_OK;
}

void ZYNPLMAuthoringObject::TakeWrite(const ZYNPLMValues& iValues, const ZYNPLMCEStamp& iStamp)
{
    const ZYNIPLMComponent_var self(this); // a listener may drop the last handle
    ZYNPLMRecord record = GetRecord();
    for (const auto& [name, value] : iValues)
        record.values.insert_or_assign(name, value);
    record.stamp = iStamp;
    Take(record);
    ZYNPLMSpaceServices::GetResolutionSpace(ZYNPLMSpaceServices::Zyn3DSpace).Redraw(self);
}

ZYNError_var ZYNPLMAuthoringObject::Refresh()
{
    return _isCopied ? ZYNPLMSession::Get().Read(GetPLMID().GetKey()).error : Reload();
}

bool ZYNPLMAuthoringObject::IsCopiedBeforeCommitOfOthers(const ZYNIInstance& iCopy) const
{
    const auto isThat = [&](const Copy& iKnown) { return iKnown.copy.Get() == &iCopy; };
    const auto known = std::ranges::find_if(_copies, isThat);
    return known != _copies.end() && known->readings < _readingsPastItsOwn;
}

void ZYNPLMAuthoringObject::OnCopied(const ZYNIInstance& iCopy) const
{
    _isCopied = true;
    std::erase_if(_copies, [](const Copy& iKnown) { return !iKnown.copy; });
    _copies.push_back({&iCopy, _readingsPastItsOwn});
}

ZYNList<ZYNPLMAuthoringObject_var> ZYNIPLMNavReference::ListChildren(ZYNPLMCoreKind iKind) const
{
    ZYNList<ZYNPLMAuthoringObject_var> children;
    const ZYNListValZYNString ids = ZYNPLMSession::Get().GetStore().ListAggregated(GetPLMID().GetKey()).value;
    for (const ZYNString& id : ids)
        if (const auto child = LoadAs<ZYNPLMAuthoringObject>(id); child && child->GetCoreKind() == iKind)
            children.Append(child);
    return children;
}

ZYNIPLMNavReference_var ZYNIPLMNavInstance::GetReference() const
{
    return LoadAs<ZYNIPLMNavReference>(GetReferenceKey());
}

ZYNIPLMNavRepReference_var ZYNIPLMNavRepInstance::GetRepReference() const
{
    return LoadAs<ZYNIPLMNavRepReference>(GetReferenceKey());
}

ZYNListPtrZYNIPLMNavOccurrence ZYNIPLMNavOccurrence::ListChildren() const
{
    ZYNList<ZYNIPLMNavReference_var> above = _above;
    above.Append(_reference);

    ZYNListPtrZYNIPLMNavOccurrence children;
    for (const ZYNPLMAuthoringObject_var& child : _reference->ListChildren(ZYNPLMCoreKind::Instance)) {
        const auto instance = As<ZYNIPLMNavInstance>(child);
        const ZYNIPLMNavReference_var reference = instance->GetReference();
        if (!reference || above.Contains(reference))
            continue;
        const auto occurrence = Make<ZYNIPLMNavOccurrence>(reference, instance);
        occurrence->_above = above;
        children.Append(occurrence);
    }
    return children;
}

ZYNList<ZYNIPLMNavRepOccurrence_var> ZYNIPLMNavOccurrence::ListRepOccurrences() const
{
    ZYNList<ZYNIPLMNavRepOccurrence_var> occurrences;
    for (const ZYNPLMAuthoringObject_var& child : _reference->ListChildren(ZYNPLMCoreKind::RepInstance)) {
        const auto instance = As<ZYNIPLMNavRepInstance>(child);
        if (const ZYNIPLMNavRepReference_var reference = instance->GetRepReference())
            occurrences.Append(Make<ZYNIPLMNavRepOccurrence>(reference, instance));
    }
    return occurrences;
}
