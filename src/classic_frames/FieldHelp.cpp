/*
 * Small stateless helpers for attribute fields: they build the translated help, list values, hold
 * back overlong typing, add the date button and empty a frame. What must last between calls, such
 * as the last accepted text, stays with the caller.
 */
#include "classic_frames/FieldHelp.h"

#include "platform/dialogs/Controls.h"
#include "platform/system/MsgCatalog.h"

ZYNUnicodeString FieldMessage(std::string_view iKey, const ZYNListValZYNUnicodeString& iParameters)
{
    return ZYNMsgCatalog::BuildMessage("ZYNDlgTextDataPLMFrame", iKey, iParameters);
}

ZYNUnicodeString DescribeText(int iMaxLength)
{
    const ZYNUnicodeString title = FieldMessage("TextPLMFrame");
    // A length of 0 or less sets no limit and gives the title alone; 25 adds " : 25 " and the
    // MaxCar text.
    if (iMaxLength <= 0)
        return title;
    return title + " : " + ZYNUnicodeString::BuildFromNum(iMaxLength) + " " + FieldMessage("MaxCar");
}

void ListInCombo(ZYNDlgCombo& ioCombo, const ZYNListValZYNUnicodeString& iLines, const ZYNUnicodeString& iFirstLine,
                 std::string_view iHeadingKey)
{
    ZYNUnicodeString help = iFirstLine + "\n" + FieldMessage(iHeadingKey);
    for (const ZYNUnicodeString& line : iLines) {
        ioCombo.SetLine(line);
        help += "\n   " + line;
    }
    ioCombo.SetShortHelp(help);
}

void KeepWithinLength(ZYNDlgCombo& ioCombo, const ZYNUnicodeString& iText, int iMaxLength,
                      ZYNUnicodeString& ioLastAccepted)
{
    // The limit itself is allowed: with 10, ten characters are remembered, while eleven bring back
    // the remembered text.
    if (iMaxLength > 0 && iText.GetLengthInChar() > iMaxLength)
        ioCombo.SetField(ioLastAccepted);
    else
        ioLastAccepted = iText;
}

ZYNDlgPushButton* AddCalendarButton(ZYNDialog& ioFrame, const ZYNString& iName, const char* iCatalog)
{
    auto* const button = new ZYNDlgPushButton(&ioFrame, iName + "Button");
    button->SetIconName("I_picto_calendrier");
    button->SetShortHelp(ZYNMsgCatalog::BuildMessage(iCatalog, "SelectDate"));
    button->PlaceAt(0, 1);
    return button;
}

void DiscardFields(ZYNDialog& ioFrame)
{
    for (ZYNDialog* const field : ioFrame.GetChildWidgets()) {
        // Subscribers go first, so that nothing a field announces while it is discarded reaches
        // them.
        field->GetCallbackManager().RemoveSubscribers();
        field->Discard();
    }
}
