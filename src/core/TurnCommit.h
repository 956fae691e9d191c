#pragma once

#include "core/ZYNPLMFrameModel.h"

#include "platform/plm/Component.h"

#include <vector>

/// Ends a commit of proxies by committing the store's turn, which holds what in-session objects answered as written.
/// Should the store fail to keep it, or any write of the user action, the proxies' edits are modified again, what the
/// commit found of that failure is forgotten, and their lights offer the commit once more; but a proxy that was refused
/// on the way for another reason, such as a stale stamp, stays refused with it. What a box's commit kept before the
/// failure is stored, and no longer modified.
///
/// The in-session objects get back what they held before such a failure, stamps included, so a commit of values read
/// from one that another user has committed since is refused as stale. Such a proxy is told so at once, as is that of a
/// search result that another user has committed since its values were read, and the in-session object knows itself
/// overtaken.
class TurnCommit
{
public:
    /// Before the proxy is committed into the object: remembers what it and its children, which are committed with it,
    /// have modified.
    void Remember(ZYNPLMProxyListener& ioListener, const ZYNIInstance_var& iProxy, const ZYNIPLMComponent_var& iObject);
    /// The same for the proxy of a model; a model that keeps the values itself keeps their flags too.
    void Remember(const ZYNPLMFrameModel& iModel, const ZYNIPLMComponent_var& iObject);
    /// Commits the turn. Gives the error that undid the user action, if any, once the remembered attributes are
    /// modified again.
    ZYNError_var Commit();
    /// After a commit that the store failed to keep: whether another user had committed one of the objects since its
    /// proxy's values were read, be it one that a box kept.
    bool IsOvertaken() const { return _isOvertaken; }

private:
    struct Edits
    {
        ZYNPLMProxyListener_var listener;
        ZYNIInstance_var proxy;
        ZYNIPLMComponent_var object;
        /// Empty for a proxy without edits.
        ZYNListValZYNString names;
    };

    /// Offers the edits once more.
    static void Restore(const Edits& iEdits, const ZYNError& iUnkept);

    std::vector<Edits> _remembered;
    bool _isOvertaken = false;
};
