#pragma once

#include "core/Export.h"

#include "platform/modeler/Events.h"

/// The user chose another environment in a metadata frame.
class ZYN_EXPORT ZYNPLMEnvirModifiedNotification : public ZYNNotification
{
    ZYN_DECLARE_CLASS(ZYNPLMEnvirModifiedNotification, ZYNNotification);
};
