/*
 * Shows a parameter's date in a combo and writes back what the user picks, as a count of seconds.
 * Show fills the combo from a text, GetDateFromCombo reads it back, and `_lastText` keeps the last
 * reading that holds, which OnSelection compares with and falls back to. Without a parameter no
 * combo is built, so the public methods test `_combo` first.
 */
#include "classic_frames/ZYNDlgDateDataPLMFrame.h"

#include "classic_frames/FieldHelp.h"
#include "core/BehaviourLevel.h"
#include "core/editing/NotStored.h"

#include "platform/dialogs/Controls.h"

namespace {

constexpr int kComboWidth = 30;

} // namespace

ZYNDlgDateDataPLMFrame::ZYNDlgDateDataPLMFrame(ZYNDialog* iParent, const ZYNUnicodeString& iName,
                                               ZYNIQynParm* iParameter, ZYNDateEntry iEntry)
    : ZYNDlgDataPLMFrame(iParent, ClassName(), iName, iParameter)
{
    if (!_parm)
        return;

    BuildCombo(iName, iEntry);

    ZYNDlgPushButton* const button = AddCalendarButton(*this, iName, ClassName());
    AddAnalyseNotificationCB(button, ZYNDlgPushButton::kActivated, &ZYNDlgDateDataPLMFrame::OnCalendarDisplay);

    GreyUnlessEditable();
}

void ZYNDlgDateDataPLMFrame::BuildCombo(const ZYNString& iName, ZYNDateEntry iEntry)
{
    _combo = new ZYNImmDateCombo(this, iName, iEntry);
    _combo->PlaceAt(0, 0);
    _combo->Build();
    _combo->SetVisibleTextWidth(kComboWidth);
    SetGridColumnResizable(0);

    Show(_parm->AsString());
    // Read back from the combo, not copied from the parameter: the parameter may hold a date as
    // text, while OnSelection compares seconds. With no date shown, `_lastText` stays empty.
    GetDateFromCombo(_combo, _lastText);
    AddAnalyseNotificationCB(_combo, ZYNDlgCombo::kModified, &ZYNDlgDateDataPLMFrame::OnSelection);
}

void ZYNDlgDateDataPLMFrame::Show(const ZYNUnicodeString& iText)
{
    const ZYNTime date = ZYNImmDate::ReadSecondsOrDate(iText).value_or(ZYNTime());
    if (date != ZYNTime() && HasLevel(Level::ExactDateFormat))
        _combo->SetFormat(date.GetExactFormat());
    _combo->SetDate(date);
}

ZYNStatus ZYNDlgDateDataPLMFrame::GetApplicabilityDate(ZYNTime& oDate) const
{
    const std::optional<ZYNTime> date = _combo ? _combo->GetDate() : std::nullopt;
    if (!date)
        return E_FAIL;
    oDate = *date;
    return S_OK;
}

ZYNStatus ZYNDlgDateDataPLMFrame::GetDateFromCombo(ZYNDlgCombo* iCombo, ZYNUnicodeString& oSeconds)
{
    const auto combo = As<ZYNImmDateCombo>(iCombo);
    const std::optional<ZYNTime> date = combo ? combo->GetDate() : std::nullopt;
    if (!date)
        return E_FAIL;
    oSeconds = ZYNDatum(*date).ToText();
    return S_OK;
}

void ZYNDlgDateDataPLMFrame::TellRefusalsUnder(const ZYNUnicodeString& iTitle)
{
    if (_combo)
        _combo->SetRefusalCallback(
            [this, iTitle](const ZYNUnicodeString& iText) { TellNotStored(this, iTitle, Typed::Date, iText); });
}

void ZYNDlgDateDataPLMFrame::OnSelection()
{
    if (!_combo)
        return;

    // After an edit that is not written, the field shows the date that still holds.
    ZYNUnicodeString seconds;
    // The order of the tests matters: no date or the same seconds never reaches Write, and
    // `_lastText` moves on only once Write succeeds. With "100" held and "200" picked, a failed
    // Write leaves "100", which Show puts back.
    if (Succeeded(GetDateFromCombo(_combo, seconds)) && seconds != _lastText && Succeeded(Write(seconds)))
        _lastText = seconds;
    Show(_lastText);
}

void ZYNDlgDateDataPLMFrame::OnCalendarDisplay()
{
    if (_combo)
        _combo->OpenCalendar();
}
