/*
 * Gives each concrete factory the editor class that it makes. The constructors only pass a type
 * tag to the base class, whose template constructor draws from it the class name and a creating
 * function. Support and Create then work from these two for all the factories.
 */
#include "navigator_editors/EditorFactories.h"

#include "navigator_editors/ZYNImmInstancePropertiesEditor.h"
#include "navigator_editors/ZYNImmQELInstanceProperties.h"
#include "navigator_editors/ZYNImmQELPreviewProperties.h"
#include "navigator_editors/ZYNImmQELVersionProperties.h"
#include "navigator_editors/ZYNImmReferencePropertiesEditor.h"
#include "navigator_editors/ZYNQELNavPropertiesEditor.h"

#include "platform/modeler/Module.h"

bool ZYNImmEditorFactory::Support(const ZYNUnicodeString& iName) const
{
    return iName == _editorClass;
}

ZYNBaseUnknown* ZYNImmEditorFactory::Create(const ZYNUnicodeString& iName) const
{
    // The editor is made before it is asked for the name, so a name that it does not answer to
    // costs an editor for nothing. Support is not consulted here: Create also takes interface
    // names that Support refuses.
    return ZYNDictionary::QueryInterface(*_makeEditor(), iName).Detach();
}

ZYNImmInstancePropertiesEditorFactory::ZYNImmInstancePropertiesEditorFactory()
    : ZYNImmEditorFactory(std::type_identity<ZYNImmInstancePropertiesEditor>())
{}

ZYNImmReferencePropertiesEditorFactory::ZYNImmReferencePropertiesEditorFactory()
    : ZYNImmEditorFactory(std::type_identity<ZYNImmReferencePropertiesEditor>())
{}

ZYNImmQELInstancePropertiesFactory::ZYNImmQELInstancePropertiesFactory()
    : ZYNImmEditorFactory(std::type_identity<ZYNImmQELInstanceProperties>())
{}

ZYNQELNavPropertiesEditorFactory::ZYNQELNavPropertiesEditorFactory()
    : ZYNImmEditorFactory(std::type_identity<ZYNQELNavPropertiesEditor>())
{}

ZYNImmQELVersionPropertiesFactory::ZYNImmQELVersionPropertiesFactory()
    : ZYNImmEditorFactory(std::type_identity<ZYNImmQELVersionProperties>())
{}

ZYNImmQELPreviewPropertiesFactory::ZYNImmQELPreviewPropertiesFactory()
    : ZYNImmEditorFactory(std::type_identity<ZYNImmQELPreviewProperties>())
{}
