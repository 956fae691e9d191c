/*
 * Lists, removes and places the widgets of a collection through its grid.
 */
#include "platform/widgets/Layouts.h"

ZYNList<ZYNVidWidget*> ZYNVidLayCollection::GetWidgets()
{
    ZYNList<ZYNVidWidget*> widgets;
    for (ZYNScreenWidget* placed : GetGrid().GetWidgets())
        if (auto* const widget = dynamic_cast<ZYNVidWidget*>(placed))
            widgets.Append(widget);
    return widgets;
}

void ZYNVidLayCollection::RemoveWidget(ZYNVidWidget* iWidget)
{
    if (iWidget)
        GetGrid().Remove(*iWidget);
}

void ZYNVidLayGrid::SetConstraints(ZYNVidWidget* iWidget, const ZYNVidLayGridConstraints& iConstraints)
{
    // The widget has to be a child before it is placed; if the change of father fails, its place
    // stays as it was.
    if (iWidget && (iWidget->GetFather() == this || iWidget->SetFather(this)))
        GetGrid().Place(*iWidget, iConstraints);
}
