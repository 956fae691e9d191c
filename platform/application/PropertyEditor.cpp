/*
 * Holds the base editor's default answers to the sheet and the search for a factory by class name.
 */
#include "platform/application/PropertyEditor.h"

#include "platform/modeler/Module.h"

ZYNStatus ZYNEditor::ValuePropertyOnOK(bool& oAnswer)
{
    oAnswer = false;
    return S_OK;
}

ZYNStatus ZYNEditor::CheckPropertyValues(bool& oAnswer)
{
    oAnswer = true;
    return S_OK;
}

ZYNIEditProperties_var ZYNEditorManager::CreateEditor(const ZYNString& iClassName)
{
    // The first supporting factory ends the search even when it makes nothing. Adopt takes over
    // the reference that Create hands out.
    for (const ZYNBaseUnknown_var& extension : ZYNDictionary::CreateExtensions(*this))
        if (const auto factory = As<ZYNIGenericFactory>(extension); factory && factory->Support(iClassName))
            return As<ZYNIEditProperties>(Adopt(factory->Create(iClassName)));
    return {};
}
