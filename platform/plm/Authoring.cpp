/*
 * Turns stored records into typed objects, writes their changes through the session, and walks the
 * structure on demand. A write goes out as a single change with a stamp: `AcceptWrite` keeps the
 * returned stamp in the object, while `WriteUnder` hands it to its caller and reloads. For
 * navigation, references list their aggregated children, instances resolve the reference they
 * point to, and occurrences combine the two one level at a time.
 */
#include "platform/plm/Authoring.h"

#include "platform/plm/Session.h"
#include "platform/plm/Space.h"

namespace {

template <class T>
ZYNHandle<T> LoadAs(const ZYNString& iId)
{
    return As<T>(ZYNPLMSession::Get().Load(iId).value);
}

} // namespace

ZYNPLMAuthoringObject_var ZYNPLMAuthoringObject::From(const ZYNPLMRecord& iRecord)
{
    // A type without a core kind leaves this empty, matches none of the tests below and ends up as
    // a plain `ZYNPLMAuthoringObject`.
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
    // The next write from this object goes out under the new stamp. After a failure the old one
    // stays.
    SetStamp(stamps.value[1]);
    return S_OK;
}

ZYNResult<ZYNPLMCEStamp> ZYNPLMAuthoringObject::WriteUnder(const ZYNPLMCEStamp& iRead, const ZYNPLMValues& iValues)
{
    const ZYNIPLMComponent_var self(this); // a listener may drop the last handle
    // Conforming comes before anything is sent, so values that are refused leave both the store
    // and this object as they were.
    ZYNResult<ZYNPLMValues> values = ZYNPLMSession::Conform(GetRecord(), iValues);
    if (!values)
        return {.error = NameIn(values.error)};
    // A valid `iRead` ties the write to the state that the caller read; otherwise the stamp that
    // the object holds now is used.
    const ZYNPLMChange change{
        .id = GetPLMID().GetKey(), .stamp = iRead.IsValid() ? iRead : GetStamp(), .values = std::move(values.value)};
    const ZYNResult<ZYNListValZYNPLMCEStamp> stamps = ZYNPLMSession::Get().Write({change});
    if (!stamps)
        return {.error = NameIn(stamps.error)};
    // What it held is behind the store now, and safe to read again: every holder writes under a stamp of its own.
    // Should the store not give the object, it keeps what it held, and the write stays written all the same.
    static_cast<void>(Reload());
    return {.value = stamps.value[1]};
}

ZYNList<ZYNPLMAuthoringObject_var> ZYNIPLMNavReference::ListChildren(ZYNPLMCoreKind iKind) const
{
    ZYNList<ZYNPLMAuthoringObject_var> children;
    const ZYNListValZYNString ids = ZYNPLMSession::Get().GetStore().ListAggregated(GetPLMID().GetKey()).value;
    // Ids that do not load as an authoring object are left out, as are children of another kind.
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
    // The path from the root down to this occurrence, itself included. It stops endless descent:
    // if A holds B and B holds A, A's child B gets the path [A], B extends it to [A, B], and the
    // instance of A below B is skipped.
    ZYNList<ZYNIPLMNavReference_var> above = _above;
    above.Append(_reference);

    ZYNListPtrZYNIPLMNavOccurrence children;
    for (const ZYNPLMAuthoringObject_var& child : _reference->ListChildren(ZYNPLMCoreKind::Instance)) {
        const auto instance = As<ZYNIPLMNavInstance>(child);
        const ZYNIPLMNavReference_var reference = instance->GetReference();
        if (!reference || above.Contains(reference))
            continue;
        const auto occurrence = Make<ZYNIPLMNavOccurrence>(reference, instance);
        // Each child needs the path before its own children are listed, since its check for
        // repeated references starts from it.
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
        // An instance whose representation reference cannot be loaded yields no occurrence, so the
        // list may be shorter than the number of instances.
        if (const ZYNIPLMNavRepReference_var reference = instance->GetRepReference())
            occurrences.Append(Make<ZYNIPLMNavRepOccurrence>(reference, instance));
    }
    return occurrences;
}
