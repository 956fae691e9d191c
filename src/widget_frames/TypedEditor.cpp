/*
 * Carries an attribute editor through its life: it builds the widgets, shows the stored value, and
 * follows changes of the value and of the user's access. Derived classes supply Build and Refresh,
 * and call Start from their own constructor once they are ready for both. The right to edit is
 * held in _ownRight, which starts from the description and the mode and is replaced when the
 * user's access changes. The remaining methods create widgets with a common look and report
 * refused input.
 */
#include "widget_frames/TypedEditor.h"

#include "core/Proxy.h"
#include "widget_frames/ZYNPLMVidDlgAttributeFrame.h"

#include "platform/application/Frame.h"

TypedEditor::TypedEditor(const char* iNamePrefix, const Setup& iSetup)
    : ZYNVidLayGrid(&iSetup.container, iNamePrefix + iSetup.infos.Name()),
      _attribute(iSetup.object, iSetup.infos, &iSetup.container.GetInternalWriteFlag()),
      _mode(iSetup.mode),
      _ownRight(iSetup.infos.IsWritable() && iSetup.mode != ModeCode::Browse)
{}

void TypedEditor::AllowEditing(bool iAllowed)
{
    // Refreshing comes before disabling: it overwrites the half-typed text, so that losing the
    // focus finds no edit left to finish.
    if (!iAllowed)
        Refresh();
    SetEnabled(iAllowed);
}

// Build and Refresh are pure virtual here, so this cannot be called from the base constructor; it
// has to wait for the constructor of the class that overrides them.
void TypedEditor::Start()
{
    Build();
    Refresh();
    AddCallback(_attribute.Parameter()->GetEvents(), ZYNIParmEvents::kValueChanged, &TypedEditor::OnValueChanged);
}

void TypedEditor::FollowUserAccess()
{
    if (EditedAttribute::IsWritable(_ownRight))
        AddCallback(_attribute.Parameter()->GetEvents(), ZYNIParmEvents::kUserAccessChanged,
                    &TypedEditor::OnUserAccessChanged);
}

void TypedEditor::OnValueChanged()
{
    // A change made through this editor is passed over, because OnEdit refreshes after its own
    // write.
    if (_attribute.IsChangedFromOutside())
        Refresh();
}

void TypedEditor::OnUserAccessChanged()
{
    for (ZYNVidWidget* const widget : GetWidgets()) {
        // Leaving the screen finishes an edit, which may no longer be allowed.
        widget->GetCallbackManager().RemoveSubscribers();
        RemoveWidget(widget);
        widget->RequestDelayedDestruction();
    }
    // The right is renewed before Build, which may ask IsWritable to choose between an editable
    // and a read-only widget.
    _ownRight = _attribute.IsGrantedToUser();
    Build();
    Refresh();
}

// Null when the attribute cannot be located on the object.
ZYNIType_var TypedEditor::DeclaringType() const
{
    const std::optional<ZYNLocatedAttribute> located =
        ZYNQynObjectAttrReadUIServices::LocateAttributeAndTypeFromNameAndObject(_attribute.Object(), Name());
    return located ? located->type : nullptr;
}

bool TypedEditor::IsWritable() const
{
    // An inaccessible object overrides everything else, even a right that is forced by the switch.
    return EditedAttribute::IsWritable(_ownRight) && !IsInaccessible(_attribute.Object());
}

bool TypedEditor::IsWritableUnlessExempt() const
{
    return _attribute.IsWritableUnlessExempt(_ownRight) && !IsInaccessible(_attribute.Object());
}

void TypedEditor::MarkWhenTyping(ZYNVidCtlAbstractEditor* iField)
{
    AddAnalyseNotificationCB(iField, ZYNVidCtlAbstractEditor::TextChanged(),
                             [this, iField] { OnTextChanged(*iField); });
}

void TypedEditor::TellRefused(Typed iMeant, const ZYNUnicodeString& iTyped) const
{
    // Without a main window to show the message in, the refusal goes untold.
    if (ZYNDlgDocument* const mainWindow = ZYNGetMainWindow())
        TellNotStored(mainWindow, _attribute, iMeant, iTyped);
}

ZYNVidCtlLineEditor* TypedEditor::AddLineEditor(const ZYNString& iName)
{
    return Place(ZYNVidCtlLineEditor::CreateEditor(this, iName), kFieldSize);
}

ZYNVidCtlLineEditor* TypedEditor::AddReadOnlyEditor(const ZYNString& iName)
{
    ZYNVidCtlLineEditor* const editor = AddLineEditor(iName);
    editor->SetBorderVisibleFlag(false);
    MakeReadOnly(*editor);
    return editor;
}

void TypedEditor::MakeReadOnly(ZYNVidCtlAbstractTextEditor& ioEditor)
{
    ioEditor.SetReadOnlyFlag(true);
    ioEditor.SetBackgroundColor(ZYNVidColor::Transparent());
    ioEditor.SetForegroundColor(ZYNVidColor::Text());
}

ZYNVidCtlAbstractButton* TypedEditor::AddButton(const char* iIcon, const ZYNUnicodeString& iTooltip)
{
    constexpr int kIconSize = 22;
    ZYNVidCtlButton* const button = ZYNVidCtlButton::CreateButton(this, Name() + "Button");
    button->SetIcon(iIcon);
    button->SetIconDimension(kIconSize, kIconSize);
    button->SetCropProperty(ZYNVidCropProperty::None);
    button->SetTooltip(iTooltip);
    SetConstraints(button, {.column = 1, .left = false, .top = false, .bottom = false});
    // Column 0, where Place puts the field, takes the spare width, so the button keeps its compact
    // size at the end.
    SetColumnWeight(0, 1.0);
    return button;
}
