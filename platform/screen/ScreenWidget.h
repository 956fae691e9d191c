#pragma once

#include "platform/modeler/Command.h"
#include "platform/screen/Grid.h"

#include <concepts>

class QWidget;

/// The base of both toolkits' widgets. One that draws something owns a Qt widget, its *native*. One without a
/// native is a bare layout: what lies in its grid is drawn on the nearest *canvas* above it, and still follows
/// its visibility, its enabled state and its tooltip.
///
/// A widget is on the screen only while it lies in the grid of one that is. Its father may be any command, of
/// either toolkit or of none. The native lives as long as this object, so a destroyed widget that a handle
/// still holds accepts every call, off the screen and silent.
class ZYNScreenWidget : public ZYNCommand
{
    ZYN_DECLARE_CLASS(ZYNScreenWidget, ZYNCommand);

    ~ZYNScreenWidget() override;

    void SetName(const ZYNString& iName) override;

    /// The widget's own flag, whatever its ancestors' is.
    bool IsShown() const { return _shown; }
    void SetShown(bool iShown);
    /// Whether the grid leaves the widget's room free while it is hidden. At first it does not.
    void SetKeepsRoomWhileHidden(bool iKeepsRoom);

    /// The widget's own flag. A disabled widget disables all that lies in it.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool iEnabled);

    /// Plain text, never markup.
    const ZYNUnicodeString& GetTooltip() const { return _tooltip; }
    void SetTooltip(const ZYNUnicodeString& iText);

    /// What the widget needs in its grid at the least, should its content need less.
    void SetMinimumSize(int iWidth, int iHeight);
    ZYNSize GetMinimumSize() const { return _minimumSize; }
    /// What it asks for in place of its content's size; a length that is not positive stays the content's.
    void SetPreferredSize(int iWidth, int iHeight);
    /// The size on the screen; before the widget was first laid out, the size that it asks for.
    ZYNSize GetSize();

    /// The grid of the widgets that lie in this one.
    ZYNScreenGrid& GetGrid();
    /// The widget in whose grid this one lies, if any, and its place there.
    ZYNScreenWidget* GetContainer() const { return _container; }
    const ZYNGridCell& GetCell() const { return _cell; }

    /// The fields that `TakeFocus` looks for.
    enum class FocusTarget {
        AnyField,  ///< any that takes the focus, such as a combo or a check button
        TypedText, ///< one that the user can type into; a combo that only offers its lines is none
    };
    /// Gives the keyboard focus to the first such field in this widget, in the order of the Tab key, that is shown
    /// and enabled; in a window that is not active, for when it is. False when there is none.
    bool TakeFocus(FocusTarget iTarget = FocusTarget::AnyField);

    /// Null for a bare layout.
    QWidget* GetNative() const { return _native; }
    /// The widget whose native that is, if any.
    static ZYNScreenWidget* FromNative(const QWidget* iNative);

protected:
    ZYNScreenWidget(ZYNCommand* iFather, ZYNString iName);

    /// Gives the widget a native that a grid places and shows. Natives of many containers are siblings on one
    /// canvas, so a radio button must not be auto-exclusive.
    template <class Native, class... Arguments>
    Native& CreateNative(Arguments... iArguments)
    {
        auto* const native = new Native(iArguments..., GuessCanvas());
        AdoptNative(native, /*iStandalone=*/false);
        return *native;
    }

    /// Takes over a native that no grid places, such as a window or a tab page. It is left as it is until
    /// `SetShown` calls `ShowStandalone`.
    void AdoptStandalone(QWidget* iNative) { AdoptNative(iNative, /*iStandalone=*/true); }
    virtual void ShowStandalone(bool iShown);

    /// Has the widget's grid fill that Qt widget, which is the native or lies in it, and has no layout yet.
    void SetCanvas(QWidget& ioCanvas);

    /// Wraps what is handed to Qt or to a field as a callback: it is not called once the widget is destroyed, and
    /// the widget stays valid while it runs. It takes the arguments that the callback takes.
    template <class Callback>
    auto Guard(Callback iCallback)
    {
        return [widget = ZYNWeakHandle(this), callback = std::move(iCallback)](auto&&... iArguments)
            requires std::invocable<Callback&, decltype(iArguments)...>
        {
            if (const ZYNCommand_var alive = widget.Get())
                callback(std::forward<decltype(iArguments)>(iArguments)...);
        };
    }

    /// Finishes the pending edit, then sends the notification: for a button, a closing or a tab.
    void NotifyAction(ZYNEvent iEvent);

    /// The user asks for a menu on a label or a canvas. The widget there is asked, then each of its containers,
    /// until one answers true.
    virtual bool OnContextMenu() { return false; }

    void Dismantle() override;

private:
    friend class ZYNScreenGrid;
    friend class ZYNScreen;

    QWidget* GuessCanvas() const;
    void AdoptNative(QWidget* iNative, bool iStandalone);

    bool OfferContextMenu();
    void LetGoOfFocus();
    bool Holds(const QWidget* iNative) const;
    void Update();
    void UpdateNative();
    void InvalidateLayout();

    bool TakesRoom() const { return _shown || _keepsRoom; }
    void Measure();
    ZYNScreenGrid::Needs MeasureNative() const;
    void Arrange(const ZYNScreenGrid::Area& iArea);

    QWidget* _native = nullptr;
    QWidget* _canvas = nullptr;
    std::unique_ptr<ZYNScreenGrid> _grid;

    ZYNScreenWidget* _container = nullptr;
    ZYNGridCell _cell;
    ZYNSize _minimumSize;
    ZYNSize _preferredSize;
    ZYNScreenGrid::Needs _needs; // as last measured
    ZYNSize _size;               // as last arranged

    ZYNUnicodeString _tooltip;
    ZYNUnicodeString _nativeTooltip; // its own or a container's
    bool _standalone = false;
    bool _shown = true;
    bool _nativeShown = false; // it lies on a canvas, and nothing in between is hidden
    bool _keepsRoom = false;
    bool _enabled = true;
};
