/*
 * Lists the versions of one selected object in a page whose mode depends on that object. Accept
 * reduces a selected path to something that the versioning command is available for, and
 * VersionedObjectOf later goes from an instance to its reference. BuildVersionPage replaces the
 * page only when the mode changes, so SetEditedObjects calls it before it gives the page its
 * object. The flag _restoreSelection carries a validation over to the next time an object is set.
 */
#include "navigator_editors/ZYNImmQELVersionProperties.h"

#include "navigator_editors/SelectedObjects.h"

#include "platform/plm/Collaboration.h"
#include "platform/plm/Restrictions.h"
#include "platform/plm/Selectables.h"
#include "platform/plm/Services.h"
#include "platform/system/MsgCatalog.h"

namespace {

using Page = ZYNImmQELMinorVersionFrame;

constexpr int kListOptions = 66;

bool MayBeVersioned(const ZYNBaseUnknown_var& iObject)
{
    return ZYNPLMCommandBehaviourManager::IsCommandAvailable(iObject, "ZYNPLMVersioningCmd");
}

ZYNBaseUnknown_var Accept(const ZYNBaseUnknown_var& iPath)
{
    const ZYNBaseUnknown_var element = LeafOf(iPath);
    if (!element || ZYNPLMCommandTypeServices::IsUnicornWithoutTab(element))
        return {};

    if (const auto node = As<ZYNIImmQELPLMObjectUI>(element)) {
        const ZYNBaseUnknown_var reference = node->GetReferenceObject();
        return MayBeVersioned(reference) ? reference : nullptr;
    }
    // An element that has versions itself keeps its path; for another one, the object extracted
    // below takes the path's place.
    if (As<ZYNIQELNavVersion>(As<ZYNIQELNavObjDesc>(element)))
        return MayBeVersioned(element) ? iPath : nullptr;

    const ZYNBaseUnknown_var extracted = ZYNPLMGenericServices::ExtractFromSelectionForVersionTab(element);
    return MayBeVersioned(extracted) && As<ZYNIQELNavVersion>(extracted) ? extracted : nullptr;
}

ZYNBaseUnknown_var VersionedObjectOf(const ZYNBaseUnknown_var& iSelected)
{
    const ZYNBaseUnknown_var object = LeafOf(iSelected);
    // An object that yields no reference is versioned as it is.
    const ZYNBaseUnknown_var reference = ZYNPLMCommandPropagationServices::GetReference(As<BRYInstance>(object));
    return reference ? reference : object;
}

} // namespace

int ZYNImmQELVersionProperties::FilterObjects(ZYNListValZYNBaseUnknown_var& ioAccepted,
                                              const ZYNListValZYNBaseUnknown_var* iSelected)
{
    // Given a selection, the list is assigned whether or not new versions are supported, so
    // entries from before do not survive.
    if (iSelected)
        ioAccepted =
            AcceptedAmong(ZYNQELNavProviderFeatureServices::IsNewVersionSupported() ? iSelected : nullptr, Accept);
    return 0;
}

ZYNUnicodeString ZYNImmQELVersionProperties::GetEditorTitle()
{
    return ZYNMsgCatalog::BuildMessage(Page::kCatalog, "TabPage.Title");
}

void ZYNImmQELVersionProperties::BuildEditorFrame(ZYNDialog* iParent)
{
    if (!iParent)
        return;
    SetParent(iParent);
    BuildVersionPage(nullptr);
}

void ZYNImmQELVersionProperties::BuildVersionPage(const ZYNBaseUnknown_var& iObject)
{
    const Page::Mode mode = Page::GetVersionMode(iObject);
    // A page of the right mode is kept with its state, and one is built only where there is none
    // or its mode differs.
    if (HasParent() && (!GetPage() || GetPage()->GetMode() != mode))
        ReplacePage([mode](ZYNDialog* iParent, ZYNSize iSize) {
            return new Page(iParent, /*iMultipleSelection=*/false, mode, iSize, kListOptions);
        });
}

void ZYNImmQELVersionProperties::SetEditedObjects(const ZYNListValZYNBaseUnknown_var& iObjects)
{
    if (iObjects.Size() != 1)
        return BuildVersionPage(nullptr);
    if (!GetPage())
        return;

    const ZYNBaseUnknown_var object = VersionedObjectOf(iObjects[1]);
    BuildVersionPage(object);
    // Fetched only now, because BuildVersionPage may have replaced the page that was there on
    // entry.
    if (Page* const page = GetPage()) {
        page->SetObject(object);
        // Reading the flag also clears it, so one validation gives the selection back once, after
        // the page has its object.
        if (std::exchange(_restoreSelection, false))
            page->RestoreSelection();
    }
}

ZYNStatus ZYNImmQELVersionProperties::ValuePropertyOnOK(bool& oAnswer)
{
    // Nothing is checked here: the answer is yes, and the selection is given back when
    // SetEditedObjects next shows a single object.
    oAnswer = _restoreSelection = true;
    return S_OK;
}

void ZYNImmQELVersionProperties::CloseEditor()
{
    if (Page* const page = GetPage())
        page->RestoreSelection();
}
