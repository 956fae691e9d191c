#pragma once

#include "platform/system/Runtime.h"
#include "platform/system/ScopedValue.h"

#include <deque>
#include <functional>

/// Work that waits until the call stack has unwound to the main loop, such as delayed destructions.
class ZYNMainLoop final : public ZYNService
{
public:
    ZYNMainLoop() : ZYNService(ZYNLayer::Modeler) {}
    static ZYNMainLoop& Get() { return ZYNRuntime::Get<ZYNMainLoop>(); }

    void Post(std::function<void()> iTask);

    /// Work that ends what the code of one turn began: it runs once control is back in an event loop, a nested one
    /// too, and before a `BlockingScope` waits for the user. Once, and before what was posted.
    void AtTurnEnd(std::function<void()> iTask);
    /// Work that ends what one user action began: it runs once, after the turn's end, when control is back in the
    /// main loop itself. A box's loop ends the turn of the code below it, not its action.
    void AtActionEnd(std::function<void()> iTask);

    /// Ends the turn and the action; then runs what was posted, and what that posts, and ends their turn and action
    /// too. Under a `BlockingScope` it only ends the turn.
    void RunPending();

    /// Tells the loop how to have `RunPending` called soon; the screen does that with a timer.
    void SetWakeUp(std::function<void()> iWakeUp);

    /// Held around a nested event loop, such as a blocking box's: the code below it is still running. It ends the turn
    /// first.
    class [[nodiscard]] BlockingScope
    {
    public:
        BlockingScope() : _blocked(Get()._blocked, true) { Get().EndTurn(); }
        ~BlockingScope() { Get().WakeUp(); }

    private:
        ScopedValue<bool> _blocked;
    };

    void Stop() override { RunPending(); }

private:
    void WakeUp() const;
    void EndTurn();
    void EndAction();
    static void RunAll(std::deque<std::function<void()>>& ioTasks);

    std::deque<std::function<void()>> _tasks;
    std::deque<std::function<void()>> _turnEnds;
    std::deque<std::function<void()>> _actionEnds;
    std::function<void()> _wakeUp;
    bool _blocked = false;
};
