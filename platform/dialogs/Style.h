#pragma once

#include <cstdint>

/// What a widget is asked to be when it is built. A bit means something else on each kind of widget, and a
/// widget ignores those that are not of its kind.
enum class ZYNDlgStyle : std::uint64_t {
    None = 0,

    // Frames, containers and tab pages.
    Grid = 0x1,          ///< Children lie in a grid, as they do in every frame here.
    NoTitle = 0x40000,   ///< A frame does not show its title.
    NoBorder = 0x80000,  ///< A frame has no line around it.
    Padded = 0x200000,   ///< A frame keeps a margin around its children.
    WideGaps = 0x400000, ///< A frame sets its columns further apart.
    /// A frame that only arranges its children: 0xc0001.
    PlainFrame = Grid | NoTitle | NoBorder,
    /// The same with a margin, for what fills a page: 0x2c0001.
    PageFrame = PlainFrame | Padded,

    /// A frame has neither title nor border; a label or a check button is never stretched; a dialog has no margin.
    Compact = 0x100000,

    // Editors, combos and spinners.
    Real = 0x20000,       ///< An editor or a spinner of real numbers.
    TypedEntry = 0x40000, ///< A spinner's value may be typed as well as stepped.
    DropDown = 0x40000,   ///< A combo shows one line until it is opened, as every combo here does.
    MultiLine = 0x80000,  ///< An editor of several lines.
    Editable = 0x100000,  ///< A combo's field takes any text.
    Integer = 0x200000,   ///< An editor of whole numbers.
    ReadOnly = 0x4000000, ///< The user may look and copy, but not change.

    // Lists.
    MultipleSelection = 0x40000,

    // Dialogs and notification boxes.
    SizeGrip = 0x200,
    OKButton = 0x400,
    CancelButton = 0x800,
    ApplyButton = 0x1000,
    CloseButton = 0x2000,
    AboveParent = 0x4000, ///< A tool window, which its parent's window never covers.
    Modal = 0x40000,      ///< No other window takes input while it is shown.
    OKAndCancel = 0x400000,
    Minimizable = 0x1000000,
    Maximizable = 0x2000000,

    // Notification boxes.
    Question = 0x800000, ///< With the buttons Yes and No.
    Warning = 0x4000000,
    Error = 0x10000000,
    /// A warning that is only acknowledged: 0x4004000.
    Notice = Warning | AboveParent,
    /// The same for good news.
    Information = AboveParent,
};

/// How a widget lies in its grid cell. Tied to two opposite sides it stretches between them, unless it keeps its
/// size; then it is centred, as it is when tied to neither.
enum class ZYNDlgJustify : unsigned {
    Left = 2,
    Right = 4,
    Top = 8,
    Bottom = 16,
    KeepWidth = 32,
    KeepHeight = 64,

    FillWidth = Left | Right,                               ///< 6: a field.
    Underline = FillWidth | Bottom,                         ///< 22: a line at the foot of a title.
    Fill = FillWidth | Top | Bottom,                        ///< 30
    Rule = Fill | KeepHeight,                               ///< 94: a line across the middle of the cell.
    Caption = Left | Top | Bottom | KeepWidth | KeepHeight, ///< 122: the label of a field.
};

template <class Flags>
inline constexpr bool kIsDlgFlags = false;
template <>
inline constexpr bool kIsDlgFlags<ZYNDlgStyle> = true;
template <>
inline constexpr bool kIsDlgFlags<ZYNDlgJustify> = true;

template <class Flags>
concept ZYNDlgFlags = kIsDlgFlags<Flags>;

template <ZYNDlgFlags Flags>
constexpr Flags operator|(Flags iLeft, Flags iRight)
{
    return static_cast<Flags>(static_cast<std::uint64_t>(iLeft) | static_cast<std::uint64_t>(iRight));
}

template <ZYNDlgFlags Flags>
constexpr Flags& operator|=(Flags& ioLeft, Flags iRight)
{
    return ioLeft = ioLeft | iRight;
}

/// Whether every bit of `iSought` is set.
template <ZYNDlgFlags Flags>
constexpr bool Has(Flags iFlags, Flags iSought)
{
    return (iFlags | iSought) == iFlags;
}

enum class ZYNDlgVisibility { Shown = 2, Hidden = 4 };
enum class ZYNDlgSensitivity { Sensitive = 8, Insensitive = 16 };
enum class ZYNDlgState { Checked = 0x40000, Unchecked = 0x80000 };

/// Whether a change made by code is announced as the user's would be.
enum class ZYNDlgAnnounce { No = 0, Yes = 1 };

/// What becomes of the line that stands where a new one is put.
enum class ZYNDlgLineMode { Insert = 64, Replace = 128 };

/// How a widget's bottom or right side is tied to a tabulation.
enum class ZYNDlgAttachment {
    Fixed = 3,
    Elastic = 4, ///< The tabulation moves with the parent's side.
};

/// A place and a size in pixels. A width or height that is not positive is the widget's natural one.
struct DRECT
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const DRECT&) const = default;
};
