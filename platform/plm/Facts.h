#pragma once

// A decision that belongs to the application is a fact: a named value, which the data file or a test sets.
// A fact that was never set is false or empty. To add one, name it here.

/// The facts of an object, kept in the store: `component->Is(ZYNPLMFact::kEmbedded)`.
namespace ZYNPLMFact {
inline constexpr const char* kEmbedded = "Embedded";
/// An instance that belongs to a frozen evolution.
inline constexpr const char* kFrozen = "Frozen";
/// A change action covers it, so that it may be edited although its evolution is frozen.
inline constexpr const char* kUnderChange = "UnderChange";
inline constexpr const char* kNotEditable = "NotEditable";
inline constexpr const char* kEntityRelation = "EntityRelation";
/// It does not support the operation that edits attributes.
inline constexpr const char* kFixedAttributes = "FixedAttributes";
/// A representation that has a single instance.
inline constexpr const char* kOnceInstantiable = "OnceInstantiable";
/// An instance that users are shown as its reference alone.
inline constexpr const char* kWithoutInstanceTab = "WithoutInstanceTab";
/// The session loads it in part at first, and the rest on demand.
inline constexpr const char* kLoadedOnDemand = "LoadedOnDemand";
/// An integer.
inline constexpr const char* kScale = "Scale";
/// The name of the type that users know it as, when that is not its own.
inline constexpr const char* kUserType = "UserType";
/// The names of the commands that may not be run on it, with commas between them.
inline constexpr const char* kUnavailableCommands = "UnavailableCommands";
/// The class name of a `ZYNIImmQELEditPropertiesDesc`, which chooses the editors of its property sheet.
inline constexpr const char* kEditorsDescription = "ImmEditProp";
} // namespace ZYNPLMFact

/// The facts of the session: `ZYNPLMSession::Get().Is(ZYNSessionFact::kOlderCreation)`.
namespace ZYNSessionFact {
/// New objects are initialised by the older route.
inline constexpr const char* kOlderCreation = "OlderCreation";
/// A text that initialisation rules build identifiers from.
inline constexpr const char* kPrefixAndSuffix = "PrefixAndSuffix";
/// The id of the change action that the user works under.
inline constexpr const char* kCurrentAction = "CurrentAction";
/// A `ZYNSignatureLook`, as an integer.
inline constexpr const char* kSignatureLook = "SignatureLook";
/// The provider keeps no histories of major and minor versions.
inline constexpr const char* kOlderVersioning = "OlderVersioning";
/// Lists of versions do not put the revisions and the maturity first.
inline constexpr const char* kColumnsAsDefined = "ColumnsAsDefined";
} // namespace ZYNSessionFact
