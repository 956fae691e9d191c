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
    AddAnalyseNotificationCB(button, ZYNVidCtlButton::GetClickNotification(),
                             [this] { ZYNPLMDlgMVADataPanel::OpenFor(Attribute()); });
}

void ZYNPLMVidDlgMVAParamFrame::Refresh()
{
    _summary->SetText(ListSummary(Attribute(), ListSummary::Texts::AsStored).AsLine());
}
