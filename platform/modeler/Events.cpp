#include "platform/modeler/Events.h"

/// Shared by both sides, and by a dispatch that is under way.
struct ZYNSubscription
{
    using List = std::vector<std::shared_ptr<ZYNSubscription>>;

    ZYNCallbackManager* publisher; // null once it has ended
    ZYNEventSubscriber* subscriber;
    ZYNEvent event;
    ZYNCallbackId id;
    ZYNEventSubscriber::Handler handler;

    template <class Predicate>
    static List Select(const List& iSubscriptions, Predicate iMatches)
    {
        List selected;
        for (const auto& subscription : iSubscriptions)
            if (iMatches(*subscription))
                selected.push_back(subscription);
        return selected;
    }

    static void End(const List& iSubscriptions)
    {
        for (const auto& subscription : iSubscriptions) {
            std::erase(std::exchange(subscription->publisher, nullptr)->_subscriptions, subscription);
            std::erase(subscription->subscriber->_subscriptions, subscription);
        }
    }
};

ZYNCallbackManager::~ZYNCallbackManager()
{
    RemoveSubscribers();
}

void ZYNCallbackManager::DispatchCallbacks(const ZYNNotification& iNotification) const
{
    if (_subscriptions.empty())
        return;

    const auto listens = [event = iNotification.GetEvent()](const ZYNSubscription& iOne) {
        return iOne.event == event;
    };
    for (const auto& subscription : ZYNSubscription::Select(_subscriptions, listens))
        if (subscription->publisher)
            subscription->handler(iNotification);
}

void ZYNCallbackManager::RemoveSubscribers()
{
    ZYNSubscription::End(std::exchange(_subscriptions, {}));
}

ZYNEventSubscriber::~ZYNEventSubscriber()
{
    RemoveAllCallbacks();
}

ZYNCallbackId ZYNEventSubscriber::Subscribe(ZYNCallbackManager& iPublisher, ZYNEvent iEvent, Handler iHandler)
{
    _subscriptions.push_back(
        std::make_shared<ZYNSubscription>(&iPublisher, this, iEvent, ++_lastId, std::move(iHandler)));
    iPublisher._subscriptions.push_back(_subscriptions.back());
    return _lastId;
}

void ZYNEventSubscriber::RemoveCallback(ZYNCallbackId iCallback)
{
    ZYNSubscription::End(
        ZYNSubscription::Select(_subscriptions, [&](const ZYNSubscription& iOne) { return iOne.id == iCallback; }));
}

void ZYNEventSubscriber::RemoveCallbacksOn(const ZYNCallbackManager& iPublisher, ZYNEvent iEvent)
{
    ZYNSubscription::End(ZYNSubscription::Select(_subscriptions, [&](const ZYNSubscription& iOne) {
        return iOne.publisher == &iPublisher && iOne.event == iEvent;
    }));
}

void ZYNEventSubscriber::RemoveAllCallbacks()
{
    ZYNSubscription::End(std::exchange(_subscriptions, {}));
}
