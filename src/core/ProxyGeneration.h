#pragma once

#include "core/ZYNPLMProxyListener.h"

/// What every generator ends with: declares the events and attaches the listener, which has the proxy take the
/// commits of its object in other views (`ZYNPLMProxyListener::Follow`). Without one it creates one, whose reference
/// goes to the caller.
inline void AttachListener(const ZYNIInstance_var& iProxy, std::initializer_list<Event> iEvents, ModeCode iMode,
                           ZYNPLMProxyListener*& ioListener)
{
    DeclareEvents(iProxy, iEvents);
    if (!ioListener)
        ioListener = Make<ZYNPLMProxyListener>(iMode).Detach();
    iProxy->AddListener(ioListener);
    ioListener->Follow(iProxy);
}
