#pragma once

#include "platform/system/Status.h"
#include "platform/system/String.h"

#include <map>

/// A recorded session. It keeps the software levels that it was captured with, so that a replay behaves alike.
class ZYNRecord
{
public:
    using Levels = std::map<ZYNString, int, std::less<>>;

    /// The record that is being captured or replayed; null when there is none.
    static ZYNRecord* GetMain();
    static ZYNRecord& StartCapture();
    static ZYNRecord& StartReplay(Levels iLevels);

    bool IsCapture() const { return !_replay; }
    bool IsReplay() const { return _replay; }

    /// Fails, and leaves `ioLevel` as it is, when the record has no such level.
    ZYNStatus GetSoftwareRecordLevel(std::string_view iKey, int& ioLevel) const;
    void SetSoftwareRecordLevel(const ZYNString& iKey, int iLevel) { _levels[iKey] = iLevel; }
    const Levels& GetLevels() const { return _levels; }

private:
    Levels _levels;
    bool _replay = false;
};
