#pragma once

#include "core/ZYNPLMFrameModel.h"

#include "platform/plm/Component.h"

class ZYNPLMCommittedNotif;

#include <functional>

// What the frames that edit a component together with its extensions do alike. Each has its own catalog, with the
// same keys.

/// A component, or one of its extensions, and the model that edits it. One without a model is passed over.
struct EditedComponent
{
    ZYNIPLMComponent_var component;
    ZYNPLMFrameModel_var model;
};

/// The extensions first, the component itself last.
using EditedComponents = ZYNList<EditedComponent>;

/// Whether the component is in use in the session. The user is then told so, in a blocking notice.
bool NoticeUseInSession(const ZYNIPLMComponent_var& iComponent, const char* iCatalog);

/// Takes the permission to write from each attribute that the model lists.
void MakeReadOnly(ZYNPLMFrameModel& ioModel);
/// Says on the proxy, unless it says anything about it yet, that it has the attributes of all the object's types.
void MarkAsExtended(const ZYNIInstance_var& ioProxy);
/// Has the one model stand for the object and its extensions: it lists, checks and reports on all of them.
void CoverExtensions(ZYNPLMFrameModel& ioModel);

/// For models that have just come on the screen: what the rules have changed on showing an object that is in use,
/// or may not be edited, is nothing to commit.
void ForgetChangesIfReadOnly(const EditedComponents& iEdited, bool iInUse);

/// The stamp that a frame keeps of the object that it shows, which each write of its models goes under, and the frame.
/// A write within the store's open turn leaves it the stamp that the write gave, and should the store not keep the
/// turn, it gets back the one that the write went under, as long as the frame lives.
struct KeptStamp
{
    ZYNCommand& frame;
    ZYNPLMCEStamp& stamp;
};

/// Writes the model's modified attributes in one write into the component, under the frame's stamp; `S_FALSE` when it
/// has none that the store keeps. A refusal is the last error. Otherwise the model is no longer modified, unless the
/// store does not keep the turn.
ZYNStatus WriteModifiedAttributes(const EditedComponent& iEdited, const KeptStamp& ioStamp);

/// After a commit of this process in whatever view, of the object that the frame shows: where the write went under the
/// frame's stamp, the frame takes the one that it gave, so that one user is never stale against their own other view.
/// Under another stamp it stays, and its writes are refused as stale.
void TakeCommitted(const ZYNPLMCommittedNotif& iCommitted, const ZYNIPLMComponent_var& iObject, ZYNPLMCEStamp& ioStamp);

/// Checks the models in turn, up to the first that answers `E_FAIL`, and shows what is wrong in an error panel.
/// Gives the first code that is not `S_OK`; `E_FAIL` for an empty list.
ZYNStatus CheckModels(const EditedComponents& iEdited, const char* iCatalog);

/// Whether the panel's rows begin with the alias of their component.
enum class ErrorRows { Named, Unnamed };

/// A frame's commit of the model at that position.
using CommitAt = std::function<ZYNStatus(int iPosition)>;

/// Checks all the models in the same way, without stopping at one that fails. Only when every one is valid does it
/// commit them: `iCommit` with the position of each that has modified values, in turn, and all of them as one
/// transaction of the store (`ZYNPLMHeldTurn`), which writes of its own that `iCommit` makes join. One user action is
/// stored whole or not at all: a commit that fails undoes those before it, and the first failure, or the store's, is
/// the result and is shown once. A stale refusal is told by its cause: the frame cannot read the object again.
ZYNStatus CheckAndCommitModels(const EditedComponents& iEdited, const char* iCatalog, const CommitAt& iCommit,
                               ErrorRows iRows = ErrorRows::Named);
