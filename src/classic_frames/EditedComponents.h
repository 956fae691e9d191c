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

/// Writes the model's modified attributes into the component; `S_FALSE` when it has none. A refusal is the last error.
ZYNStatus WriteModifiedAttributes(const EditedComponent& iEdited, ZYNPLMCEStamp& ioStamp);

/// Checks the models in turn, up to the first that answers `E_FAIL`, and shows what is wrong in an error panel.
/// Gives the first code that is not `S_OK`; `E_FAIL` for an empty list.
ZYNStatus CheckModels(const EditedComponents& iEdited, const char* iCatalog);

/// Whether the panel's rows begin with the alias of their component.
enum class ErrorRows { Named, Unnamed };

/// Checks all the models in the same way, and calls `iCommit` with the position of each that is valid and modified.
/// A commit that fails counts as a code, and the last error that it leaves is shown.
ZYNStatus CheckAndCommitModels(const EditedComponents& iEdited, const char* iCatalog,
                               const std::function<ZYNStatus(int iPosition)>& iCommit,
                               ErrorRows iRows = ErrorRows::Named);
