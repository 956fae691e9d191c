#pragma once

#include "core/EditMode.h"
#include "core/editing/EditedAttribute.h"
#include "core/editing/NotStored.h"

#include "platform/widgets/Buttons.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/Layouts.h"

class ZYNPLMVidDlgAttributeFrame;

/// What the typed editors of the widget toolkit do alike: their name, their writability, their read-only look and
/// how they keep in step with the attribute. An editor says how it builds its widgets, shows the value in them and
/// reads the user's edit from them.
///
/// Whatever becomes of an edit, the editor then shows what is stored.
class TypedEditor : public ZYNVidLayGrid
{
public:
    /// What the row tells its editor. The object has the attribute.
    struct Setup
    {
        ZYNPLMVidDlgAttributeFrame& container;
        ZYNIInstance_var object;
        ZYNAttributeInfos infos;
        ModeCode mode;
    };

    /// Opens the editor to the user, or greys it out. An unfinished edit is then dropped, not written.
    void AllowEditing(bool iAllowed);

protected:
    static constexpr ZYNSize kFieldSize{70, 20};

    TypedEditor(const char* iNamePrefix, const Setup& iSetup);

    /// Ends an editor's constructor: builds, shows the value and follows it.
    void Start();
    /// Has the widgets built anew whenever the user's access changes, unless the editor could never be writable.
    void FollowUserAccess();

    virtual void Build() = 0;
    /// Puts the stored value into the widgets. It never writes.
    virtual void Refresh() = 0;
    virtual void OnValueChanged();

    /// Has each such event of the widget handled as a finished edit.
    template <class Editor>
    void OnEdit(ZYNCommand* iWidget, ZYNEvent iEvent, void (Editor::*iWrite)())
    {
        AddAnalyseNotificationCB(iWidget, iEvent, [this, iWrite] {
            (static_cast<Editor*>(this)->*iWrite)();
            Refresh();
        });
    }
    /// Has the proxy told as soon as the user begins to change the field's text.
    void MarkWhenTyping(ZYNVidCtlAbstractEditor* iField);
    /// Tells the user that the attribute keeps its value, as what they typed is no value of that kind.
    void TellRefused(Typed iMeant, const ZYNUnicodeString& iTyped) const;

    /// Puts the widget in the editor's first cell.
    template <class Widget>
    Widget* Place(Widget* iWidget, ZYNSize iMinimum = {})
    {
        iWidget->SetMinimumSize(iMinimum.width, iMinimum.height);
        SetConstraints(iWidget, {});
        return iWidget;
    }
    ZYNVidCtlLineEditor* AddLineEditor(const ZYNString& iName);
    ZYNVidCtlLineEditor* AddReadOnlyEditor(const ZYNString& iName);
    static void MakeReadOnly(ZYNVidCtlAbstractTextEditor& ioEditor);
    /// A compact button at the end of the field.
    ZYNVidCtlAbstractButton* AddButton(const char* iIcon, const ZYNUnicodeString& iTooltip);

    EditedAttribute& Attribute() { return _attribute; }
    const EditedAttribute& Attribute() const { return _attribute; }
    const ZYNIQynParm& Parameter() const { return *_attribute.Parameter(); }
    const ZYNUnicodeString& Name() const { return _attribute.Name(); }
    ModeCode Mode() const { return _mode; }
    /// The object's own type, or the extension type that it has the attribute from.
    ZYNIType_var DeclaringType() const;

    /// What the description and the mode allow or, once the user's access has changed, what that does.
    bool HasOwnRight() const { return _ownRight; }
    /// The own right or "ForceWritableAttr", on an object that may be edited.
    bool IsWritable() const;
    /// The same, but that "DoNotChangeAttrUserAcess" may exempt the attribute from the switch.
    bool IsWritableUnlessExempt() const;

private:
    void OnUserAccessChanged();
    void OnTextChanged(const ZYNVidCtlAbstractEditor& iField) { _attribute.MarkOnFirstChange(iField.GetText()); }

    EditedAttribute _attribute;
    ModeCode _mode;
    bool _ownRight;
};

/// The mask by which a row lists its attribute and a text editor its values: browsing shows what editing does.
constexpr ZYNMask RowMaskOf(ModeCode iMode)
{
    return MaskOf(iMode == ModeCode::Browse ? ModeCode::Edition : iMode);
}
