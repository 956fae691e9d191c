#include "platform/dialogs/List.h"

#include "platform/screen/Conversions.h"
#include "platform/screen/Screen.h"
#include "platform/system/ScopedValue.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {

QStringList ToQtList(const ZYNListValZYNUnicodeString& iTexts)
{
    QStringList texts;
    for (const ZYNUnicodeString& text : iTexts)
        texts.append(ToQt(text));
    return texts;
}

} // namespace

ZYNDlgList::ZYNDlgList(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle)
    : ZYNDialog(iParent, std::move(iName), iStyle), _list(CreateNative<QTreeWidget>())
{
    _list.setRootIsDecorated(false);
    _list.setAllColumnsShowFocus(true);
    _list.setHeaderHidden(true);
    _list.header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (HasStyle(ZYNDlgStyle::MultipleSelection))
        _list.setSelectionMode(QAbstractItemView::ExtendedSelection);

    QObject::connect(&_list, &QTreeWidget::itemSelectionChanged, &_list, Guard([this] {
        if (!_changing)
            NotifyAction(kSelected);
    }));
}

void ZYNDlgList::SetColumnTitles(const ZYNListValZYNUnicodeString& iTitles)
{
    _columnTitles = iTitles;
    _list.setColumnCount(std::max(iTitles.Size(), 1));
    _list.setHeaderLabels(ToQtList(iTitles));
    _list.setHeaderHidden(iTitles.IsEmpty());
}

int ZYNDlgList::GetLineCount() const
{
    return _list.topLevelItemCount();
}

void ZYNDlgList::AddLine(const ZYNListValZYNUnicodeString& iTexts, const ZYNString& iIconName)
{
    auto* const line = new QTreeWidgetItem(ToQtList(iTexts));
    line->setIcon(0, ZYNScreen::Get().GetIcon(iIconName));
    _list.addTopLevelItem(line);
}

void ZYNDlgList::ClearLines()
{
    const ScopedValue changing(_changing, true);
    _list.clear();
}

ZYNUnicodeString ZYNDlgList::GetText(int iLine, int iColumn) const
{
    const QTreeWidgetItem* const line = _list.topLevelItem(iLine);
    return line ? FromQt(line->text(iColumn)) : ZYNUnicodeString();
}

ZYNRawCollint ZYNDlgList::GetSelectedLines() const
{
    ZYNRawCollint lines;
    for (int line = 0; line < GetLineCount(); ++line)
        if (_list.topLevelItem(line)->isSelected())
            lines.Append(line);
    return lines;
}

void ZYNDlgList::SetSelectedLines(const ZYNRawCollint& iLines, ZYNDlgAnnounce iAnnounce)
{
    Select(iLines);
    if (iAnnounce == ZYNDlgAnnounce::Yes)
        Notify(kSelected);
}

void ZYNDlgList::Select(const ZYNRawCollint& iLines)
{
    const ScopedValue changing(_changing, true);
    const auto how =
        HasStyle(ZYNDlgStyle::MultipleSelection) ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect;
    _list.clearSelection();
    for (const int line : iLines)
        if (QTreeWidgetItem* const item = _list.topLevelItem(line))
            _list.setCurrentItem(item, 0, how | QItemSelectionModel::Rows);
}
