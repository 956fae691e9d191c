#pragma once

#include "platform/modeler/Error.h"

/// The keys of the PLM layer's errors, in the catalog "ZYNPLM".
namespace ZYNPLMErrorKey {
inline constexpr const char* kNotRetrieved = "PLM_NotRetrievedComponent";
inline constexpr const char* kStale = "StaleStamp";
inline constexpr const char* kReserved = "Reserved";
inline constexpr const char* kIdTaken = "IdTaken";
inline constexpr const char* kUnknownType = "UnknownType";
inline constexpr const char* kUnknownAttribute = "UnknownAttribute";
inline constexpr const char* kUnfitValue = "UnfitValue";
inline constexpr const char* kNotStorable = "NotStorable";
inline constexpr const char* kUnmatchedLists = "UnmatchedLists";
inline constexpr const char* kNotAStore = "NotAStore";
inline constexpr const char* kCannotOpen = "CannotOpen";
inline constexpr const char* kCannotWrite = "CannotWrite";
inline constexpr const char* kBusy = "Busy";
inline constexpr const char* kStoreFailed = "StoreFailed";
inline constexpr const char* kRuleFailed = "RuleFailed";
} // namespace ZYNPLMErrorKey

inline constexpr const char* kPLMCatalog = "ZYNPLM";

inline ZYNError_var MakePLMError(const char* iKey, ZYNListValZYNUnicodeString iParameters = {})
{
    return Make<ZYNError>(iKey, kPLMCatalog, std::move(iParameters));
}

/// A value, or the error that says why there is none.
template <class T>
struct [[nodiscard]] ZYNResult
{
    T value{};
    ZYNError_var error;

    explicit operator bool() const { return !error; }

    /// The value, for a caller who cannot go on without it: an error is raised.
    T Require() &&
    {
        if (error)
            error->raise();
        return std::move(value);
    }
};
