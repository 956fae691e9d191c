#pragma once

#include "core/ZYNPLMFrameModel.h"

#include "platform/plm/Component.h"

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

/// Writes the modified attributes of all the models in one write into the last component, all or none; `S_FALSE`
/// when none has any. The values of an object's extensions are its own, so the object takes them with its own.
/// A refusal is the last error; otherwise the models are no longer modified.
ZYNStatus WriteModifiedAttributes(const EditedComponents& iEdited, ZYNPLMCEStamp& ioStamp);

/// Checks the models in turn, up to the first that answers `E_FAIL`, and shows what is wrong in an error panel.
/// Gives the first code that is not `S_OK`; `E_FAIL` for an empty list.
ZYNStatus CheckModels(const EditedComponents& iEdited, const char* iCatalog);

/// Whether the panel's rows begin with the alias of their component.
enum class ErrorRows { Named, Unnamed };

/// Checks all the models in the same way, without stopping at one that fails. Only when every one is valid does it
/// write them, together (`WriteModifiedAttributes`): one user action is stored whole or not at all. A write that
/// fails is the result, and its error is shown once, on the row of the last component.
ZYNStatus CheckAndCommitModels(const EditedComponents& iEdited, const char* iCatalog, ZYNPLMCEStamp& ioStamp,
                               ErrorRows iRows = ErrorRows::Named);
