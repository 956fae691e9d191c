#include "platform/modeler/Command.h"

#include "platform/modeler/MainLoop.h"

#include <algorithm>

namespace {

/// Owns the commands that have no father.
class CommandRoots final : public ZYNService
{
public:
    // Commands use every other service, so they go first.
    CommandRoots() : ZYNService(ZYNLayer::Commands) {}

    void Stop() override
    {
        ZYNMainLoop::Get().RunPending();
        while (!roots.empty())
            roots.back()->Destroy();
    }

    std::vector<ZYNCommand*> roots;
};

} // namespace

ZYNCommand::ZYNCommand(ZYNCommand* iFather, ZYNString iName) : _name(std::move(iName)), _inTree(true)
{
    Link(iFather);
}

ZYNCommand::~ZYNCommand()
{
    // Still in the tree only when a derived constructor has thrown.
    if (_inTree)
        Unlink();

    RemoveAllCallbacks();
    while (!_children.empty()) {
        ZYNCommand* const child = _children.back();
        if (!child->_destroyed) {
            child->Destroy();
            continue;
        }
        child->Unlink();
        child->_inTree = false;
        child->Release();
    }
}

void ZYNCommand::Link(ZYNCommand* iFather)
{
    _father = iFather;
    (_father ? _father->_children : ZYNRuntime::Get<CommandRoots>().roots).push_back(this);
}

void ZYNCommand::Unlink()
{
    // From the back, where a branch that is being taken down has its next child.
    auto& siblings = _father ? _father->_children : ZYNRuntime::Get<CommandRoots>().roots;
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    _father = nullptr;
}

bool ZYNCommand::SetFather(ZYNCommand* iFather)
{
    if (!_inTree || _destroyed || (iFather && iFather->_destroyed))
        return false;
    for (const ZYNCommand* ancestor = iFather; ancestor; ancestor = ancestor->_father)
        if (ancestor == this)
            return false;

    Unlink();
    Link(iFather);
    return true;
}

void ZYNCommand::RequestDelayedDestruction()
{
    if (_destroyed || std::exchange(_destructionRequested, true))
        return;
    ZYNMainLoop::Get().Post([command = ZYNWeakHandle(this)] {
        if (command)
            command->Destroy();
    });
}

void ZYNCommand::Destroy()
{
    if (_destroyed)
        return;

    const ZYNCommand_var alive = this;
    AnnounceDestruction();
    Silence();
    DismantleBranch();
    if (std::exchange(_inTree, false)) {
        Unlink();
        Release();
    }
}

void ZYNCommand::AnnounceDestruction()
{
    if (std::exchange(_destroyed, true))
        return;

    // A command that is going does not hear of its children's end.
    _sent.DispatchCallbacks(Delete());
    RemoveAllCallbacks();
    for (const ZYNCommand_var& child : std::vector<ZYNCommand_var>(_children.begin(), _children.end()))
        if (child->_father == this)
            child->AnnounceDestruction();
}

void ZYNCommand::Silence()
{
    _destroyed = true;
    Expire();
    RemoveAllCallbacks();
    _sent.RemoveSubscribers();
    for (ZYNCommand* child : _children)
        child->Silence();
}

void ZYNCommand::DismantleBranch()
{
    Dismantle();
    for (ZYNCommand* child : _children)
        child->DismantleBranch();
}

void ZYNCommand::SendNotification(ZYNCommand* iReceiver, const ZYNNotification& iNotification)
{
    if (_destroyed)
        return;

    const ZYNCommand_var alive = this;
    ZYNCommand_var receiver = iReceiver;
    _sent.DispatchCallbacks(iNotification);
    for (; receiver; receiver = receiver->GetNotificationFather())
        receiver->_received.DispatchCallbacks(iNotification);
}
