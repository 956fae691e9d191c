#include "edition_extensions/PageRequest.h"

#include "core/ZYNPLMFrameServices.h"

ZYNUnicodeString TranslateTitle(const ZYNIType_var& iType, const ZYNUnicodeString& iKey)
{
    ZYNUnicodeString title;
    return Succeeded(ZYNPLMFrameServices::GetNLSCustoValue(iType, iKey, title)) ? title : iKey;
}
