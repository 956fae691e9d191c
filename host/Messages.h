/*
 * Fetches the host's own texts by key from one message catalog, with parameters filled in.
 */
#pragma once

#include "platform/system/MsgCatalog.h"

inline constexpr const char* kHostCatalog = "HostWindow";

inline ZYNUnicodeString HostMessage(std::string_view iKey, const ZYNListValZYNUnicodeString& iParameters = {})
{
    return ZYNMsgCatalog::BuildMessage(kHostCatalog, iKey, iParameters);
}
