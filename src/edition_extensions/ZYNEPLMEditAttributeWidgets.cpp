#include "core/ZYNPLMFrameServices.h"
#include "edition_extensions/WidgetPage.h"
#include "edition_extensions/ZYNEPLMEditAttribute.h"
#include "widget_frames/DisplayPreferences.h"
#include "widget_frames/ZYNPLMVidDlgAttributeFrame.h"

#include "platform/knowledge/AttributeServices.h"
#include "platform/plm/Services.h"

#include <algorithm>

namespace {

/// Takes the spare height below the pages, until another page takes its row.
void AddFiller(ZYNVidLayGrid& ioParent, int iRow)
{
    ioParent.SetConstraints(new ZYNVidLayGrid(&ioParent, "BottomFramePropertiesAttributesGrid"), {.row = iRow});
    ioParent.SetRowWeight(iRow, 1.0);
}

/// The labels lie in many grids; one width lines their editors up.
void AlignLabels(const std::vector<ZYNVidWidget*>& iLabels)
{
    int width = 0;
    for (ZYNVidWidget* label : iLabels)
        width = std::max(width, label->GetWidth());
    for (ZYNVidWidget* label : iLabels)
        label->SetMinimumSize(width, label->GetHeight());
}

ZYNListValZYNAttributeInfos ListByMask(const PageRequest& iRequest, bool iWithExtensions)
{
    const ZYNMask mask =
        iRequest.IsEdition() || iRequest.mode == EditMode::kBrowse ? ZYNMask::Edition : ZYNMask::Creation;
    if (iWithExtensions)
        return ZYNPLMGenericServices::ListFilteredAttributesFromMaskAndObject(iRequest.object, mask);
    return ZYNPLMGenericServices::ListFilteredAttributesFromMaskAndObject(iRequest.object, iRequest.Type(), mask);
}

/// Fills groups of a label column and an editor column from top to bottom, one after the other.
class ColumnGroups
{
    static constexpr int kColumnsPerGroup = 2;

public:
    ColumnGroups(ZYNVidLayGrid& ioGrid, int iAttributes, int iGroups)
        : _grid(ioGrid), _rowsPerGroup(std::max(iAttributes - 1, 0) / iGroups + 1)
    {}

    void Add(const PageRequest& iRequest, const ListedAttributes& iListed)
    {
        for (const ZYNAttributeInfos& attribute : iListed.All()) {
            const int column = kColumnsPerGroup * (_count / _rowsPerGroup);
            _grid.SetColumnWeight(column + 1, 1.0);
            WidgetPage::AddAttribute(iRequest, iListed, attribute, attribute.Name(), _grid, column,
                                     _count % _rowsPerGroup);
            ++_count;
        }
    }

    bool IsEmpty() const { return _count == 0; }

private:
    ZYNVidLayGrid& _grid;
    int _rowsPerGroup;
    int _count = 0;
};

} // namespace

ZYNStatus ZYNEPLMEditAttribute::EditVidPLMAttribute(ZYNVidWidget* iParent, const ZYNIInstance_var& iObject,
                                                    const ZYNUnicodeString& iAttribute, const ZYNString& iMode,
                                                    ZYNVidWidget*& oWidget, ZYNUnicodeString& oDisplayName)
{
    auto* const row = new ZYNPLMVidDlgAttributeFrame(iParent, iObject, iAttribute, iMode);
    const ZYNStatus status = row->Build(oDisplayName);
    oWidget = Succeeded(status) ? row : nullptr;
    if (!oWidget)
        row->RequestDelayedDestruction();
    return status;
}

ZYNStatus ZYNEPLMEditAttribute::EditVidPLMObject(ZYNVidLayGrid* iParent, const ZYNListValZYNIInstance_var& iObjects,
                                                 const ZYNString& iMode, int iColumnGroups, ZYNVidWidget*& oFrame,
                                                 const ZYNIType_var& iType, bool iWithExtensions)
{
    oFrame = nullptr;
    if (iObjects.IsEmpty() || !iObjects[1])
        return E_INVALIDARG;
    ZYNPLMFrameServices::StoreRecordLevel();

    const ZYNIInstance_var& object = iObjects[1];
    if (Failed(ZYNPLMFrameServices::GetCustoLayoutStatus(object, iMode, /*ioTitles=*/nullptr, iWithExtensions)))
        return BuildVidDefaultLayout(iParent, iObjects, iMode, iColumnGroups, oFrame, iType, iWithExtensions);
    if (!iParent)
        return S_OK;

    const LayoutFiles::Variant variant = LayoutFiles::VariantForWidgetPage(iMode);
    const ZYNIDOMElement_var own = FindOwnLayout(object, object->Type(), variant, iType);
    const ZYNIDOMElement_var root = own ? own : ReadMakerLayout(object->Type(), variant);
    std::vector<ZYNVidWidget*> labels;
    int row = 0;
    oFrame = BuildVidCustoLayout({*this, object, iMode, iType}, *iParent, row++, root, labels);

    for (const ZYNIType_var& extension : ZYNQynObjectAttrReadUIServices::ListApplicativeExtensionTypesForUI(object)) {
        const ZYNIDOMElement_var extensionRoot = FindOwnLayout(object, extension, variant, extension);
        BuildVidCustoLayout({*this, object, iMode, extension}, *iParent, row++, extensionRoot, labels);
        AddFiller(*iParent, row);
    }
    AlignLabels(labels);
    return S_OK;
}

ZYNStatus ZYNEPLMEditAttribute::BuildVidDefaultLayout(ZYNVidLayGrid* iParent,
                                                      const ZYNListValZYNIInstance_var& iObjects,
                                                      const ZYNString& iMode, int iColumnGroups, ZYNVidWidget*& oFrame,
                                                      const ZYNIType_var& iType, bool iWithExtensions)
{
    if (!iParent || iColumnGroups < 1)
        return E_INVALIDARG;

    std::vector<PageRequest> requests;
    ZYNUnicodeString typeKey;
    int attributes = 0;
    for (const ZYNIInstance_var& object : iObjects) {
        if (!object)
            continue;
        requests.push_back({*this, object, iMode, iType});
        typeKey += DisplayPreferences::TypeKeyOf(object, iType);
        attributes += ListByMask(requests.back(), iWithExtensions).Size();
    }

    ZYNVidLayGrid* const grid = WidgetPage::CreateRowsGrid(iParent, WidgetPage::kGridName);
    const ZYNListValZYNUnicodeString hidden = DisplayPreferences::ReadHiddenNames(typeKey);
    const bool hasMask = CodeOfMode(iMode) != ModeCode::Other;
    ColumnGroups groups(*grid, attributes, iColumnGroups);
    for (const PageRequest& request : requests) {
        groups.Add(request,
                   ListedAttributes(hasMask ? ListByMask(request, iWithExtensions) : request.Type()->ListAttributes(),
                                    hidden));
        if (groups.IsEmpty()) {
            grid->RequestDelayedDestruction();
            return S_OK;
        }
    }
    oFrame = grid;
    return S_OK;
}
