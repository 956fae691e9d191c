#pragma once

/// The behaviour level from which each behaviour holds; below it, the older one does.
enum class Level {
    NewerRowLayout = 1,           ///< The legacy frame's second row builder; dates are no plain time values.
    BusinessLogic = 2,            ///< The legacy frame initialises and propagates; invalid values are reported.
    TypedDefaults = 3,            ///< A new object starts from its type's default values, not from empty texts.
    ListenerChecks = 5,           ///< The proxy listener's check replaces the models' validity codes.
    ExactDateFormat = 6,          ///< The legacy date frame shows the time of day when there is one.
    FirstValueInCreationOnly = 7, ///< An empty text takes its first proposed value only while it is created.
    NamedLights = 8,              ///< Mandatory lights carry their attribute's id; an edit rebuilds no rows.
    ReadOnlyTextFrames = 9,       ///< A text that is not write-enabled is built read-only, not greyed.
    NewAttributeEdition = 10,     ///< Proxy frame models and the attribute-edition service.
    ChangeEditor = 10,            ///< The property sheet lists the change editor,
    PositionEditor = 13,          ///< the position matrix,
    UnifiedChangeEditor = 19,     ///< the unified change editor,
    RequirementEditor = 20,       ///< and the requirement editor.
    NoBlankEnumerationLine = 11,  ///< The classic enumeration combo has no blank first line.
    Magnitudes = 12,              ///< Classic rows edit a dimension with its unit.
    FramesNamedByType = 14,       ///< The default page of a chosen type carries that type's name.
    InSessionIsReadOnly = 17,     ///< A navigator object that is loaded in the session may not be edited.
    LabelMenus = 18,              ///< The labels of classic pages copy and paste.
    NoMigrationDefaults = 20,     ///< The older model no longer asks the migration services for defaults.
    MakerLayoutTypeLine = 21,     ///< A maker-delivered layout shows the type line.
    Current = 21,
};

/// Whether the behaviour level of this moment has reached the given one.
bool HasLevel(Level iLevel);
/// Whether a behaviour level that the caller read once has reached the given one.
constexpr bool Reaches(int iRecordLevel, Level iLevel)
{
    return iRecordLevel >= static_cast<int>(iLevel);
}
