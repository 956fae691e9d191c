#pragma once

#include "platform/knowledge/Instance.h"
#include "platform/plm/Identity.h"

// What the panel and the property sheet tell the application about the user's work.

/// The names under which the collaboration tracker counts them.
namespace UsageName {

inline constexpr const char* kAttributes = "Attributes";
inline constexpr const char* kProperties = "Properties";

} // namespace UsageName

/// Empty for what is no navigator object.
ZYNPLMID NavigatorIdOf(const ZYNBaseUnknown_var& iObject);
/// Under a change action, writes into the proxy those of the two identifiers that are not empty.
void NoteEnds(const ZYNPLMID& iFrom, const ZYNPLMID& iTo, const ZYNIInstance_var& ioProxy);
/// The same with the two objects that a navigator's instance relates.
void NoteEndsOfInstance(const ZYNBaseUnknown_var& iInstance, const ZYNIInstance_var& ioProxy);
