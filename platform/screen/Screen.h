#pragma once

#include "platform/system/Runtime.h"

#include <functional>
#include <memory>
#include <vector>

class QIcon;
class QMainWindow;

/// One line of a pop-up menu.
struct ZYNMenuItem
{
    ZYNString name;
    ZYNUnicodeString text;
    std::function<void()> action;
};

/// The display that both toolkits draw on. Its first use starts Qt, once for the process, and from then on Qt's
/// event loop also runs what is posted to `ZYNMainLoop`.
class ZYNScreen final : public ZYNService
{
public:
    ZYNScreen();
    ~ZYNScreen() override;
    static ZYNScreen& Get() { return ZYNRuntime::Get<ZYNScreen>(); }

    /// The parent of dialogs and dock panels: empty and hidden until the application fills and shows it.
    QMainWindow& GetMainWindow();

    /// Finishes the edit that the user has begun in a field, if there is one. Whoever announces a button, a
    /// closing, another tab or another selection calls this first. It needs no display.
    static void FinishEdit();

    /// The icon resources/icons/<name without extension>.svg; a null icon when there is no such file.
    const QIcon& GetIcon(std::string_view iName);

    /// Opens a menu where a context menu was last asked for, and returns at once.
    void PopUpMenu(const std::vector<ZYNMenuItem>& iItems);

private:
    struct State;
    std::unique_ptr<State> _state;
};
