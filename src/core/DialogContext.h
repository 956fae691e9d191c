#pragma once

/// The occasions that custom dialogs are declared for.
namespace DialogContext {

inline constexpr const char* kCreate = "CREATE";
inline constexpr const char* kWrite = "WRITE";
inline constexpr const char* kNone = "";

} // namespace DialogContext
