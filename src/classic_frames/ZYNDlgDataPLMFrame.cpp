#include "classic_frames/ZYNDlgDataPLMFrame.h"

ZYNDlgDataPLMFrame::ZYNDlgDataPLMFrame(ZYNDialog* iParent, const char* iClassName, const ZYNUnicodeString& iName,
                                       ZYNIQynParm* iParameter)
    : ZYNDlgFrame(iParent, iClassName + iName, ZYNDlgStyle::PlainFrame), _parm(iParameter)
{
    if (_parm)
        AddCallback(_parm->GetEvents(), ZYNIParmEvents::kUserAccessChanged, &ZYNDlgDataPLMFrame::OnUserAccesChangeCB);
}

void ZYNDlgDataPLMFrame::OnUserAccesChangeCB()
{
    if (_parm && _parm->GetUserAccess() == ZYNUserAccess::ReadOnly)
        SetSensitivity(ZYNDlgSensitivity::Insensitive);
}

void ZYNDlgDataPLMFrame::GreyUnlessEditable()
{
    SetSensitivity(_parm->IsEditable() ? ZYNDlgSensitivity::Sensitive : ZYNDlgSensitivity::Insensitive);
}
