#pragma once

#include "core/editing/ClipboardActions.h"

#include "platform/dialogs/Frames.h"

class ZYNDlgContextualMenu;

/// The name of an attribute, beside its row, with a menu that copies and pastes attributes. A name too long for its
/// column ends in an ellipsis, and its tooltip tells it whole.
class ZYNPLMDlgAttrObjectAttrFrame final : public ZYNDlgFrame
{
    ZYN_DECLARE_CLASS(ZYNPLMDlgAttrObjectAttrFrame, ZYNDlgFrame);
    ZYN_DECLARE_RESOURCE(ZYNPLMDlgAttrObjectAttrFrame, ZYNDlgFrame);

    /// - `iPasteOne`: the menu may offer to paste this one attribute.
    /// - `iNames` (may be null): the attributes that are copied and pasted together. The list is shared, not copied.
    ZYNPLMDlgAttrObjectAttrFrame(ZYNDialog* iParent, const ZYNString& iName, const ZYNBaseUnknown_var& iObject,
                                 bool iPasteOne, const ZYNUnicodeString& iAttribute, const ZYNUnicodeString& iTitle,
                                 ZYNDlgStyle iStyle, const ZYNListValZYNUnicodeString* iNames);

    /// Gives the label its menu. `E_INVALIDARG` for any mode but "Creation" and "Edition".
    ZYNStatus SetMode(const ZYNString& iMode);
    /// The first call chooses the items by what the clipboard holds then; later ones give the same menu.
    ZYNDlgContextualMenu* BuildContextualMenu();

private:
    void AddItem(const char* iName, void (ZYNPLMDlgAttrObjectAttrFrame::*iAction)());

    void OnCopyAllAttributes() { _clipboard.CopyAll(_mode); }
    void OnPasteAllAttributes() { _clipboard.PasteAll(_mode); }
    void OnPasteAttribute() { _clipboard.PasteOne(_mode); }

    ClipboardActions _clipboard;
    bool _pasteOne;
    ZYNString _mode;
    ZYNDlgContextualMenu* _menu = nullptr;
};
