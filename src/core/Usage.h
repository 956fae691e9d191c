#pragma once

#include "platform/knowledge/Instance.h"

// What the panel and the property sheet tell the application about the user's work.

/// The names under which the collaboration tracker counts them.
namespace UsageName {

inline constexpr const char* kAttributes = "Attributes";
inline constexpr const char* kProperties = "Properties";

} // namespace UsageName

/// Under a change action, writes into the proxy of a navigator's instance the two objects that it relates.
void NoteEndsOfInstance(const ZYNBaseUnknown_var& iInstance, const ZYNIInstance_var& ioProxy);
