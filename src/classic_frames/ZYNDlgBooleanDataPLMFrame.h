#pragma once

#include "classic_frames/ZYNDlgDataPLMFrame.h"

class ZYNDlgRadioButton;

/// Two radio buttons for a Boolean parameter; neither is checked while it has no value, or one that does not read as a
/// Boolean, which no click replaces. It does not follow changes that are made elsewhere.
class ZYNDlgBooleanDataPLMFrame : public ZYNDlgDataPLMFrame
{
    ZYN_DECLARE_CLASS(ZYNDlgBooleanDataPLMFrame, ZYNDlgDataPLMFrame);
    ZYN_DECLARE_RESOURCE(ZYNDlgBooleanDataPLMFrame, ZYNDlgDataPLMFrame);

    ZYNDlgBooleanDataPLMFrame(ZYNDialog* iParent, const ZYNUnicodeString& iName, ZYNIQynParm* iParameter);

    virtual void OnRadioModified();

private:
    ZYNDlgRadioButton* AddRadio(const ZYNString& iName, bool iValue);

    ZYNDlgRadioButton* _yes = nullptr;
    ZYNDlgRadioButton* _no = nullptr;
};
