#pragma once

#include "platform/system/String.h"

/// Whether the application wears its signature look.
enum class ZYNSignatureLook { Off = 0, UnlessDeclined = 1, On = 2 };

class ZYNLookServices
{
public:
    static ZYNSignatureLook GetSignatureLook();
    /// Whether panels take the full height of the viewer, as they do in the signature look. A recorded session
    /// keeps the answer under the key, and is replayed with it.
    static bool IsZentrovisionMode(bool iSignatureLook, const ZYNString& iRecordKey);
};
