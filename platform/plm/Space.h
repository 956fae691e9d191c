#pragma once

#include "platform/plm/Authoring.h"
#include "platform/system/ScopedValue.h"

// The objects of the session as the 3D scene has them: some in part only, until they are completed.

/// What happened to an object that is redrawn.
enum class ZYNPLMComponentEvent { StateChanged = 0 };

/// Hears of the objects that the scene draws again, until it is destroyed.
class ZYNPLMComponentRedrawListener : public ZYNEventSubscriber
{
public:
    virtual ZYNStatus OnRedraw(const ZYNIPLMComponent_var& iComponent,
                               const ZYNList<ZYNPLMComponentEvent>& iEvents) = 0;
};

/// Finds the objects of the session.
class ZYNPLMResolutionSpace final : public ZYNService
{
public:
    ZYNPLMResolutionSpace() : ZYNService(ZYNLayer::PLM) {}

    /// Empty when the object is not loaded, or only in part while navigation is not extended.
    ZYNPLMAuthoringObject_var FindComponent(const ZYNPLMID& iId) const;

    /// The listener hears of the objects of those kinds.
    void AddRedrawListener(ZYNPLMComponentRedrawListener& ioListener, ZYNList<ZYNPLMCoreKind> iFilter);
    /// An object that has read itself again is drawn again.
    void Redraw(const ZYNIPLMComponent_var& iComponent) const;

private:
    friend class ZYNPLMExtendedNavigationUnlocker;

    ZYNCallbackManager _redraws;
    bool _extendedNavigation = false;
};

class ZYNPLMSpaceServices
{
public:
    /// A session has one space.
    enum Space { Zyn3DSpace };

    static ZYNPLMResolutionSpace& GetResolutionSpace(Space) { return ZYNRuntime::Get<ZYNPLMResolutionSpace>(); }
};

/// For as long as it lives, navigation reaches the objects that are loaded in part too.
class [[nodiscard]] ZYNPLMExtendedNavigationUnlocker
{
    ScopedValue<bool> _extended{ZYNRuntime::Get<ZYNPLMResolutionSpace>()._extendedNavigation, true};
};

enum class ZYNPLMCompletionLevel { Partial = 1, Complete = 3 };

class ZYNPLMComponentServicesProtected
{
public:
    /// Nothing for a component that is no in-session object.
    static std::optional<ZYNPLMCompletionLevel> GetCompletionLevel(const ZYNIPLMComponent_var& iComponent);
};

/// Asks for objects of the session, and for those behind some occurrences, at a level.
struct ZYNPLMSceneCompletionQuery
{
    /// The profile that leaves alone what has reached the level; any other reads every object again, as far as
    /// `ZYNPLMAuthoringObject::Refresh` does.
    static constexpr const char* kUpgrade = "Upgrade";

    ZYNListValZYNPLMID objects;
    ZYNListPtrZYNIPLMNavOccurrence occurrences;
    ZYNPLMCompletionLevel level;
    ZYNString profile;
};

class ZYNPLMSceneCompletionServices
{
public:
    /// Brings the objects up to date, but for the values that were copied from them (see
    /// `ZYNPLMAuthoringObject::Refresh`), and to the level. It stops, and fails, at one that the space does not find or
    /// the store cannot give.
    static ZYNStatus SwitchAndRefresh(const ZYNPLMSceneCompletionQuery& iQuery);
};
