#pragma once

// A user's hands and eyes: what a test needs to drive the real widgets of both toolkits.
// Each action runs the main loop until it is idle again.

#include "platform/screen/Conversions.h"
#include "platform/screen/ScreenWidget.h"
#include "platform/system/Runtime.h"

#include <QWidget>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class QTimer;

/// Runs the main loop until nothing is left to lay out, paint or destroy.
void RunUntilIdle();

/// The visible Qt widgets of that name, in every window or in `iWithin`, from top to bottom in each.
/// A bare layout has no Qt widget: see `FindCommand`.
std::vector<QWidget*> FindAll(std::string_view iName, const QWidget* iWithin = nullptr);

/// The first of them that is a `Widget`, or null.
template <class Widget = QWidget>
Widget* TryFind(std::string_view iName, const QWidget* iWithin = nullptr)
{
    for (QWidget* found : FindAll(iName, iWithin))
        if (auto* const widget = dynamic_cast<Widget*>(found))
            return widget;
    return nullptr;
}

/// Throws when there is none. A label may be named like its field: `Find<QLabel>` and `FindField` tell them apart.
template <class Widget = QWidget>
Widget& Find(std::string_view iName, const QWidget* iWithin = nullptr)
{
    if (Widget* const widget = TryFind<Widget>(iName, iWithin))
        return *widget;
    throw std::runtime_error("no such widget is on the screen: " + std::string(iName));
}

/// The first widget of that name, and a label only when there is no other. Throws when there is none.
QWidget& FindField(std::string_view iName, const QWidget* iWithin = nullptr);

inline bool IsOnScreen(std::string_view iName)
{
    return !FindAll(iName).empty();
}

/// The first command of that name and class at or below `iRoot`, shown or not; null when there is none.
template <class Command = ZYNCommand>
Command* FindCommand(ZYNCommand& iRoot, std::string_view iName)
{
    if (auto* const command = dynamic_cast<Command*>(&iRoot); command && iRoot.GetName() == iName)
        return command;
    for (ZYNCommand* child : iRoot.GetChildren())
        if (Command* const found = FindCommand<Command>(*child, iName))
            return found;
    return nullptr;
}

/// What a field, a combo, a label or a button shows.
std::string TextOf(const QWidget& iWidget);
/// What a label shows of its text in the room that it has: all of it, or its start and an ellipsis.
std::string ShownTextOf(const QWidget& iLabel);
/// The tooltip, as the user reads it.
std::string TooltipOf(const QWidget& iWidget);
/// Whether the user can change a field, a combo or a button.
bool IsEditable(const QWidget& iWidget);
/// The lines of a combo.
std::vector<std::string> LinesOf(const QWidget& iCombo);

/// Activates the widget's window and gives it the focus.
void Focus(QWidget& ioWidget);
/// Types over the field's text, key by key, and leaves the edit unfinished.
void Type(QWidget& ioField, std::string_view iText);
/// Types over the field's text and leaves the field.
void Enter(QWidget& ioField, std::string_view iText);
void Press(QWidget& ioWidget, Qt::Key iKey, Qt::KeyboardModifiers iModifiers = {});
void Click(QWidget& ioWidget);
void DoubleClick(QWidget& ioWidget);
/// Opens a combo's list and chooses the line of that text. Throws when there is none.
void Choose(QWidget& ioCombo, std::string_view iLine);

/// The texts of the widget's context menu; none when it has no menu.
std::vector<std::string> ContextMenuOf(QWidget& ioWidget);
/// Opens the widget's context menu and picks the item of that text or name. Throws when there is none.
void PickFromContextMenu(QWidget& ioWidget, std::string_view iItem);

// The same, for the widget that `FindField` finds.
inline std::string TextOf(std::string_view iName)
{
    return TextOf(FindField(iName));
}
inline bool IsEditable(std::string_view iName)
{
    return IsEditable(FindField(iName));
}
inline std::vector<std::string> LinesOf(std::string_view iName)
{
    return LinesOf(FindField(iName));
}
inline void Type(std::string_view iName, std::string_view iText)
{
    Type(FindField(iName), iText);
}
inline void Enter(std::string_view iName, std::string_view iText)
{
    Enter(FindField(iName), iText);
}
inline void Click(std::string_view iName)
{
    Click(FindField(iName));
}
inline void Choose(std::string_view iName, std::string_view iLine)
{
    Choose(FindField(iName), iLine);
}

/// Saves a picture of the widget as <name>.png, when "BRINDLEMARK_SCREENSHOTS" names a folder for it.
void SaveScreenshot(QWidget& ioWidget, std::string_view iName);

/// While it lives, answers every blocking box by pressing a button, and records what the box said.
class BlockingBoxes
{
public:
    BlockingBoxes();
    ~BlockingBoxes();

    /// Has the button of that text or name pressed in the next box that has one. Other boxes get Escape.
    void Answer(std::string iButton) { _answers.push_back(std::move(iButton)); }
    /// Has the next box closed as a window, by its title bar, instead.
    void Close() { _answers.emplace_back(kClosing); }

    /// The texts of the boxes since the last call, oldest first.
    std::vector<std::string> TakeTexts() { return std::exchange(_texts, {}); }
    /// Their titles, likewise.
    std::vector<std::string> TakeTitles() { return std::exchange(_titles, {}); }

private:
    /// No button says this.
    static constexpr std::string_view kClosing = "\n(closed)";

    void AnswerOpenBox();

    std::unique_ptr<QTimer> _watch;
    int _loopLevel = 0;
    std::deque<std::string> _answers;
    std::vector<std::string> _texts;
    std::vector<std::string> _titles;
};
