#include "core/LayoutFiles.h"
#include "core/ZYNPLMFrameServices.h"

#include "platform/system/MsgCatalog.h"

namespace {

ZYNUnicodeString TranslateTitle(const ZYNIType_var& iType, const ZYNUnicodeString& iKey)
{
    for (const ZYNUnicodeString& catalog : LayoutFiles::ListCatalogs(iType))
        if (ZYNUnicodeString text = ZYNMsgCatalog::BuildMessage(catalog, iKey); !text.IsEmpty())
            return text;
    return iKey;
}

} // namespace

ZYNStatus ZYNPLMFrameServices::GetNLSCustoValue(const ZYNIType_var& iType, const ZYNUnicodeString& iKey,
                                                ZYNUnicodeString& oText)
{
    if (!iType)
        return E_INVALIDARG;
    oText = TranslateTitle(iType, iKey);
    return oText.IsEmpty() ? E_FAIL : S_OK;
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
