#pragma once

#include "platform/modeler/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

/// Something that can happen, by its name: `static constexpr ZYNEvent kClicked{"Clicked"};`
struct ZYNEvent
{
    std::string_view name;
    bool operator==(const ZYNEvent&) const = default;
};

/// The news of an event. One that carries data is a class of its own, and its event is named after it.
class ZYNNotification : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_CLASS(ZYNNotification, ZYNBaseUnknown);

    explicit ZYNNotification(ZYNEvent iEvent = {}) : _event(iEvent) {}

    ZYNEvent GetEvent() const { return _event.name.empty() ? ZYNEvent{IsA()} : _event; }

private:
    ZYNEvent _event;
};

template <std::derived_from<ZYNNotification> Notification>
inline constexpr ZYNEvent kEventOf{Notification::ClassName()};

/// Names one subscription of a subscriber; 0 names none.
using ZYNCallbackId = std::uint32_t;

struct ZYNSubscription;

/// The publishing side of events: a member or a base of whatever announces them.
class ZYNCallbackManager
{
public:
    ZYNCallbackManager() = default;
    ~ZYNCallbackManager();

    ZYNCallbackManager(const ZYNCallbackManager&) = delete;
    ZYNCallbackManager& operator=(const ZYNCallbackManager&) = delete;

    /// Calls those who subscribed to the event before this call, oldest first. A callback may unsubscribe
    /// or destroy anything, this manager included.
    void DispatchCallbacks(const ZYNNotification& iNotification) const;
    void DispatchCallbacks(ZYNEvent iEvent) const { DispatchCallbacks(ZYNNotification(iEvent)); }

    void RemoveSubscribers();

private:
    friend struct ZYNSubscription;
    friend class ZYNEventSubscriber;

    std::vector<std::shared_ptr<ZYNSubscription>> _subscriptions;
};

/// The listening side of events. A subscription ends when either side is destroyed.
class ZYNEventSubscriber
{
public:
    ZYNEventSubscriber() = default;
    virtual ~ZYNEventSubscriber();

    ZYNEventSubscriber(const ZYNEventSubscriber&) = delete;
    ZYNEventSubscriber& operator=(const ZYNEventSubscriber&) = delete;

    /// The callback is a member function of this subscriber or any callable. It takes nothing or the
    /// notification; a member function may take it as its own class.
    template <class Callback>
    ZYNCallbackId AddCallback(ZYNCallbackManager& iPublisher, ZYNEvent iEvent, Callback iCallback)
    {
        return Subscribe(iPublisher, iEvent, Bind(std::move(iCallback)));
    }

    void RemoveCallback(ZYNCallbackId iCallback);
    void RemoveCallbacksOn(const ZYNCallbackManager& iPublisher, ZYNEvent iEvent);
    void RemoveAllCallbacks();

private:
    friend struct ZYNSubscription;
    using Handler = std::function<void(const ZYNNotification&)>;

    template <class Callable>
    static Handler Bind(Callable iCallable)
    {
        if constexpr (std::invocable<Callable>)
            return [callable = std::move(iCallable)](const ZYNNotification&) mutable { callable(); };
        else
            return iCallable;
    }

    template <class Self, class Result>
    Handler Bind(Result (Self::*iMember)())
    {
        return [self = static_cast<Self*>(this), iMember](const ZYNNotification&) { (self->*iMember)(); };
    }

    template <class Self, class Result, class Notification>
    Handler Bind(Result (Self::*iMember)(const Notification&))
    {
        return [self = static_cast<Self*>(this), iMember](const ZYNNotification& iNotification) {
            (self->*iMember)(dynamic_cast<const Notification&>(iNotification));
        };
    }

    ZYNCallbackId Subscribe(ZYNCallbackManager& iPublisher, ZYNEvent iEvent, Handler iHandler);

    std::vector<std::shared_ptr<ZYNSubscription>> _subscriptions;
    ZYNCallbackId _lastId = 0;
};
