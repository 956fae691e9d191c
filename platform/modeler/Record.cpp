/*
 * Keeps at most one main record in a runtime service, and starts it either empty for a capture or
 * filled with the given levels for a replay.
 */
#include "platform/modeler/Record.h"

#include "platform/system/Runtime.h"

namespace {

struct RecordService final : ZYNService
{
    RecordService() : ZYNService(ZYNLayer::Modeler) {}

    std::optional<ZYNRecord> main;
};

} // namespace

ZYNRecord* ZYNRecord::GetMain()
{
    std::optional<ZYNRecord>& main = ZYNRuntime::Get<RecordService>().main;
    return main ? &*main : nullptr;
}

ZYNRecord& ZYNRecord::StartCapture()
{
    // Destroys any earlier record first, so neither its levels nor its replay flag carry over into
    // the capture.
    return ZYNRuntime::Get<RecordService>().main.emplace();
}

ZYNRecord& ZYNRecord::StartReplay(Levels iLevels)
{
    ZYNRecord& record = ZYNRuntime::Get<RecordService>().main.emplace();
    record._levels = std::move(iLevels);
    record._replay = true;
    return record;
}

ZYNStatus ZYNRecord::GetSoftwareRecordLevel(std::string_view iKey, int& ioLevel) const
{
    const auto level = _levels.find(iKey);
    if (level == _levels.end())
        return E_FAIL;
    ioLevel = level->second;
    return S_OK;
}
