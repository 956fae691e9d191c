/*
 * Chooses how an object's attributes are shown and builds the widgets for it. GetSubEditors has to
 * come first: the number of titles sets the road, which the later calls follow. Without titles,
 * BuildEditorFrame stores the parent and SetEditedObjects fills a frame in it; with one,
 * SetEditedObjects treats that parent as the only page; with several, BuildMultiEditors brings the
 * pages. Pages are built in a tab container under the main window, and their content is then moved
 * into the sheet's.
 */
#include "classic_frames/TabPages.h"
#include "core/Usage.h"
#include "core/ZYNPLMFrameServices.h"
#include "edition_extensions/ZYNEPLMEditAttribute.h"
#include "navigator_editors/ZYNAdaptorPropertiesEditor.h"

#include "platform/application/Frame.h"
#include "platform/knowledge/AttributeServices.h"
#include "platform/plm/Collaboration.h"

using EditServices = ZYNPLMEditAttributeServices;
using UIServices = ZYNQynObjectAttrReadUIServices;

namespace {

/// An instance of the component's types that nothing listens to; empty when there can be none.
ZYNIInstance_var SampleOf(const ZYNIPLMComponent_var& iComponent)
{
    // Anything but a navigator object serves as its own sample, if it is an instance at all.
    if (!As<ZYNIQELNavObjDesc>(iComponent))
        return As<ZYNIInstance>(iComponent);

    ZYNIInstance_var proxy;
    ZYNPLMProxyListener_var listener;
    ZYNPLMFrameServices::GenerateProxyFromComponent(iComponent, ModeCode::Edition, proxy, InOut(listener),
                                                    /*iUserType=*/nullptr, /*iNotInSession=*/true,
                                                    /*iCompleteNavigation=*/false, /*iRunCheck=*/true,
                                                    /*iWithExtensions=*/true);
    // The listener is local to this function and must not stay on the proxy. The proxy that gets
    // edited is another one, made later by FindOrGenerate.
    if (proxy)
        proxy->RemoveListener(listener.Get());
    return proxy;
}

ZYNDlgFrame* AddPageFrame(ZYNDialog* ioParent, const char* iName)
{
    auto* const frame = new ZYNDlgFrame(ioParent, iName, ZYNDlgStyle::PageFrame);
    frame->SetGridColumnResizable(0);
    return frame;
}

void PlaceInRow(ZYNDialog* ioBlock, int iRow)
{
    if (As<ZYNDlgFrame>(ioBlock))
        ioBlock->PlaceAt(iRow, 0);
}

ZYNHandle<ZYNDlgTabPage> TabOf(const ZYNDialog_var& iSheetPage)
{
    return iSheetPage ? As<ZYNDlgTabPage>(iSheetPage->GetFather()) : nullptr;
}

/// The last of the sheet's pages that has the title, or else the first; empty when there is no page.
ZYNDialog_var PageTitled(const ZYNListPtrZYNDialog& iPages, const ZYNUnicodeString& iTitle)
{
    // These lists count from 1, the pages of a tab container from 0.
    ZYNDialog_var found = iPages.IsEmpty() ? nullptr : iPages[1];
    for (const ZYNDialog_var& page : iPages)
        if (const auto tab = TabOf(page); tab && tab->GetTitle() == iTitle)
            found = page;
    return found;
}

void EmptyFrameOf(const ZYNDialog_var& ioSheetPage)
{
    // The frame itself stays, so that MoveTabPage finds it as the page's first child and fills it
    // again.
    if (const auto frame = ioSheetPage ? As<ZYNDlgFrame>(ioSheetPage->GetOnlyChild()) : nullptr)
        for (ZYNDialog* const child : frame->GetChildWidgets())
            child->Discard();
}

} // namespace

ZYNListValZYNUnicodeString ZYNAdaptorPropertiesEditor::GetSubEditors(const ZYNListValZYNBaseUnknown_var& iObjects)
{
    const ZYNIPLMComponent_var object = ObjectToEditAmong(iObjects);
    ZYNListValZYNUnicodeString titles;
    if (const ZYNIInstance_var sample = SampleOf(object))
        EditServices::GetSubEditors(sample, titles, {}, /*iWithExtensions=*/true);

    _road = titles.IsEmpty() ? Road::OwnFrame : titles.Size() == 1 ? Road::OnePage : Road::SeveralPages;
    // Kept because ShowInPages is given pages and no objects.
    _component = titles.IsEmpty() ? nullptr : object;
    // Cancels an earlier request, so KeepBuiltPages counts only when called between this method
    // and the showing of the pages.
    _keepPages = false;
    return titles;
}

void ZYNAdaptorPropertiesEditor::BuildEditorFrame(ZYNDialog* iParent)
{
    if (!iParent || _road == Road::SeveralPages)
        return;
    _parent = iParent;
    _frame = {};
}

void ZYNAdaptorPropertiesEditor::SetEditedObjects(const ZYNListValZYNBaseUnknown_var& iObjects)
{
    // Shows the object that GetSubEditors has stored, not the list given here. With several pages
    // neither branch runs, as BuildMultiEditors does the work.
    if (_road == Road::OnePage)
        ShowInPages({_parent.Get()});
    else if (_road == Road::OwnFrame && _parent)
        ShowInOwnFrame(ObjectToEditAmong(iObjects));
}

void ZYNAdaptorPropertiesEditor::BuildMultiEditors(const ZYNListPtrZYNEditorPage* iPages)
{
    if (!iPages || _road == Road::OwnFrame)
        return;

    ZYNListPtrZYNDialog pages;
    for (const ZYNEditorPage_var& page : *iPages)
        pages.Append(page);
    ShowInPages(pages);
}

void ZYNAdaptorPropertiesEditor::ShowInOwnFrame(const ZYNIPLMComponent_var& iObject)
{
    // The old frame goes before the proxy is sought, so where none can be had an empty frame is
    // left and not the previous object's attributes.
    Drop(_frame);
    ZYNDlgFrame* const frame = AddPageFrame(_parent.Get(), "AttributesAttributesFrame");
    _frame = frame;
    Edited* const edited = FindOrGenerate(iObject);
    if (!edited)
        return;

    edited->built = true;
    const ZYNIInstance_var proxy = edited->proxy;
    int row = 0;
    PlaceInRow(EditServices::EditPLMObject(frame, proxy, EditMode::kEdition), row);
    // The object's own block has row 0, and two extension types get rows 1 and 2.
    for (const ZYNIType_var& type : UIServices::ListApplicativeExtensionTypesForUI(proxy))
        PlaceInRow(
            EditServices::EditPLMObject(frame, proxy, EditMode::kEdition, type, ZYNEditObjectStyle::ExtensionType),
            ++row);
    ZYNPLMCollabTracker::Get().SendInitActionEvent(UsageName::kProperties);
}

void ZYNAdaptorPropertiesEditor::ShowInPages(const ZYNListPtrZYNDialog& iPages)
{
    Edited* const edited = FindOrGenerate(_component);
    // The exchange uses the request up: it spares the container this once.
    if (!std::exchange(_keepPages, false))
        Drop(_tabs);
    // Stays unbuilt without a main window or when BuildPages fails, so that the next call tries
    // again.
    if (edited && !edited->built && ZYNGetMainWindow())
        edited->built = BuildPages(edited->proxy, iPages);
}

/// False when the object has no page of its own.
bool ZYNAdaptorPropertiesEditor::BuildPages(const ZYNIInstance_var& iProxy, const ZYNListPtrZYNDialog& iPages)
{
    using enum ZYNEditObjectStyle;
    Drop(_tabs);
    auto* const tabs = new ZYNDlgTabContainer(ZYNGetMainWindow(), "CustoTabContainer");
    _tabs = tabs;
    const ZYNDialog* const own =
        EditServices::EditPLMObject(tabs, iProxy, EditMode::kEdition, iProxy->Type(), StatusLight);
    // Leaves before the sheet's pages are emptied, so they keep what they held.
    if (!own)
        return false;
    for (const ZYNIType_var& type : UIServices::ListApplicativeExtensionTypesForUI(iProxy))
        EditServices::EditPLMObject(tabs, iProxy, EditMode::kEdition, type, StatusLight | ExtensionType);

    // All pages are emptied before the first move, since several container pages may land on the
    // same sheet page; emptying within the next loop would discard content just moved there.
    for (const ZYNDialog_var& page : iPages)
        EmptyFrameOf(page);
    // Content whose title matches no sheet page goes to the first one.
    for (int index = 0; index < tabs->GetPageCount(); ++index)
        MoveTabPage(PageTitled(iPages, TitleOfPage(*tabs, index)).Get(), tabs, index);

    if (own->GetLongHelpIconName() == ZYNEPLMEditAttribute::kWithoutCusto && !iPages.IsEmpty())
        if (const auto tab = TabOf(iPages[1]))
            tab->SetTitle(GetEditorTitle());
    return true;
}

ZYNStatus ZYNAdaptorPropertiesEditor::MoveTabPage(ZYNDialog* ioSheetPage, const ZYNDlgTabContainer* iTabs, int iIndex)
{
    ZYNDialog* const content = iTabs ? ContentOfPage(*iTabs, iIndex) : nullptr;
    if (!ioSheetPage || !content)
        return E_FAIL;

    // A page without children gets a new frame; one whose first child is no frame is refused.
    ZYNDialog* const first = ioSheetPage->GetChild(0);
    const ZYNHandle<ZYNDlgFrame> target =
        first ? As<ZYNDlgFrame>(first) : AddPageFrame(ioSheetPage, "FrameinNewParent");
    if (!target || !content->Reparent(target.Get()))
        return E_FAIL;
    // The content is by now a child itself, hence the 1 taken off: under two earlier blocks the
    // count is 3 and the row 2.
    PlaceInRow(content, target->GetChildCount() - 1);
    return S_OK;
}
