#pragma once

#include "core/ZYNPLMFrameModel.h"

#include "platform/plm/Component.h"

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

/// The models whose writes wait for the others of the same commit, so that all of them are written together.
using GatheredModels = ZYNList<ZYNPLMFrameModel_var>;

/// Writes the modified attributes of the models in one write into the component, all or none; `S_FALSE` when none has
/// any. The values of an object's extensions are its own, so the object takes them with its own. A refusal is the last
/// error; otherwise the models are no longer modified.
ZYNStatus WriteModifiedAttributes(const ZYNIPLMComponent_var& iInto, const GatheredModels& iModels,
                                  ZYNPLMCEStamp& ioStamp);

/// Checks the models in turn, up to the first that answers `E_FAIL`, and shows what is wrong in an error panel.
/// Gives the first code that is not `S_OK`; `E_FAIL` for an empty list.
ZYNStatus CheckModels(const EditedComponents& iEdited, const char* iCatalog);

/// Whether the panel's rows begin with the alias of their component.
enum class ErrorRows { Named, Unnamed };

/// A frame's commit of the model at that position, which may gather it rather than write it.
using CommitAt = std::function<ZYNStatus(int iPosition)>;

/// Checks all the models in the same way, without stopping at one that fails. Only when every one is valid does it
/// commit them: `iCommit` with the position of each that is modified, in turn, which gathers it into `ioGathered` or
/// commits it its own way; without `iCommit`, each is gathered. Once every one is committed, the gathered models are
/// written together into the last component (`WriteModifiedAttributes`): one user action is stored whole or not at all.
/// A commit or a write that fails is the result, nothing gathered is written, and its error is shown once.
ZYNStatus CheckAndCommitModels(const EditedComponents& iEdited, const char* iCatalog, ZYNPLMCEStamp& ioStamp,
                               GatheredModels& ioGathered, const CommitAt& iCommit = {},
                               ErrorRows iRows = ErrorRows::Named);
