/*
 * Decides which selected objects can be previewed and shows a single one of them in a preview
 * page. FilterObjects runs Accept over the selection, and Accept judges the leaf of a path but may
 * give back the path itself. SetEditedObjects therefore takes the leaf again before it hands the
 * object to the page. BuildEditorFrame has to come first, because without a parent and a page
 * SetEditedObjects does nothing.
 */
#include "navigator_editors/ZYNImmQELPreviewProperties.h"

#include "navigator_editors/SelectedObjects.h"

#include "platform/knowledge/TypeServices.h"
#include "platform/plm/Selectables.h"
#include "platform/system/MsgCatalog.h"

namespace {

bool IsOfType(const ZYNIQELNavObjDesc_var& iDescription, std::string_view iType)
{
    return ZYNQynObjectTypeAccessProtectedServices::DoesObjectSupportsType(
        As<ZYNIQynObject>(iDescription), ZYNQynTypeProtectedServices::RetrieveKnowledgeType(iType));
}

bool HasPreview(const ZYNIQELNavObjDesc_var& iDescription)
{
    if (!As<ZYNIPLMComponent>(iDescription))
        return false;
    // Only a representation, reference or instance, goes on to the discipline test below; another
    // object is accepted for being a reference or an instance.
    if (!IsOfType(iDescription, ZYNPLMTypeName::kRepReference) && !IsOfType(iDescription, ZYNPLMTypeName::kRepInstance))
        return IsOfType(iDescription, ZYNPLMTypeName::kReference) || IsOfType(iDescription, ZYNPLMTypeName::kInstance);

    const auto reader = As<ZYNIQELNavObjAttrRead>(iDescription);
    if (!reader)
        return false;
    const ZYNUnicodeString discipline = reader->GetAttrValue("V_discipline").value_or("");
    return discipline == "Design" || discipline == "Default" || discipline.IsEmpty();
}

ZYNBaseUnknown_var Accept(const ZYNBaseUnknown_var& iPath)
{
    const ZYNBaseUnknown_var element = LeafOf(iPath);
    // The reference of an occurrence is what gets tested, but the path is what is kept, so the
    // occurrence can still be found from it.
    if (const auto occurrence = As<ZYNIImmOccurrenceNavigate>(element))
        return HasPreview(As<ZYNIQELNavObjDesc>(occurrence->GetReference())) ? iPath : nullptr;
    // A node is replaced by the object that it presents, so what is accepted here is no longer a
    // path.
    if (const auto node = As<ZYNIImmQELPLMObjectUI>(element)) {
        const auto description = As<ZYNIQELNavObjDesc>(node->GetReferenceObject());
        return HasPreview(description) ? description : nullptr;
    }
    return HasPreview(As<ZYNIQELNavObjDesc>(element)) ? iPath : nullptr;
}

} // namespace

int ZYNImmQELPreviewProperties::FilterObjects(ZYNListValZYNBaseUnknown_var& ioAccepted,
                                              const ZYNListValZYNBaseUnknown_var* iSelected)
{
    // Without a selection the caller's list stays as it was.
    if (iSelected)
        ioAccepted = AcceptedAmong(iSelected, Accept);
    return 0;
}

ZYNUnicodeString ZYNImmQELPreviewProperties::GetEditorTitle()
{
    return ZYNMsgCatalog::BuildMessage("ZYNImmQELPreviewPropFrame", "TabPage.Title");
}

void ZYNImmQELPreviewProperties::BuildEditorFrame(ZYNDialog* iParent)
{
    if (!iParent)
        return;
    SetParent(iParent);
    BuildEmptyPage();
}

void ZYNImmQELPreviewProperties::BuildEmptyPage()
{
    ReplacePage([](ZYNDialog* iParent, ZYNSize iSize) {
        return new ZYNImmQELPreviewPropFrame(iParent, iSize.width, iSize.height);
    });
}

void ZYNImmQELPreviewProperties::SetEditedObjects(const ZYNListValZYNBaseUnknown_var& iObjects)
{
    if (!GetPage() || !HasParent())
        return;
    // With none or several objects the page is replaced by an empty one, so the preview of an
    // earlier object does not linger.
    if (iObjects.Size() != 1)
        return BuildEmptyPage();

    const ZYNBaseUnknown_var object = LeafOf(iObjects[1]);
    if (!object)
        return;
    if (As<ZYNPathElement>(iObjects[1]))
        BuildEmptyPage();
    // The page is fetched again, since BuildEmptyPage may just have replaced the one that was
    // checked above.
    GetPage()->SetPLMObj(object);
}
