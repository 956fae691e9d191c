#include "navigator_editors/EditorFactories.h"

#include "platform/modeler/Module.h"

bool ZYNImmEditorFactory::Support(const ZYNUnicodeString& iName) const
{
    return iName == _editorClass;
}

ZYNBaseUnknown* ZYNImmEditorFactory::Create(const ZYNUnicodeString& iName) const
{
    return ZYNDictionary::QueryInterface(*_makeEditor(), iName).Detach();
}
