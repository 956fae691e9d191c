#pragma once

#include "classic_frames/TypedFrame.h"

class ValueCombo;
class ZYNImmDateCombo;

/// The editor of a date: a date combo with a button for its calendar, or a combo of the authorized dates.
class ZYNPLMDlgDateParamFrame final : public TypedFrame
{
    ZYN_DECLARE_CLASS(ZYNPLMDlgDateParamFrame, TypedFrame);

    explicit ZYNPLMDlgDateParamFrame(const Setup& iSetup);

private:
    void BuildWidgets() override;
    void BuildAuthorizedValuesCombo(const ZYNAuthorizedValues<double>& iAuthorized);
    void BuildDateCombo();
    void Show() override;

    void OnDateModified();
    void OnAuthorizedDateChosen();
    void OnCalendarButton();

    // One of the three forms.
    ZYNImmDateCombo* _dateCombo = nullptr;
    ValueCombo* _authorizedCombo = nullptr;
    ZYNDlgEditor* _readOnlyEditor = nullptr;
};
