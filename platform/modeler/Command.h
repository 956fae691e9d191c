#pragma once

#include "platform/modeler/Events.h"
#include "platform/system/String.h"

#include <vector>

/// Has a command's texts looked up in the catalog named after its class before those of its bases.
#define ZYN_DECLARE_RESOURCE(Class, Base)                                                                              \
public:                                                                                                                \
    const char* GetResourceFilename(int iIndex) const override                                                         \
    {                                                                                                                  \
        return iIndex < 1 ? #Class : Base::GetResourceFilename(iIndex - 1);                                            \
    }                                                                                                                  \
    static_assert(true)

/// A node of the tree of commands and widgets, along which notifications travel up.
///
/// The tree owns what is built with a father and a name: write `new ZYNDlgLabel(this, "Name")` and keep the
/// plain pointer. Such a command lives until it, or an ancestor, is destroyed. It then leaves the screen and
/// hears and announces nothing more, but stays a valid object for as long as a handle holds it.
/// A destructor may still use its command's children, never its ancestors.
class ZYNCommand : public virtual ZYNBaseUnknown, public ZYNEventSubscriber
{
    ZYN_DECLARE_CLASS(ZYNCommand, ZYNBaseUnknown);

    /// A command of the tree. Without a father it is a root, which lives until the runtime ends at the latest.
    ZYNCommand(ZYNCommand* iFather, ZYNString iName);
    ~ZYNCommand() override;

    const ZYNString& GetName() const { return _name; }
    virtual void SetName(const ZYNString& iName) { _name = iName; }

    /// The catalogs of the command's texts, from its own class's (0) to its bases'; null after the last.
    virtual const char* GetResourceFilename(int /*iIndex*/) const { return nullptr; }

    ZYNCommand* GetFather() const { return _father; }
    /// Moves the command in the tree. It is refused under itself, under a descendant, or once destroyed.
    bool SetFather(ZYNCommand* iFather);
    /// In the order in which they came.
    const std::vector<ZYNCommand*>& GetChildren() const { return _children; }

    /// Announced by a command just before it is destroyed.
    static constexpr ZYNEvent Delete() { return {"Delete"}; }
    /// Destroys the command and its descendants once back in the main loop. Asking twice does no harm.
    virtual void RequestDelayedDestruction();
    bool IsDestructionRequested() const { return _destructionRequested; }
    /// Destroys them now: only for an owner who knows that none of their code is running.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }

    /// Where the command's own notifications are published.
    ZYNCallbackManager& GetCallbackManager() { return _sent; }

    /// Subscribes to what `iSender` sends or, without a sender, to what reaches this command from anywhere.
    template <class Callback>
    ZYNCallbackId AddAnalyseNotificationCB(ZYNCommand* iSender, ZYNEvent iEvent, Callback iCallback)
    {
        return AddCallback(iSender ? iSender->_sent : _received, iEvent, std::move(iCallback));
    }

    /// Tells this command's subscribers, then `iReceiver` (may be null) and each of its ancestors.
    void SendNotification(ZYNCommand* iReceiver, const ZYNNotification& iNotification);
    /// Sends a notification without data up the tree.
    void Notify(ZYNEvent iEvent) { SendNotification(GetNotificationFather(), ZYNNotification(iEvent)); }

    /// Leads notifications up through another command than the father.
    void SetNotificationFather(ZYNCommand* iFather) { _notificationFather = iFather; }
    ZYNCommand* GetNotificationFather() const { return _notificationFather ? _notificationFather.Get() : _father; }

protected:
    /// A command outside the tree, such as a model: built with `Make` and owned by its handles alone.
    ZYNCommand() = default;

    /// Called once, on destruction, fathers before children, when the whole branch has fallen silent.
    /// A widget leaves the screen here.
    virtual void Dismantle() {}

private:
    void Link(ZYNCommand* iFather);
    void Unlink();
    void AnnounceDestruction();
    void Silence();
    void DismantleBranch();

    ZYNString _name;
    ZYNCommand* _father = nullptr;
    std::vector<ZYNCommand*> _children; // each with the reference that it was born with
    ZYNWeakHandle<ZYNCommand> _notificationFather;
    ZYNCallbackManager _sent;
    ZYNCallbackManager _received;
    bool _inTree = false;
    bool _destructionRequested = false;
    bool _destroyed = false;
};

using ZYNCommand_var = ZYNHandle<ZYNCommand>;
