#include "platform/modeler/Module.h"

#include "core/ZYNETypeEditAttributes.h"

namespace {

/// All that the platform knows of this library.
const std::initializer_list<ZYNRegistrationEntry> kTable = {
    // The core
    ZYNEntry::Component{ZYNETypeEditAttributes::ClassName(), &ZYNETypeEditAttributes::Create},
    ZYNEntry::Implementation{ZYNITypeEditAttributes::ClassName(), ZYNETypeEditAttributes::ClassName()},
    ZYNEntry::Implementation{PLMIPosChangeCurrentDisciplineListener::ClassName(), ZYNETypeEditAttributes::ClassName()},
    ZYNEntry::Implementation{"ZYNIInstanceListener", "ZYNPLMProxyListener"},

    // The properties panel

    // The edition extensions

    // The navigator's editors
};

const ZYNModule kModule("Brindlemark", kTable);

} // namespace
