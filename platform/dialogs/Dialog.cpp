#include "platform/dialogs/Dialog.h"

#include "platform/dialogs/Menu.h"
#include "platform/dialogs/Windows.h"
#include "platform/system/MsgCatalog.h"

namespace {

ZYNUnicodeString FindInCatalogsOf(const ZYNCommand& iOwner, std::string_view iKey)
{
    for (int index = 0; const char* const catalog = iOwner.GetResourceFilename(index); ++index)
        if (ZYNUnicodeString text = ZYNMsgCatalog::BuildMessage(catalog, iKey); !text.IsEmpty())
            return text;
    return {};
}

/// The names on the way from the ancestor down to the widget, with points between them.
std::string PathBelow(const ZYNCommand& iAncestor, const ZYNCommand& iWidget)
{
    const ZYNCommand& father = *iWidget.GetFather();
    return (&father == &iAncestor ? std::string() : PathBelow(iAncestor, father) + '.').append(iWidget.GetName());
}

/// The grid centres what holds on to neither side.
void LetGoOfBothSides(bool& ioFirst, bool& ioSecond)
{
    if (ioFirst && ioSecond)
        ioFirst = ioSecond = false;
}

} // namespace

ZYNDialog::ZYNDialog(ZYNCommand* iFather, ZYNString iName, ZYNDlgStyle iStyle, Seat iSeat)
    : ZYNScreenWidget(iFather, std::move(iName)), _style(iStyle), _seat(iSeat)
{
    JoinParent();
}

ZYNDialog* ZYNDialog::GetParent() const
{
    return dynamic_cast<ZYNDialog*>(GetFather());
}

ZYNDlgDialog* ZYNDialog::GetFatherWindow() const
{
    for (ZYNCommand* ancestor = GetFather(); ancestor; ancestor = ancestor->GetFather())
        if (auto* const window = dynamic_cast<ZYNDlgDialog*>(ancestor))
            return window;
    return nullptr;
}

std::vector<ZYNDialog*> ZYNDialog::GetChildWidgets() const
{
    std::vector<ZYNDialog*> widgets;
    for (ZYNCommand* child : GetChildren())
        if (auto* const widget = dynamic_cast<ZYNDialog*>(child))
            widgets.push_back(widget);
    return widgets;
}

int ZYNDialog::GetChildCount() const
{
    return static_cast<int>(GetChildWidgets().size());
}

ZYNDialog* ZYNDialog::GetChild(int iIndex) const
{
    const std::vector<ZYNDialog*> children = GetChildWidgets();
    return iIndex >= 0 && iIndex < std::ssize(children) ? children[iIndex] : nullptr;
}

ZYNDialog* ZYNDialog::FindChild(std::string_view iName) const
{
    for (ZYNDialog* child : GetChildWidgets())
        if (child->GetName() == iName)
            return child;
    return nullptr;
}

ZYNDialog* ZYNDialog::GetOnlyChild() const
{
    const std::vector<ZYNDialog*> children = GetChildWidgets();
    return children.size() == 1 ? children.front() : nullptr;
}

bool ZYNDialog::Reparent(ZYNDialog* iParent)
{
    if (!SetFather(iParent))
        return false;

    if (ZYNScreenWidget* const container = GetContainer())
        container->GetGrid().Remove(*this);
    JoinParent();
    OnReparented();
    return true;
}

void ZYNDialog::Discard()
{
    Reparent(nullptr);
    RequestDelayedDestruction();
}

void ZYNDialog::JoinParent()
{
    if (auto* const layout = dynamic_cast<ZYNDlgLayout*>(GetFather()))
        layout->ResetAttachment(this);
}

void ZYNDialog::MoveInGrid(const ZYNGridCell& iCell)
{
    auto* const layout = dynamic_cast<ZYNDlgLayout*>(GetFather());
    if (layout && _seat == Seat::InGrid && !IsDestroyed())
        layout->GetGrid().Place(*this, iCell);
}

void ZYNDialog::SetGridConstraints(int iRow, int iColumn, int iRowSpan, int iColumnSpan, ZYNDlgJustify iJustify)
{
    ZYNGridCell cell{.column = iColumn,
                     .row = iRow,
                     .columnSpan = std::max(iColumnSpan, 1),
                     .rowSpan = std::max(iRowSpan, 1),
                     .left = Has(iJustify, ZYNDlgJustify::Left),
                     .right = Has(iJustify, ZYNDlgJustify::Right),
                     .top = Has(iJustify, ZYNDlgJustify::Top),
                     .bottom = Has(iJustify, ZYNDlgJustify::Bottom)};
    if (Has(iJustify, ZYNDlgJustify::KeepWidth))
        LetGoOfBothSides(cell.left, cell.right);
    if (Has(iJustify, ZYNDlgJustify::KeepHeight))
        LetGoOfBothSides(cell.top, cell.bottom);
    MoveInGrid(cell);
}

void ZYNDialog::PlaceAt(int iRow, int iColumn, ZYNDlgJustify iJustify)
{
    SetGridConstraints(iRow, iColumn, 1, 1, iJustify);
}

void ZYNDialog::SetRectDimensions(const DRECT& iRectangle)
{
    SetPreferredSize(iRectangle.width, iRectangle.height);
}

DRECT ZYNDialog::GetRectDimensions()
{
    const ZYNSize size = GetSize();
    return {.width = size.width, .height = size.height};
}

void ZYNDialog::SetSensitivity(ZYNDlgSensitivity iSensitivity)
{
    SetEnabled(iSensitivity == ZYNDlgSensitivity::Sensitive);
}

ZYNUnicodeString ZYNDialog::FindResource(std::string_view iProperty) const
{
    ZYNUnicodeString text = FindInCatalogsOf(*this, iProperty);
    for (const ZYNCommand* owner = GetFather(); owner && text.IsEmpty(); owner = owner->GetFather()) {
        if (!owner->GetResourceFilename(0))
            continue;
        text = FindInCatalogsOf(*owner, (PathBelow(*owner, *this) + '.').append(iProperty));
        if (text.IsEmpty() && owner != GetFather())
            text = FindInCatalogsOf(*owner, GetName() + "." + iProperty);
    }
    return text;
}

ZYNUnicodeString ZYNDialog::GetTitle() const
{
    if (_title)
        return *_title;
    const ZYNUnicodeString title = FindResource("Title");
    return title.IsEmpty() && IsTitledByName() ? ZYNUnicodeString(GetName()) : title;
}

void ZYNDialog::SetTitle(const ZYNUnicodeString& iTitle)
{
    _title = iTitle;
    ShowCaption();
}

void ZYNDialog::SetIconName(const ZYNString& iIconName)
{
    if (std::exchange(_iconName, iIconName) != iIconName)
        ShowCaption();
}

void ZYNDialog::SetShortHelp(const ZYNUnicodeString& iHelp)
{
    _shortHelp = iHelp;
    ShowHelp();
}

void ZYNDialog::SetLongHelp(const ZYNUnicodeString& iHelp)
{
    _longHelp = iHelp;
    ShowHelpOfBranch();
}

void ZYNDialog::ShowHelp()
{
    SetTooltip(ComposeHelp());
}

ZYNUnicodeString ZYNDialog::ComposeHelp() const
{
    const ZYNUnicodeString shortHelp = _shortHelp.Strip();
    for (const ZYNDialog* widget = this; widget; widget = widget->GetParent())
        if (!widget->_longHelp.IsEmpty())
            return shortHelp.IsEmpty() ? widget->_longHelp : shortHelp + "\n\n" + widget->_longHelp;
    return shortHelp;
}

void ZYNDialog::ShowHelpOfBranch()
{
    ShowHelp();
    for (ZYNDialog* child : GetChildWidgets())
        child->ShowHelpOfBranch();
}

bool ZYNDialog::OnContextMenu()
{
    for (ZYNDialog* child : GetChildWidgets())
        if (auto* const menu = dynamic_cast<ZYNDlgContextualMenu*>(child))
            return menu->Open();
    return false;
}
