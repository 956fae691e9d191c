/*
 * Answers lookups by name from the registration tables of the modules that are alive. Modules add
 * and remove themselves in one process-wide list, and searches take it in registration order and
 * each table from its start, so the first match wins. Queries on an object try its own classes and
 * the registered implementations before they build an extension, which then holds a counted
 * reference to the object.
 */
#include "platform/modeler/Module.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

/// Modules register while libraries load, before there is a runtime; so this list is the process's.
std::vector<const ZYNModule*>& LoadedModules()
{
    // Built on first use, so it exists whichever library's static module is constructed first. As
    // that happens inside a module's constructor, the list also outlives the static modules, whose
    // destructors still erase from it.
    static std::vector<const ZYNModule*> modules;
    return modules;
}

template <class Entry, class Predicate>
const Entry* FindIn(const ZYNModule& iModule, Predicate iMatches)
{
    for (const ZYNRegistrationEntry& entry : iModule.GetTable())
        if (const Entry* const candidate = std::get_if<Entry>(&entry); candidate && iMatches(*candidate))
            return candidate;
    return nullptr;
}

template <class Entry, class Predicate>
const Entry* Find(Predicate iMatches)
{
    for (const ZYNModule* module : LoadedModules())
        if (const Entry* const entry = FindIn<Entry>(*module, iMatches))
            return entry;
    return nullptr;
}

auto Named(std::string_view iName)
{
    return [iName](const auto& iEntry) { return iEntry.name == iName; };
}

bool Extends(const ZYNEntry::Extension& iExtension, const ZYNBaseUnknown& iObject)
{
    // One matching kind is enough, and an entry without kinds extends nothing.
    return std::ranges::any_of(iExtension.kinds, [&](std::string_view iKind) { return iObject.IsAKindOf(iKind); });
}

class LateObject final : public ZYNBaseUnknown
{
public:
    explicit LateObject(std::string_view iKind) : _kind(iKind) {}

    const char* IsA() const override { return _kind.c_str(); }
    // A late object has no meta-class of its own, so its kind is compared with the stored name.
    // This is how extensions registered for that name find it.
    bool IsAKindOf(std::string_view iKind) const override { return iKind == _kind || ZYNBaseUnknown::IsAKindOf(iKind); }

private:
    std::string _kind;
};

} // namespace

ZYNModule::ZYNModule(std::string_view iName, std::span<const ZYNRegistrationEntry> iTable)
    : _name(iName), _table(iTable)
{
    LoadedModules().push_back(this);
}

ZYNModule::~ZYNModule()
{
    std::erase(LoadedModules(), this);
}

const ZYNModule* ZYNDictionary::FindModule(std::string_view iName)
{
    const auto module = std::ranges::find(LoadedModules(), iName, &ZYNModule::GetName);
    return module != LoadedModules().end() ? *module : nullptr;
}

std::string_view ZYNDictionary::GetInterfaceIdentifier(std::string_view iInterface)
{
    const auto* const interface = Find<ZYNEntry::Interface>(Named(iInterface));
    return interface ? interface->identifier : std::string_view();
}

ZYNBaseUnknown_var ZYNDictionary::CreateComponent(std::string_view iName)
{
    if (const auto* const component = Find<ZYNEntry::Component>(Named(iName)))
        return Adopt(component->create());
    // A component wins over a late type of the same name. The condition is read through its
    // pointer at each call, so the answer can change while the module stays loaded.
    if (const auto* const type = Find<ZYNEntry::LateType>(Named(iName)); type && (!type->condition || *type->condition))
        return Make<LateObject>(iName);
    return {};
}

ZYNCommand* ZYNDictionary::CreateCommand(std::string_view iLibrary, std::string_view iName, void* iArgument)
{
    const ZYNModule* const module = FindModule(iLibrary);
    const auto* const command = module ? FindIn<ZYNEntry::Command>(*module, Named(iName)) : nullptr;
    return command ? command->create(iArgument) : nullptr;
}

ZYNBaseUnknown_var ZYNDictionary::QueryInterface(ZYNBaseUnknown& iObject, std::string_view iName)
{
    const auto isImplemented = [&](const ZYNEntry::Implementation& iEntry) {
        // `IsAKindOf` follows the base classes, so an entry for a base also answers for objects
        // derived from it.
        return iEntry.interface == iName && iObject.IsAKindOf(iEntry.className);
    };
    if (iObject.IsAKindOf(iName) || Find<ZYNEntry::Implementation>(isImplemented))
        return &iObject;
    // Built on the extended object rather than on an extension, so extensions do not stack. Each
    // query that gets here makes a new one.
    return ZYNCreateExtension(*iObject.GetImpl(), iName);
}

ZYNListValZYNBaseUnknown_var ZYNDictionary::CreateExtensions(ZYNBaseUnknown& iObject)
{
    ZYNListValZYNBaseUnknown_var extensions;
    for (const ZYNModule* module : LoadedModules())
        for (const ZYNRegistrationEntry& entry : module->GetTable())
            if (const auto* extension = std::get_if<ZYNEntry::Extension>(&entry);
                extension && Extends(*extension, iObject))
                extensions.Append(Extend(iObject, *extension));
    return extensions;
}

ZYNBaseUnknown_var ZYNDictionary::Extend(ZYNBaseUnknown& iObject, const ZYNEntry::Extension& iExtension)
{
    ZYNBaseUnknown_var extension = Adopt(iExtension.create());
    // The temporary handle adds a reference and `Detach` keeps it from being released, so
    // `_extended` owns one count, which the extension's destructor gives back.
    extension->_extended = ZYNBaseUnknown_var(&iObject).Detach();
    return extension;
}

ZYNBaseUnknown_var ZYNCreateExtension(ZYNBaseUnknown& iObject, std::string_view iInterface)
{
    const auto* const extension = Find<ZYNEntry::Extension>(
        [&](const ZYNEntry::Extension& iEntry) { return iEntry.interface == iInterface && Extends(iEntry, iObject); });
    return extension ? ZYNDictionary::Extend(iObject, *extension) : nullptr;
}
