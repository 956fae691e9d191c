#pragma once

#include "widget_frames/QuantityEditor.h"

class ZYNPLMDlgDate;

/// The editor of a date, which is never typed: it is picked in a calendar, or among two authorized dates or more.
class ZYNPLMVidDlgDateParamFrame final : public QuantityEditor
{
public:
    explicit ZYNPLMVidDlgDateParamFrame(const Setup& iSetup);

private:
    bool MayEdit() const override;
    ValueLines ListAuthorizedValues() const override;
    void BuildInput() override;
    void RefreshInput() override { _field->SetText(StoredText()); }
    ZYNUnicodeString LineOf(const ZYNDatum& iValue) const override;

    void OnCalendarButton();
    void OnCalendarOK();
    void CloseCalendar();

    ZYNVidCtlLineEditor* _field = nullptr;
    ZYNPLMDlgDate* _calendar = nullptr; // while it is open
};
