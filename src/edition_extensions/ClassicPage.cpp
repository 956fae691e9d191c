#include "edition_extensions/ClassicPage.h"

#include "classic_frames/ZYNPLMDlgAttrObjectAttrFrame.h"
#include "core/BehaviourLevel.h"
#include "core/Proxy.h"
#include "core/RowsPerPage.h"

#include "platform/dialogs/Controls.h"
#include "platform/dialogs/Editors.h"
#include "platform/plm/Services.h"
#include "platform/system/MsgCatalog.h"

namespace ClassicPage {

namespace {

void PlacePair(ZYNDialog& ioLabel, ZYNDialog& ioValue, const Place& iPlace, ZYNDlgJustify iJustify)
{
    const auto [row, column, rowSpan, columnSpan] = iPlace;
    ioLabel.SetGridConstraints(row, column, rowSpan, columnSpan, ZYNDlgJustify::Caption);
    ioValue.SetGridConstraints(row, column + 1, rowSpan, columnSpan, iJustify);
}

ZYNDialog& CreateNameLabel(const PageRequest& iRequest, const ListedAttributes& iListed,
                           const ZYNAttributeInfos& iAttribute, const ZYNUnicodeString& iTitle, ZYNDlgFrame& ioFrame)
{
    const ZYNString name = "NLSAttributeNameLabel";
    if (!HasLevel(Level::LabelMenus)) {
        auto* const label = new ZYNDlgLabel(&ioFrame, name, ZYNDlgStyle::Compact);
        label->SetTitle(iTitle);
        label->SetNamesAField(true);
        return *label;
    }

    auto* const label =
        new ZYNPLMDlgAttrObjectAttrFrame(&ioFrame, name + iTitle, iRequest.object, iAttribute.IsWritable(),
                                         iAttribute.Name(), iTitle, ZYNDlgStyle::Compact, &iListed.Names());
    label->SetMode(iRequest.mode);
    return *label;
}

ZYNDlgLabel* AddLight(ZYNDlgFrame& ioFrame, const char* iIcon)
{
    auto* const light = new ZYNDlgLabel(&ioFrame, "QELPLMLabel");
    light->SetIconName(iIcon);
    light->PlaceAt(0, 0);
    return light;
}

} // namespace

ZYNListValZYNAttributeInfos ListAttributes(const PageRequest& iRequest)
{
    if (!iRequest.IsCreation() && !iRequest.IsEdition() && !iRequest.IsLive())
        return iRequest.Type()->ListAttributes();
    return ZYNPLMGenericServices::ListFilteredAttributesFromMaskAndObject(
        iRequest.object, iRequest.Type(), iRequest.IsCreation() ? ZYNMask::Creation : ZYNMask::Edition);
}

ZYNDlgTabContainer& TabContainerIn(ZYNDialog* iParent)
{
    auto* const tabs = dynamic_cast<ZYNDlgTabContainer*>(iParent);
    return tabs ? *tabs : *new ZYNDlgTabContainer(iParent, "CustoTabContainer");
}

ZYNDlgTabPage* ReusePage(ZYNDlgTabContainer& ioTabs, std::string_view iName)
{
    ZYNDlgTabPage* const page = ioTabs.FindTabPage(iName);
    if (ZYNDialog* const content = page ? page->GetOnlyChild() : nullptr)
        content->Discard();
    return page;
}

ZYNDlgTabPage& ReuseOrCreatePage(ZYNDlgTabContainer& ioTabs, const ZYNString& iName, ZYNDlgStyle iStyle)
{
    ZYNDlgTabPage* const page = ReusePage(ioTabs, iName);
    return page ? *page : *new ZYNDlgTabPage(&ioTabs, iName, iStyle);
}

ZYNString MainPageName(const ZYNIType& iType)
{
    return iType.Name() + "_MainTabPageInCusto";
}

ZYNString PageName(const ZYNIType& iType, int iPosition)
{
    return iType.Name() + "_TabPage_" + ZYNUnicodeString::BuildFromNum(iPosition);
}

ZYNUnicodeString AliasOfUserType(const PageRequest& iRequest)
{
    if (iRequest.givenType)
        return {};
    return ZYNPLMUserTypeServices::GetAlias(TextOf(iRequest.object, Internal::kUserTypeID));
}

ZYNDlgContainer& AddContainer(ZYNDlgTabPage& ioPage, const ZYNString& iName)
{
    auto* const container = new ZYNDlgContainer(&ioPage, iName, ZYNDlgStyle::Grid);
    ioPage.Attach4Sides(container);
    return *container;
}

void SizeContainer(ZYNDlgContainer& ioContainer, int iRows, int iRowsPerPage)
{
    ioContainer.SetRectDimensions({.width = iRows >= iRowsPerPage ? kLongPageWidth : 0});
}

ZYNDlgFrame& AddRowsFrame(ZYNDialog* iParent, const ZYNString& iName, ZYNDlgStyle iStyle)
{
    auto* const frame = new ZYNDlgFrame(iParent, iName, iStyle);
    frame->SetGridColumnResizable(0, false);
    frame->SetGridColumnResizable(1);
    if (As<ZYNDlgTabPage>(iParent) || As<ZYNDlgContainer>(iParent))
        As<ZYNDlgLayout>(iParent)->Attach4Sides(frame);
    return *frame;
}

ZYNDlgFrame* AddAttribute(const PageRequest& iRequest, const ListedAttributes& iListed,
                          const ZYNAttributeInfos& iAttribute, ZYNDlgFrame& ioFrame, const Place& iPlace,
                          ZYNDlgJustify iJustify)
{
    ZYNDlgFrame* row = nullptr;
    ZYNUnicodeString title;
    iRequest.extension.EditPLMAttribute(&ioFrame, iRequest.object, iAttribute.Name(), iRequest.mode, row, title,
                                        ZYNDlgStyle::None, iRequest.givenType, &iAttribute,
                                        iListed.NeedMandatoryColumn(), /*iValuesSource=*/{}, /*iSourceName=*/nullptr);
    if (row)
        PlacePair(CreateNameLabel(iRequest, iListed, iAttribute, title, ioFrame), *row, iPlace, iJustify);
    return row;
}

void AddTypeLine(const ZYNUnicodeString& iTypeName, ZYNDlgFrame& ioFrame, const Place& iPlace, ZYNDlgJustify iJustify)
{
    auto* const value = new ZYNDlgEditor(&ioFrame, "ProxyTypeEditor", ZYNDlgStyle::ReadOnly);
    value->SetLine(iTypeName);
    auto* const label = new ZYNDlgLabel(&ioFrame, "NLSProxyTypeNameLabel");
    label->SetTitle(ZYNMsgCatalog::BuildMessage("ZYNPLMEditAttribute", "ProxyTypeLabel"));
    PlacePair(*label, *value, iPlace, iJustify);
}

void AddStatusLight(const ZYNIInstance_var& iObject, ZYNDlgFrame& ioFrame)
{
    ZYNEPLMEditAttribute::RunUpdateStatusUI(AddLight(ioFrame, "I_GreenLight"), iObject);
}

void AddBlankLight(ZYNDlgFrame& ioFrame)
{
    AddLight(ioFrame, "I_EditTransparent");
}

} // namespace ClassicPage
