#pragma once

#include "core/ZYNPLMFrameModel.h"

#include "platform/plm/Authoring.h"

#include <vector>

/// Ends a commit of proxies by committing the store's turn, which holds what in-session objects answered as written.
/// Should the store fail to keep it, or any write of the user action, the proxies' edits are modified again, what the
/// commit found of that failure is forgotten, and their lights offer the commit once more; but a proxy that was refused
/// on the way for another reason, such as a stale stamp, stays refused with it. The in-session objects read themselves
/// again after such a failure: where another user has committed one since its proxy's values were read, the proxy
/// keeps the stamp that they were read under, and its commit is refused as stale.
class TurnCommit
{
public:
    /// Before the proxy is committed into the object: remembers what it and its children, which are committed with it,
    /// have modified, and the stamp that their in-session objects hold.
    void Remember(ZYNPLMProxyListener& ioListener, const ZYNIInstance_var& iProxy, const ZYNIPLMComponent_var& iObject);
    /// The same for the proxy of a model; a model that keeps the values itself keeps their flags too.
    void Remember(const ZYNPLMFrameModel& iModel, const ZYNIPLMComponent_var& iObject);
    /// Commits the turn. Gives the error that undid the user action, if any, once the remembered attributes are
    /// modified again.
    ZYNError_var Commit() const;

private:
    struct Edits
    {
        ZYNPLMProxyListener_var listener;
        ZYNIInstance_var proxy;
        ZYNListValZYNString names;
        /// Empty for an object that is not in the session, whose proxy keeps its stamp anyway.
        ZYNPLMAuthoringObject_var inSession;
        ZYNPLMCEStamp stamp;
    };

    std::vector<Edits> _remembered;
};
