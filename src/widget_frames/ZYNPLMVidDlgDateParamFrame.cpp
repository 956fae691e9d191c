#include "widget_frames/ZYNPLMVidDlgDateParamFrame.h"

#include "platform/application/Frame.h"
#include "platform/dialogs/Date.h"
#include "platform/system/MsgCatalog.h"

ZYNPLMVidDlgDateParamFrame::ZYNPLMVidDlgDateParamFrame(const Setup& iSetup)
    : QuantityEditor("ZYNPLMVidDlgDateParamFrame", iSetup)
{
    Start();
}

bool ZYNPLMVidDlgDateParamFrame::MayEdit() const
{
    // Here alone, the switch also opens an object that may not be edited.
    return Switch::ForceWritableAttr || IsWritable();
}

ValueLines ZYNPLMVidDlgDateParamFrame::ListAuthorizedValues() const
{
    const ZYNRawColldouble authorized = ReadAuthorizedValues().values;
    if (authorized.Size() < 2)
        return {};

    ZYNRawColldouble inCalendar;
    for (const double seconds : authorized)
        if (!LineOf(ValueLines::MomentOf(seconds)).IsEmpty())
            inCalendar.Append(seconds);
    return LinesOf(inCalendar, ValueLines::MomentOf);
}

ZYNUnicodeString ZYNPLMVidDlgDateParamFrame::LineOf(const ZYNDatum& iValue) const
{
    // The time 0 is no date.
    const ZYNTime time = iValue.ToTime().value_or(ZYNTime());
    return time == ZYNTime() ? ZYNUnicodeString() : time.ConvertToString(time.GetExactFormat());
}

void ZYNPLMVidDlgDateParamFrame::BuildInput()
{
    _field = AddReadOnlyEditor(Name());
    ZYNVidCtlAbstractButton* const button =
        AddButton("I_picto_Calendar_prop.png", ZYNMsgCatalog::BuildMessage("ZYNDlgDateDataPLMFrame", "SelectDate"));
    AddAnalyseNotificationCB(button, ZYNVidCtlButton::GetClickNotification(),
                             &ZYNPLMVidDlgDateParamFrame::OnCalendarButton);
}

void ZYNPLMVidDlgDateParamFrame::OnCalendarButton()
{
    ZYNDlgDocument* const mainWindow = ZYNGetMainWindow();
    if (!mainWindow || _calendar)
        return;

    _calendar = new ZYNPLMDlgDate(mainWindow, "Calendar");
    _calendar->SetFather(this);
    _calendar->SetRefusalCallback([this](const ZYNUnicodeString& iText) { TellRefused(Typed::Date, iText); });
    OnEdit(_calendar, ZYNDlgDialog::kOK, &ZYNPLMVidDlgDateParamFrame::OnCalendarOK);
    for (const ZYNEvent dismissal : {ZYNDlgDialog::kCancel, ZYNDlgDialog::kClose, ZYNDlgDialog::kWindowClose})
        AddAnalyseNotificationCB(_calendar, dismissal, &ZYNPLMVidDlgDateParamFrame::CloseCalendar);
    _calendar->SetDate(Parameter().AsTime());
    _calendar->SetShown(true);
}

void ZYNPLMVidDlgDateParamFrame::OnCalendarOK()
{
    // At noon, it is the same day in most time zones.
    constexpr int kNoon = 12;
    const ZYNTime date = _calendar->GetDate(kNoon);
    CloseCalendar();
    // The stored day, left as it was, is no edit: its time of day stays too.
    if (Attribute().IsSet() && date.ToCivil().IsSameDay(Parameter().AsTime().ToCivil()))
        return;
    Attribute().Write(date);
}

void ZYNPLMVidDlgDateParamFrame::CloseCalendar()
{
    ZYNPLMDlgDate* const calendar = std::exchange(_calendar, nullptr);
    calendar->GetCallbackManager().RemoveSubscribers();
    calendar->SetShown(false);
    calendar->RequestDelayedDestruction();
}
