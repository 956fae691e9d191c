/*
 * Builds the expanders that show one type's attributes in the widget toolkit. A layout's pages
 * become expanders by recursion: each element builds its children in its own grid, and visibility
 * is passed upwards so that empty parts take no room. Attributes that no page has claimed go to a
 * main expander, which types without a layout share if an earlier one has built it. The labels are
 * gathered in the caller's vector along the way.
 */
#include "edition_extensions/WidgetPage.h"
#include "edition_extensions/ZYNEPLMEditAttribute.h"

#include "platform/plm/Services.h"
#include "platform/widgets/Containers.h"

namespace {

// FindMainRows recognises the shared expander by this ending, so no other expander may have a name
// that ends in it.
constexpr const char* kMainExpanderSuffix = "_MainExpanderInCusto";
constexpr const char* kContentSuffix = "_LayGridName";
/// Between the expanders of one type.
constexpr int kExpanderSpacing = 1;

ListedAttributes ListDisplayableAttributes(const PageRequest& iRequest)
{
    ZYNListValZYNUnicodeString hidden;
    ZYNEPLMEditAttribute::GetHiddenAttributes(iRequest.object, hidden);
    // Outside creation, edition and live use there is no mask to apply, and the type's full list
    // is taken. A live request that is not a creation uses the edition mask.
    if (CodeOfMode(iRequest.mode) == ModeCode::Other && !iRequest.IsLive())
        return ListedAttributes(iRequest.Type()->ListAttributes(), hidden);

    const ZYNMask mask = iRequest.IsCreation() ? ZYNMask::Creation : ZYNMask::Edition;
    return ListedAttributes(
        ZYNPLMGenericServices::ListFilteredAttributesFromMaskAndObject(iRequest.object, iRequest.Type(), mask), hidden);
}

/// It is collapsed when the user left it so.
ZYNVidCtlExpander* CreateExpander(ZYNVidWidget& ioFather, const ZYNString& iName, const ZYNUnicodeString& iLabel)
{
    ZYNVidCtlExpander* const expander = ZYNVidCtlExpander::CreateExpander(&ioFather, iName);
    expander->SetLabel(iLabel);
    // The key joins name and label, so the pages of one type, which share a name, still remember
    // their state separately if their titles differ.
    expander->SetExpandedFlag(!ZYNEPLMEditAttribute::IsExpanderCollapsed(iName + iLabel));
    return expander;
}

/// The rows of the main expander that an earlier type has built in the parent, if one has.
ZYNVidLayGrid* FindMainRows(ZYNVidLayGrid& iParent)
{
    // Looks exactly two levels down, at the expanders in the grids of the parent, which matches
    // how BuildVidCustoLayout nests them. Changing that nesting would end the sharing.
    for (ZYNVidWidget* page : iParent.GetWidgets()) {
        const auto grid = As<ZYNVidLayGrid>(page);
        for (ZYNVidWidget* widget : grid ? grid->GetWidgets() : ZYNList<ZYNVidWidget*>())
            if (const auto expander = As<ZYNVidCtlExpander>(widget);
                expander && widget->GetName().EndsWith(kMainExpanderSuffix))
                return As<ZYNVidLayGrid>(expander->GetContentWidget()).Get();
    }
    return nullptr;
}

// The place comes from the layout element; the bottom flag is set for pages and frames but not for
// attributes.
ZYNVidLayGridConstraints ConstraintsOf(const LayoutElement& iElement)
{
    const auto [row, column, rowSpan, columnSpan] = ZYNEPLMEditAttribute::PlaceOf(iElement);
    return {.column = column,
            .row = row,
            .columnSpan = columnSpan,
            .rowSpan = rowSpan,
            .bottom = !iElement.Is(LayoutTag::kAttribute)};
}

/// An expander for each page of the layout, and a main expander for the attributes that none of them places.
class Expanders
{
public:
    Expanders(const PageRequest& iRequest, std::vector<ZYNVidWidget*>& ioLabels)
        : _request(iRequest),
          _objectType(iRequest.object->Type()),
          _listed(ListDisplayableAttributes(iRequest)),
          _labels(ioLabels)
    {}

    void Build(const ZYNIDOMElement_var& iRoot, ZYNVidLayGrid& ioFrame, ZYNVidLayGrid& ioParent)
    {
        // Only the tab pages are built from here, in document order, and their rows count from 1.
        if (iRoot && iRoot->GetTagName() == LayoutTag::kRoot)
            for (int row = 1; const ZYNIDOMElement_var& page : iRoot->GetElementsByTagName(LayoutTag::kTabPage))
                ioFrame.SetConstraints(BuildVidLayoutElement(LayoutElement(page), ioFrame),
                                       {.row = row++, .bottom = false});

        // Must come after the pages, whose attributes are claimed while they are built.
        const ZYNListValZYNAttributeInfos unplaced = _listed.ListUnplaced();
        if (unplaced.IsEmpty())
            return;

        // Only a type without a layout joins an earlier main expander; one with a layout gets its
        // own, next to its pages.
        ZYNVidLayGrid* const shared = iRoot ? nullptr : FindMainRows(ioParent);
        ZYNVidLayGrid& rows = shared ? *shared : AddMainExpander(iRoot, ioFrame);
        // Continues below what is there: if the shared grid has 4 rows, the first new attribute
        // goes to row 5.
        for (int row = rows.GetRowCount() + 1; const ZYNAttributeInfos& attribute : unplaced)
            AddAttribute(attribute, attribute.Name(), rows, row++);
    }

private:
    /// The element's widget, for the caller to place; null when it has none.
    ZYNVidWidget* BuildVidLayoutElement(const LayoutElement& iElement, ZYNVidWidget& ioFather)
    {
        // Pages and frames come back here through Fill for their children, so frames may nest.
        // Other tags, such as separators, give null.
        if (iElement.Is(LayoutTag::kTabPage))
            return BuildPage(iElement, ioFather);
        if (iElement.Is(LayoutTag::kAttributesFrame))
            return BuildFrame(iElement, ioFather);
        return iElement.Is(LayoutTag::kAttribute) ? BuildAttribute(iElement, ioFather) : nullptr;
    }

    ZYNVidWidget* BuildPage(const LayoutElement& iPage, ZYNVidWidget& ioFather)
    {
        // The name and the translation use the object's type, even when the request is for an
        // extension type.
        ZYNVidCtlExpander* const expander =
            CreateExpander(ioFather, _objectType->Name() + "_Expander", TranslateTitle(_objectType, iPage.GetName()));
        auto* const content = new ZYNVidLayGrid(&ioFather, expander->GetName() + kContentSuffix);
        content->SetCellSpacing(WidgetPage::kRowSpacing);
        expander->SetContentWidget(content);
        return Fill(iPage, *content, *expander);
    }

    ZYNVidWidget* BuildFrame(const LayoutElement& iFrame, ZYNVidWidget& ioFather)
    {
        const ZYNString name = "AttributesFrame" + (iFrame.IsTitled() ? iFrame.GetName() : ZYNUnicodeString());
        // Without a title there is no box, and the grid itself is the widget that Fill shows or
        // hides. With one, hiding the box takes its label along.
        if (!iFrame.IsTitled()) {
            ZYNVidLayGrid* const content = WidgetPage::CreateRowsGrid(&ioFather, name + kContentSuffix);
            return Fill(iFrame, *content, *content);
        }

        ZYNVidCtlGroupBox* const box = ZYNVidCtlGroupBox::CreateGroupBox(&ioFather, name);
        box->SetLabel(TranslateTitle(_objectType, iFrame.GetName()));
        ZYNVidLayGrid* const content = WidgetPage::CreateRowsGrid(box, name + kContentSuffix);
        box->SetContentWidget(content);
        return Fill(iFrame, *content, *box);
    }

    /// Builds the element's children in its grid. Its widget shows, and takes room, only when one of them does.
    ZYNVidWidget* Fill(const LayoutElement& iElement, ZYNVidLayGrid& ioContent, ZYNVidWidget& ioWidget)
    {
        bool shown = false;
        for (const LayoutElement& child : iElement.ListChildren()) {
            ZYNVidWidget* const widget = BuildVidLayoutElement(child, ioContent);
            ioContent.SetConstraints(widget, ConstraintsOf(child));
            // A nested frame has already settled its own visibility here. If a page holds just one
            // frame and none of its attributes is listed, the frame is hidden and the page with
            // it.
            shown |= widget && widget->GetVisibleFlag();
        }
        // Without this, a hidden widget would still keep its room in the grid.
        ioWidget.SetLayoutWhenInvisibleFlag(false);
        ioWidget.SetVisibleFlag(shown);
        return &ioWidget;
    }

    ZYNVidWidget* BuildAttribute(const LayoutElement& iElement, ZYNVidWidget& ioFather)
    {
        // Claims the attribute, so that it stays out of the main expander. Null leaves the element
        // without a widget.
        const ZYNAttributeInfos* const attribute = _listed.Place(iElement.GetName());
        if (!attribute)
            return nullptr;

        // Label and editor get a grid of their own, so the layout can place the pair as one cell.
        ZYNVidLayGrid* const grid = WidgetPage::CreateRowsGrid(&ioFather, attribute->Name() + "_AttrGridName");
        AddAttribute(*attribute, attribute->Name() + "_label", *grid, 0);
        return grid;
    }

    void AddAttribute(const ZYNAttributeInfos& iAttribute, const ZYNString& iLabelName, ZYNVidLayGrid& ioGrid, int iRow)
    {
        // An attribute without an editor gives no label, so the vector never receives a null.
        if (ZYNVidWidget* const label =
                WidgetPage::AddAttribute(_request, _listed, iAttribute, iLabelName, ioGrid, 0, iRow))
            _labels.push_back(label);
    }

    /// Gives its rows.
    ZYNVidLayGrid& AddMainExpander(const ZYNIDOMElement_var& iRoot, ZYNVidLayGrid& ioFrame) const
    {
        // Named after the requested type, unlike the pages, which use the object's type.
        ZYNVidCtlExpander* const expander =
            CreateExpander(ioFrame, _request.Type()->Name() + kMainExpanderSuffix, MainTitle(iRoot));
        ioFrame.SetConstraints(expander, {.bottom = false});
        ZYNVidLayGrid* const rows = WidgetPage::CreateRowsGrid(expander, expander->GetName() + "_MainLayGridName");
        expander->SetContentWidget(rows);
        return *rows;
    }

    /// Unlike the titles of the other pages, it is not translated.
    ZYNUnicodeString MainTitle(const ZYNIDOMElement_var& iRoot) const
    {
        const auto mainPages =
            iRoot ? iRoot->GetElementsByTagName(LayoutTag::kMainTabPage) : ZYNList<ZYNIDOMElement_var>();
        // The layout's title counts only when exactly one main page is declared; with none or with
        // two, the type's display name is used.
        const ZYNUnicodeString title =
            mainPages.Size() == 1 ? LayoutElement(mainPages[1]).GetName() : ZYNUnicodeString();
        return title.IsEmpty() ? _request.Type()->GetNLSName() : title;
    }

    const PageRequest& _request;
    ZYNIType_var _objectType; // names and translates the pages, also those of an extension type
    ListedAttributes _listed;
    // The caller's vector, which is only appended to, so labels of types built earlier stay in it.
    std::vector<ZYNVidWidget*>& _labels;
};

} // namespace

ZYNVidWidget* ZYNEPLMEditAttribute::BuildVidCustoLayout(const PageRequest& iRequest, ZYNVidLayGrid& ioParent, int iRow,
                                                        const ZYNIDOMElement_var& iRoot,
                                                        std::vector<ZYNVidWidget*>& ioLabels)
{
    auto* const frame = new ZYNVidLayGrid(&ioParent, WidgetPage::kGridName);
    frame->SetCellSpacing(kExpanderSpacing);
    ioParent.SetConstraints(frame, {.row = iRow, .bottom = false});
    ioParent.SetRowWeight(iRow, 0.0);
    // The parent is passed along with the new frame because an earlier type's main expander lies
    // in a sibling of that frame.
    Expanders(iRequest, ioLabels).Build(iRoot, *frame, ioParent);
    // Given even when it stays empty, as when the attributes joined an earlier main expander.
    return frame;
}
