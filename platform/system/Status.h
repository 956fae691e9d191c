#pragma once

#include <cstdint>

/// What an operation answers: zero or positive for success, negative for failure.
using ZYNStatus = std::int32_t;

inline constexpr ZYNStatus S_OK = 0;
/// Success, but there was nothing to do.
inline constexpr ZYNStatus S_FALSE = 1;
inline constexpr ZYNStatus E_NOTIMPL = static_cast<ZYNStatus>(0x80004001);
inline constexpr ZYNStatus E_FAIL = static_cast<ZYNStatus>(0x80004005);
inline constexpr ZYNStatus E_INVALIDARG = static_cast<ZYNStatus>(0x80070057);

constexpr bool Succeeded(ZYNStatus iStatus)
{
    return iStatus >= 0;
}

constexpr bool Failed(ZYNStatus iStatus)
{
    return iStatus < 0;
}
