#pragma once

#include "platform/dialogs/Editors.h"
#include "platform/dialogs/Windows.h"
#include "platform/system/Time.h"

/// A date that was stored as text.
class ZYNImmDate
{
public:
    /// Reads a date, with or without its time of day.
    explicit ZYNImmDate(const ZYNUnicodeString& iText) : _time(ZYNTime::Parse(iText)) {}

    /// Nothing when the text is no date.
    std::optional<ZYNTime> GetTime() const { return _time; }

    /// Reads a text that is either a number of seconds or a date.
    static std::optional<ZYNTime> ReadSecondsOrDate(const ZYNUnicodeString& iText);

private:
    std::optional<ZYNTime> _time;
};

/// The ways in which a date combo or a calendar lets the user give a date.
enum class ZYNDateEntry : unsigned {
    Typed = 1,
    Today = 2,
    Calendar = 4,
    All = Typed | Today | Calendar,
};

template <>
inline constexpr bool kIsDlgFlags<ZYNDateEntry> = true;

/// A dialog in which the user picks a day.
class ZYNPLMDlgDate : public ZYNDlgDialog
{
    ZYN_DECLARE_CLASS(ZYNPLMDlgDate, ZYNDlgDialog);
    ZYN_DECLARE_RESOURCE(ZYNPLMDlgDate, ZYNDlgDialog);

    /// 0x40e00
    static constexpr ZYNDlgStyle kDefaultStyle =
        ZYNDlgStyle::Modal | ZYNDlgStyle::OKButton | ZYNDlgStyle::CancelButton | ZYNDlgStyle::SizeGrip;

    /// It shows today at first.
    ZYNPLMDlgDate(ZYNCommand* iFather, ZYNString iName, ZYNDlgStyle iStyle = kDefaultStyle,
                  ZYNDateEntry iEntry = ZYNDateEntry::All);

    /// Shows the day of that moment; today for the time 0.
    void SetDate(ZYNTime iDate);
    /// The chosen day at that time of day; at its first moment when its clocks skip that time.
    ZYNTime GetDate(int iHour = 0, int iMinute = 0, int iSecond = 0) const;
    /// Called back with each typed text that is no day (see `ZYNDlgRefusal`): the calendar then stays open, on the
    /// day that it had.
    void SetRefusalCallback(ZYNDlgRefusal::Callback iCallback);

private:
    class Month;

    void ShowChosenDay();
    void OnDayTyped();

    Month* _month;
    ZYNDlgEditor* _dayEditor;
};

/// A combo that holds a date or none. It sends `kModified` when the user types one, empties the field, chooses the
/// line for today or picks a day in the calendar that its last line opens. A text that is no date gives way to the
/// one before it, and is refused (see `ZYNDlgRefusal`), in the field as in the calendar.
class ZYNImmDateCombo : public ZYNDlgCombo
{
    ZYN_DECLARE_CLASS(ZYNImmDateCombo, ZYNDlgCombo);

    /// The format that a combo has at first.
    static constexpr const char* DateFormatString() { return ZYNTime::kDateFormat; }

    ZYNImmDateCombo(ZYNDialog* iParent, ZYNString iName, ZYNDateEntry iEntry = ZYNDateEntry::All);

    /// Gives the combo its lines.
    void Build();
    /// Shows its date, and those to come, in a format of `ZYNTime::ConvertToString`.
    void SetFormat(const ZYNUnicodeString& iFormat);
    /// The time of a day that the user gives without one; midnight at first.
    void SetDefaultTime(int iHour, int iMinute, int iSecond);

    /// The time 0 is no date. False, with an empty field, for a moment that lies outside the calendar.
    bool SetDate(ZYNTime iDate);
    /// Until the user changes it, exactly the moment that was set, whatever the format shows of it.
    std::optional<ZYNTime> GetDate() const;

    /// Opens the dialog "Calendar", as choosing the last line does.
    void OpenCalendar();

private:
    void OnSelected() override;
    void OnEdited() override;
    void OnDayPicked();
    void TakeDay(ZYNTime iDay);
    void CloseCalendar();

    ZYNDateEntry _entry;
    ZYNUnicodeString _format = DateFormatString();
    ZYNCivilTime _defaultTime;
    ZYNTime _date;              // as last set
    ZYNUnicodeString _dateText; // what the field showed of it
    ZYNWeakHandle<ZYNPLMDlgDate> _calendar;
};
