#include "platform/modeler/Module.h"

namespace {

/// All that the platform knows of this library.
const std::initializer_list<ZYNRegistrationEntry> kTable = {
    // The core

    // The properties panel

    // The edition extensions

    // The navigator's editors
};

const ZYNModule kModule("Brindlemark", kTable);

} // namespace
