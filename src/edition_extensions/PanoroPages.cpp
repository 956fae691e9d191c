#include "edition_extensions/PanoroPages.h"

#include "core/EditMode.h"

#include "platform/application/EditAttributeServices.h"
#include "platform/knowledge/TypeServices.h"
#include "platform/plm/NavigatorServices.h"
#include "platform/plm/Selectables.h"

#include <algorithm>

ZYNStatus PanoroAttributesPage::SetContainer(ZYNDialog* iContainer)
{
    if (!iContainer)
        return E_FAIL;
    _container = iContainer;
    return S_OK;
}

ZYNStatus PanoroAttributesPage::SetObject(const ZYNBaseUnknown_var& iObject)
{
    if (!_container)
        return E_FAIL;
    if (std::exchange(_object, iObject) == iObject || !iObject)
        return S_FALSE;

    RemoveShown();
    const std::vector<ZYNDialog*> before = _container->GetChildWidgets();
    Show(ComponentOf(iObject));
    NoteShownSince(before);
    return S_OK;
}

void PanoroAttributesPage::NoteShownSince(const std::vector<ZYNDialog*>& iBefore)
{
    for (ZYNDialog* const child : _container->GetChildWidgets())
        if (std::ranges::find(iBefore, child) == iBefore.end())
            _shown.emplace_back(child);
}

void PanoroAttributesPage::RemoveShown()
{
    for (const ZYNWeakHandle<ZYNDialog>& widget : std::exchange(_shown, {}))
        if (widget)
            widget->Discard();
}

void PanoroAttributesPage::Show(const ZYNIPLMComponent_var& iComponent) const
{
    const std::optional<ZYNQELNavInfoAttrMask> mask =
        ZYNQELNavToolbox::BuildQELNavMask(ZYNQELNavPLMServices::GetPLMTypeId(iComponent), ZYNPLMLookUp::Edition);
    if (!mask)
        return;

    const ZYNQELNavInfo info = ZYNQELNavGenericServices::GetPLMInfo(iComponent, *mask);
    ZYNListPtrZYNIQELNavObjAttrRead readers{info.reader};
    readers.AppendAll(info.entryReaders);
    for (const ZYNIQELNavObjAttrRead_var& reader : readers)
        if (const auto instance = As<ZYNIInstance>(reader))
            ZYNPLMEditAttributeServices::EditPLMObject(_container.Get(), instance, EditMode::kEditionLive);
}

ZYNIPLMComponent_var ZYNEPanoroPropertyInstanceAttributesTabPage::ComponentOf(const ZYNBaseUnknown_var& iObject) const
{
    if (const auto node = As<ZYNIImmQELPLMObjectUI>(iObject))
        return As<ZYNIPLMComponent>(node->GetInstanceObject());

    const bool isInstance = ZYNQynObjectTypeAccessProtectedServices::DoesObjectSupportsType(
        As<ZYNIQynObject>(iObject), ZYNQynTypeProtectedServices::RetrieveKnowledgeType(ZYNPLMTypeName::kInstance));
    return isInstance ? As<ZYNIPLMComponent>(iObject) : nullptr;
}

ZYNIPLMComponent_var ZYNEPanoroPropertyReferenceAttributesTabPage::ComponentOf(const ZYNBaseUnknown_var& iObject) const
{
    if (const auto product = As<ZYNIImmObjectProd>(iObject))
        return As<ZYNIPLMComponent>(product->GetReference());
    if (const auto node = As<ZYNIImmQELPLMObjectUI>(iObject))
        return As<ZYNIPLMComponent>(node->GetReferenceObject());
    return As<ZYNIPLMComponent>(iObject);
}
