#pragma once

#include "classic_frames/EditedComponents.h"
#include "core/ZYNPLMProxyFrameModel.h"

#include "platform/dialogs/Frames.h"

class ZYNPLMDlgMetaDataFrame;

/// The tab container that edits a component and its extensions, and checks and commits them together.
class ZYN_EXPORT ZYNPLMAttrFrame : public ZYNDlgTabContainer
{
public:
    explicit ZYNPLMAttrFrame(ZYNDialog* iParent);

    /// Builds the pages anew. The component that is already shown keeps its models, and with them its edits.
    /// - `iCheckInSession`: a component that is in use in the session is shown read-only, after a notice.
    /// - `iCreation`: its own model edits its extensions too; otherwise each has a model of its own.
    virtual ZYNStatus SetPLMComponent(ZYNIPLMComponent* iComponent, bool iCheckInSession, bool iCreation);
    /// Writes the model's modified attributes into the component, under the stamp that the models were read with,
    /// which takes the one that the write gives. Fails when it has none.
    virtual ZYNStatus CommitModel(ZYNIPLMComponent* iComponent, ZYNPLMProxyFrameModel* iModel);

    virtual int GetNumberOfPage() const { return GetPageCount(); }
    /// The title of a page, from 0; empty when there is no such page.
    virtual ZYNUnicodeString GetPageName(int iIndex) const;
    /// Moves the only child of that page under another parent. It stays bound to the container's model.
    virtual ZYNStatus ReparentFrame(ZYNDialog* ioParent, int iIndex);

    /// Forgets the models and their components.
    virtual ZYNStatus DeleteAllList();

    /// Shows what is wrong with the models in an error panel, and gives the first code that is not `S_OK`.
    /// Fails without models.
    ZYNStatus CheckModel();
    /// The same, without stopping at a model that fails. Once every model is valid, has `CommitModel` commit each
    /// modified one, extensions first, all in one transaction of the store, which writes of an override join: all are
    /// stored or none. A commit that fails, or the store's failure to keep them, counts as a code, and the stamp and
    /// the edits stay as they were for another try.
    ZYNStatus CheckandCommitModel();

protected:
    /// The components, from 1: those of the extensions, then the edited one. Empty for any other position.
    ZYNIPLMComponent_var GetModified(int iPosition) const;
    int GetNbModified() const;

private:
    void BuildDlg();
    ZYNStatus BuildModels();
    void ShowModels(bool iReadOnly, bool iCreation);
    void CreateExtMetaFrame(ZYNPLMProxyFrameModel& ioModel, bool iReadOnly);
    void TakeCommitted(const ZYNPLMCommittedNotif& iCommitted);

    ZYNPLMDlgMetaDataFrame* _pIdentFrame = nullptr;
    ZYNIPLMComponent_var _pComponent;
    EditedComponents _edited; // the extensions, then the component itself; each has a proxy frame model
    ZYNPLMCEStamp _stamp;     // as it was read with the models, or as the last write of this process left it
};
