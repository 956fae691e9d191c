/*
 * Lets a widget hold a single other one in its grid, and turns a control's actions into a context
 * menu.
 */
#include "platform/widgets/Widget.h"

#include "platform/screen/Screen.h"

ZYNVidWidget::ZYNVidWidget(ZYNCommand* iFather, ZYNString iName) : ZYNScreenWidget(iFather, std::move(iName))
{
    SetKeepsRoomWhileHidden(true);
}

void ZYNVidWidget::SetOnlyWidget(ZYNVidWidget* iWidget)
{
    // A loop, since removing one finishes its edit, and what follows from that may put another in its place.
    for (ZYNVidWidget* old = GetOnlyWidget(); old && old != iWidget; old = GetOnlyWidget())
        GetGrid().Remove(*old);
    if (iWidget)
        GetGrid().Place(*iWidget, {});
}

ZYNVidWidget* ZYNVidWidget::GetOnlyWidget()
{
    const std::vector<ZYNScreenWidget*> widgets = GetGrid().GetWidgets();
    return widgets.empty() ? nullptr : dynamic_cast<ZYNVidWidget*>(widgets.front());
}

void ZYNVidCtl::ShowContextMenu()
{
    std::vector<ZYNMenuItem> items;
    for (const ZYNVidAction_var& action : _menu) {
        // The handle is weak, so an action that is gone by the time its item is chosen is skipped.
        const auto activate = [weak = ZYNWeakHandle(action.Get())] {
            if (weak)
                weak->Notify(ZYNVidAction::Activated());
        };
        items.push_back({action->GetName(), action->GetText(), Guard(activate)});
    }
    _menuShown = true;
    ZYNScreen::Get().PopUpMenu(items);
}

bool ZYNVidCtl::OnContextMenu()
{
    // Reset first, so that true can only mean that a subscriber called `ShowContextMenu` during
    // this notification.
    _menuShown = false;
    Notify(ContextMenuRequired());
    return _menuShown;
}
