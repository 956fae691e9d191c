#pragma once

#include "platform/dialogs/Editors.h"

class ZYNDlgPushButton;

// What the fields of the rows and of the older data frames do alike.

/// The width of a combo or a text field, in characters.
inline constexpr int kFieldWidth = 25;

inline constexpr const char* kHelpValuesHeading = "HelpValuesAvailable";
inline constexpr const char* kAuthorizedValuesHeading = "AuthorizedValuesAvailable";

/// A text of the catalog that they share.
ZYNUnicodeString FieldMessage(std::string_view iKey, const ZYNListValZYNUnicodeString& iParameters = {});

/// Says that a field takes a text and, when the length is positive, how long that may be.
ZYNUnicodeString DescribeText(int iMaxLength);

/// Adds the lines to the combo. Its short help lists them, after the first line and the heading of that key.
void ListInCombo(ZYNDlgCombo& ioCombo, const ZYNListValZYNUnicodeString& iLines, const ZYNUnicodeString& iFirstLine,
                 std::string_view iHeadingKey);

/// Accepts a text that is being typed or, when it exceeds a positive length, puts the last accepted one back.
void KeepWithinLength(ZYNDlgCombo& ioCombo, const ZYNUnicodeString& iText, int iMaxLength,
                      ZYNUnicodeString& ioLastAccepted);

/// The button beside the date combo of that name, with the short help that the catalog has for it.
ZYNDlgPushButton* AddCalendarButton(ZYNDialog& ioFrame, const ZYNString& iName, const char* iCatalog);

/// Empties the frame. An unfinished edit goes with its field, unannounced.
void DiscardFields(ZYNDialog& ioFrame);
