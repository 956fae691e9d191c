#pragma once

#include "platform/screen/ScreenWidget.h"

#include <cstdint>

struct ZYNVidColor
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    /// Lets what lies behind show through.
    static constexpr ZYNVidColor Transparent() { return {.alpha = 0}; }
    static constexpr ZYNVidColor White() { return {255, 255, 255}; }
    /// The colour of ordinary text.
    static constexpr ZYNVidColor Text() { return {}; }
};

/// What becomes of a text that has too little room.
enum class ZYNVidCropProperty {
    /// It never has: the widget needs the room of the whole text.
    None = 0,
    /// It ends in an ellipsis.
    End = 2
};

/// A widget of the widget toolkit. It appears once it is placed in a grid or made the content of a container.
/// Setting it from code sends no notification. Subscribe with `AddAnalyseNotificationCB(widget, event, callback)`.
class ZYNVidWidget : public ZYNScreenWidget
{
    ZYN_DECLARE_CLASS(ZYNVidWidget, ZYNScreenWidget);

    bool GetVisibleFlag() const { return IsShown(); }
    void SetVisibleFlag(bool iVisible) { SetShown(iVisible); }
    /// Whether it takes its room while invisible, as it does at first.
    void SetLayoutWhenInvisibleFlag(bool iTakesRoom) { SetKeepsRoomWhileHidden(iTakesRoom); }

    int GetWidth() { return GetSize().width; }
    int GetHeight() { return GetSize().height; }

protected:
    ZYNVidWidget(ZYNCommand* iFather, ZYNString iName);

    /// For a widget that holds one other: that fills it from now on, in place of the one before. Null empties it.
    void SetOnlyWidget(ZYNVidWidget* iWidget);
    ZYNVidWidget* GetOnlyWidget();
};

/// An item of a context menu. Build it with `Make`.
class ZYNVidAction final : public ZYNCommand
{
    ZYN_DECLARE_CLASS(ZYNVidAction, ZYNCommand);

    static constexpr ZYNEvent Activated() { return {"Activated"}; }

    const ZYNUnicodeString& GetText() const { return _text; }
    void SetText(const ZYNUnicodeString& iText) { _text = iText; }
    /// The item's name on the screen.
    void SetRecordName(const ZYNString& iName) { SetName(iName); }

private:
    ZYNUnicodeString _text;
};

using ZYNVidAction_var = ZYNHandle<ZYNVidAction>;
using ZYNVidMenu = ZYNList<ZYNVidAction_var>;

/// A control. By itself it draws nothing but its embedded widget, and costs no Qt widget.
class ZYNVidCtl : public ZYNVidWidget
{
    ZYN_DECLARE_CLASS(ZYNVidCtl, ZYNVidWidget);

    ZYNVidCtl(ZYNCommand* iFather, ZYNString iName) : ZYNVidWidget(iFather, std::move(iName)) {}

    void SetEmbeddedWidget(ZYNVidWidget* iWidget) { SetOnlyWidget(iWidget); }
    void SetTooltipShortHelp(const ZYNUnicodeString& iText) { SetTooltip(iText); }

    /// The user asks for a menu on a label of the control. A subscriber answers with `ShowContextMenu`, and may
    /// leave the filling of the menu until then.
    static constexpr ZYNEvent ContextMenuRequired() { return {"ContextMenuRequired"}; }
    ZYNVidMenu& GetContextMenu() { return _menu; }
    /// Opens the menu where it was asked for. That consumes the request: no container is asked.
    void ShowContextMenu();

private:
    bool OnContextMenu() override;

    ZYNVidMenu _menu;
    bool _menuShown = false;
};
