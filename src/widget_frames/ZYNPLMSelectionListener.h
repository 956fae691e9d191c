#pragma once

#include "platform/knowledge/Instance.h"

#include <functional>

/// Listens to the in-session objects that the panel shows: a change to any attribute makes the panel stale.
class ZYNPLMSelectionListener final : public ZYNIInstanceListener
{
    ZYN_DECLARE_CLASS(ZYNPLMSelectionListener, ZYNBaseUnknown);

    explicit ZYNPLMSelectionListener(std::function<void()> iMarkStale) : _markStale(std::move(iMarkStale)) {}

    ZYNStatus AttributeChanged(const ZYNIInstance_var&, const ZYNUnicodeString&, const ZYNIValue_var&) override
    {
        _markStale();
        return S_OK;
    }

private:
    std::function<void()> _markStale;
};
