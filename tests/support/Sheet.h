#pragma once

#include "tests/support/Screen.h"

// The property sheet that is on the screen. Each function throws when there is none.

inline QWidget& Sheet()
{
    return Find("PropertySheet");
}

/// The titles of its tabs.
std::vector<std::string> SheetTabs();
/// Turns to the first page that has a field of that name, and gives the field.
QWidget& SheetField(std::string_view iName);

/// "OK", "Apply" or "Cancel".
inline void PressInSheet(std::string_view iButton)
{
    Click(FindField(iButton, &Sheet()));
}

/// The rows of the error panels, as `ShownErrors` gives them; the panels are then closed.
std::vector<std::string> TakeErrors();
