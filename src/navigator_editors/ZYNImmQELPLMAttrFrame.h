#pragma once

#include "classic_frames/EditedComponents.h"
#include "navigator_editors/ZYNImmComponentId.h"

#include "platform/dialogs/Frames.h"

class ZYNDlgLabel;
class ZYNDlgMetaDataFrame;

/// The classic frame that edits a navigator object in a block of its own and, below it, each of its extensions in
/// another, and checks and commits them together.
class ZYN_EXPORT ZYNImmQELPLMAttrFrame : public ZYNDlgFrame
{
    ZYN_DECLARE_CLASS(ZYNImmQELPLMAttrFrame, ZYNDlgFrame);
    ZYN_DECLARE_RESOURCE(ZYNImmQELPLMAttrFrame, ZYNDlgFrame);

    explicit ZYNImmQELPLMAttrFrame(ZYNDialog* iParent);

    /// Shows the object; read-only when another user has reserved it. The one that is already shown keeps its
    /// models, and with them its edits.
    /// - `iCheckInSession`: an object that is in use in the session is shown read-only, after a notice.
    /// - `iCreation`: its own model edits its extensions too, which then have no blocks of their own.
    virtual ZYNStatus SetPLMObject(ZYNIPLMComponent* iObject, bool iCheckInSession, bool iCreation);

    /// Shows what is wrong with the models in an error panel, and gives the first code that is not `S_OK`.
    /// Fails without models.
    ZYNStatus CheckModel();
    /// The same, without stopping at a model that fails. Once every model is valid, has `CommitModel` commit each
    /// modified one, extensions first, all in one transaction of the store, which writes of an override join: all are
    /// stored or none. A commit that fails, or the store's failure to keep them, counts as a code, and the stamp and
    /// the edits stay as they were for another try.
    ZYNStatus CheckandCommitModel();
    /// The same, but it writes the models itself, and the panel's rows do not name their objects.
    virtual ZYNStatus UpDateModel();
    /// Writes the model's modified attributes, if it has any, into the component, under the stamp that the models were
    /// read with, which takes the one that the write gives. A refusal is the last error.
    virtual ZYNStatus CommitModel(ZYNIPLMComponent* iComponent, ZYNPLMMetaDataFrameModel* iModel);
    /// Has the listener of the model's proxy commit it, and the store keep it. Its errors, or the store's, are the last
    /// error, and what the store could not keep stays modified; fails without a proxy.
    virtual ZYNStatus SaveModelInSession(ZYNIPLMComponent* iComponent, ZYNPLMMetaDataFrameModel* iModel);

    /// Forgets the models and their components.
    virtual ZYNStatus DeleteAllList();

protected:
    /// The number of components, the object's included; 0 while no object is shown.
    int GetNbModified() const { return ListEdited().Size(); }
    /// The components, from 1: those of the extensions, then the object. Empty for any other position.
    ZYNIPLMComponent_var GetModified(int iPosition) const;

private:
    using Extension = ZYNImmComponentId::Extension;

    void BuildDlg();
    void BuildStatusLight();
    void RemoveExtensions();
    void CreateExtMetaFrame(const Extension& iExtension, int iRow);
    void ApplyRestrictions(bool iInUse);
    void GetChanges();
    EditedComponents ListEdited() const;
    void TakeCommitted(const ZYNPLMCommittedNotif& iCommitted);

    ZYNIPLMComponent_var _component;
    ZYNPLMMetaDataFrameModel_var _mainModel;
    ZYNList<Extension> _extensions;
    ZYNPLMCEStamp _stamp; // as it was read with the models, or as the last write of this process left it

    ZYNDlgFrame* _mainFrame = nullptr;
    ZYNDlgMetaDataFrame* _metaDataFrame = nullptr;
    ZYNList<ZYNDlgFrame*> _extensionBlocks;
    ZYNDlgLabel* _statusLabel = nullptr; // in the older attribute edition only
};
