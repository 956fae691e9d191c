#pragma once

#include "core/Export.h"

#include "platform/modeler/Events.h"

/// The single-attribute dialog is going over to another attribute.
class ZYN_EXPORT ZYNPLMChangeEditedAttributedNotification : public ZYNNotification
{
    ZYN_DECLARE_CLASS(ZYNPLMChangeEditedAttributedNotification, ZYNNotification);
};
