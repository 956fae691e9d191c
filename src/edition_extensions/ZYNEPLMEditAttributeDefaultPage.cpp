/*
 * Builds the page for an object without a layout, listing its attributes one below the other. The
 * attribute list is fixed when the builder is constructed, and an empty one ends the build before
 * any widget is made. A tab container gets a page named after the type, which is filled again if
 * it is already there; any other parent gets a bare frame. These paths differ in scrolling and in
 * the status light, then meet in AddRows, whose first row depends on whether a light was placed.
 */
#include "core/BehaviourLevel.h"
#include "core/RowsPerPage.h"
#include "core/ZYNPLMFrameServices.h"
#include "edition_extensions/ClassicPage.h"

#include "platform/knowledge/AttributeServices.h"
#include "platform/system/MsgCatalog.h"

namespace {

constexpr const char* kContainerName = "EditionContainerforAttributeFrameTab";
constexpr int kLiveRowsPerPage = 25;

/// Outside the modes that have a mask, a template shows no status light and no inherited attribute.
bool ShowsTemplate(const PageRequest& iRequest)
{
    // Preset because the status of the call is not looked at; without an answer, the type counts
    // as no template.
    bool isTemplate = false;
    ZYNPLMFrameServices::IsAPLMTemplateType(iRequest.object->Type(), isTemplate);
    return isTemplate && !iRequest.IsCreation() && !iRequest.IsEdition() && !iRequest.IsLive();
}

ZYNListValZYNAttributeInfos ListAttributes(const PageRequest& iRequest)
{
    ZYNListValZYNAttributeInfos attributes = ClassicPage::ListAttributes(iRequest);
    // An attribute goes when the parent type knows one of the same name. A type without a parent
    // keeps its whole list.
    if (const ZYNIType_var parent = iRequest.Type()->GetParent(); parent && ShowsTemplate(iRequest))
        attributes.RemoveIf(
            [&](const ZYNAttributeInfos& iOne) { return parent->FindAttribute(iOne.Name()).has_value(); });
    return attributes;
}

ZYNUnicodeString DisplayNameOf(const ZYNIType& iType)
{
    // Classification types, including those derived from the base type, share one catalogue title
    // instead of their own names.
    if (iType.IsKindOf(ZYNQynPLMNavPublicServices::RetrieveKnowledgeType("Classification Taxonomies")))
        return ZYNMsgCatalog::BuildMessage("ZYNPLMEditAttribute", "Classification");
    return iType.GetNLSName();
}

/// A status light, a type line, and a row for each attribute.
class DefaultPage
{
public:
    DefaultPage(const PageRequest& iRequest, ZYNEditObjectStyle iStyle)
        : _request(iRequest), _style(iStyle), _listed(ListAttributes(iRequest))
    {}

    ZYNDialog* Build(ZYNDialog* iParent) const
    {
        if (_listed.All().IsEmpty())
            return nullptr;

        const auto tabs = As<ZYNDlgTabContainer>(iParent);
        if (!tabs)
            return BuildFrame(iParent, /*iWithLight=*/!ShowsTemplate(_request));

        // Named by type, so a second request for the same type in this container finds the page
        // and refills it.
        const ZYNString pageName = _request.Type()->Name() + "TabPage";
        if (ZYNDlgTabPage* const page = ClassicPage::ReusePage(*tabs, pageName))
            return Refill(*page);
        return BuildPage(*new ZYNDlgTabPage(tabs.Get(), pageName, ZYNDlgStyle::Grid));
    }

private:
    ZYNDialog* BuildPage(ZYNDlgTabPage& ioPage) const
    {
        const bool inSheet = Has(_style, ZYNEditObjectStyle::StatusLight);
        // With the StatusLight style the alias is not asked for, and the title is the type's
        // display name.
        const ZYNUnicodeString alias = inSheet ? ZYNUnicodeString() : ClassicPage::AliasOfUserType(_request);
        ioPage.SetTitle(alias.IsEmpty() ? DisplayNameOf(*_request.Type()) : alias);

        const bool scrolls = ClassicPage::Scrolls(_request);
        ZYNDlgFrame& frame = ClassicPage::AddRowsFrame(scrolls ? AddSizedContainer(ioPage) : &ioPage,
                                                       "EditionFrameforAttributeFrameTab", ZYNDlgStyle::PageFrame);
        // A scrolling page gets no light, even when the style asks for one.
        const bool withLight = inSheet && !scrolls;
        // A light of an extension's own would take the place of the object's, which would then stay green.
        if (withLight && Has(_style, ZYNEditObjectStyle::ExtensionType))
            ClassicPage::AddBlankLight(frame);
        else if (withLight)
            ClassicPage::AddStatusLight(_request.object, frame);
        // A light, blank or real, takes row 0, so the rows move down by one.
        AddRows(frame, withLight ? 1 : 0);
        return &ioPage;
    }

    ZYNDialog* AddSizedContainer(ZYNDlgTabPage& ioPage) const
    {
        ZYNDlgContainer& container = ClassicPage::AddContainer(ioPage, kContainerName);
        const int rowsPerPage = RowsPerPage(_request.IsLive() ? kLiveRowsPerPage : kDefaultRowsPerPage);
        // Sized by the number of listed attributes; the type line is not counted.
        ClassicPage::SizeContainer(container, _listed.All().Size(), rowsPerPage);
        return &container;
    }

    /// A page that is built again is its own status light.
    ZYNDialog* Refill(ZYNDlgTabPage& ioPage) const
    {
        // Because the page itself is registered as the light, both frames below are built without
        // one.
        ZYNEPLMEditAttribute::RunUpdateStatusUI(&ioPage, _request.object);
        if (_request.IsCreation())
            return BuildFrame(&ClassicPage::AddContainer(ioPage, kContainerName), /*iWithLight=*/false);
        return BuildFrame(&ioPage, /*iWithLight=*/false);
    }

    ZYNDialog* BuildFrame(ZYNDialog* iParent, bool iWithLight) const
    {
        // A frame that has a container or a page to itself uses the page style; elsewhere it is a
        // plain frame.
        const bool fillsParent = As<ZYNDlgContainer>(iParent) || As<ZYNDlgTabPage>(iParent);
        ZYNDlgFrame& frame = ClassicPage::AddRowsFrame(iParent, FrameName(),
                                                       fillsParent ? ZYNDlgStyle::PageFrame : ZYNDlgStyle::PlainFrame);

        // The extension style takes precedence: it brings a blank light even when the caller asked
        // for none, and row 0 is then taken.
        const bool isExtension = Has(_style, ZYNEditObjectStyle::ExtensionType);
        if (isExtension)
            ClassicPage::AddBlankLight(frame);
        else if (iWithLight)
            ClassicPage::AddStatusLight(_request.object, frame);
        AddRows(frame, isExtension || iWithLight ? 1 : 0);
        return &frame;
    }

    ZYNString FrameName() const
    {
        const ZYNString name = "EditionFrameforAttribute";
        // The suffix needs a type given by the caller, a mode other than creation, and the
        // behaviour level. A given type named Door then yields "EditionFrameforAttributeDoor".
        const bool namesType = _request.givenType && !_request.IsCreation() && HasLevel(Level::FramesNamedByType);
        return namesType ? name + _request.givenType->Name() : name;
    }

    void AddRows(ZYNDlgFrame& ioFrame, int iFirstRow) const
    {
        // In edition with a light, the type line is in row 1 and the attributes start at row 2. In
        // a mode without the type line and with no light, they start at row 0.
        int row = iFirstRow;
        if (_request.IsEdition() || _request.IsLive())
            ClassicPage::AddTypeLine(DisplayNameOf(*_request.Type()), ioFrame, {.row = row++}, ZYNDlgJustify::Fill);
        for (const ZYNAttributeInfos& attribute : _listed.All())
            ClassicPage::AddAttribute(_request, _listed, attribute, ioFrame, {.row = row++}, ZYNDlgJustify::Fill);
    }

    // Held by reference; the builder is used up within the call that received the request.
    const PageRequest& _request;
    ZYNEditObjectStyle _style;
    ListedAttributes _listed;
};

} // namespace

ZYNDialog* ZYNEPLMEditAttribute::BuildDefaultLayoutFrame(const PageRequest& iRequest, ZYNDialog* iParent,
                                                         ZYNEditObjectStyle iStyle)
{
    return DefaultPage(iRequest, iStyle).Build(iParent);
}
