#pragma once

#include "platform/modeler/Module.h"
#include "platform/plm/Navigator.h"

/// A type, and those of its attributes that are listed.
struct ZYNQELNavInfoAttrMask
{
    ZYNPLMTypeId type;
    ZYNListValZYNAttributeInfos attributes;
};

using ZYNListValZYNQELNavInfoAttrMask = ZYNList<ZYNQELNavInfoAttrMask>;

class ZYNQELNavToolbox
{
public:
    /// Nothing when the identifier designates no type.
    static std::optional<ZYNQELNavInfoAttrMask> BuildQELNavMask(const ZYNPLMTypeId& iType, ZYNPLMLookUp iMode);
};

/// What one read of an object gives. Every reader is also a component with the object's identifier, and a
/// read-only knowledge instance.
struct ZYNQELNavInfo
{
    /// Of the object's own type; empty when the read failed.
    ZYNIQELNavObjAttrRead_var reader;
    /// One entry, "modeler::type", for each extension that users may see. The own type is not among them.
    ZYNListValZYNString entryNames;
    ZYNListPtrZYNIQELNavObjAttrRead entryReaders;
    /// It covers all the entries.
    ZYNPLMCEStamp stamp;
    ZYNError_var error;
};

/// Who has reserved an object.
struct ZYNQELNavLockInfo
{
    bool locked = false;
    ZYNUnicodeString user;
};

class ZYNQELNavGenericServices
{
public:
    /// Reads the object, with its extensions, from the store; a navigator object is brought up to date by it.
    /// Fails with "PLM_NotRetrievedComponent" when the store has no such object of the mask's type.
    static ZYNQELNavInfo GetPLMInfo(const ZYNIPLMComponent_var& iComponent, const ZYNQELNavInfoAttrMask& iMask);
    /// One read for each component, without entries. One that has no mask at its position fails.
    static ZYNList<ZYNQELNavInfo> GetPLMInfo(const ZYNListPtrZYNIPLMComponent& iComponents,
                                             const ZYNListValZYNQELNavInfoAttrMask& iMasks);
    /// The same with the entries.
    static ZYNList<ZYNQELNavInfo> GetPLMInfoWithExtensions(const ZYNListPtrZYNIPLMComponent& iComponents,
                                                           const ZYNListValZYNQELNavInfoAttrMask& iMasks);

    /// For each component, as the store has it now.
    static ZYNList<ZYNQELNavLockInfo> GetLockInfo(const ZYNListPtrZYNIPLMComponent& iComponents);
    static ZYNUnicodeString GetCurrentUserId();
};

/// Each service gives an empty answer for an empty component.
class ZYNQELNavPLMServices
{
public:
    static ZYNPLMID GetPLMID(const ZYNIPLMComponent_var& iComponent) { return ZYNComponentId(iComponent).GetPLMID(); }
    static ZYNPLMTypeId GetPLMTypeId(const ZYNIPLMComponent_var& iComponent) { return GetPLMID(iComponent).GetType(); }
    static ZYNIAdpType_var GetAdpType(const ZYNIPLMComponent_var& iComponent);
    static ZYNUnicodeString PLMIDMarshalling(const ZYNPLMID& iId) { return iId.GetKey(); }
    /// A navigator object; empty when the object cannot be read.
    static ZYNQELNavPLMObj_var CreateSimpleObj(const ZYNPLMID& iId);
};

class ZYNQELNavUtilities
{
public:
    /// What the application has registered for the component under a key: the object's fact of that name holds the
    /// class name of a component. Empty when it holds none, or that offers no such interface.
    template <class Interface>
    static ZYNHandle<Interface> GetApplicativeItf(const ZYNIPLMComponent_var& iComponent, std::string_view iKey)
    {
        return iComponent ? As<Interface>(ZYNDictionary::CreateComponent(iComponent->GetFact(iKey).ToText())) : nullptr;
    }
};

class ZYNPLMQELNavServices
{
public:
    /// The position of the first element that is that object, or a component of the same identifier; 0 for none.
    static int Locate(const ZYNListValZYNBaseUnknown_var& iObjects, const ZYNBaseUnknown_var& iObject);
};

/// Values that belong to no instance, each named after its attribute.
struct ZYNPLMListedValues
{
    ZYNListValZYNBaseUnknown_var values;
    /// 1 for a list, else 0.
    ZYNRawCollint multiValuedFlags;
};

/// Values to edit, and their way back into the store.
class ZYNPLMNavPropertiesServices
{
public:
    /// A volatile instance of the mask's type, without extension types. It has all the reader's values, also
    /// those that the mask does not list, since rules read them. Empty without a reader.
    static ZYNIInstance_var ListAttributeValues(const ZYNIQELNavObjAttrRead_var& iReader,
                                                const ZYNQELNavInfoAttrMask& iMask);
    /// A parameter for each of the attributes. Nothing when the reader lacks one of them.
    static std::optional<ZYNPLMListedValues> ListAttributeValues(const ZYNIQELNavObjAttrRead_var& iReader,
                                                                 const ZYNListValZYNAttributeInfos& iAttributes);
    static std::optional<ZYNPLMListedValues> ListAttributeValues(const ZYNIQELNavObjAttrRead_var& iReader,
                                                                 const ZYNListValZYNString& iNames);

    // Each write is all or nothing, by the current user, under the stamp given, and commits the turn's transaction at
    // once (see `ZYNPLMStore::CommitTurn`), so it fails where the store cannot keep it and every stamp that it gives is
    // stored; unless a `ZYNPLMHeldTurn` holds the turn, whose commit tells. It gives the error that refused it, naming
    // the object by its alias, or none. It then leaves the new stamp in `ioStamp`, so the entries of one object can be
    // written one after the other under one stamp. The object's in-session object, if it is loaded, reads itself again.
    // An invalid stamp is refused, except that an in-session object then uses its own.
    // Once the store keeps the write, a navigator component is brought up to date and `ZYNPLMAttributesModifiedNotif`
    // is sent. Without names nothing is written.

    /// The named attributes of the proxy, but for its dynamic ones.
    [[nodiscard]] static ZYNError_var SetPLMInfo(const ZYNIPLMComponent_var& iComponent, const ZYNIInstance_var& iProxy,
                                                 const ZYNListValZYNString& iNames, ZYNPLMCEStamp& ioStamp);
    /// A value for each name; an empty handle clears.
    [[nodiscard]] static ZYNError_var SetPLMInfo(const ZYNIPLMComponent_var& iComponent,
                                                 const ZYNListValZYNString& iNames,
                                                 const ZYNListValZYNIQynParm_var& iValues, ZYNPLMCEStamp& ioStamp);
    /// Proxy i into component i, all or none. Lists of different lengths are refused.
    [[nodiscard]] static ZYNError_var SetPLMInfo(const ZYNListPtrZYNIPLMComponent& iComponents,
                                                 const ZYNListValZYNIInstance_var& iProxies,
                                                 const ZYNList<ZYNListValZYNString>& iNames,
                                                 ZYNListValZYNPLMCEStamp& ioStamps);
};
