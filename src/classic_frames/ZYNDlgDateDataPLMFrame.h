#pragma once

#include "classic_frames/ZYNDlgDataPLMFrame.h"

#include "platform/dialogs/Date.h"

/// A date combo and a calendar button, for a parameter of the date type or for one that holds a date as text: it
/// reads seconds or a date there, and writes seconds. A date cannot be taken away, and changes that are made
/// elsewhere are not followed.
class ZYN_EXPORT ZYNDlgDateDataPLMFrame : public ZYNDlgDataPLMFrame
{
    ZYN_DECLARE_CLASS(ZYNDlgDateDataPLMFrame, ZYNDlgDataPLMFrame);
    ZYN_DECLARE_RESOURCE(ZYNDlgDateDataPLMFrame, ZYNDlgDataPLMFrame);

    ZYNDlgDateDataPLMFrame(ZYNDialog* iParent, const ZYNUnicodeString& iName, ZYNIQynParm* iParameter,
                           ZYNDateEntry iEntry);

    /// The date that is shown; fails when there is none.
    ZYNStatus GetApplicabilityDate(ZYNTime& oDate) const;
    /// From now on a typed text that is no date, in the field or in its calendar, is told of in a notice under that
    /// title, and the calendar stays open. Without it, such a text just gives way.
    void TellRefusalsUnder(const ZYNUnicodeString& iTitle);

    virtual void OnSelection();
    virtual void OnCalendarDisplay();

protected:
    /// The date of a date combo, as a number of seconds; fails when there is none.
    static ZYNStatus GetDateFromCombo(ZYNDlgCombo* iCombo, ZYNUnicodeString& oSeconds);

private:
    void BuildCombo(const ZYNString& iName, ZYNDateEntry iEntry);
    void Show(const ZYNUnicodeString& iText);

    ZYNImmDateCombo* _combo = nullptr;
    ZYNUnicodeString _lastText; // the seconds of the date that was last shown or written
};
