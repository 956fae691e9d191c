/*
 * Runs deferred work from three queues on the stack of whoever calls `RunPending`: turn ends, then
 * action ends, then posted tasks one by one. Queueing anything calls the wake-up callback, which
 * is expected to bring that call about.
 */
#include "platform/modeler/MainLoop.h"

void ZYNMainLoop::Post(std::function<void()> iTask)
{
    _tasks.push_back(std::move(iTask));
    WakeUp();
}

void ZYNMainLoop::AtTurnEnd(std::function<void()> iTask)
{
    _turnEnds.push_back(std::move(iTask));
    WakeUp();
}

void ZYNMainLoop::AtActionEnd(std::function<void()> iTask)
{
    _actionEnds.push_back(std::move(iTask));
    WakeUp();
}

void ZYNMainLoop::RunPending()
{
    EndTurn();
    if (_blocked)
        return;
    EndAction();

    {
        // A task that reaches `RunPending` again, say through a nested loop, now only ends the
        // turn, so no other posted task starts in the middle of this one.
        const ScopedValue running(_blocked, true);
        while (!_tasks.empty()) {
            const std::function<void()> task = std::move(_tasks.front());
            _tasks.pop_front();
            task();
        }
    }
    EndTurn();
    EndAction();
}

void ZYNMainLoop::SetWakeUp(std::function<void()> iWakeUp)
{
    _wakeUp = std::move(iWakeUp);
    WakeUp();
}

void ZYNMainLoop::WakeUp() const
{
    if (_wakeUp && !(_tasks.empty() && _turnEnds.empty() && _actionEnds.empty()))
        _wakeUp();
}

void ZYNMainLoop::EndTurn()
{
    RunAll(_turnEnds);
}

void ZYNMainLoop::EndAction()
{
    RunAll(_actionEnds);
}

void ZYNMainLoop::RunAll(std::deque<std::function<void()>>& ioTasks)
{
    // Each one may add more.
    while (!ioTasks.empty()) {
        const std::function<void()> task = std::move(ioTasks.front());
        ioTasks.pop_front();
        task();
    }
}
