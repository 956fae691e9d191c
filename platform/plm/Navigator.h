#pragma once

#include "platform/plm/Component.h"

// Navigator objects: stored objects that are listed without being loaded. `ZYNPLMSession::Navigate` makes them.

/// What tells a navigator object from an in-session object.
class ZYNIQELNavObjDesc : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIQELNavObjDesc);

    virtual const ZYNPLMID& GetPLMID() const = 0;
    /// That of the object or, for the reader of one of its extensions, of that extension.
    virtual ZYNPLMTypeId GetPLMTypeId() const = 0;
};

using ZYNIQELNavObjDesc_var = ZYNHandle<ZYNIQELNavObjDesc>;

/// The values of an object, or of one of its extensions, as they were read.
class ZYNIQELNavObjAttrRead : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIQELNavObjAttrRead);

    /// The value as text; nothing when there is no such attribute. Dynamic attributes count.
    virtual std::optional<ZYNUnicodeString> GetAttrValue(std::string_view iName) const = 0;
};

using ZYNIQELNavObjAttrRead_var = ZYNHandle<ZYNIQELNavObjAttrRead>;
using ZYNListPtrZYNIQELNavObjAttrRead = ZYNList<ZYNIQELNavObjAttrRead_var>;

/// A navigator object that is one version in a history.
class ZYNIQELNavVersion : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIQELNavVersion);

    virtual ZYNPLMTypeId GetPLMTypeId() const = 0;
};

/// An element of the navigator that shows an instance together with its reference.
class ZYNIImmOccurrenceNavigate : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIImmOccurrenceNavigate);

    virtual ZYNBaseUnknown_var GetReference() = 0;
    virtual ZYNBaseUnknown_var GetInstance() = 0;
};

/// An instance as a relation: from the reference that aggregates it to the one that it is an instance of.
class ZYNIImmInstanceNavigate : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIImmInstanceNavigate);

    virtual ZYNBaseUnknown_var GetSource() = 0;
    virtual ZYNBaseUnknown_var GetTarget() = 0;
};

/// What leads to a product other than itself.
class ZYNIImmObjectProd : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIImmObjectProd);

    virtual ZYNBaseUnknown_var GetReference() = 0;
};

/// A navigator object, which is its own attribute reader. Its attributes are read-only and refuse every set:
/// `ZYNPLMNavPropertiesServices` gives copies to edit, and writes them back.
class ZYNQELNavPLMObj : public ZYNPLMObject, public ZYNIQELNavObjDesc, public ZYNIQELNavObjAttrRead
{
    ZYN_DECLARE_CLASS(ZYNQELNavPLMObj, ZYNPLMObject);

    /// An object of the class that its core kind asks for.
    static ZYNHandle<ZYNQELNavPLMObj> From(const ZYNPLMRecord& iRecord);

    /// With an extension type, the reader of that extension: an instance of it with the object's identifier.
    explicit ZYNQELNavPLMObj(const ZYNPLMRecord& iRecord, const ZYNIType_var& iExtension = {});

    const ZYNPLMID& GetPLMID() const override { return ZYNPLMObject::GetPLMID(); }
    ZYNPLMTypeId GetPLMTypeId() const override { return ZYNPLMTypeId(Type()); }
    std::optional<ZYNUnicodeString> GetAttrValue(std::string_view iName) const override;

protected:
    ZYNStatus AcceptWrite(const ZYNAttributeInfos&, const ZYNDatum&) override { return E_FAIL; }
};

using ZYNQELNavPLMObj_var = ZYNHandle<ZYNQELNavPLMObj>;

/// A reference or a representation in the navigator.
class BRYReference : public ZYNQELNavPLMObj, public ZYNIQELNavVersion
{
    ZYN_DECLARE_CLASS(BRYReference, ZYNQELNavPLMObj);

    using ZYNQELNavPLMObj::ZYNQELNavPLMObj;

    ZYNPLMTypeId GetPLMTypeId() const override { return ZYNQELNavPLMObj::GetPLMTypeId(); }
};

/// An instance or a representation instance in the navigator. It gives the same related objects each time, and
/// an empty handle for a relation that leads nowhere.
class BRYInstance : public ZYNQELNavPLMObj,
                    public ZYNIImmOccurrenceNavigate,
                    public ZYNIImmInstanceNavigate,
                    public ZYNIImmObjectProd
{
    ZYN_DECLARE_CLASS(BRYInstance, ZYNQELNavPLMObj);

    using ZYNQELNavPLMObj::ZYNQELNavPLMObj;

    ZYNBaseUnknown_var GetReference() override { return GetTarget(); }
    ZYNBaseUnknown_var GetInstance() override { return this; }
    ZYNBaseUnknown_var GetSource() override;
    ZYNBaseUnknown_var GetTarget() override;

private:
    ZYNQELNavPLMObj_var _source;
    ZYNQELNavPLMObj_var _target;
};
