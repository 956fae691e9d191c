#include "platform/dialogs/Menu.h"

#include "platform/screen/Screen.h"

ZYNDlgContextualMenu::ZYNDlgContextualMenu(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle)
    : ZYNDialog(iParent, std::move(iName), iStyle, Seat::Apart)
{}

bool ZYNDlgContextualMenu::Open()
{
    if (!IsShown() || !IsEnabled())
        return false;

    const ZYNCommand_var alive = this;
    NotifyAction(kOpening);
    std::vector<ZYNMenuItem> items;
    for (ZYNDialog* child : GetChildWidgets())
        if (auto* const item = dynamic_cast<ZYNDlgPushItem*>(child); item && item->IsShown() && item->IsEnabled())
            items.push_back({item->GetName(), item->GetTitle(), item->GetAction()});
    if (items.empty())
        return false;

    ZYNScreen::Get().PopUpMenu(items);
    return true;
}

ZYNDlgPushItem::ZYNDlgPushItem(ZYNDlgContextualMenu* iMenu, ZYNString iName, ZYNDlgStyle iStyle)
    : ZYNDialog(iMenu, std::move(iName), iStyle, Seat::Apart)
{}

std::function<void()> ZYNDlgPushItem::GetAction()
{
    return Guard([this] { NotifyAction(GetMenuIActivateNotification()); });
}
