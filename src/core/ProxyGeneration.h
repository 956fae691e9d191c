#pragma once

#include "core/ZYNPLMProxyListener.h"

/// What every generator ends with: declares the events and attaches the listener. Without one it creates one,
/// whose reference goes to the caller.
inline void AttachListener(const ZYNIInstance_var& iProxy, std::initializer_list<Event> iEvents, ModeCode iMode,
                           ZYNPLMProxyListener*& ioListener)
{
    DeclareEvents(iProxy, iEvents);
    if (!ioListener)
        ioListener = Make<ZYNPLMProxyListener>(iMode).Detach();
    iProxy->AddListener(ioListener);
}
