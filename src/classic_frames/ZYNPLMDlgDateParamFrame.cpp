#include "classic_frames/ZYNPLMDlgDateParamFrame.h"

#include "classic_frames/ValueCombo.h"
#include "core/Proxy.h"
#include "core/editing/AfterEdit.h"

#include "platform/dialogs/Controls.h"
#include "platform/dialogs/Date.h"

namespace {

/// The time 0 is no date.
ZYNUnicodeString TextOf(ZYNTime iTime, const char* iFormat)
{
    return iTime == ZYNTime() ? ZYNUnicodeString() : iTime.ConvertToString(iFormat);
}

ZYNUnicodeString DayOf(const ZYNDatum& iMoment)
{
    return TextOf(iMoment.ToTime().value_or(ZYNTime()), ZYNTime::kDateFormat);
}

} // namespace

ZYNPLMDlgDateParamFrame::ZYNPLMDlgDateParamFrame(const Setup& iSetup) : TypedFrame(ClassName(), iSetup)
{
    Start();
}

void ZYNPLMDlgDateParamFrame::BuildWidgets()
{
    if (!IsWritable() || IsInaccessible(Attribute().Object()))
        _readOnlyEditor = Add<ZYNDlgEditor>(Name(), ZYNDlgStyle::ReadOnly);
    else if (const ZYNAuthorizedValues<double> authorized = AuthorizedNumbers(); !authorized.values.IsEmpty())
        BuildAuthorizedValuesCombo(authorized);
    else
        BuildDateCombo();
}

void ZYNPLMDlgDateParamFrame::BuildAuthorizedValuesCombo(const ZYNAuthorizedValues<double>& iAuthorized)
{
    ValueLines lines({.values = iAuthorized.values}, ValueLines::MomentOf, DayOf);
    if (const ZYNDatum& stored = Attribute().Parameter()->Content(); !HasSourceName())
        lines.AddIfMissing(stored, DayOf(stored));

    _authorizedCombo = Add<ValueCombo>(Name() + "_AuthValuesCombo", std::move(lines));
    OnEdit(_authorizedCombo, ZYNDlgCombo::kSelected, &ZYNPLMDlgDateParamFrame::OnAuthorizedDateChosen);
}

void ZYNPLMDlgDateParamFrame::BuildDateCombo()
{
    _dateCombo = Add<ZYNImmDateCombo>(Name());
    _dateCombo->SetDefaultTime(12, 0, 0);
    _dateCombo->Build();
    _dateCombo->SetRefusalCallback(RefusalNotice(Typed::Date));
    OnEdit(_dateCombo, ZYNDlgCombo::kModified, &ZYNPLMDlgDateParamFrame::OnDateModified);

    ZYNDlgPushButton* const button = AddCalendarButton(*this, Name(), ClassName());
    AddAnalyseNotificationCB(button, ZYNDlgPushButton::kActivated, &ZYNPLMDlgDateParamFrame::OnCalendarButton);
}

void ZYNPLMDlgDateParamFrame::Show()
{
    const ZYNIQynParm& parameter = *Attribute().Parameter();
    const ZYNTime time = parameter.AsTime();
    if (_dateCombo) {
        _dateCombo->SetFormat(parameter.IsSet() ? time.GetExactFormat() : ZYNTime::kDateFormat);
        _dateCombo->SetDate(time);
    } else if (_authorizedCombo) {
        _authorizedCombo->ShowValue(parameter.Content(), DayOf(parameter.Content()));
    } else {
        _readOnlyEditor->SetText(TextOf(time, time.GetExactFormat()));
    }
}

void ZYNPLMDlgDateParamFrame::OnDateModified()
{
    if (const std::optional<ZYNTime> date = _dateCombo->GetDate()) {
        Attribute().WriteIfChanged(*date);
        return;
    }
    // A date that was taken away is checked in every mode. In those that it keeps, the row has seen to that.
    const InternalWriteFlag::Raised internalWrite = Attribute().RaiseFlag();
    if (Attribute().Clear() == S_OK && Mode() == ModeCode::None)
        CheckAndDisplayErrors(Attribute().Object());
}

void ZYNPLMDlgDateParamFrame::OnAuthorizedDateChosen()
{
    if (const std::optional<ZYNDatum> date = _authorizedCombo->GetChosenValue())
        Attribute().WriteChoice(*date);
}

void ZYNPLMDlgDateParamFrame::OnCalendarButton()
{
    _dateCombo->OpenCalendar();
}
