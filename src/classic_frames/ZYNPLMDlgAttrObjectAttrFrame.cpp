#include "classic_frames/ZYNPLMDlgAttrObjectAttrFrame.h"

#include "core/EditMode.h"

#include "platform/dialogs/Controls.h"
#include "platform/dialogs/Menu.h"

ZYNPLMDlgAttrObjectAttrFrame::ZYNPLMDlgAttrObjectAttrFrame(ZYNDialog* iParent, const ZYNString& iName,
                                                           const ZYNBaseUnknown_var& iObject, bool iPasteOne,
                                                           const ZYNUnicodeString& iAttribute,
                                                           const ZYNUnicodeString& iTitle, ZYNDlgStyle iStyle,
                                                           const ZYNListValZYNUnicodeString* iNames)
    : ZYNDlgFrame(iParent, iName, iStyle),
      _clipboard(As<ZYNIInstance>(iObject), iAttribute, iNames),
      _pasteOne(iPasteOne)
{
    auto* const label = new ZYNDlgLabel(this, "NLSAttributeNameLabel", iStyle);
    label->SetTitle(iTitle);
    label->SetNamesAField(true);
    label->PlaceAt(0, 0);
}

ZYNStatus ZYNPLMDlgAttrObjectAttrFrame::SetMode(const ZYNString& iMode)
{
    if (iMode != EditMode::kCreation && iMode != EditMode::kEdition)
        return E_INVALIDARG;
    _mode = iMode;
    BuildContextualMenu();
    return S_OK;
}

ZYNDlgContextualMenu* ZYNPLMDlgAttrObjectAttrFrame::BuildContextualMenu()
{
    if (_menu)
        return _menu;

    _menu = new ZYNDlgContextualMenu(this, "ctxmenu1");
    AddItem("CopyAllAttributesMenu", &ZYNPLMDlgAttrObjectAttrFrame::OnCopyAllAttributes);
    if (_clipboard.CanPasteAll())
        AddItem("PasteAllAttributesMenu", &ZYNPLMDlgAttrObjectAttrFrame::OnPasteAllAttributes);
    if (_pasteOne && _clipboard.CanPasteOne())
        AddItem("PasteAttributesMenu", &ZYNPLMDlgAttrObjectAttrFrame::OnPasteAttribute);
    return _menu;
}

void ZYNPLMDlgAttrObjectAttrFrame::AddItem(const char* iName, void (ZYNPLMDlgAttrObjectAttrFrame::*iAction)())
{
    AddAnalyseNotificationCB(new ZYNDlgPushItem(_menu, iName), ZYNDlgPushItem::GetMenuIActivateNotification(), iAction);
}
