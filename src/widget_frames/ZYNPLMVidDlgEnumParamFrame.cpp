#include "widget_frames/ZYNPLMVidDlgEnumParamFrame.h"

#include "platform/widgets/Combos.h"

using Combo = ZYNVidCtlImageAndLabelCombo;

ZYNPLMVidDlgEnumParamFrame::ZYNPLMVidDlgEnumParamFrame(const Setup& iSetup)
    : TypedEditor("ZYNPLMVidDlgEnumParamFrame", iSetup), _choices(Attribute())
{
    // Not even "ForceWritableAttr" lets a mere look change what is browsed, or what is read-only.
    if (HasOwnRight() && IsWritable() && !Parameter().IsReadOnly())
        _choices.FillIfUnset();
    Start();
    FollowUserAccess();
}

void ZYNPLMVidDlgEnumParamFrame::Build()
{
    _combo = nullptr;
    _readOnlyEditor = nullptr;
    if (!Attribute().IsOpenPrimaryType() && !IsWritableUnlessExempt()) {
        _readOnlyEditor = AddReadOnlyEditor(Name());
        return;
    }

    _combo = Place(new Combo(this, Name(), Combo::Entry::Free));
    _combo->AddItems(_choices.Lines());
    for (const ZYNEvent edit : {Combo::GetComboSelectNotification(), Combo::GetEditModifyNotification()})
        OnEdit(_combo, edit, &ZYNPLMVidDlgEnumParamFrame::OnComboChanged);
}

void ZYNPLMVidDlgEnumParamFrame::Refresh()
{
    if (_combo)
        _combo->SetText(_choices.StoredText());
    else
        _readOnlyEditor->SetText(_choices.StoredText());
}

void ZYNPLMVidDlgEnumParamFrame::OnComboChanged()
{
    // Only a text that stands for no value is told of. A choice refused otherwise, as on a closed parameter, just
    // gives way to the stored value.
    if (const ZYNUnicodeString text = _combo->GetText(); Failed(_choices.Choose(text)) && !_choices.Offers(text))
        TellRefused(Typed::Choice, text);
}
