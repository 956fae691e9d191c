/*
 * Gives pages of the property sheet their common name prefix and sends the modification event at
 * every marking, even a repeated one.
 */
#include "platform/application/EditorPage.h"

ZYNEditorPage::ZYNEditorPage(ZYNDialog* iParent, std::string_view iNameSuffix)
    : ZYNDlgContainer(iParent, ZYNString(kNamePrefix) + iNameSuffix)
{}

void ZYNEditorPage::SetPageModification(ZYNDlgContainer& ioContainer)
{
    if (const ZYNEditorPage_var page = As<ZYNEditorPage>(&ioContainer)) {
        page->_modified = true;
        page->Notify(kModified);
    }
}
