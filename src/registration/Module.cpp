/*
 * Declares to the platform, in a single table, the interfaces, components, commands, extensions
 * and editors of this library. The templates at the top each build one kind of entry from a class,
 * so its names and its creation function come from that class and cannot drift apart. The module
 * object at the end takes the finished table. A command whose creation function has no parameter
 * is wrapped in a lambda that drops the pointer it is called with. A navigator editor with a
 * factory takes three entries: the editor, its factory and the factory's interface.
 */
#include "platform/modeler/Module.h"

#include "core/Switches.h"
#include "core/ZYNETypeEditAttributes.h"
#include "core/ZYNPLMProxyListener.h"
#include "edition_extensions/PanoroPages.h"
#include "edition_extensions/ZYNEPLMEditAttribute.h"
#include "edition_extensions/ZYNKwdPLMAttrEditFrmExt.h"
#include "interfaces/ZYNIPLMMigrationItf.h"
#include "navigator_editors/EditorFactories.h"
#include "navigator_editors/ZYNImmCmdBaseProperty.h"
#include "navigator_editors/ZYNImmInstancePropertiesEditor.h"
#include "navigator_editors/ZYNImmQELInstanceProperties.h"
#include "navigator_editors/ZYNImmQELPreviewProperties.h"
#include "navigator_editors/ZYNImmQELVersionProperties.h"
#include "navigator_editors/ZYNImmReferencePropertiesEditor.h"
#include "navigator_editors/ZYNQELNavPropertiesEditor.h"
#include "navigator_editors/ZYNQELNavRootProperties.h"
#include "widget_frames/ZYNKWOPropManager.h"
#include "widget_frames/ZYNPLMAttributesCmd.h"
#include "widget_frames/ZYNVidAttributeFilterBox.h"

namespace {

// An extension takes a list of kinds, hence an array even for one. As a variable at namespace
// scope it lasts as long as the program, so entries may refer to it.
template <class Extended>
constexpr std::string_view kLateKinds[] = {Extended::kLateType};
// The editor factories all extend the editor manager, so they share this list.
constexpr std::string_view kEditorManagerKinds[] = {ZYNEditorManager::ClassName()};

// Makes an interface known by name and identifier only; what implements it needs an entry of its
// own.
template <class Interface>
constexpr ZYNEntry::Interface kDeclared{Interface::ClassName(), Interface::kIdentifier};

// The switch is handed over by address, so building the entry does not read it.
template <class Page>
constexpr ZYNEntry::LateType kPanoroType{Page::kLateType, &Switch::QUARTO_Attributes_LayoutInPanoro};

// The page extends the late type that kPanoroType enters for the same class, so a page needs both
// entries in the table.
template <class Page>
constexpr ZYNEntry::Extension kPanoroPage{ZYNIPanoroPropertyTabPage::ClassName(), kLateKinds<Page>,
                                          &ZYNEntry::New<Page>};

// The factory class has to name its interface as Interface and offer a static CreateItself. For
// example, ZYNImmQELPreviewPropertiesFactory gives an entry with that interface's name, the editor
// manager as its kind and CreateItself as its creator.
template <class Factory>
constexpr ZYNEntry::Extension kEditorFactory{Factory::Interface::ClassName(), kEditorManagerKinds,
                                             &Factory::CreateItself};

// Enters the editor as an implementation of ZYNIEditProperties under its own class name, the name
// that ListEditors in ZYNQELNavRootProperties.cpp uses for it.
template <class Editor>
constexpr ZYNEntry::Implementation kEditor{ZYNIEditProperties::ClassName(), Editor::ClassName()};

/// All that the platform knows of this library.
const std::initializer_list<ZYNRegistrationEntry> kTable = {
    // The core
    kDeclared<ZYNIPLMMigrationItf>,
    ZYNEntry::Component{ZYNETypeEditAttributes::ClassName(), &ZYNETypeEditAttributes::Create},
    ZYNEntry::Implementation{ZYNITypeEditAttributes::ClassName(), ZYNETypeEditAttributes::ClassName()},
    ZYNEntry::Implementation{PLMIPosChangeCurrentDisciplineListener::ClassName(), ZYNETypeEditAttributes::ClassName()},
    ZYNEntry::Implementation{ZYNIInstanceListener::ClassName(), ZYNPLMProxyListener::ClassName()},

    // The properties panel
    ZYNEntry::Command{"ZYNPLMAttributesCmd", [](void*) { return fctCreateZYNPLMAttributesCmd(); }},
    ZYNEntry::Command{"ZYNKWOPropManager", &fctCreateZYNKWOPropManager},
    ZYNEntry::Command{"ZYNVidAttributeFilterBox", [](void*) { return fctCreateZYNVidAttributeFilterBox(); }},
    ZYNEntry::Implementation{ZYNIInstanceListener::ClassName(), ZYNPLMSelectionListener::ClassName()},

    // The edition extensions
    ZYNEntry::Component{ZYNEPLMEditAttribute::ClassName(), &ZYNEntry::New<ZYNEPLMEditAttribute>},
    ZYNEntry::Implementation{ZYNIPLMEditAttribute::ClassName(), ZYNEPLMEditAttribute::ClassName()},
    ZYNEntry::LateType{ZYNIKwdPLMAttrEditFrame::kLateType},
    ZYNEntry::Extension{ZYNIKwdPLMAttrEditFrame::ClassName(), kLateKinds<ZYNIKwdPLMAttrEditFrame>,
                        &ZYNEntry::New<ZYNKwdPLMAttrEditFrmExt>},
    kPanoroType<ZYNEPanoroPropertyInstanceAttributesTabPage>,
    kPanoroPage<ZYNEPanoroPropertyInstanceAttributesTabPage>,
    kPanoroType<ZYNEPanoroPropertyReferenceAttributesTabPage>,
    kPanoroPage<ZYNEPanoroPropertyReferenceAttributesTabPage>,

    // The navigator's editors
    ZYNEntry::Command{ZYNImmCmdBaseProperty::ClassName(), [](void*) { return fctCreateZYNImmCmdBaseProperty(); }},
    ZYNEntry::Extension{ZYNIRootProperties::ClassName(), ZYNQELNavRootProperties::kKinds,
                        &ZYNEntry::New<ZYNQELNavRootProperties>},
    ZYNEntry::Extension{ZYNIQELProperty::ClassName(), ZYNQELNavRootProperties::kKinds,
                        &ZYNEntry::New<ZYNQELNavRootProperties>},
    kEditor<ZYNAdaptorPropertiesEditor>,
    kEditor<ZYNImmInstancePropertiesEditor>,
    kEditor<ZYNImmReferencePropertiesEditor>,
    kEditor<ZYNImmQELInstanceProperties>,
    kEditor<ZYNQELNavPropertiesEditor>,
    kEditor<ZYNImmQELVersionProperties>,
    kEditor<ZYNImmQELPreviewProperties>,
    kEditorFactory<ZYNImmInstancePropertiesEditorFactory>,
    kEditorFactory<ZYNImmReferencePropertiesEditorFactory>,
    kEditorFactory<ZYNImmQELInstancePropertiesFactory>,
    kEditorFactory<ZYNQELNavPropertiesEditorFactory>,
    kEditorFactory<ZYNImmQELVersionPropertiesFactory>,
    kEditorFactory<ZYNImmQELPreviewPropertiesFactory>,
    kDeclared<ZYNIImmInstancePropertiesEditorFactory>,
    kDeclared<ZYNIImmReferencePropertiesEditorFactory>,
    kDeclared<ZYNIImmQELInstancePropFac>,
    kDeclared<ZYNIQELNavPropertiesEditorFactory>,
    kDeclared<ZYNIImmQELVersionPropFac>,
    kDeclared<ZYNIImmQELPreviewPropFac>,
};

// Has to stay below the table: variables of one source file that are initialized at run time are
// initialized in the order of their definitions, so a module placed above could be given a table
// that is not filled yet.
const ZYNModule kModule("Brindlemark", kTable);

} // namespace
