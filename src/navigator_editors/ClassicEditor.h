#pragma once

#include "classic_frames/ZYNPLMAttrFrame.h"
#include "navigator_editors/AttributesEditor.h"
#include "navigator_editors/ZYNImmQELPLMAttrFrame.h"

/// The base of the two classic editors. It shows one object in the classic attribute frame or, when the object's
/// layout has several pages, in a tab container off the screen, whose pages it moves into the sheet's.
/// A reference has one model for all its types, an instance one for each.
class ClassicEditor : public ZYNEditor
{
public:
    ~ClassicEditor() override;

    ZYNUnicodeString GetEditorTitle() override { return TitleOf(_side); }
    /// Gives titles when it has chosen the tab container.
    ZYNListValZYNUnicodeString GetSubEditors(const ZYNListValZYNBaseUnknown_var& iObjects) override;
    void BuildEditorFrame(ZYNDialog* iParent) override;
    /// Moves nothing unless there are as many pages as the container has.
    void BuildMultiEditors(const ZYNListPtrZYNEditorPage* iPages) override;
    void KeepBuiltPages() override { _keepPages = true; }
    /// Builds the classic frame anew; empty unless there is exactly one object.
    void SetEditedObjects(const ZYNListValZYNBaseUnknown_var& iObjects) override;

protected:
    explicit ClassicEditor(EditedSide iSide) : _side(iSide) {}

    /// What the editor shows for an object that it has accepted; empty for nothing.
    virtual ZYNIPLMComponent_var ComponentOf(const ZYNBaseUnknown_var& iObject) const = 0;
    /// The classic frame was given the component of that object, and has answered with that status.
    virtual void OnObjectSet(const ZYNBaseUnknown_var& iObject, ZYNImmQELPLMAttrFrame& ioFrame, ZYNStatus iStatus) = 0;

    /// Runs the operation of the tab container or that of the classic frame, whichever shows an object, and says
    /// whether all went well. With neither, nothing can go wrong.
    bool Run(ZYNStatus (ZYNPLMAttrFrame::*iOnTabs)(), ZYNStatus (ZYNImmQELPLMAttrFrame::*iOnFrame)());

    /// Whether the object tells of itself that it is no protected representation.
    static bool IsUnprotected(const ZYNBaseUnknown_var& iObject);
    static void ShowError(const ZYNError& iError);

private:
    bool CoversExtensions() const { return _side == EditedSide::Reference; }
    ZYNStatus Fill(ZYNPLMAttrFrame& ioTabs, const ZYNIPLMComponent_var& iComponent) const;
    ZYNImmQELPLMAttrFrame& CreateFrame();

    EditedSide _side;
    ZYNWeakHandle<ZYNDialog> _parent;
    ZYNWeakHandle<ZYNImmQELPLMAttrFrame> _frame;
    bool _frameHasObject = false;
    ZYNIPLMComponent_var _tabbedComponent; // empty unless the tab container was chosen
    ZYNWeakHandle<ZYNPLMAttrFrame> _tabs;
    bool _keepPages = false;
};
