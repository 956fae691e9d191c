#pragma once

#include "core/Export.h"

#include "platform/modeler/Events.h"

/// Attribute values changed in a metadata frame. Both lists follow the order of the frame's attributes.
class ZYN_EXPORT ZYNPLMAttrModifiedNotification : public ZYNNotification
{
    ZYN_DECLARE_CLASS(ZYNPLMAttrModifiedNotification, ZYNNotification);

    /// Knowledge parameters.
    ZYNListValZYNBaseUnknown_var values;
    /// 1 for a value that a creation default or the user has set since the frame was filled, else 0.
    ZYNRawCollint modifiedFlags;
};
