#pragma once

#include "platform/plm/Metadata.h"

#include <string_view>

/// The names of the modes that a frame works in.
namespace EditMode {

inline constexpr const char* kCreation = "Creation";
inline constexpr const char* kCreationExt = "CreationExt";
inline constexpr const char* kEdition = "Edition";
inline constexpr const char* kEditionLive = "EditionLive";
inline constexpr const char* kEditionSE = "EditionSE";
inline constexpr const char* kBrowse = "Browse";

} // namespace EditMode

/// A mode as the models, the generators and the listener keep it.
enum class ModeCode { None = 0, Edition = 1, Creation = 16, Browse = 32, Other = 64 };

constexpr ModeCode CodeOfMode(std::string_view iMode)
{
    if (iMode == EditMode::kCreation)
        return ModeCode::Creation;
    if (iMode == EditMode::kEdition)
        return ModeCode::Edition;
    return iMode == EditMode::kBrowse ? ModeCode::Browse : ModeCode::Other;
}

/// The mask that decides which attributes a mode lists, checks and pastes.
constexpr ZYNMask MaskOf(ModeCode iMode)
{
    switch (iMode) {
    case ModeCode::Edition: return ZYNMask::Edition;
    case ModeCode::Browse: return ZYNMask::Browse;
    default: return ZYNMask::Creation;
    }
}

/// What a PLM type is asked for in a mode: the look-up mode of the same value.
constexpr ZYNPLMLookUp LookUpOf(ModeCode iMode)
{
    return static_cast<ZYNPLMLookUp>(iMode);
}
