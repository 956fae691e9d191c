#pragma once

#include "platform/modeler/Object.h"
#include "platform/system/Status.h"
#include "platform/system/String.h"

#include <optional>

// Setup data: the tables, called resources, in which an administrator configures the application.

/// A row of a resource as the application defines it:
/// `{.resource = "CustoLayoutResources|EditFileAssoc", .plmType = "Bolt", .value = "/layouts/Bolt.xml"}`.
struct ZYNResourceItemDefinition
{
    ZYNUnicodeString resource;
    /// The name of the type that the row is about.
    ZYNUnicodeString plmType;
    /// What is associated with that type: this text or, with an `object`, that object's attribute of this name.
    ZYNUnicodeString value;
    /// The id of a stored object.
    ZYNString object;
    /// Each one that is not empty restricts the row to users who work in it.
    ZYNUnicodeString discipline;
    ZYNUnicodeString securityContext;
};

class ZYNIKweAppResourceSubItem
{
public:
    explicit ZYNIKweAppResourceSubItem(ZYNResourceItemDefinition iDefinition) : _definition(std::move(iDefinition)) {}

    const ZYNResourceItemDefinition& GetDefinition() const { return _definition; }
    /// Its "PLMType" value.
    const ZYNUnicodeString& GetPLMType() const { return _definition.plmType; }
    /// Empty when the row holds its value itself.
    const ZYNString& GetReferredObject() const { return _definition.object; }
    /// Nothing when the object that it refers to is not loaded, or lacks the attribute.
    std::optional<ZYNUnicodeString> GetAssociatedValue() const;

private:
    ZYNResourceItemDefinition _definition;
};

/// The setup data that applied to the user when the finder was made. It does not follow later changes.
class ZYNISetupDataFinder : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_CLASS(ZYNISetupDataFinder, ZYNBaseUnknown);

    explicit ZYNISetupDataFinder(ZYNList<ZYNIKweAppResourceSubItem> iItems) : _items(std::move(iItems)) {}

    /// The rows of the resource in the order of their definition; none when there is no such resource.
    ZYNList<ZYNIKweAppResourceSubItem> ListSubItems(std::string_view iResource) const;

private:
    ZYNList<ZYNIKweAppResourceSubItem> _items;
};

using ZYNISetupDataFinder_var = ZYNHandle<ZYNISetupDataFinder>;

class ZYNSetupDataGlobalFunctions
{
public:
    static void DefineResourceItem(ZYNResourceItemDefinition iDefinition);

    /// The finder of that name, which is made on the first request and kept until it is removed.
    static ZYNISetupDataFinder_var GetSetupDataFinder(const ZYNString& iName);
    /// It may be called when the runtime has ended.
    static void RemoveSetupDataFinder(const ZYNString& iName);
};

class ZYNAdpProtectedOpener
{
public:
    /// Loads the objects into the session, with all that they need. One that cannot be loaded does not stop the
    /// others, but makes the result a failure.
    static ZYNStatus Open(const ZYNListValZYNString& iIds);
};
