#include "platform/dialogs/Frames.h"
#include "platform/dialogs/ScrollArea.h"
#include "platform/screen/Conversions.h"
#include "platform/screen/Screen.h"
#include "platform/system/ScopedValue.h"

#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

ZYNDlgTabContainer::ZYNDlgTabContainer(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle)
    : ZYNDialog(iParent, std::move(iName), iStyle), _tabs(CreateNative<QTabWidget>())
{
    QObject::connect(&_tabs, &QTabWidget::currentChanged, &_tabs, Guard([this] { OnTabChanged(); }));
}

ZYNDlgTabPage* ZYNDlgTabContainer::GetTabPage(int iIndex) const
{
    return iIndex >= 0 && iIndex < GetPageCount() ? _pages[iIndex] : nullptr;
}

ZYNDlgTabPage* ZYNDlgTabContainer::FindTabPage(std::string_view iName) const
{
    const auto found =
        std::ranges::find_if(_pages, [&](const ZYNDlgTabPage* iPage) { return iPage->GetName() == iName; });
    return found != _pages.end() ? *found : nullptr;
}

bool ZYNDlgTabContainer::SwitchPages(const ZYNRawCollint& iOrder)
{
    std::vector<ZYNDlgTabPage*> pages;
    for (const int index : iOrder)
        pages.push_back(GetTabPage(index));
    if (!std::ranges::is_permutation(pages, _pages))
        return false;

    const ScopedValue updating(_updating, true);
    _pages = std::move(pages);
    for (int index = 0; index < GetPageCount(); ++index)
        _tabs.tabBar()->moveTab(_tabs.indexOf(_pages[index]->GetNative()), index);
    ShowSelectedPage();
    return true;
}

int ZYNDlgTabContainer::GetSelectedPage() const
{
    const auto selected = _chosen && _chosen->IsShown() ? std::ranges::find(_pages, _chosen)
                                                        : std::ranges::find_if(_pages, &ZYNDlgTabPage::IsShown);
    return selected != _pages.end() ? static_cast<int>(selected - _pages.begin()) : -1;
}

void ZYNDlgTabContainer::SetSelectedPage(int iIndex)
{
    _chosen = GetTabPage(iIndex);
    ShowSelectedPage();
}

void ZYNDlgTabContainer::ShowSelectedPage()
{
    const ScopedValue updating(_updating, true);
    _tabs.setCurrentIndex(GetSelectedPage());
}

void ZYNDlgTabContainer::AddPage(ZYNDlgTabPage& ioPage)
{
    const ScopedValue updating(_updating, true);
    _pages.push_back(&ioPage);
    _tabs.addTab(ioPage.GetNative(), {});
    UpdateTabOf(ioPage);
}

void ZYNDlgTabContainer::RemovePage(ZYNDlgTabPage& ioPage)
{
    const ScopedValue updating(_updating, true);
    std::erase(_pages, &ioPage);
    if (_chosen == &ioPage)
        _chosen = nullptr;
    if (IsDestroyed())
        return;

    _tabs.removeTab(_tabs.indexOf(ioPage.GetNative()));
    ioPage.GetNative()->setParent(nullptr);
    ShowSelectedPage();
}

void ZYNDlgTabContainer::UpdateTabOf(const ZYNDlgTabPage& iPage)
{
    const ScopedValue updating(_updating, true);
    const int index = _tabs.indexOf(iPage.GetNative());
    _tabs.setTabText(index, ToCaption(iPage.GetTitle()));
    _tabs.setTabIcon(index, ZYNScreen::Get().GetIcon(iPage.GetIconName()));
    _tabs.setTabToolTip(index, ToTooltip(iPage.ComposeHelp()));
    if (_tabs.isTabVisible(index) != iPage.IsShown())
        _tabs.setTabVisible(index, iPage.IsShown());
    ShowSelectedPage();
}

void ZYNDlgTabContainer::OnTabChanged()
{
    if (_updating)
        return;
    _chosen = GetTabPage(_tabs.currentIndex());
    NotifyAction(kPageSelected);
}

ZYNDlgTabPage::ZYNDlgTabPage(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle)
    : ZYNDlgLayout(iParent, std::move(iName), iStyle, Seat::Apart)
{
    auto* const area = new ZYNDlgScrollArea(nullptr);
    AdoptStandalone(area);
    ScrollIn(*area);
    MoveTo(dynamic_cast<ZYNDlgTabContainer*>(iParent));
}

void ZYNDlgTabPage::MoveTo(ZYNDlgTabContainer* iTabContainer)
{
    if (ZYNDlgTabContainer* const former = std::exchange(_tabContainer, iTabContainer))
        former->RemovePage(*this);
    if (_tabContainer)
        _tabContainer->AddPage(*this);
}

void ZYNDlgTabPage::ShowCaption()
{
    if (_tabContainer)
        _tabContainer->UpdateTabOf(*this);
}

void ZYNDlgTabPage::ShowHelp()
{
    ShowCaption();
}

void ZYNDlgTabPage::ShowStandalone(bool)
{
    ShowCaption();
}

void ZYNDlgTabPage::OnReparented()
{
    MoveTo(dynamic_cast<ZYNDlgTabContainer*>(GetFather()));
}

void ZYNDlgTabPage::Dismantle()
{
    MoveTo(nullptr);
    ZYNDlgLayout::Dismantle();
}
