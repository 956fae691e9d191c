#pragma once

#include "core/EditMode.h"
#include "core/editing/ClipboardActions.h"
#include "widget_frames/ZYNVidAttributeLabel.h"

/// An attribute's label with a context menu that copies the object's attributes, and pastes all of them or this one.
class ZYNVidAttributeMenuLabel final : public ZYNVidAttributeLabel
{
public:
    /// `iAttributeNames` (may be null) are those that are copied and pasted together; the list is shared.
    ZYNVidAttributeMenuLabel(ZYNCommand* iFather, const ZYNString& iName, const ZYNIInstance_var& iObject,
                             bool iPasteOneEnabled, const ZYNUnicodeString& iAttribute,
                             const ZYNListValZYNUnicodeString* iAttributeNames);

    /// The first mode that is set decides the menu: there is none before, and that of "Browse" only copies.
    /// `E_INVALIDARG` unless the mode is "Creation", "Edition" or "Browse".
    ZYNStatus SetMode(const ZYNString& iMode);

private:
    using Handler = void (ZYNVidAttributeMenuLabel::*)();

    void OnContextMenuRequired();
    void BuildMenu();
    void AddItem(const char* iKey, Handler iHandler);

    void OnCopyAttributes() { _clipboard.CopyAll(EditMode::kEdition); }
    void OnPasteAllAttributes() { _clipboard.PasteAll(EditMode::kEdition); }
    void OnPasteAttribute() { _clipboard.PasteOne(EditMode::kEdition); }

    ClipboardActions _clipboard;
    bool _pasteOneEnabled;
    ModeCode _mode = ModeCode::None;
};
