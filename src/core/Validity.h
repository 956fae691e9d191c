#pragma once

#include "platform/system/Status.h"

/// What a frame model's check answers, beside `S_OK` and its listener's failures.
/// Two of the codes are positive: a model is valid only when its code is `S_OK`.
namespace Validity {

inline constexpr ZYNStatus kAllMandatoryEmpty = 1;
inline constexpr ZYNStatus kSomeMandatoryEmpty = 1003;
/// The type has identification attributes, and all of them are blank.
inline constexpr ZYNStatus kNotIdentified = static_cast<ZYNStatus>(0x80040152);
/// An attribute was reported with `SetInvalidPLMAttr`.
inline constexpr ZYNStatus kInvalidValue = static_cast<ZYNStatus>(0x800288CF);

} // namespace Validity
