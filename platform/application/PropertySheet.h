#pragma once

#include "platform/application/PropertyEditor.h"
#include "platform/application/RootProperties.h"
#include "platform/dialogs/Windows.h"
#include "platform/modeler/Error.h"

/// The tabbed dialog that shows the properties of what was selected when it opened. The root properties of those
/// objects name its editors, which `ZYNEditorManager` makes; without any it says why it has nothing to show.
///
/// Asking for its destruction ends it as Cancel does. Its close box and Escape first ask what is to become of changes:
/// one key must not lose them.
class ZYNPropertySheet final : public ZYNDlgDialog
{
    ZYN_DECLARE_CLASS(ZYNPropertySheet, ZYNDlgDialog);

    /// The identifier of the command header that opens it.
    static constexpr const char* kHeader = "OpenProperty";

    /// Shows a sheet on the current selection, or brings forward the one that is open on it. Null without a frame.
    static ZYNPropertySheet* Open();

    void RequestDelayedDestruction() override;

private:
    /// An editor, with what it accepted and where it shows that.
    struct Section
    {
        ZYNIEditProperties_var editor;
        ZYNListValZYNBaseUnknown_var objects;
        ZYNListPtrZYNEditorPage pages;
    };

    ZYNPropertySheet(ZYNDialog* iParent, ZYNListValZYNBaseUnknown_var iSelected);

    void BuildSections();
    void AddSection(const ZYNIEditProperties_var& iEditor, const ZYNListValZYNBaseUnknown_var& iObjects);
    ZYNEditorPage& AddPage(const ZYNUnicodeString& iTitle);
    ZYNDlgFrame& AddNote(std::string_view iKey);
    void FitEditors();
    void ShowTitle();

    void OnOK();
    void OnApply();
    void OnWindowClose();
    ZYNEvent GetEscapeEvent() const override { return kWindowClose; }

    bool Validate();
    /// Shows why nothing was stored, and gives false.
    static bool Tell(const ZYNError& iFailure);
    void Refresh();
    bool IsModified() const;
    void CloseEditors();

    ZYNListValZYNBaseUnknown_var _selected;
    ZYNList<ZYNIRootProperties_var> _rootProperties;
    ZYNList<Section> _sections; // walked by copy: the sheet may be stopped under an editor's blocking box
    ZYNDlgTabContainer* _tabs;
};
