#pragma once

#include "platform/widgets/Containers.h"
#include "platform/widgets/Windows.h"

/// Opens a dialog of the widget toolkit, named "TestWindow", and gives the empty grid that scrolls in it.
inline ZYNVidLayGrid* OpenWidgetWindow()
{
    auto* const window = new ZYNVidFraDialog(nullptr, "TestWindow");
    auto* const area = new ZYNVidCtlScrollableArea(window, "TestArea");
    auto* const grid = new ZYNVidLayGrid(area, "TestGrid");
    window->SetContentWidget(area);
    area->SetScrolledWidget(grid);
    window->SetVisibleFlag(true);
    return grid;
}
