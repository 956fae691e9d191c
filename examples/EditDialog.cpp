#include "examples/EditDialog.h"

#include "platform/application/Frame.h"

EditDialog::EditDialog() : ZYNDlgDialog(ZYNGetMainWindow(), "EditDialog"), _pages(new ZYNPLMAttrFrame(this))
{
    Attach4Sides(_pages);
    AddAnalyseNotificationCB(this, kOK, &EditDialog::OnOK);
    for (const ZYNEvent closing : {kCancel, kWindowClose})
        AddAnalyseNotificationCB(this, closing, &ZYNDialog::Discard);
}

ZYNStatus EditDialog::Open(const ZYNIPLMComponent_var& iComponent)
{
    auto* const dialog = new EditDialog;
    const ZYNStatus status =
        dialog->_pages->SetPLMComponent(iComponent.Get(), /*iCheckInSession=*/true, /*iCreation=*/false);
    if (Succeeded(status))
        dialog->SetVisibility(ZYNDlgVisibility::Shown);
    else
        dialog->Discard();
    return status;
}

void EditDialog::OnOK()
{
    // It checks the object and its extensions before it writes any of them, then stores all of them or none.
    if (_pages->CheckandCommitModel() == S_OK)
        Discard();
}
