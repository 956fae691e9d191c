#pragma once

#include "platform/modeler/Object.h"
#include "platform/system/Status.h"

#include <span>
#include <string_view>
#include <variant>

class ZYNCommand;

/// The entries of a registration table.
namespace ZYNEntry {

/// Makes an object and hands over its reference.
using Creator = ZYNBaseUnknown* (*)();

/// An interface that the module declares, under its fixed identifier.
struct Interface
{
    std::string_view name;
    std::string_view identifier;
};

/// A class that implements an interface itself.
struct Implementation
{
    std::string_view interface;
    std::string_view className;
};

/// A class that implements an interface on behalf of the objects of some kinds.
struct Extension
{
    std::string_view interface;
    std::span<const std::string_view> kinds;
    Creator create;
};

/// A kind of object that has no class: all that it can do comes from its extensions.
struct LateType
{
    std::string_view name;
    /// When given, the type exists only if that is true by the time it is asked for.
    const bool* condition = nullptr;
};

/// A component that is created by its class name.
struct Component
{
    std::string_view name;
    Creator create;
};

/// A command that is created by its class name. The command tree owns what `create` returns.
struct Command
{
    std::string_view name;
    ZYNCommand* (*create)(void* iArgument);
};

/// The `Creator` of a class with a default constructor.
template <class T>
ZYNBaseUnknown* New()
{
    return new T;
}

} // namespace ZYNEntry

using ZYNRegistrationEntry = std::variant<ZYNEntry::Interface, ZYNEntry::Implementation, ZYNEntry::Extension,
                                          ZYNEntry::LateType, ZYNEntry::Component, ZYNEntry::Command>;

/// Keeps a registration table in the dictionary for as long as it lives. A library has one static module.
class ZYNModule
{
public:
    ZYNModule(std::string_view iName, std::span<const ZYNRegistrationEntry> iTable);
    ~ZYNModule();

    ZYNModule(const ZYNModule&) = delete;
    ZYNModule& operator=(const ZYNModule&) = delete;

    std::string_view GetName() const { return _name; }
    std::span<const ZYNRegistrationEntry> GetTable() const { return _table; }

private:
    std::string_view _name;
    std::span<const ZYNRegistrationEntry> _table;
};

/// The dictionary of implementations: what the loaded modules register.
class ZYNDictionary
{
public:
    static const ZYNModule* FindModule(std::string_view iName);
    /// The identifier that an interface was declared with; empty when no module declares it.
    static std::string_view GetInterfaceIdentifier(std::string_view iInterface);

    /// The component, or an object of the late type, of that name.
    static ZYNBaseUnknown_var CreateComponent(std::string_view iName);
    /// The command of that name, owned by the command tree; null when the library registers none.
    static ZYNCommand* CreateCommand(std::string_view iLibrary, std::string_view iName, void* iArgument = nullptr);

    /// The query by name: the object itself when the name is one of its classes or an interface that it
    /// implements, else its extension for that interface.
    static ZYNBaseUnknown_var QueryInterface(ZYNBaseUnknown& iObject, std::string_view iName);
    /// One of each extension that is registered for the object's kinds, in the order of the tables.
    static ZYNListValZYNBaseUnknown_var CreateExtensions(ZYNBaseUnknown& iObject);

private:
    friend ZYNBaseUnknown_var ZYNCreateExtension(ZYNBaseUnknown& iObject, std::string_view iInterface);

    static ZYNBaseUnknown_var Extend(ZYNBaseUnknown& iObject, const ZYNEntry::Extension& iExtension);
};

/// Creates a component by its class name and asks it for an interface.
template <class Interface>
ZYNStatus ZYNInstantiateComponent(std::string_view iName, ZYNHandle<Interface>& oComponent)
{
    oComponent = As<Interface>(ZYNDictionary::CreateComponent(iName));
    return oComponent ? S_OK : E_FAIL;
}
