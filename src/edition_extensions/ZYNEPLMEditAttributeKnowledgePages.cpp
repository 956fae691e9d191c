#include "core/CustomKnowledgeDialogs.h"
#include "edition_extensions/ClassicPage.h"

#include "platform/application/KnowledgeDialogs.h"

namespace {

const char* ContextOf(const PageRequest& iRequest)
{
    if (iRequest.IsCreation())
        return DialogContext::kCreate;
    return iRequest.IsEdition() ? DialogContext::kWrite : DialogContext::kNone;
}

/// Null when the dialog cannot be embedded.
ZYNDlgFrame* BuildKnowledgeDialogFrame(const PageRequest& iRequest, ZYNDialog& ioParent,
                                       const ZYNBaseUnknown_var& iDialog)
{
    ZYNKwdEmbeddedFrame* const frame = ZYNIKwdDialogDictionary::EmbedDialog(As<ZYNIKwdRunFrame>(iDialog), &ioParent,
                                                                            iRequest.object, ContextOf(iRequest));
    if (frame)
        frame->Build();
    return frame;
}

/// Gives the page, unless the dialog cannot be embedded.
ZYNDlgTabPage* BuildMainPage(const PageRequest& iRequest, ZYNDlgTabContainer& ioTabs, const ZYNBaseUnknown_var& iDialog)
{
    const ZYNString name = ClassicPage::MainPageName(*iRequest.object->Type());
    ZYNDlgTabPage& page = ClassicPage::ReuseOrCreatePage(ioTabs, name, ZYNDlgStyle::Grid);
    auto* const frame = new ZYNDlgFrame(&page, name + "_frame", ZYNDlgStyle::Grid | ZYNDlgStyle::NoBorder);
    page.Attach4Sides(frame);
    frame->SetGridColumnResizable(0);
    frame->SetGridRowResizable(1);

    if (iRequest.IsEdition())
        ClassicPage::AddStatusLight(iRequest.object, *frame);
    ZYNDlgFrame* const dialog = BuildKnowledgeDialogFrame(iRequest, *frame, iDialog);
    if (!dialog)
        return nullptr;

    dialog->PlaceAt(iRequest.IsEdition() ? 1 : 0, 0);
    page.SetTitle(TitleOfKnowledgeDialog(iDialog));
    return &page;
}

} // namespace

ZYNDialog* ZYNEPLMEditAttribute::BuildKnowledgeDialogTabs(const PageRequest& iRequest, ZYNDialog* iParent,
                                                          const ZYNListValZYNBaseUnknown_var& iDialogs)
{
    ZYNDlgTabContainer& tabs = ClassicPage::TabContainerIn(iParent);
    ZYNDlgTabPage* const mainPage = BuildMainPage(iRequest, tabs, iDialogs[1]);
    for (int position = 2; position <= iDialogs.Size(); ++position) {
        const ZYNString name = ClassicPage::PageName(*iRequest.object->Type(), position);
        ZYNDlgTabPage& page = ClassicPage::ReuseOrCreatePage(tabs, name, ZYNDlgStyle::None);
        if (BuildKnowledgeDialogFrame(iRequest, page, iDialogs[position]))
            page.SetTitle(TitleOfKnowledgeDialog(iDialogs[position]));
    }
    return mainPage;
}
