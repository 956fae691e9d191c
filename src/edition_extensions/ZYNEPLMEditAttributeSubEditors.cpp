#include "core/ZYNPLMFrameServices.h"
#include "edition_extensions/ListedAttributes.h"
#include "edition_extensions/ZYNEPLMEditAttribute.h"

#include "platform/knowledge/AttributeServices.h"
#include "platform/knowledge/TypeServices.h"
#include "platform/plm/Services.h"

#include <algorithm>

namespace {

bool HoldsType(const ZYNListValZYNIType_var& iTypes, const ZYNIType& iType)
{
    return std::ranges::any_of(iTypes, [&](const ZYNIType_var& iOne) { return iOne->Name() == iType.Name(); });
}

/// The pages that a layout splits one type's attributes into.
class SubEditorPages
{
public:
    SubEditorPages(const ZYNIInstance_var& iObject, const ZYNIType_var& iType, const ZYNIDOMElement_var& iRoot)
        : _object(iObject),
          _type(iType),
          _listed(ZYNPLMGenericServices::ListFilteredAttributesFromMaskAndObject(iObject, iType, ZYNMask::Edition))
    {
        CollectSubEditorPages(LayoutElement(iRoot));
    }

    /// The main page comes first, when it has anything to show or is the only one.
    ZYNListValZYNUnicodeString ListTitles() const
    {
        const int unplaced = _listed.ListUnplaced().Size();
        ZYNListValZYNUnicodeString keys = unplaced < _listed.All().Size() ? _pageKeys : ZYNListValZYNUnicodeString();
        if (keys.IsEmpty() || unplaced > 0)
            keys.InsertAt(1, _mainKey.IsEmpty() ? _type->GetNLSName() : _mainKey);

        ZYNListValZYNUnicodeString titles;
        for (const ZYNUnicodeString& key : keys)
            titles.Append(TranslateTitle(_type, key));
        return titles;
    }

private:
    /// Gives whether an attribute of the type lies at or below the element.
    bool CollectSubEditorPages(const LayoutElement& iElement)
    {
        bool found = iElement.Is(LayoutTag::kAttribute) && BelongsToType(iElement.GetName());
        if (found)
            _listed.Place(iElement.GetName());
        if (iElement.Is(LayoutTag::kMainTabPage))
            _mainKey = iElement.GetName();

        for (const LayoutElement& child : iElement.ListChildren()) {
            found |= CollectSubEditorPages(child);
            if (found && iElement.Is(LayoutTag::kTabPage) && !_pageKeys.Contains(iElement.GetName()))
                _pageKeys.Append(iElement.GetName());
        }
        return found;
    }

    /// The attributes of a deployment extension count as the object's own.
    bool BelongsToType(const ZYNUnicodeString& iAttribute) const
    {
        const auto located = ZYNQynSharedServices::FindAttributeAndTypeFromNameAndObject(iAttribute, _object);
        if (!located)
            return false;
        if (_type->IsKindOf(located->type))
            return true;
        return HoldsType(ZYNQynObjectTypeAccessProtectedServices::ListDeploymentExtensions(_object), *located->type) &&
               !HoldsType(ZYNQynObjectAttrReadUIServices::ListApplicativeExtensionTypesForUI(_object), *_type);
    }

    ZYNIInstance_var _object;
    ZYNIType_var _type;
    ListedAttributes _listed;
    ZYNUnicodeString _mainKey;
    ZYNListValZYNUnicodeString _pageKeys;
};

} // namespace

ZYNStatus ZYNEPLMEditAttribute::GetSubEditors(const ZYNIInstance_var& iObject, ZYNListValZYNUnicodeString& ioTitles,
                                              const ZYNIType_var& iType, bool iWithExtensions)
{
    if (!iObject)
        return E_FAIL;
    if (Failed(ZYNPLMFrameServices::GetCustoLayoutStatus(iObject, EditMode::kEdition, /*ioTitles=*/nullptr,
                                                         iWithExtensions)))
        return S_OK;

    ZYNListValZYNIType_var types = {iType ? iType : iObject->Type()};
    if (iWithExtensions)
        types.AppendAll(ZYNQynObjectAttrReadUIServices::ListApplicativeExtensionTypesForUI(iObject));

    for (int position = 1; position <= types.Size(); ++position) {
        const ZYNIType_var& type = types[position];
        const ZYNIDOMElement_var own = FindOwnLayout(iObject, type, LayoutFiles::kWrite, type);
        if (const ZYNIDOMElement_var root = own ? own : ReadMakerLayout(type, LayoutFiles::kWrite))
            ioTitles.AppendAll(SubEditorPages(iObject, type, root).ListTitles());
        else if (position == 1)
            ioTitles.Append(type->GetNLSName());
    }
    return S_OK;
}
