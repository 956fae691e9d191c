#include "platform/dialogs/Date.h"

#include "platform/dialogs/Controls.h"
#include "platform/system/MsgCatalog.h"

#include <QCalendarWidget>

namespace {

constexpr const char* kComboCatalog = "ZYNImmDateCombo";

QDate DayOf(ZYNTime iTime)
{
    const ZYNCivilTime civil = iTime.ToCivil();
    return {civil.year, civil.month, civil.day};
}

/// The first moment of the day, when its clocks skip that time of day.
ZYNTime MomentOf(QDate iDay, int iHour, int iMinute, int iSecond)
{
    const ZYNCivilTime civil{iDay.year(), iDay.month(), iDay.day(), iHour, iMinute, iSecond};
    return ZYNTime::FromCivil(civil).value_or(ZYNTime(iDay.startOfDay().toSecsSinceEpoch()));
}

/// A typed day, at a time of day that no day lacks.
std::optional<ZYNTime> ReadDay(const ZYNUnicodeString& iText)
{
    constexpr ZYNCivilTime kNoon{.hour = 12};
    return ZYNTime::Parse(iText, kNoon);
}

} // namespace

std::optional<ZYNTime> ZYNImmDate::ReadSecondsOrDate(const ZYNUnicodeString& iText)
{
    if (const std::optional<std::int64_t> seconds = iText.ConvertToNum<std::int64_t>())
        return ZYNTime(*seconds);
    return ZYNImmDate(iText).GetTime();
}

class ZYNPLMDlgDate::Month final : public ZYNDialog
{
public:
    static constexpr ZYNEvent kChanged{"MonthChanged"};
    static constexpr ZYNEvent kActivated{"MonthActivated"};

    explicit Month(ZYNDialog* iParent)
        : ZYNDialog(iParent, "Month", ZYNDlgStyle::None), days(CreateNative<QCalendarWidget>())
    {
        days.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        days.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        QObject::connect(&days, &QCalendarWidget::selectionChanged, &days, Guard([this] { Notify(kChanged); }));
        QObject::connect(&days, &QCalendarWidget::activated, &days, Guard([this] { Notify(kActivated); }));
    }

    QCalendarWidget& days;
};

ZYNPLMDlgDate::ZYNPLMDlgDate(ZYNCommand* iFather, ZYNString iName, ZYNDlgStyle iStyle, ZYNDateEntry iEntry)
    : ZYNDlgDialog(iFather, std::move(iName), iStyle),
      _month(new Month(this)),
      _dayEditor(new ZYNDlgEditor(this, "Day"))
{
    auto* const today = new ZYNDlgPushButton(this, "Today");
    _month->SetGridConstraints(0, 0, 1, 2, ZYNDlgJustify::Fill);
    _dayEditor->PlaceAt(1, 0, ZYNDlgJustify::FillWidth);
    today->PlaceAt(1, 1, ZYNDlgJustify::Right);
    SetGridColumnResizable(0);

    _month->SetShown(Has(iEntry, ZYNDateEntry::Calendar));
    _dayEditor->SetShown(Has(iEntry, ZYNDateEntry::Typed));
    today->SetShown(Has(iEntry, ZYNDateEntry::Today));

    AddAnalyseNotificationCB(_month, Month::kChanged, &ZYNPLMDlgDate::ShowChosenDay);
    AddAnalyseNotificationCB(_month, Month::kActivated, [this] { OnButton(kOK); });
    _dayEditor->SetVerifyCallback(
        [](const ZYNUnicodeString& iText) { return iText.Strip().IsEmpty() || ReadDay(iText).has_value(); });
    AddAnalyseNotificationCB(_dayEditor, ZYNDlgEditor::kModified, &ZYNPLMDlgDate::OnDayTyped);
    AddAnalyseNotificationCB(today, ZYNDlgPushButton::kActivated, [this] { SetDate(ZYNTime::Now()); });
    ShowChosenDay();
}

void ZYNPLMDlgDate::SetDate(ZYNTime iDate)
{
    _month->days.setSelectedDate(DayOf(iDate == ZYNTime() ? ZYNTime::Now() : iDate));
    _month->days.showSelectedDate();
}

ZYNTime ZYNPLMDlgDate::GetDate(int iHour, int iMinute, int iSecond) const
{
    return MomentOf(_month->days.selectedDate(), iHour, iMinute, iSecond);
}

void ZYNPLMDlgDate::SetRefusalCallback(ZYNDlgRefusal::Callback iCallback)
{
    _dayEditor->SetRefusalCallback(std::move(iCallback));
}

void ZYNPLMDlgDate::ShowChosenDay()
{
    _dayEditor->SetText(GetDate().ConvertToString(ZYNTime::kDateFormat));
}

void ZYNPLMDlgDate::OnDayTyped()
{
    if (const std::optional<ZYNTime> typed = ReadDay(_dayEditor->GetText()))
        SetDate(*typed);
    ShowChosenDay();
}

ZYNImmDateCombo::ZYNImmDateCombo(ZYNDialog* iParent, ZYNString iName, ZYNDateEntry iEntry)
    : ZYNDlgCombo(iParent, std::move(iName),
                  ZYNDlgStyle::DropDown |
                      (Has(iEntry, ZYNDateEntry::Typed) ? ZYNDlgStyle::Editable : ZYNDlgStyle::None)),
      _entry(iEntry)
{
    constexpr int kDateAndTimeCharacters = 25;
    SetVisibleTextWidth(kDateAndTimeCharacters);
    ChooseInOpenListOnly();
}

void ZYNImmDateCombo::Build()
{
    if (GetLineCount() > 0)
        return;
    if (Has(_entry, ZYNDateEntry::Today))
        SetLine(ZYNMsgCatalog::BuildMessage(kComboCatalog, "Today"));
    if (Has(_entry, ZYNDateEntry::Calendar))
        SetLine(ZYNMsgCatalog::BuildMessage(kComboCatalog, "Calendar"));
}

void ZYNImmDateCombo::SetFormat(const ZYNUnicodeString& iFormat)
{
    _format = iFormat;
    if (const std::optional<ZYNTime> date = GetDate())
        SetDate(*date);
}

void ZYNImmDateCombo::SetDefaultTime(int iHour, int iMinute, int iSecond)
{
    _defaultTime = {.hour = iHour, .minute = iMinute, .second = iSecond};
}

bool ZYNImmDateCombo::SetDate(ZYNTime iDate)
{
    _date = iDate;
    _dateText = iDate == ZYNTime() ? ZYNUnicodeString() : iDate.ConvertToString(_format);
    SetField(_dateText);
    return iDate == ZYNTime() || !_dateText.IsEmpty();
}

std::optional<ZYNTime> ZYNImmDateCombo::GetDate() const
{
    const ZYNUnicodeString text = GetField().Strip();
    if (!text.IsEmpty() && text == _dateText)
        return _date;
    return ZYNTime::Parse(text, _defaultTime);
}

void ZYNImmDateCombo::OnSelected()
{
    // The lines are commands: the field goes on showing the date.
    const bool calendar = Has(_entry, ZYNDateEntry::Calendar) && GetSelect() == GetLineCount() - 1;
    SetField(GetSettledField());
    if (calendar)
        OpenCalendar();
    else
        TakeDay(ZYNTime::Now());
}

void ZYNImmDateCombo::OnEdited()
{
    if (GetDate() || GetField().Strip().IsEmpty()) {
        Announce(kEdited);
        return;
    }
    const ZYNUnicodeString typed = GetField();
    SetField(GetSettledField());
    Refuse(typed);
}

void ZYNImmDateCombo::OpenCalendar()
{
    if (_calendar || IsDestroyed())
        return;

    auto* const calendar = new ZYNPLMDlgDate(this, "Calendar", ZYNPLMDlgDate::kDefaultStyle, _entry);
    _calendar = calendar;
    calendar->SetRefusalCallback(GetRefusal().GetCallback());
    AddAnalyseNotificationCB(calendar, ZYNDlgDialog::kOK, &ZYNImmDateCombo::OnDayPicked);
    AddAnalyseNotificationCB(calendar, ZYNDlgDialog::kCancel, &ZYNImmDateCombo::CloseCalendar);
    AddAnalyseNotificationCB(calendar, ZYNDlgDialog::kWindowClose, &ZYNImmDateCombo::CloseCalendar);
    calendar->SetDate(GetDate().value_or(ZYNTime()));
    calendar->SetShown(true);
}

void ZYNImmDateCombo::OnDayPicked()
{
    const ZYNTime day = _calendar->GetDate();
    CloseCalendar();
    TakeDay(day);
}

void ZYNImmDateCombo::TakeDay(ZYNTime iDay)
{
    // Picking the day that is shown must not move its time of day.
    const std::optional<ZYNTime> shown = GetDate();
    if (shown && shown->ToCivil().IsSameDay(iDay.ToCivil()))
        return;

    SetDate(MomentOf(DayOf(iDay), _defaultTime.hour, _defaultTime.minute, _defaultTime.second));
    Announce(kSelected);
}

void ZYNImmDateCombo::CloseCalendar()
{
    if (ZYNPLMDlgDate* const calendar = std::exchange(_calendar, {}).Get()) {
        calendar->SetShown(false);
        calendar->RequestDelayedDestruction();
    }
}
