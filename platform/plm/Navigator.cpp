/*
 * Builds navigator objects from stored records, choosing the class by core kind, and follows an
 * instance's two relations on demand. Both relations go through one helper that fills the
 * instance's own handle at the first successful call, so later calls return the same object.
 */
#include "platform/plm/Navigator.h"

#include "platform/plm/Session.h"

namespace {

const ZYNQELNavPLMObj_var& NavigateOnce(const ZYNString& iId, ZYNQELNavPLMObj_var& ioKept)
{
    // An empty result is not remembered, so a relation that led nowhere is looked up again at the
    // next call.
    if (!ioKept)
        ioKept = ZYNPLMSession::Get().Navigate(iId).value;
    return ioKept;
}

} // namespace

ZYNQELNavPLMObj_var ZYNQELNavPLMObj::From(const ZYNPLMRecord& iRecord)
{
    const std::optional<ZYNPLMCoreKind> kind = CoreKindOf(ZYNPLMTypeId::Named(iRecord.type).GetKnowledgeType());
    if (kind == ZYNPLMCoreKind::Reference || kind == ZYNPLMCoreKind::RepReference)
        return Make<BRYReference>(iRecord);
    if (kind == ZYNPLMCoreKind::Instance || kind == ZYNPLMCoreKind::RepInstance)
        return Make<BRYInstance>(iRecord);
    // Also taken when the type has no core kind.
    return Make<ZYNQELNavPLMObj>(iRecord);
}

ZYNQELNavPLMObj::ZYNQELNavPLMObj(const ZYNPLMRecord& iRecord, const ZYNIType_var& iExtension)
    : ZYNPLMObject(iRecord, iExtension)
{
    for (const ZYNAttributeInfos& attribute : ListAttributes())
        GetValue(attribute.Name())->SetReadOnly(true);
}

std::optional<ZYNUnicodeString> ZYNQELNavPLMObj::GetAttrValue(std::string_view iName) const
{
    const ZYNIQynParm_var value = GetValue(iName);
    return value ? std::optional(value->AsString()) : std::nullopt;
}

ZYNBaseUnknown_var BRYInstance::GetSource()
{
    return NavigateOnce(GetOwnerKey(), _source);
}

ZYNBaseUnknown_var BRYInstance::GetTarget()
{
    return NavigateOnce(GetReferenceKey(), _target);
}
