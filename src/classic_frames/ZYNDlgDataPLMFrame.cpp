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
        GreyUnlessEditable();
}

void ZYNDlgDataPLMFrame::SetSensitivity(ZYNDlgSensitivity iSensitivity)
{
    _greyedByOwner = iSensitivity == ZYNDlgSensitivity::Insensitive;
    ZYNDlgFrame::SetSensitivity(iSensitivity);
}

void ZYNDlgDataPLMFrame::GreyUnlessEditable()
{
    const bool open = _parm->IsEditable() && !_greyedByOwner;
    ZYNDlgFrame::SetSensitivity(open ? ZYNDlgSensitivity::Sensitive : ZYNDlgSensitivity::Insensitive);
}

ZYNStatus ZYNDlgDataPLMFrame::Write(const ZYNDatum& iValue)
{
    return _parm->IsEditable() ? _parm->Valuate(iValue) : E_FAIL;
}
