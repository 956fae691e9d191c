/*
 * Reads and operates the property sheet through the lookups and clicks of Screen, always within
 * the sheet or panel concerned, so that a widget of the same name in another window is not taken.
 */
#include "tests/support/Sheet.h"

#include "tests/support/Application.h"

#include <QTabWidget>

std::vector<std::string> SheetTabs()
{
    std::vector<std::string> titles;
    if (const auto* const tabs = TryFind<QTabWidget>("PropertyTabs", &Sheet()))
        for (int index = 0; index < tabs->count(); ++index)
            titles.push_back(tabs->tabText(index).toStdString());
    return titles;
}

QWidget& SheetField(std::string_view iName)
{
    auto& tabs = Find<QTabWidget>("PropertyTabs", &Sheet());
    // findChild also sees pages that are hidden, while FindField sees visible widgets only. The
    // page is therefore turned first and the field looked up afterwards.
    for (int index = 0; index < tabs.count(); ++index)
        if (tabs.widget(index)->findChild<QWidget*>(ToQt(iName))) {
            tabs.setCurrentIndex(index);
            break;
        }
    RunUntilIdle();
    return FindField(iName, &tabs);
}

std::vector<std::string> TakeErrors()
{
    // The rows are read before the clicks, which take the panels off the screen. The loop ends
    // once no panel is left.
    std::vector<std::string> errors = ShownErrors();
    while (QWidget* const rows = TryFind("ErrorRows"))
        Click(FindField("OK", rows->window()));
    return errors;
}
