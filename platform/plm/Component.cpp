/*
 * Keeps a stored object's values in step with its record and identifies components by their id. A
 * record flows in through `Take`, at construction and on each `Reload`, and out through
 * `GetRecord`, which gives a snapshot that `Take` can restore. Facts are not part of that copy:
 * they are asked of the store at every call.
 */
#include "platform/plm/Component.h"

#include "platform/plm/Session.h"
#include "platform/plm/Space.h"

namespace {

ZYNDatum UnlessEmpty(const ZYNUnicodeString& iText)
{
    // An object that nobody reserved thus has an unset attribute and not an empty text.
    return iText.IsEmpty() ? ZYNDatum() : iText;
}

ZYNDatum ValueIn(const ZYNPLMRecord& iRecord, std::string_view iName)
{
    // These three live in fields of the record, so its value map is not searched for them.
    if (iName == ZYNQynPLMDefinitions::Attribute_reservedby)
        return UnlessEmpty(iRecord.reservedBy);
    if (iName == ZYNQynPLMDefinitions::Attribute_majorrevision)
        return UnlessEmpty(iRecord.version.major);
    if (iName == ZYNQynPLMDefinitions::Attribute_minorrevision)
        return UnlessEmpty(iRecord.version.minor);

    const auto found = iRecord.values.find(iName);
    return found == iRecord.values.end() ? ZYNDatum() : found->second;
}

ZYNIType_var FindType(std::string_view iName)
{
    return ZYNGlobalFunctions::GetTypeDictionary().FindType(iName);
}

} // namespace

ZYNDatum ZYNIPLMComponent::GetFact(std::string_view iName) const
{
    return ZYNPLMSession::Get().GetStore().GetFact(GetPLMID().GetKey(), iName).value;
}

bool IsStorable(const ZYNAttributeInfos& iAttribute)
{
    return iAttribute.Type()->GetValueKind() != ZYNValueKind::Object && !IsRecordAttribute(iAttribute.Name());
}

ZYNPLMObject::ZYNPLMObject(const ZYNPLMRecord& iRecord, const ZYNIType_var& iExtension)
    : ZYNIInstance(iExtension ? iExtension : FindType(iRecord.type), iRecord.id),
      _id(iRecord.id, ZYNPLMTypeId::Named(iRecord.type)),
      _owner(iRecord.owner),
      _reference(iRecord.reference)
{
    if (!iExtension)
        for (const ZYNString& extension : iRecord.extensions)
            AddExtensionType(FindType(extension));
    // The extension types have to be in place by now, because `Take` fills only the attributes
    // that the instance lists.
    Take(iRecord);
}

ZYNUnicodeString ZYNPLMObject::GetAlias() const
{
    for (const ZYNAttributeInfos& identifier : Type()->ListIdentifierAttributes())
        if (ZYNUnicodeString text = GetValue(identifier.Name())->Show(); !text.IsEmpty())
            return text;
    return _id.GetKey();
}

ZYNError_var ZYNPLMObject::Reload()
{
    const ZYNResult<ZYNPLMRecord> record = ZYNPLMSession::Get().Read(_id.GetKey());
    if (!record)
        return record.error;

    // `Take` holds the object only until it returns; this handle keeps it alive for the redraw as
    // well.
    const ZYNIPLMComponent_var self(this);
    Take(record.value);
    if (dynamic_cast<ZYNPLMAuthoringObject*>(this))
        ZYNPLMSpaceServices::GetResolutionSpace(ZYNPLMSpaceServices::Zyn3DSpace).Redraw(self);
    return {};
}

void ZYNPLMObject::Take(const ZYNPLMRecord& iRecord)
{
    const ZYNBaseUnknown_var alive(this); // a listener may drop the last handle
    // Stamp and version change before the values, so a listener told of a new value already finds
    // the stamp that belongs to it.
    _stamp = iRecord.stamp;
    _version = iRecord.version;
    // Dynamic attributes are left out of the record by `GetRecord`; loading them from it would
    // unset them.
    for (const ZYNAttributeInfos& attribute : ListAttributes())
        if (!HasDynamicAttribute(attribute.Name()))
            LoadValue(attribute.Name(), ValueIn(iRecord, attribute.Name()));
}

ZYNPLMRecord ZYNPLMObject::GetRecord() const
{
    ZYNPLMRecord record{.id = _id.GetKey(),
                        .type = _id.GetType().GetTypeName(),
                        .owner = _owner,
                        .reference = _reference,
                        .version = _version,
                        .stamp = _stamp};
    for (const ZYNIType_var& extension : ListExtensionTypes())
        record.extensions.Append(extension->Name());
    for (const ZYNAttributeInfos& attribute : ListAttributes()) {
        const ZYNString& name = attribute.Name();
        // The reservation goes to its own field because `ValueIn` looks for it there and not among
        // the values.
        if (name == ZYNQynPLMDefinitions::Attribute_reservedby)
            record.reservedBy = GetValue(name)->AsString();
        else if (!HasDynamicAttribute(name))
            record.values[name] = GetValue(name)->Content();
    }
    return record;
}

void ZYNPLMObject::TakeReservation(const ZYNUnicodeString& iUser)
{
    // Only this value changes; the stamp stays that of the last read.
    LoadValue(ZYNQynPLMDefinitions::Attribute_reservedby, UnlessEmpty(iUser));
}

ZYNError_var ZYNPLMObject::NameIn(const ZYNError_var& iError) const
{
    // Parameters count from 1, and only an error whose first one is this object's id is renamed;
    // others come back as they are.
    if (!iError || iError->GetNLSParameters().IsEmpty() || iError->GetNLSParameters()[1] != _id.GetKey())
        return iError;
    ZYNListValZYNUnicodeString parameters = iError->GetNLSParameters();
    parameters.Set(1, GetAlias());
    // The new name goes on a clone, so whoever else holds the given error sees it unchanged.
    ZYNError_var named = iError->CloneSelf();
    named->SetNLSParameters(std::move(parameters));
    return named;
}

ZYNComponentId::ZYNComponentId(const ZYNBaseUnknown_var& iObject)
{
    if (const auto component = As<ZYNIPLMComponent>(iObject))
        _id = component->GetPLMID();
}
