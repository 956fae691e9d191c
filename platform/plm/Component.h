#pragma once

#include "platform/knowledge/Instance.h"
#include "platform/plm/Facts.h"
#include "platform/plm/Metadata.h"
#include "platform/plm/Store.h"

/// What stands for a stored object: a navigator object, an attribute reader or an in-session object.
class ZYNIPLMComponent : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIPLMComponent);

    /// Two components stand for the same object when their identifiers are equal.
    virtual const ZYNPLMID& GetPLMID() const = 0;

    ZYNIAdpType_var GetAdpType() const { return Make<ZYNIAdpType>(GetPLMID().GetType()); }
    std::optional<ZYNPLMCoreKind> GetCoreKind() const { return CoreKindOf(GetPLMID().GetType().GetKnowledgeType()); }

    /// One of `ZYNPLMFact`, as the store has it now.
    ZYNDatum GetFact(std::string_view iName) const;
    bool Is(std::string_view iFact) const { return GetFact(iFact).ToBoolean().value_or(false); }
};

using ZYNIPLMComponent_var = ZYNHandle<ZYNIPLMComponent>;
using ZYNListValZYNIPLMComponent_var = ZYNList<ZYNIPLMComponent_var>;
using ZYNListPtrZYNIPLMComponent = ZYNList<ZYNIPLMComponent_var>;

/// What has a name that users know it by.
class ZYNIAlias : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIAlias);

    virtual ZYNUnicodeString GetAlias() const = 0;
};

using ZYNIAlias_var = ZYNHandle<ZYNIAlias>;

/// Whether values of the attribute are stored: it is no link, and does not mirror the record.
bool IsStorable(const ZYNAttributeInfos& iAttribute);

/// A stored object as a knowledge instance, with the values and the stamp that it was last read with.
class ZYNPLMObject : public ZYNIInstance, public ZYNIPLMComponent, public ZYNIAlias
{
    ZYN_DECLARE_CLASS(ZYNPLMObject, ZYNIInstance);

    const ZYNPLMID& GetPLMID() const override { return _id; }
    /// The value of its first identifier attribute that has one, or else its id.
    ZYNUnicodeString GetAlias() const override;
    bool IsVolatile() const override { return false; }
    std::optional<ZYNQynScale> GetScale() const override { return GetFact(ZYNPLMFact::kScale).ToInteger(); }

    const ZYNPLMCEStamp& GetStamp() const { return _stamp; }
    const ZYNPLMVersion& GetVersion() const { return _version; }

    /// Reads the object again. The values that differ are announced as writes are.
    ZYNError_var Reload();
    /// The same with a record that was just read, or that `GetRecord` gave.
    void Take(const ZYNPLMRecord& iRecord);
    /// What it holds now, values and stamp, as a record that `Take` brings back.
    ZYNPLMRecord GetRecord() const;
    void TakeReservation(const ZYNUnicodeString& iUser);

    /// The error, naming this object as the lists do where it names it by its id.
    ZYNError_var NameIn(const ZYNError_var& iError) const;

protected:
    /// With the record's type and extension types, or else as the one given extension type alone.
    explicit ZYNPLMObject(const ZYNPLMRecord& iRecord, const ZYNIType_var& iExtension = {});

    void SetStamp(const ZYNPLMCEStamp& iStamp) { _stamp = iStamp; }
    const ZYNString& GetOwnerKey() const { return _owner; }
    const ZYNString& GetReferenceKey() const { return _reference; }

private:
    ZYNPLMID _id;
    ZYNPLMCEStamp _stamp;
    ZYNPLMVersion _version;
    ZYNString _owner;
    ZYNString _reference;
};

using ZYNPLMObject_var = ZYNHandle<ZYNPLMObject>;

/// The identity of any object that is a component.
class ZYNComponentId
{
public:
    explicit ZYNComponentId(const ZYNBaseUnknown_var& iObject);

    /// Empty for an object that is no component.
    const ZYNPLMID& GetPLMID() const { return _id; }
    const ZYNPLMTypeId& GetPLMType() const { return _id.GetType(); }

private:
    ZYNPLMID _id;
};
