/*
 * Turns a layout tree into classic tab pages. The layout's pages are built first, and each
 * attribute that they place is claimed in the shared attribute list; what is left over then goes
 * to a main page, which is moved in front of them. Walking the layout also collects the main
 * page's title and whether it shows a type line, so the main page has to be built last. Row counts
 * travel back up from the elements to hide empty frames and pages and to size the scrolling
 * containers.
 */
#include "core/RowsPerPage.h"
#include "edition_extensions/ClassicPage.h"

#include "platform/dialogs/Controls.h"

namespace {

using ClassicPage::Place;

/// The frame that a page's rows go into and, in the modes that scroll, the container around it.
struct PageBody
{
    ZYNDlgFrame& frame;
    ZYNDlgContainer* container;

    // Without a container there is nothing to size, and the call does nothing.
    void SizeFor(int iRows) const
    {
        if (container)
            ClassicPage::SizeContainer(*container, iRows, RowsPerPage());
    }
};

/// A tab page for each that the layout names, and a main page for the attributes that none of them places.
class CustomPages
{
public:
    CustomPages(const PageRequest& iRequest, ZYNDlgTabContainer& ioTabs, ZYNEditObjectStyle iStyle, bool iTypeLine)
        : _request(iRequest),
          _type(iRequest.Type()),
          _tabs(ioTabs),
          _style(iStyle),
          _listed(ClassicPage::ListAttributes(iRequest)),
          _typeLine(iTypeLine)
    {}

    /// Gives the main page or, without one, the first page.
    ZYNDialog* Build(const LayoutElement& iRoot)
    {
        // Counted before any page is added, as this is the index that a new main page will move
        // to.
        const int pagesBefore = _tabs.GetPageCount();
        ZYNDlgTabPage* const firstPage = iRoot.Is(LayoutTag::kRoot) ? BuildLayoutPages(iRoot) : nullptr;
        // Must follow the layout pages: asked earlier, it would also give the attributes that they
        // are about to place, and these would show twice.
        const ZYNListValZYNAttributeInfos unplaced = _listed.ListUnplaced();
        if (unplaced.IsEmpty())
            return firstPage;

        ZYNDlgTabPage& mainPage = BuildMainPage(unplaced);
        // A page that was just created stands last. A reused one that stands elsewhere keeps its
        // place.
        if (_tabs.GetTabPage(_tabs.GetPageCount() - 1) == &mainPage)
            MoveLastPageTo(pagesBefore);
        return &mainPage;
    }

private:
    ZYNDlgTabPage* BuildLayoutPages(const LayoutElement& iRoot)
    {
        ZYNListValZYNUnicodeString skipped;
        // Worked out for the whole layout before the first page is built, from the full list of
        // attributes.
        ZYNEPLMEditAttribute::ListSkippedTabPages(iRoot.GetElement(), _listed.All(), skipped);

        ZYNDlgTabPage* firstPage = nullptr;
        for (const LayoutElement& element : iRoot.ListChildren()) {
            NoteMainTitle(element);
            // A type element directly under the root asks for the type line on the main page, in
            // addition to what the caller asked for.
            _typeLine |= element.Is(LayoutTag::kType);
            if (element.Is(LayoutTag::kTabPage) && !skipped.Contains(element.GetName())) {
                ZYNDlgTabPage& page = BuildPage(element);
                firstPage = firstPage ? firstPage : &page;
            }
        }
        return firstPage;
    }

    ZYNDlgTabPage& BuildPage(const LayoutElement& iPage)
    {
        // The name depends on the page's position and not on its title, so building the same
        // layout again finds the same page to reuse.
        const ZYNString name = ClassicPage::PageName(*_type, iPage.GetPosition());
        ZYNDlgTabPage& page = ClassicPage::ReuseOrCreatePage(_tabs, name, ZYNDlgStyle::Grid);
        page.SetTitle(TranslateTitle(_type, iPage.GetName()));

        const PageBody body = AddBody(page, name + "_Container");
        int rows = 0;
        for (const LayoutElement& element : iPage.ListChildren()) {
            // This type line is not counted, so a page that holds nothing else stays hidden. One
            // that an attribute element asks for by naming the type does count.
            if (element.Is(LayoutTag::kType))
                AddTypeLine(body.frame, {.row = element.GetPosition()});
            else if (element.Is(LayoutTag::kAttributesFrame))
                rows += AddAttributesFrame(element, body.frame);
            else
                rows += AddElement(element, body.frame, ZYNEPLMEditAttribute::PlaceOf(element), element.GetComment());
        }
        // A page without rows is hidden, not removed, so it can still be the first page that is
        // handed out.
        page.SetShown(rows > 0);
        body.SizeFor(rows);
        return page;
    }

    // In the modes that scroll, the frame goes into a container in the page; otherwise it goes
    // straight into the page, and the container is null.
    PageBody AddBody(ZYNDlgTabPage& ioPage, const ZYNString& iContainerName) const
    {
        constexpr ZYNDlgStyle kStyle = ZYNDlgStyle::Grid | ZYNDlgStyle::NoBorder | ZYNDlgStyle::Padded;
        const ZYNString name = ioPage.GetName() + "_frame";
        if (!ClassicPage::Scrolls(_request))
            return {ClassicPage::AddRowsFrame(&ioPage, name, kStyle), nullptr};

        ZYNDlgContainer& container = ClassicPage::AddContainer(ioPage, iContainerName);
        return {ClassicPage::AddRowsFrame(&container, name, kStyle), &container};
    }

    /// Gives the number of its rows.
    int AddAttributesFrame(const LayoutElement& iElement, ZYNDlgFrame& ioPageFrame)
    {
        ZYNDlgFrame& frame =
            ClassicPage::AddRowsFrame(&ioPageFrame, Numbered("AttributesFrame", iElement),
                                      iElement.IsTitled() ? ZYNDlgStyle::Grid : ZYNDlgStyle::PlainFrame);
        frame.SetTitle(iElement.IsTitled() ? TranslateTitle(_type, iElement.GetName()) : ZYNUnicodeString());
        const auto [row, column, rowSpan, columnSpan] = ZYNEPLMEditAttribute::PlaceOf(iElement);
        frame.SetGridConstraints(row, column, rowSpan, columnSpan, ZYNDlgJustify::Fill);
        // Lets the column that holds the frame take up spare width.
        ioPageFrame.SetGridColumnResizable(column);

        int rows = 0;
        // Inside a frame, a child's row is its position, and a place of its own is not read. The
        // help text is the frame's comment, shared by its attributes, whereas an attribute
        // directly in a page uses its own.
        for (const LayoutElement& child : iElement.ListChildren())
            rows += AddElement(child, frame, {.row = child.GetPosition()}, iElement.GetComment());
        frame.SetShown(rows > 0);
        return rows;
    }

    /// What may stand in a page and in a frame alike. Gives the number of rows that it made, 1 or 0.
    int AddElement(const LayoutElement& iElement, ZYNDlgFrame& ioFrame, const Place& iPlace,
                   const ZYNUnicodeString& iHelp)
    {
        NoteMainTitle(iElement);
        // A separator is drawn and then leaves through the next test with 0, so it never keeps an
        // otherwise empty frame visible.
        if (iElement.Is(LayoutTag::kSeparator))
            AddSeparator(iElement, ioFrame);
        if (!iElement.Is(LayoutTag::kAttribute))
            return 0;

        // Looking the attribute up also claims it, which keeps it off the main page.
        if (const ZYNAttributeInfos* const attribute = _listed.Place(iElement.GetName()))
            return AddAttribute(*attribute, ioFrame, iPlace, iHelp);
        // A name that yields no attribute may still stand for the type, which then gets a line
        // that counts as a row.
        if (!iElement.NamesTheType())
            return 0;
        AddTypeLine(ioFrame, iPlace);
        return 1;
    }

    int AddAttribute(const ZYNAttributeInfos& iAttribute, ZYNDlgFrame& ioFrame, const Place& iPlace,
                     const ZYNUnicodeString& iHelp = {}) const
    {
        // Null when the attribute gets no editor; it then adds nothing to the count, though it
        // remains claimed.
        ZYNDlgFrame* const row =
            ClassicPage::AddAttribute(_request, _listed, iAttribute, ioFrame, iPlace, ZYNDlgJustify::FillWidth);
        if (row && !iHelp.IsEmpty())
            row->SetLongHelp(iHelp);
        return row ? 1 : 0;
    }

    void AddTypeLine(ZYNDlgFrame& ioFrame, const Place& iPlace) const
    {
        ClassicPage::AddTypeLine(_type->GetNLSName(), ioFrame, iPlace, ZYNDlgJustify::FillWidth);
    }

    void AddSeparator(const LayoutElement& iElement, ZYNDlgFrame& ioFrame) const
    {
        // Column 0 gets a rule, or a title when the element has a name; column 1 gets a rule in
        // both cases, so the line runs across labels and editors.
        const int row = iElement.GetPosition();
        const ZYNString name = Numbered("AttributeSeparator", iElement);
        if (iElement.GetName().IsEmpty()) {
            (new ZYNDlgSeparator(&ioFrame, name))->PlaceAt(row, 0, ZYNDlgJustify::Rule);
        } else {
            auto* const title = new ZYNDlgLabel(&ioFrame, name);
            title->SetTitle(TranslateTitle(_type, iElement.GetName()));
            title->PlaceAt(row, 0, ZYNDlgJustify::FillWidth);
        }
        (new ZYNDlgSeparator(&ioFrame, Numbered("AdditionnalAttributeSeparator", iElement)))
            ->PlaceAt(row, 1, ZYNDlgJustify::Rule);
    }

    // Called for the root's children and for the elements within pages and frames. If several
    // carry a main title, the last one read wins.
    void NoteMainTitle(const LayoutElement& iElement)
    {
        if (iElement.Is(LayoutTag::kMainTabPage))
            _mainTitle = TranslateTitle(_type, iElement.GetName());
    }

    ZYNUnicodeString MainTitle() const
    {
        // The layout's title comes first, then the alias of the user type, then the type's own
        // display name.
        const ZYNUnicodeString title = _mainTitle.IsEmpty() ? ClassicPage::AliasOfUserType(_request) : _mainTitle;
        return title.IsEmpty() ? _type->GetNLSName() : title;
    }

    ZYNDlgTabPage& BuildMainPage(const ZYNListValZYNAttributeInfos& iAttributes) const
    {
        ZYNDlgTabPage& page =
            ClassicPage::ReuseOrCreatePage(_tabs, ClassicPage::MainPageName(*_type), ZYNDlgStyle::Grid);
        page.SetTitle(MainTitle());

        const PageBody body = AddBody(page, "EditionContainerforAttributeContainer");
        if (_request.IsEdition() && !Has(_style, ZYNEditObjectStyle::ExtensionType))
            ClassicPage::AddStatusLight(_request.object, body.frame);

        // Numbering starts at 1 with or without the light. With a type line, that takes row 1 and
        // the attributes start at 2.
        int row = 1;
        if (_typeLine)
            AddTypeLine(body.frame, {.row = row++});
        int rows = 0;
        // The row advances even for an attribute without an editor, while the count grows only for
        // those that have one; the container is sized by the count.
        for (const ZYNAttributeInfos& attribute : iAttributes)
            rows += AddAttribute(attribute, body.frame, {.row = row++});
        body.SizeFor(rows);
        return page;
    }

    /// So that a new main page, which is built last, comes before the others of its type.
    void MoveLastPageTo(int iIndex) const
    {
        // With 2 pages before and 3 layout pages, the main page is at index 5 and has to go to 2.
        // Had the layout added no page, it would already be there.
        const int last = _tabs.GetPageCount() - 1;
        if (last <= iIndex)
            return;

        ZYNRawCollint order;
        for (int page = 0; page < last; ++page)
            order.Append(page);
        // The list counts from 1, hence the added one: in the example, 0 1 2 3 4 becomes 0 1 5 2 3
        // 4.
        order.InsertAt(iIndex + 1, last);
        _tabs.SwitchPages(order);
    }

    static ZYNString Numbered(const char* iName, const LayoutElement& iElement)
    {
        // The position tells apart the widgets of one kind in the same parent: a separator at
        // position 3 is named "AttributeSeparator3".
        return iName + ZYNUnicodeString::BuildFromNum(iElement.GetPosition());
    }

    // Only a reference, so the request must outlive this object.
    const PageRequest& _request;
    ZYNIType_var _type;
    ZYNDlgTabContainer& _tabs;
    ZYNEditObjectStyle _style;
    ListedAttributes _listed;
    ZYNUnicodeString _mainTitle;
    bool _typeLine;
};

} // namespace

ZYNDialog* ZYNEPLMEditAttribute::BuildCustoLayoutFrame(const PageRequest& iRequest, ZYNDialog* iParent,
                                                       const ZYNIDOMElement_var& iRoot, ZYNEditObjectStyle iStyle,
                                                       bool iTypeLine)
{
    // The builder lives for this one call; the widgets that it creates belong to their parents and
    // stay.
    return CustomPages(iRequest, ClassicPage::TabContainerIn(iParent), iStyle, iTypeLine).Build(LayoutElement(iRoot));
}
