#include "navigator_editors/ClassicEditor.h"

#include "core/ZYNPLMFrameServices.h"
#include "navigator_editors/SelectedObjects.h"

#include "platform/application/ErrorPanel.h"
#include "platform/application/Frame.h"
#include "platform/application/RootProperties.h"

ClassicEditor::~ClassicEditor()
{
    // It lies under the main window, where it would keep its models until the application ends.
    Drop(_tabs);
}

bool ClassicEditor::IsUnprotected(const ZYNBaseUnknown_var& iObject)
{
    const auto property = As<ZYNIQELProperty>(iObject);
    return property && !property->IsProtectedRepresentation();
}

void ClassicEditor::ShowError(const ZYNError& iError)
{
    ZYNDlgDocument* const window = ZYNGetMainWindow();
    if (!window)
        return;
    auto* const panel = new ZYNPLMManagementErrorDlg(window, "PLMLockErrorPanel");
    panel->AddError(iError);
    panel->SetVisibility(ZYNDlgVisibility::Shown);
}

bool ClassicEditor::Run(ZYNStatus (ZYNPLMAttrFrame::*iOnTabs)(), ZYNStatus (ZYNImmQELPLMAttrFrame::*iOnFrame)())
{
    if (_tabbedComponent)
        return !_tabs || (_tabs.Get()->*iOnTabs)() == S_OK;
    return !_frame || !_frameHasObject || (_frame.Get()->*iOnFrame)() == S_OK;
}

// The tab container

ZYNListValZYNUnicodeString ClassicEditor::GetSubEditors(const ZYNListValZYNBaseUnknown_var& iObjects)
{
    _tabbedComponent = nullptr;
    if (!ZYNPLMFrameServices::GetNewAttributeEditionActivation() || !ZYNGetMainWindow())
        return {};

    const ZYNIPLMComponent_var component = ComponentOf(OnlyOneOf(iObjects));
    if (!component ||
        Failed(ZYNPLMFrameServices::GetCustoLayoutStatus(component.Get(), EditMode::kEdition,
                                                         /*ioTitles=*/nullptr, /*iWithExtensions=*/false)))
        return {};

    // Only building the pages tells how many there are.
    auto* const trial = new ZYNPLMAttrFrame(ZYNGetMainWindow());
    trial->RequestDelayedDestruction();
    if (Failed(Fill(*trial, component)) || trial->GetNumberOfPage() < 2)
        return {};

    _tabbedComponent = component;
    ZYNListValZYNUnicodeString titles;
    for (int index = 0; index < trial->GetNumberOfPage(); ++index)
        if (const ZYNUnicodeString title = trial->GetPageName(index); !title.IsEmpty())
            titles.Append(title);
    return titles;
}

void ClassicEditor::BuildMultiEditors(const ZYNListPtrZYNEditorPage* iPages)
{
    if (!iPages || !_tabbedComponent)
        return;
    if (!std::exchange(_keepPages, false))
        Drop(_tabs);
    if (_tabs || !ZYNGetMainWindow())
        return;

    auto* const tabs = new ZYNPLMAttrFrame(ZYNGetMainWindow());
    _tabs = tabs;
    if (Failed(Fill(*tabs, _tabbedComponent)) || tabs->GetNumberOfPage() != iPages->Size())
        return;
    for (int index = 0; const ZYNEditorPage_var& page : *iPages)
        tabs->ReparentFrame(page.Get(), index++);
}

ZYNStatus ClassicEditor::Fill(ZYNPLMAttrFrame& ioTabs, const ZYNIPLMComponent_var& iComponent) const
{
    return ioTabs.SetPLMComponent(iComponent.Get(), /*iCheckInSession=*/true, CoversExtensions());
}

// The classic frame

void ClassicEditor::BuildEditorFrame(ZYNDialog* iParent)
{
    if (!iParent || _tabbedComponent)
        return;
    _parent = iParent;
    CreateFrame();
}

void ClassicEditor::SetEditedObjects(const ZYNListValZYNBaseUnknown_var& iObjects)
{
    if (_tabbedComponent || !_frame || !_parent)
        return;

    const ZYNBaseUnknown_var object = OnlyOneOf(iObjects);
    const ZYNIPLMComponent_var component = ComponentOf(object);
    if (iObjects.Size() == 1 && !component)
        return;

    Drop(_frame);
    ZYNImmQELPLMAttrFrame& frame = CreateFrame();
    if (!component)
        return;

    const ZYNStatus status = frame.SetPLMObject(component.Get(), /*iCheckInSession=*/true, CoversExtensions());
    _frameHasObject = Succeeded(status);
    OnObjectSet(object, frame, status);
}

ZYNImmQELPLMAttrFrame& ClassicEditor::CreateFrame()
{
    auto* const frame = new ZYNImmQELPLMAttrFrame(_parent.Get());
    frame->PlaceAt(0, 0);
    _frame = frame;
    _frameHasObject = false;
    return *frame;
}
