#pragma once

#include "platform/dialogs/Frames.h"

/// A page of the property sheet, in which an editor builds its widgets.
class ZYNEditorPage : public ZYNDlgContainer
{
    ZYN_DECLARE_CLASS(ZYNEditorPage, ZYNDlgContainer);

    /// What the name of every page begins with.
    static constexpr const char* kNamePrefix = "ContPropContainer";
    /// Sent up the tree each time that the page is marked.
    static constexpr ZYNEvent kModified{"EditorPageModified"};

    ZYNEditorPage(ZYNDialog* iParent, std::string_view iNameSuffix);

    /// Marks a page as holding changes to commit. Any other container is left alone.
    static void SetPageModification(ZYNDlgContainer& ioContainer);
    bool IsModified() const { return _modified; }
    void ClearModification() { _modified = false; }

private:
    bool _modified = false;
};

using ZYNEditorPage_var = ZYNHandle<ZYNEditorPage>;
using ZYNListPtrZYNEditorPage = ZYNList<ZYNEditorPage_var>;
