/*
 * Offers the display texts of an enumeration in a combo, or the stored one in a read-only field.
 * `_choices` supplies the texts and takes the user's choice back. `_attributeWritable` starts from
 * the infos and is replaced at each access event, after which the frame is rebuilt, so that
 * `MayEdit` can decide on the other widget.
 */
#include "classic_frames/ZYNPLMDlgEnumParamFrame.h"

#include "core/BehaviourLevel.h"
#include "core/Proxy.h"

ZYNPLMDlgEnumParamFrame::ZYNPLMDlgEnumParamFrame(const Setup& iSetup)
    : TypedFrame(ClassName(), iSetup), _choices(Attribute()), _attributeWritable(iSetup.infos.IsWritable())
{
    const ZYNIQynParm_var& parameter = Attribute().Parameter();
    if (!parameter)
        return;

    // The row greys out a writable attribute whose value is read-only.
    if (MayEdit() && !(_attributeWritable && parameter->IsReadOnly()))
        _choices.FillIfUnset();
    Start();
    if (IsWritable())
        AddCallback(parameter->GetEvents(), ZYNIParmEvents::kUserAccessChanged,
                    &ZYNPLMDlgEnumParamFrame::OnUserAccesChangeCB);
}

bool ZYNPLMDlgEnumParamFrame::MayEdit() const
{
    return Attribute().IsWritableUnlessExempt(_attributeWritable && !IsReadOnlyStyle());
}

void ZYNPLMDlgEnumParamFrame::BuildWidgets()
{
    // A rebuild may choose the other widget. `Show` goes by `_combo`, which must not keep its
    // value from the earlier build.
    _combo = nullptr;
    _readOnlyEditor = nullptr;

    // This gives the combo even where `MayEdit` says no.
    const bool forced = Attribute().IsOpenPrimaryType() && !IsInaccessible(Attribute().Object());
    if (!forced && !MayEdit()) {
        _readOnlyEditor = Add<ZYNDlgEditor>(Name(), ZYNDlgStyle::ReadOnly);
        return;
    }

    _combo =
        AddListingCombo(ZYNDlgStyle::DropDown, _choices.Lines(AuthorizedTexts().values), {}, kAuthorizedValuesHeading);
    if (!Attribute().Infos().IsMandatory() && !HasLevel(Level::NoBlankEnumerationLine))
        _combo->SetLine(kBlankLine, 0);
    OnEdit(_combo, ZYNDlgCombo::kModified, &ZYNPLMDlgEnumParamFrame::OnComboCB);
}

void ZYNPLMDlgEnumParamFrame::Show()
{
    if (_combo)
        _combo->SetField(_choices.StoredText());
    else
        _readOnlyEditor->SetText(_choices.StoredText());
}

void ZYNPLMDlgEnumParamFrame::OnComboCB()
{
    _choices.Choose(_combo->GetField());
}

void ZYNPLMDlgEnumParamFrame::OnUserAccesChangeCB()
{
    // Stored before the rebuild, because `MayEdit` reads it there.
    _attributeWritable = Attribute().IsGrantedToUser();
    Rebuild();
}
