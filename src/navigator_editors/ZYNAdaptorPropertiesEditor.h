#pragma once

#include "core/ZYNPLMProxyListener.h"
#include "navigator_editors/AttributesEditor.h"

/// Edits the attributes of one object through its proxy and the attribute-edition service. An object that has
/// sub-editors gets its pages built in a tab container off the screen, from where they move into the sheet's; any
/// other gets a frame with a block for each of its types. The derived classes add a title and a filter.
class ZYNAdaptorPropertiesEditor : public ZYNEditor
{
    ZYN_DECLARE_CLASS(ZYNAdaptorPropertiesEditor, ZYNEditor);

    explicit ZYNAdaptorPropertiesEditor(EditedSide iSide);
    ~ZYNAdaptorPropertiesEditor() override;

    /// Decides how the next objects are shown.
    ZYNListValZYNUnicodeString GetSubEditors(const ZYNListValZYNBaseUnknown_var& iObjects) override;
    void BuildEditorFrame(ZYNDialog* iParent) override;
    /// Builds an object's pages once, for as long as its proxy is kept.
    void BuildMultiEditors(const ZYNListPtrZYNEditorPage* iPages) override;
    void KeepBuiltPages() override { _keepPages = true; }
    /// Shows nothing unless there is exactly one.
    void SetEditedObjects(const ZYNListValZYNBaseUnknown_var& iObjects) override;

    /// Finalises the proxies that were modified, and shows the errors.
    ZYNStatus CheckPropertyValues(bool& oAnswer) override;
    /// After a refusal the proxies keep their changes, and the sheet stays open; so they do until the store keeps the
    /// commit. A refusal is told by its cause.
    void CommitEditedObjects(const ZYNListValZYNBaseUnknown_var& iObjects) override;
    ZYNStatus ValuePropertyOnOK(bool& oAnswer) override;
    void CloseEditor() override { ReleaseProxies(); }

    ZYNUnicodeString GetEditorTitle() override { return _title; }
    ZYNStatus SetTitle(ZYNUnicodeString iTitle);

    /// The reference or the instance of a selected path. For an instance it also gives, where they are asked for,
    /// the identifiers of the reference and of what the instance leads to.
    ZYNStatus GetObjectToEdit(const ZYNBaseUnknown_var& iSelected, ZYNIPLMComponent_var& oObject,
                              ZYNPLMID* oReferenceId = nullptr, ZYNPLMID* oTargetId = nullptr) const;
    /// Moves the content of the container's page, counted from 0, under what the sheet's page already holds.
    static ZYNStatus MoveTabPage(ZYNDialog* ioSheetPage, const ZYNDlgTabContainer* iTabs, int iIndex);

private:
    enum class Road { OwnFrame, OnePage, SeveralPages };

    struct Edited
    {
        ZYNIPLMComponent_var object;
        ZYNIInstance_var proxy;
        bool built = false;
    };

    ZYNIPLMComponent_var ObjectToEditAmong(const ZYNListValZYNBaseUnknown_var& iObjects) const;
    Edited* Find(const ZYNIPLMComponent_var& iObject);
    Edited* FindOrGenerate(const ZYNIPLMComponent_var& iObject);
    void ReleaseProxies();

    void ShowInOwnFrame(const ZYNIPLMComponent_var& iObject);
    void ShowInPages(const ZYNListPtrZYNDialog& iPages);
    bool BuildPages(const ZYNIInstance_var& iProxy, const ZYNListPtrZYNDialog& iPages);

    ZYNStatus CommitObject(const ZYNBaseUnknown_var& iSelected);

    EditedSide _side;
    ZYNUnicodeString _title;
    ZYNPLMProxyListener_var _listener; // of all the proxies
    std::vector<Edited> _edited;

    Road _road = Road::OwnFrame;
    ZYNIPLMComponent_var _component; // the object that has the sub-editors
    bool _keepPages = false;
    ZYNWeakHandle<ZYNDialog> _parent;
    ZYNWeakHandle<ZYNDlgFrame> _frame;
    ZYNWeakHandle<ZYNDlgTabContainer> _tabs;
};
