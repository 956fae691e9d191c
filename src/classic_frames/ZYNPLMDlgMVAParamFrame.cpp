/*
 * Shows a list as one line with a tooltip, and leaves its editing to a dialog. The dialog works on
 * the attribute and not on this frame; the summary follows through `OnValueChangeCB`, which
 * refreshes it.
 */
#include "classic_frames/ZYNPLMDlgMVAParamFrame.h"

#include "classic_frames/ZYNPLMDlgMVADataPanel.h"
#include "core/editing/ListSummary.h"

#include "platform/dialogs/Controls.h"
#include "platform/system/MsgCatalog.h"

ZYNPLMDlgMVAParamFrame::ZYNPLMDlgMVAParamFrame(const Setup& iSetup) : TypedFrame(ClassName(), iSetup)
{
    Start();
}

void ZYNPLMDlgMVAParamFrame::BuildWidgets()
{
    // Read-only even in a writable row, where the button is the way to edit.
    _summary = Add<ZYNDlgEditor>(Name() + "Editor", ZYNDlgStyle::ReadOnly);
    if (!IsWritable())
        return;

    auto* const button = new ZYNDlgPushButton(this, Name() + "Button");
    button->SetIconName("I_PLMFrame_MultipleValues");
    button->SetShortHelp(ZYNMsgCatalog::BuildMessage("ZYNImmQELMVADataComboFrame", "NValueAcquisition"));
    button->PlaceAt(0, 1, ZYNDlgJustify::Right);
    // The dialog destroys itself on OK and Cancel, so the pointer that `OpenFor` returns is not
    // kept.
    AddAnalyseNotificationCB(button, ZYNDlgPushButton::kActivated,
                             [this] { ZYNPLMDlgMVADataPanel::OpenFor(Attribute()); });
}

void ZYNPLMDlgMVAParamFrame::Show()
{
    const ListSummary summary(Attribute(), ListSummary::Texts::Labelled);
    _summary->SetText(summary.AsLine());
    _summary->SetShortHelp(summary.AsTooltip());
}
