#include "widget_frames/ZYNVidAttributeMenuLabel.h"

#include "platform/system/MsgCatalog.h"

ZYNVidAttributeMenuLabel::ZYNVidAttributeMenuLabel(ZYNCommand* iFather, const ZYNString& iName,
                                                   const ZYNIInstance_var& iObject, bool iPasteOneEnabled,
                                                   const ZYNUnicodeString& iAttribute,
                                                   const ZYNListValZYNUnicodeString* iAttributeNames)
    : ZYNVidAttributeLabel(iFather, iName, iObject, iAttribute),
      _clipboard(iObject, iAttribute, iAttributeNames),
      _pasteOneEnabled(iPasteOneEnabled)
{}

ZYNStatus ZYNVidAttributeMenuLabel::SetMode(const ZYNString& iMode)
{
    const ModeCode mode = CodeOfMode(iMode);
    if (mode == ModeCode::Other)
        return E_INVALIDARG;

    if (_mode == ModeCode::None) {
        _mode = mode;
        AddAnalyseNotificationCB(this, ContextMenuRequired(), &ZYNVidAttributeMenuLabel::OnContextMenuRequired);
    }
    return S_OK;
}

void ZYNVidAttributeMenuLabel::OnContextMenuRequired()
{
    // Not built ahead: a page has a label for every row, and few are ever asked for their menu.
    if (GetContextMenu().IsEmpty())
        BuildMenu();
    ShowContextMenu();
}

void ZYNVidAttributeMenuLabel::BuildMenu()
{
    AddItem("CopyAttributesItem", &ZYNVidAttributeMenuLabel::OnCopyAttributes);
    if (_mode == ModeCode::Browse)
        return;

    AddItem("PasteAllAttributesItem", &ZYNVidAttributeMenuLabel::OnPasteAllAttributes);
    if (_pasteOneEnabled)
        AddItem("PasteAttributesItem", &ZYNVidAttributeMenuLabel::OnPasteAttribute);
}

void ZYNVidAttributeMenuLabel::AddItem(const char* iKey, Handler iHandler)
{
    const ZYNVidAction_var item = Make<ZYNVidAction>();
    item->SetText(ZYNMsgCatalog::BuildMessage("ZYNKWOPropManagerDlg", ZYNString("ZYNKWOPropManagerDlg.") + iKey));
    item->SetRecordName(GetAttributeName() + iKey);
    AddAnalyseNotificationCB(item.Get(), ZYNVidAction::Activated(), iHandler);
    GetContextMenu().Append(item);
}
