#include "platform/system/Runtime.h"

#include <algorithm>
#include <stdexcept>

namespace {

ZYNRuntime* gCurrent = nullptr;

} // namespace

ZYNRuntime::ZYNRuntime(Settings iSettings) : _settings(std::move(iSettings))
{
    if (gCurrent)
        throw std::logic_error("there is a ZYNRuntime already");
    gCurrent = this;
}

ZYNRuntime::~ZYNRuntime()
{
    // Stopping one service may start another, which is then stopped in its turn.
    std::vector<const ZYNService*> stopped;
    const auto isRunning = [&](const auto& iService) { return std::ranges::count(stopped, iService.get()) == 0; };
    while (stopped.size() < _services.size()) {
        ZYNService& topmost = **std::find_if(_services.rbegin(), _services.rend(), isRunning);
        stopped.push_back(&topmost);
        topmost.Stop();
    }

    while (!_services.empty()) {
        const std::unique_ptr<ZYNService> topmost = std::move(_services.back());
        _services.pop_back();
        std::ranges::replace(_slots, topmost.get(), nullptr);
    }
    gCurrent = nullptr;
}

bool ZYNRuntime::Exists()
{
    return gCurrent != nullptr;
}

ZYNRuntime& ZYNRuntime::Current()
{
    if (!gCurrent)
        throw std::logic_error("the platform is used without a ZYNRuntime");
    return *gCurrent;
}

std::size_t ZYNRuntime::SlotOf(const std::type_info& iService)
{
    // By name: each shared library has its own copy of the type's information.
    static ZYNListValZYNString services;
    if (!services.Contains(iService.name()))
        services.Append(iService.name());
    return static_cast<std::size_t>(services.Locate(iService.name()));
}

ZYNService& ZYNRuntime::Install(std::size_t iSlot, std::unique_ptr<ZYNService> iService)
{
    _slots.resize(std::max(_slots.size(), iSlot + 1));
    _slots[iSlot] = iService.get();
    const auto place = std::ranges::upper_bound(_services, iService->GetLayer(), {}, &ZYNService::GetLayer);
    return **_services.insert(place, std::move(iService));
}
