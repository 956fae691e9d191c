#include "platform/modeler/Module.h"

#include "core/ZYNETypeEditAttributes.h"
#include "edition_extensions/ZYNEPLMEditAttribute.h"
#include "edition_extensions/ZYNKwdPLMAttrEditFrmExt.h"

namespace {

constexpr std::string_view kAttributeFrameKinds[] = {ZYNIKwdPLMAttrEditFrame::kLateType};

/// All that the platform knows of this library.
const std::initializer_list<ZYNRegistrationEntry> kTable = {
    // The core
    ZYNEntry::Component{ZYNETypeEditAttributes::ClassName(), &ZYNETypeEditAttributes::Create},
    ZYNEntry::Implementation{ZYNITypeEditAttributes::ClassName(), ZYNETypeEditAttributes::ClassName()},
    ZYNEntry::Implementation{PLMIPosChangeCurrentDisciplineListener::ClassName(), ZYNETypeEditAttributes::ClassName()},
    ZYNEntry::Implementation{"ZYNIInstanceListener", "ZYNPLMProxyListener"},

    // The properties panel

    // The edition extensions
    ZYNEntry::Component{ZYNEPLMEditAttribute::ClassName(), &ZYNEntry::New<ZYNEPLMEditAttribute>},
    ZYNEntry::Implementation{ZYNIPLMEditAttribute::ClassName(), ZYNEPLMEditAttribute::ClassName()},
    ZYNEntry::LateType{ZYNIKwdPLMAttrEditFrame::kLateType},
    ZYNEntry::Extension{ZYNIKwdPLMAttrEditFrame::ClassName(), kAttributeFrameKinds,
                        &ZYNEntry::New<ZYNKwdPLMAttrEditFrmExt>},

    // The navigator's editors
};

const ZYNModule kModule("Brindlemark", kTable);

} // namespace
