#pragma once

#include "platform/system/Status.h"
#include "platform/system/String.h"

#include <map>
#include <optional>
#include <set>
#include <variant>

using ZYNRawCollfloat = ZYNList<float>;

/// A named set of the user's preferences, kept in the file <name>.ini of the runtime's preference folder.
/// What was written is saved on request, and at the latest when the runtime ends.
class ZYNPreferenceRepository
{
public:
    using Value = std::variant<ZYNUnicodeString, ZYNRawCollint, ZYNRawCollfloat>;

    /// The runtime's repository of that name; null when the name is no file name or the file cannot be read.
    static ZYNPreferenceRepository* Open(std::string_view iName);

    /// The value of the key, which may be any text; nothing when it is missing or of another kind.
    template <class Kind>
    std::optional<Kind> Read(std::string_view iKey) const
    {
        const auto entry = _values.find(iKey);
        const Kind* const value = entry != _values.end() ? std::get_if<Kind>(&entry->second) : nullptr;
        return value ? std::optional(*value) : std::nullopt;
    }

    void Write(const ZYNUnicodeString& iKey, Value iValue);

    /// Puts the keys written since the last save into the file, and leaves its other keys as they are there.
    /// After a failure they stay unsaved, for the next attempt.
    ZYNStatus Save();

private:
    bool Load(const ZYNString& iFile);

    ZYNString _file; // empty when the runtime has no preference folder
    std::map<ZYNUnicodeString, Value, std::less<>> _values;
    std::set<ZYNUnicodeString> _unsaved;
};
