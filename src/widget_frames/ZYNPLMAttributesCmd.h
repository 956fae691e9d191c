#pragma once

#include "core/Export.h"

#include "platform/application/CommandHeader.h"

/// Opens the properties panel, or brings it forward, and ends.
class ZYNPLMAttributesCmd final : public ZYNStateCommand
{
    ZYN_DECLARE_CLASS(ZYNPLMAttributesCmd, ZYNStateCommand);
    ZYN_DECLARE_RESOURCE(ZYNPLMAttributesCmd, ZYNStateCommand);

    ZYNPLMAttributesCmd();
};

extern "C" ZYN_EXPORT ZYNCommand* fctCreateZYNPLMAttributesCmd();
