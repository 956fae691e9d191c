#pragma once

#include "core/ZYNPLMFrameModel.h"

#include "platform/plm/Component.h"
#include "platform/plm/Store.h"

#include <vector>

/// One commit of proxies, which the user is told of once, as one transaction of the store: from its making, the turn is
/// held open (`ZYNPLMHeldTurn`), and `Commit` commits it. Should the store fail to keep it, or any write of the user
/// action, the proxies' edits are modified again, what the commit found of that failure is forgotten, and their lights
/// offer the commit once more; but a proxy that was refused on the way for another reason, such as a stale stamp, stays
/// refused with it. What a box's commit kept before the failure is stored, and no longer modified.
///
/// Each proxy gets back the stamp that it held before such a failure, as the in-session objects do, so a commit of
/// values that another user has committed over since is refused as stale. Such a proxy is told so at once.
class TurnCommit
{
public:
    TurnCommit();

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
    /// After such a commit: whether the store could be read to learn that of every object.
    bool CouldTell() const { return _couldTell; }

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

    ZYNPLMHeldTurn _turn;
    std::vector<Edits> _remembered;
    bool _isOvertaken = false;
    bool _couldTell = true;
};
