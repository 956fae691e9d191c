#include "edition_extensions/WidgetPage.h"

#include "edition_extensions/ZYNEPLMEditAttribute.h"
#include "widget_frames/ZYNVidAttributeMenuLabel.h"

namespace WidgetPage {

ZYNVidLayGrid* CreateRowsGrid(ZYNVidWidget* iFather, const ZYNString& iName)
{
    auto* const grid = new ZYNVidLayGrid(iFather, iName);
    grid->SetColumnWeight(1, 1.0);
    grid->SetCellSpacing(kRowSpacing);
    return grid;
}

ZYNVidWidget* AddAttribute(const PageRequest& iRequest, const ListedAttributes& iListed,
                           const ZYNAttributeInfos& iAttribute, const ZYNString& iLabelName, ZYNVidLayGrid& ioGrid,
                           int iColumn, int iRow)
{
    ZYNVidWidget* editor = nullptr;
    ZYNUnicodeString title;
    iRequest.extension.EditVidPLMAttribute(&ioGrid, iRequest.object, iAttribute.Name(), iRequest.mode, editor, title);
    if (!editor)
        return nullptr;

    constexpr ZYNSize kSmallestEditor{75, 17};
    editor->SetMinimumSize(kSmallestEditor.width, kSmallestEditor.height);
    ioGrid.SetConstraints(editor, {.column = iColumn + 1, .row = iRow, .top = false, .bottom = false});

    auto* const label = new ZYNVidAttributeMenuLabel(&ioGrid, iLabelName, iRequest.object, iAttribute.IsWritable(),
                                                     iAttribute.Name(), &iListed.Names());
    label->SetMode(iRequest.mode);
    label->SetText(title);
    ioGrid.SetConstraints(label, {.column = iColumn, .row = iRow, .top = false, .bottom = false});
    return label;
}

} // namespace WidgetPage
