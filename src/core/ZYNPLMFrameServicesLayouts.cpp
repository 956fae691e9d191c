#include "core/CustomKnowledgeDialogs.h"
#include "core/LayoutFiles.h"
#include "core/ZYNPLMFrameServices.h"

#include "platform/application/EditAttributeServices.h"
#include "platform/knowledge/AttributeServices.h"
#include "platform/plm/Component.h"
#include "platform/system/MsgCatalog.h"

#include <algorithm>

namespace {

bool HasCustoDialog(const ZYNIInstance_var& iObject, LayoutFiles::Variant iVariant)
{
    ZYNUnicodeString name;
    return Succeeded(ZYNPLMEditAttributeServices::FindObjectDialogFrames(iObject, iVariant.context, name));
}

bool HasLayoutFile(const ZYNIInstance_var& iObject, LayoutFiles::Variant iVariant, bool iWithExtensions)
{
    ZYNListValZYNIType_var types = {iObject->Type()};
    if (iWithExtensions)
        types.AppendAll(ZYNQynObjectAttrReadUIServices::ListApplicativeExtensionTypesForUI(iObject));
    return std::ranges::any_of(types,
                               [&](const ZYNIType_var& iType) { return LayoutFiles::ExistsFor(iType, iVariant); });
}

ZYNUnicodeString TranslateTitle(const ZYNIType_var& iType, const ZYNUnicodeString& iKey)
{
    for (const ZYNUnicodeString& catalog : LayoutFiles::ListCatalogs(iType))
        if (ZYNUnicodeString text = ZYNMsgCatalog::BuildMessage(catalog, iKey); !text.IsEmpty())
            return text;
    return iKey;
}

} // namespace

ZYNStatus ZYNPLMFrameServices::GetCustoLayoutStatus(const ZYNIInstance_var& iObject, const ZYNUnicodeString& iMode,
                                                    ZYNListValZYNUnicodeString* ioTitles, bool iWithExtensions)
{
    if (!iObject)
        return E_FAIL;

    const LayoutFiles::Variant variant = LayoutFiles::VariantForLookUp(iMode);
    const ZYNListValZYNBaseUnknown_var dialogs = ListCustomKnowledgeDialogs(iObject, variant.context);
    if (ioTitles)
        for (const ZYNBaseUnknown_var& dialog : dialogs)
            ioTitles->Append(TitleOfKnowledgeDialog(dialog));

    const bool isCustomised =
        !dialogs.IsEmpty() || HasCustoDialog(iObject, variant) || HasLayoutFile(iObject, variant, iWithExtensions);
    return isCustomised ? S_OK : E_FAIL;
}

ZYNStatus ZYNPLMFrameServices::GetCustoLayoutStatus(ZYNIPLMComponent* iComponent, const ZYNUnicodeString& iMode,
                                                    ZYNListValZYNUnicodeString* ioTitles, bool iWithExtensions)
{
    return GetCustoLayoutStatus(As<ZYNIInstance>(iComponent), iMode, ioTitles, iWithExtensions);
}

ZYNStatus ZYNPLMFrameServices::GetNLSCustoValue(const ZYNIType_var& iType, const ZYNUnicodeString& iKey,
                                                ZYNUnicodeString& oText)
{
    if (!iType)
        return E_INVALIDARG;
    oText = TranslateTitle(iType, iKey);
    return oText.IsEmpty() ? E_FAIL : S_OK;
}

ZYNStatus ZYNPLMFrameServices::GetExtTypeCusto(const ZYNString& iEnvironment, const ZYNString& iTypeName,
                                               ZYNPLMType*& oType)
{
    oType = nullptr;
    for (ZYNPLMType_var type : ZYNPLMComponentServices::GetMetaDataService().ListTypes(iEnvironment)) {
        if (ZYNPLMTypeDescriptor(type->GetTypeId()).GetTypeName() == iTypeName) {
            oType = type.Detach();
            return S_OK;
        }
    }
    return E_FAIL;
}

ZYNStatus ZYNPLMFrameServices::ParsePath(const ZYNUnicodeString& iPathList, ZYNListValZYNUnicodeString& oDirectories)
{
    constexpr const char* kSeparator = ";";
    oDirectories.RemoveAll();
    if (iPathList.IsEmpty())
        return S_FALSE;
    if (iPathList.StartsWith(kSeparator) || iPathList.EndsWith(kSeparator))
        return E_FAIL;
    oDirectories = iPathList.Split(kSeparator);
    return S_OK;
}
