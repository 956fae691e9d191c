#include "tests/host/HostFixture.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

namespace {

QList<QTreeWidgetItem*> ItemsOf(std::string_view iList)
{
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator item(&Find<QTreeWidget>(iList)); *item; ++item)
        items.append(*item);
    return items;
}

} // namespace

HostWindow& HostTest::Start(const ZYNListValZYNUnicodeString& iArguments)
{
    _host.emplace(Options::Parse(iArguments));
    RunUntilIdle();
    return _host->GetWindow();
}

std::vector<std::string> HostTest::RowsOf(std::string_view iList)
{
    std::vector<std::string> rows;
    for (const QTreeWidgetItem* item : ItemsOf(iList)) {
        QStringList cells;
        for (int column = 0; column < item->columnCount(); ++column)
            cells.append(item->text(column));
        cells.removeAll("");
        rows.push_back(cells.join(" | ").toStdString());
    }
    return rows;
}

std::vector<std::string> HostTest::SelectedIn(std::string_view iList)
{
    std::vector<std::string> names;
    for (const QTreeWidgetItem* item : ItemsOf(iList))
        if (item->isSelected())
            names.push_back(item->text(0).toStdString());
    return names;
}

void HostTest::ClickRow(std::string_view iList, std::string_view iName, Qt::KeyboardModifiers iModifiers)
{
    QTreeWidget& list = Find<QTreeWidget>(iList);
    const QTreeWidgetItem* const item = list.findItems(ToQt(iName), Qt::MatchRecursive).value(0);
    if (!item)
        throw std::runtime_error("no such row: " + std::string(iName));

    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, iModifiers, list.visualItemRect(item).center());
    RunUntilIdle();
}

void HostTest::TypeAtOnce(std::string_view iWindow, std::string_view iText)
{
    Find(iWindow).activateWindow();
    RunUntilIdle();
    QWidget* const focused = QApplication::focusWidget();
    if (!focused)
        throw std::runtime_error("nothing has the focus in " + std::string(iWindow));
    QTest::keyClicks(focused, ToQt(iText));
}
