#pragma once

#include "platform/dialogs/Dialog.h"
#include "platform/knowledge/Instance.h"

#include <functional>

/// What users read of a value in a list: its label if it has one, and no more than a line.
ZYNUnicodeString ZYNShowInCell(const ZYNIInstance& iObject, std::string_view iAttribute);

/// A list of objects, with a column for each of some attributes.
class ZYNIImmQELSearchFrameResults : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIImmQELSearchFrameResults);

    /// For `ZYNInstantiateComponent`.
    static constexpr const char* kComponentName = "ZYNImmQELSearchFrameResults";
    /// The only bit of a list's options that means something here.
    static constexpr int kMultipleSelection = 0x1;

    /// Comes before all that shows something. The widget belongs to the parent.
    virtual ZYNDialog& BuildListFrame(ZYNDialog* iParent, int iOptions, ZYNSize iSize) = 0;
    /// Called when the user has changed the selection.
    virtual void SetSelectionCallback(std::function<void()> iCallback) = 0;
    /// Counts for the content that is set afterwards.
    virtual void SetColumns(const ZYNListValZYNString& iAttributes, const ZYNListValZYNUnicodeString& iTitles) = 0;
    /// Leaves nothing selected, and does not call back.
    virtual void SetContent(const ZYNListValZYNBaseUnknown_var& iObjects) = 0;
    virtual void SelectObjects(const ZYNListValZYNBaseUnknown_var& iObjects, ZYNDlgAnnounce iAnnounce) = 0;
    virtual ZYNListValZYNBaseUnknown_var GetSelectedObjects() const = 0;
};

using ZYNIImmQELSearchFrameResults_var = ZYNHandle<ZYNIImmQELSearchFrameResults>;
