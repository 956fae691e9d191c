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

    /// Runs what was posted, and what that posts in its turn. Under a `BlockingScope` it runs nothing.
    void RunPending();

    /// Tells the loop how to have `RunPending` called soon; the screen does that with a timer.
    void SetWakeUp(std::function<void()> iWakeUp);

    /// Held around a nested event loop, such as a blocking box's: the code below it is still running.
    class [[nodiscard]] BlockingScope
    {
    public:
        BlockingScope() : _blocked(Get()._blocked, true) {}
        ~BlockingScope() { Get().WakeUp(); }

    private:
        ScopedValue<bool> _blocked;
    };

    void Stop() override { RunPending(); }

private:
    void WakeUp() const;

    std::deque<std::function<void()>> _tasks;
    std::function<void()> _wakeUp;
    bool _blocked = false;
};
