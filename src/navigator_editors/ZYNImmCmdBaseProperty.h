#pragma once

#include "core/Export.h"

#include "platform/modeler/Command.h"

/// Stops the property sheet, opens it again on the current selection, and ends.
class ZYNImmCmdBaseProperty final : public ZYNCommand
{
    ZYN_DECLARE_CLASS(ZYNImmCmdBaseProperty, ZYNCommand);

    ZYNImmCmdBaseProperty();
};

extern "C" ZYN_EXPORT ZYNCommand* fctCreateZYNImmCmdBaseProperty();
