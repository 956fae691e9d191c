#pragma once

#include "platform/system/String.h"

#include <memory>
#include <typeinfo>
#include <vector>

/// The storeys of the platform, from the bottom up. They are taken down from the top.
enum class ZYNLayer { System, Modeler, Knowledge, PLM, Screen, Application, Commands };

/// A piece of the platform's state. The runtime builds it on first use, with its default constructor.
class ZYNService
{
public:
    explicit ZYNService(ZYNLayer iLayer) : _layer(iLayer) {}
    virtual ~ZYNService() = default;

    ZYNService(const ZYNService&) = delete;
    ZYNService& operator=(const ZYNService&) = delete;

    ZYNLayer GetLayer() const { return _layer; }

    /// Called as the runtime ends, while every other service is still there.
    virtual void Stop() {}

private:
    ZYNLayer _layer;
};

/// The one object that all mutable state of the platform hangs off. The host and each test construct
/// it; there is one at a time.
class ZYNRuntime
{
public:
    struct Settings
    {
        /// Where the preference files lie. Without it preferences last as long as the runtime.
        ZYNString preferenceFolder;
    };

    ZYNRuntime() : ZYNRuntime(Settings{}) {}
    explicit ZYNRuntime(Settings iSettings);
    ~ZYNRuntime();

    ZYNRuntime(const ZYNRuntime&) = delete;
    ZYNRuntime& operator=(const ZYNRuntime&) = delete;

    static bool Exists();
    static const Settings& GetSettings() { return Current()._settings; }

    /// The runtime's service of that class. Throws when there is no runtime.
    template <std::derived_from<ZYNService> Service>
    static Service& Get()
    {
        static const std::size_t slot = SlotOf(typeid(Service));
        ZYNRuntime& runtime = Current();
        ZYNService* service = runtime.Find(slot);
        return static_cast<Service&>(service ? *service : runtime.Install(slot, std::make_unique<Service>()));
    }

private:
    static ZYNRuntime& Current();
    static std::size_t SlotOf(const std::type_info& iService);

    ZYNService* Find(std::size_t iSlot) const { return iSlot < _slots.size() ? _slots[iSlot] : nullptr; }
    ZYNService& Install(std::size_t iSlot, std::unique_ptr<ZYNService> iService);

    Settings _settings;
    std::vector<std::unique_ptr<ZYNService>> _services; // by layer, then by age
    std::vector<ZYNService*> _slots;
};
