#pragma once

#include "platform/system/String.h"

/// The texts that users read. A catalog is the file resources/catalogs/<name>.msg, of lines such as
///
///     # a comment
///     Reserved = "{1} is reserved by {2}.\nAsk them to release it."
///
/// where \n, \" and \\ are escapes and {1} stands for the first parameter.
class ZYNMsgCatalog
{
public:
    /// The message of that key with its parameters filled in; `iDefault` when the catalog lacks it.
    static ZYNUnicodeString BuildMessage(std::string_view iCatalog, std::string_view iKey,
                                         const ZYNListValZYNUnicodeString& iParameters = {},
                                         const ZYNUnicodeString& iDefault = {});
};
