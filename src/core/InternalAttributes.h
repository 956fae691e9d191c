#pragma once

#include <string_view>

/// The dynamic attributes that the library keeps on a proxy beside the object's own. They are never shown.
namespace Internal {

/// The reasons why the object may not be edited, joined without a separator; empty or absent when it may.
inline constexpr const char* kAccessibility = "Internal_Accessibility";
/// The change-control stamp that the values were read under, as text, which the proxy's writes go under; a commit of
/// this process that went under it gives the proxy the new one (see `ZYNPLMCommittedNotif`).
inline constexpr const char* kStreamedCEStamp = "Internal_StreamedCEStamp";
inline constexpr const char* kUserTypeID = "Internal_UserTypeID";
/// The object's alias, by which errors name it.
inline constexpr const char* kDisplayName = "Internal_DisplayName";
/// An integer; present only when there are several scales.
inline constexpr const char* kObjectScale = "Internal_ObjectScale";
/// `kYes` on the proxy of a navigator object.
inline constexpr const char* kSilverObject = "Internal_SilverObject";
/// On a child proxy, a link to the PLM object that it stands for.
inline constexpr const char* kIsProxyOf = "Internal_IsProxyOf";

/// The names of the changed attributes, each after an "@", in the order of their first change.
inline constexpr const char* kModifiedAttributes = "Internal_ModifiedAttributes";
/// The attribute that the user has begun to type in.
inline constexpr const char* kAttributeBeingEdited = "Internal_Modified_Attribute_PLMAttributes";
/// The attribute that a classic row has just written.
inline constexpr const char* kModifiedAttribute = "Internal_Modified_Attribute";

/// Links between a proxy and the one that is being created from it.
inline constexpr const char* kCopyTo = "Internal_CopyTo";
inline constexpr const char* kCopyFrom = "Internal_CopyFrom";
/// The same two links, where the application has coupled the proxies.
inline constexpr const char* kIsCoupledRefOf = "Internal_IsCoupledRefOf";
inline constexpr const char* kCoupledRef = "Internal_CoupledRef";
/// `kYes` once the user has edited a proxy that is being created, which is then initialised no more.
inline constexpr const char* kEditedByUser = "Internal_EditedByUser";

/// `kSelected` while the sheet editor has the proxy selected.
inline constexpr const char* kSelectedInSheetEditor = "Internal_SelectedInSheetEditor";
/// `kExtended` when the proxy's attributes are those of all the object's types.
inline constexpr const char* kExtendedProxyStatus = "Internal_ExtendedProxyStatus";
/// The message with which the initialisation logic failed.
inline constexpr const char* kInitBLFailed = "Internal_InitBLFailed";
/// The identifiers of the current change action, set for a commit.
inline constexpr const char* kPLMIDFrom = "Internal_PLMID_FROM";
inline constexpr const char* kPLMIDTo = "Internal_PLMID_TO";

inline constexpr const char* kYes = "YES";
inline constexpr const char* kSelected = "Selected";
inline constexpr const char* kExtended = "Extended";

/// Whether lists of attributes leave this one out. The mark may stand anywhere in the name.
constexpr bool IsInternal(std::string_view iAttribute)
{
    return iAttribute.find("Internal_") != std::string_view::npos;
}

} // namespace Internal

/// The words of `Internal::kAccessibility`.
namespace Reason {

inline constexpr const char* kAlreadyInSession = "AlreadyInSession";
inline constexpr const char* kEmbeddedComponent = "EmbeddedComponent";
inline constexpr const char* kFrozenEvolution = "InstanceRestrictedOnFrozenEvolution";
inline constexpr const char* kIsERObject = "IsERObject";
inline constexpr const char* kNotEditable = "NotEditable";
inline constexpr const char* kLockUser = "LockUser";
/// Only the application writes this one.
inline constexpr const char* kWorkspaceConnected = "WorkspaceConnected";

inline constexpr const char* kAll[] = {kAlreadyInSession, kEmbeddedComponent, kFrozenEvolution,   kIsERObject,
                                       kNotEditable,      kLockUser,          kWorkspaceConnected};

} // namespace Reason
