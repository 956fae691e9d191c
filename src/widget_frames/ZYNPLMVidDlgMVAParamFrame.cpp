#include "widget_frames/ZYNPLMVidDlgMVAParamFrame.h"

#include "classic_frames/ZYNPLMDlgMVADataPanel.h"
#include "core/editing/ListSummary.h"

#include "platform/system/MsgCatalog.h"

ZYNPLMVidDlgMVAParamFrame::ZYNPLMVidDlgMVAParamFrame(const Setup& iSetup)
    : TypedEditor("ZYNPLMVidDlgMVAParamFrame", iSetup)
{
    Start();
}

void ZYNPLMVidDlgMVAParamFrame::Build()
{
    _summary = AddReadOnlyEditor(Name() + "Editor");
    if (!IsWritable())
        return;

    ZYNVidCtlAbstractButton* const button =
        AddButton("I_PLMFrame_MultipleValues.png",
                  ZYNMsgCatalog::BuildMessage("ZYNImmQELMVADataComboFrame", "NValueAcquisition"));
    AddAnalyseNotificationCB(button, ZYNVidCtlButton::GetClickNotification(), &ZYNPLMVidDlgMVAParamFrame::OpenDialog);
}

void ZYNPLMVidDlgMVAParamFrame::OpenDialog()
{
    // Once the page is gone, OK would write into a proxy that nobody checks or commits.
    if (ZYNCommand* const dialog = ZYNPLMDlgMVADataPanel::OpenFor(Attribute()))
        dialog->AddAnalyseNotificationCB(this, Delete(), [dialog] { dialog->RequestDelayedDestruction(); });
}

void ZYNPLMVidDlgMVAParamFrame::Refresh()
{
    _summary->SetText(ListSummary(Attribute(), ListSummary::Texts::AsStored).AsLine());
}
