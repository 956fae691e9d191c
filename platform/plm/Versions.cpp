/*
 * Reads an object's history and answers what a list of it needs to know. GetVersioningInfo reads
 * the whole family through the session once, and the infos it leads to are positions in copies of
 * that history, so questions about majors and minors read nothing again. The other functions
 * answer from facts of the session or from a type's attributes. A query that BuildQueryObjDesc has
 * made is what CreateQueryObj later holds a record against.
 */
#include "platform/plm/Versions.h"

#include "platform/knowledge/TypeServices.h"
#include "platform/plm/Session.h"

#include <algorithm>

ZYNListValZYNAdpVersioningInfo ZYNAdpVersioningInfo::GetAssociatedMajor() const
{
    ZYNListValZYNAdpVersioningInfo majors;
    for (int position = 1; position <= _history.Size(); ++position) {
        // With the majors A, A, B, A in the history, positions 1 and 3 are kept: the first of each
        // family stands for it.
        const ZYNAdpVersioningInfo version(_history, position);
        if (std::ranges::none_of(majors, [&](const auto& iMajor) { return version.CheckFamily(iMajor); }))
            majors.Append(version);
    }
    return majors;
}

ZYNListValZYNAdpVersioningInfo ZYNAdpVersioningInfo::GetAssociatedMinor() const
{
    ZYNListValZYNAdpVersioningInfo minors;
    for (int position = 1; position <= _history.Size(); ++position)
        if (_history[position].major == GetMajor())
            minors.Append({_history, position});
    return minors;
}

bool ZYNAdpVersioningInfo::IsCurrentMinor() const
{
    // Positions start at 1, so begin() + _position is already the version after this one. For the
    // last version nothing is left to look at, and the answer is true.
    return std::none_of(_history.begin() + _position, _history.end(),
                        [this](const Version& iLater) { return iLater.major == GetMajor(); });
}

std::optional<ZYNAdpVersioningInfo> ZYNAdpProtectedVersioningServices::GetVersioningInfo(const ZYNPLMID& iId,
                                                                                         ZYNIAdpErrorMonitor& ioMonitor)
{
    const auto refuse = [&](const ZYNError_var& iError) {
        ioMonitor.SetErrors({iError});
        return std::nullopt;
    };

    ZYNPLMSession& session = ZYNPLMSession::Get();
    const ZYNResult<ZYNListValZYNString> keys = session.GetStore().ListVersions(iId.GetKey());
    if (!keys)
        return refuse(keys.error);
    // The place among the keys is also the place in the history below, which is filled in the same
    // order. So one record that cannot be read refuses the whole request: leaving it out would
    // shift the position.
    const int position = keys.value.Locate(iId.GetKey());
    if (position == 0)
        return refuse(MakePLMError(ZYNPLMErrorKey::kNotRetrieved, {iId.GetKey()}));

    ZYNList<ZYNAdpVersioningInfo::Version> history;
    for (const ZYNString& key : keys.value) {
        const ZYNResult<ZYNPLMRecord> record = session.Read(key);
        if (!record)
            return refuse(record.error);
        history.Append({ZYNPLMID(key, ZYNPLMTypeId::Named(record.value.type)), record.value.version.major});
    }
    // The monitor may still hold the errors of an earlier request.
    ioMonitor.SetErrors({});
    return ZYNAdpVersioningInfo(history, position);
}

bool ZYNQELNavProviderFeatureServices::IsNewVersionSupported()
{
    return !ZYNPLMSession::Get().Is(ZYNSessionFact::kOlderVersioning);
}

bool ZYNPLMUIUtilities::GetShowRevisionAndMaturityFirstPolicy()
{
    return !ZYNPLMSession::Get().Is(ZYNSessionFact::kColumnsAsDefined);
}

ZYNListValZYNAttributeInfos ZYNPLMCustomizationServices::GetAttributesForType(const ZYNPLMType& iType)
{
    const ZYNIType_var delivered = ZYNQynTypeProtectedServices::FindFirstKQType(iType.GetKnowledgeType());
    ZYNListValZYNAttributeInfos attributes = iType.GetKnowledgeType()->ListAttributes();
    // Without a delivered type nothing is removed, and all the attributes count as the customer's.
    attributes.RemoveIf(
        [&](const ZYNAttributeInfos& iOne) { return delivered && delivered->FindAttribute(iOne.Name()); });
    return attributes;
}

std::optional<ZYNQELNavQueryObjDesc> ZYNQELNavQueryServices::BuildQueryObjDesc(const ZYNPLMType& iType,
                                                                               const ZYNListValZYNString& iAttributes)
{
    ZYNQELNavQueryObjDesc query{.type = iType.GetTypeId()};
    for (const ZYNString& name : iAttributes) {
        const std::optional<ZYNAttributeInfos> attribute = iType.GetKnowledgeType()->FindAttribute(name);
        if (!attribute)
            return std::nullopt;
        query.attributes.Append(*attribute);
    }
    return query;
}

ZYNQELNavPLMObj_var ZYNQELNavQueryServices::CreateQueryObj(const ZYNIQELNavObjAttrRead_var& iRecord,
                                                           const ZYNQELNavQueryObjDesc& iQuery)
{
    const auto object = As<ZYNQELNavPLMObj>(iRecord);
    // A record that is no navigator object gives an empty handle as well.
    return object && object->Type()->IsKindOf(iQuery.type.GetKnowledgeType()) ? object : nullptr;
}
