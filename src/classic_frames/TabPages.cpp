#include "classic_frames/TabPages.h"

ZYNUnicodeString TitleOfPage(const ZYNDlgTabContainer& iPages, int iIndex)
{
    const ZYNDlgTabPage* const page = iPages.GetTabPage(iIndex);
    return page ? page->GetTitle() : ZYNUnicodeString();
}

ZYNDialog* ContentOfPage(const ZYNDlgTabContainer& iPages, int iIndex)
{
    const ZYNDlgTabPage* const page = iPages.GetTabPage(iIndex);
    return page ? page->GetOnlyChild() : nullptr;
}

ZYNStatus MoveContentOfPage(const ZYNDlgTabContainer& iPages, int iIndex, ZYNDialog* ioTarget)
{
    ZYNDialog* const content = ContentOfPage(iPages, iIndex);
    return content && ioTarget && content->Reparent(ioTarget) ? S_OK : E_FAIL;
}
