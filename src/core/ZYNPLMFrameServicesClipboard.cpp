/*
 * Carries attribute values from one proxy to another through a clipboard component that keeps core
 * instances and core representation instances apart from all other objects. CopyProxy stores a
 * volatile copy along with the names on offer, and the two paste methods read back the slot that
 * fits the type of their target. A copy is therefore found only by a target that UsesInstanceSlot
 * sorts the same way as the source.
 */
#include "core/Proxy.h"
#include "core/ZYNPLMFrameServices.h"

#include "platform/application/TypeEditAttributes.h"
#include "platform/knowledge/AttributeServices.h"
#include "platform/knowledge/Factories.h"
#include "platform/modeler/Module.h"
#include "platform/plm/Services.h"

#include <algorithm>
#include <unordered_set>

namespace {

/// The names of a list, found by hash; every name when there is no list.
class NameFilter
{
public:
    explicit NameFilter(const ZYNListValZYNUnicodeString* iNames)
    {
        // No list and an empty list differ: null admits every name, while an empty list makes an
        // empty set that admits none.
        if (iNames)
            _names.emplace(iNames->begin(), iNames->end());
    }

    bool Admits(const ZYNUnicodeString& iName) const { return !_names || _names->contains(iName); }

private:
    std::optional<std::unordered_set<ZYNUnicodeString, ZYNTextHash>> _names;
};

struct Copied
{
    ZYNIInstance_var object;
    ZYNListValZYNUnicodeString names;
};

bool IsClipboardMode(const ZYNString& iMode)
{
    return iMode == EditMode::kCreation || iMode == EditMode::kEdition;
}

// Copying and pasting must both decide by this test, or a paste would look into the wrong slot.
bool UsesInstanceSlot(const ZYNIInstance_var& iProxy)
{
    return ZYNPLMUserTypeServices::IsA(iProxy, ZYNPLMTypeName::kCoreInstance) ||
           ZYNPLMUserTypeServices::IsA(iProxy, ZYNPLMTypeName::kCoreRepInstance);
}

/// This library registers the component, so it is never missing.
ZYNITypeEditAttributes_var Clipboard()
{
    ZYNITypeEditAttributes_var clipboard;
    ZYNInstantiateComponent(ZYNITypeEditAttributes::kComponent, clipboard);
    return clipboard;
}

Copied ReadSlotFor(const ZYNIInstance_var& iProxy)
{
    Copied copied;
    if (UsesInstanceSlot(iProxy))
        Clipboard()->GetCopiedInstanceAttributes(copied.object, copied.names);
    else
        Clipboard()->GetCopiedAttributes(copied.object, copied.names);
    return copied;
}

bool IsEditable(const ZYNIInstance_var& iObject, std::string_view iName)
{
    const ZYNIQynParm_var parameter = ZYNQynObjectAttrReadServices::GetValue(iObject, iName);
    return parameter && parameter->IsEditable();
}

} // namespace

ZYNStatus ZYNPLMFrameServices::CopyProxy(const ZYNIInstance_var& iProxy, const ZYNString& iMode,
                                         const ZYNListValZYNUnicodeString* iNames)
{
    if (!iProxy || !IsClipboardMode(iMode))
        return E_INVALIDARG;

    // The clipboard gets a copy that includes the extensions, not the proxy itself.
    const ZYNIInstance_var copy =
        ZYNKwePLMCustomizationServices::CreateVolatileInstanceFromInstance(iProxy, {}, /*iWithExtensions=*/true);
    return UsesInstanceSlot(iProxy) ? Clipboard()->SetCopiedInstanceAttributes(copy, iNames)
                                    : Clipboard()->SetCopiedAttributes(copy, iNames);
}

ZYNStatus ZYNPLMFrameServices::PasteAttributes(const ZYNIInstance_var& iProxy, const ZYNString& iMode,
                                               const ZYNListValZYNUnicodeString* iNames)
{
    if (!iProxy || !IsClipboardMode(iMode))
        return E_INVALIDARG;
    const Copied copied = ReadSlotFor(iProxy);
    if (!copied.object || IsInaccessible(iProxy))
        return E_FAIL;

    // An empty list in the slot means that no names were singled out, so it is turned into null to
    // admit all. The caller's list is passed on as it is. If A and B are offered and B and C are
    // wanted, just B can be pasted.
    const NameFilter offered(copied.names.IsEmpty() ? nullptr : &copied.names);
    const NameFilter wanted(iNames);
    const ZYNMask mask = iMode == EditMode::kCreation ? ZYNMask::Creation : ZYNMask::Edition;
    for (const ZYNAttributeInfos& target :
         ZYNPLMGenericServices::ListFilteredAttributesFromMaskAndObject(iProxy, mask)) {
        const ZYNUnicodeString& name = target.Name();
        // IsWritable asks the attribute's description, IsEditable the value on this very proxy;
        // both have to agree.
        if (!offered.Admits(name) || !wanted.Admits(name) || !target.IsWritable() || !IsEditable(iProxy, name))
            continue;
        // An attribute that the copy lacks keeps its value in the target. S_OK therefore does not
        // mean that something was pasted.
        if (const ZYNIValue_var value = ZYNQynObjectAttrReadServices::GetValue(copied.object, name))
            ZYNQynObjectAttrWriteServices::SetValue(iProxy, name, value);
    }
    return S_OK;
}

bool ZYNPLMFrameServices::PasteAttributesAvailable(const ZYNIInstance_var& iProxy,
                                                   const ZYNListValZYNUnicodeString* iNames)
{
    const ZYNIInstance_var copy = ReadSlotFor(iProxy).object;
    // The names are tested against the copy, not the target. The lambda must not run without a
    // copy, which the first operand of the result ensures. With an empty list the answer is false;
    // with null a copy is enough.
    const auto isEditableInCopy = [&](const ZYNUnicodeString& iName) { return IsEditable(copy, iName); };
    return copy && (!iNames || std::ranges::any_of(*iNames, isEditableInCopy));
}
