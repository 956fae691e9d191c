#include "edition_extensions/ZYNEPLMEditAttribute.h"
#include "widget_frames/DisplayPreferences.h"

bool ZYNEPLMEditAttribute::IsExpanderCollapsed(const ZYNUnicodeString& iKey)
{
    return DisplayPreferences::IsExpanderCollapsed(iKey);
}

ZYNStatus ZYNEPLMEditAttribute::GetHiddenAttributes(const ZYNIInstance_var& iObject,
                                                    ZYNListValZYNUnicodeString& ioNames)
{
    if (!iObject)
        return E_INVALIDARG;
    ioNames.AppendAll(DisplayPreferences::ReadHiddenNames(DisplayPreferences::TypeKeyOf(iObject)));
    return S_OK;
}
