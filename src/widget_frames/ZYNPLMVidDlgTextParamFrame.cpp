#include "widget_frames/ZYNPLMVidDlgTextParamFrame.h"

#include "core/Switches.h"

#include "platform/widgets/Combos.h"

using Combo = ZYNVidCtlImageAndLabelCombo;
using Kind = ProposedTexts::Kind;

namespace {

constexpr ZYNSize kComboSize{70, 23};
constexpr ZYNSize kTextEditorSize{70, 60};

} // namespace

ZYNPLMVidDlgTextParamFrame::ZYNPLMVidDlgTextParamFrame(const Setup& iSetup)
    : TypedEditor("ZYNPLMVidDlgTextParamFrame", iSetup)
{
    Start();
    FollowUserAccess();
}

void ZYNPLMVidDlgTextParamFrame::Build()
{
    _field = nullptr;
    _combo = nullptr;

    const bool writable = IsWritableUnlessExempt();
    _proposed = FindProposedTexts(writable);
    if (writable && _proposed.GetKind() != Kind::None)
        BuildCombo();
    else
        BuildField(writable);
}

ProposedTexts ZYNPLMVidDlgTextParamFrame::FindProposedTexts(bool iWritable) const
{
    // These two get their labels with their authorized values, also when they are only shown.
    const bool ownership = Name() == "project" || Name() == "organization";
    if (!iWritable && !ownership)
        return FindLabels();
    return ProposedTexts::For(Attribute(), ZYNQynObjectAttrReadUIServices::GetAuthorizedValuesWithMasks(
                                               Attribute().Object(), Name(), DeclaringType(), RowMaskOf(Mode())));
}

ProposedTexts ZYNPLMVidDlgTextParamFrame::FindLabels() const
{
    const ZYNAttributeInfos& infos = Attribute().Infos();
    if (infos.IsComputed() || !infos.GetHelpValues().IsEmpty())
        return {};

    const ZYNListValZYNUnicodeString values =
        Parameter().GetChoices().IsEmpty() ? infos.RequireTranslationForValues() : Parameter().GetChoiceTexts();
    return {Kind::None, values, infos.TranslateValues(values)};
}

void ZYNPLMVidDlgTextParamFrame::BuildCombo()
{
    const bool free = _proposed.GetKind() == Kind::HelpValues && !_proposed.HasLabels();
    _combo = Place(new Combo(this, Name(), free ? Combo::Entry::Free : Combo::Entry::Listed), kComboSize);
    _combo->AddItems(_proposed.LinesWithStored(Attribute()));
    for (const ZYNEvent edit : {Combo::GetComboSelectNotification(), Combo::GetEditModifyNotification()})
        OnEdit(_combo, edit, &ZYNPLMVidDlgTextParamFrame::Apply);
}

void ZYNPLMVidDlgTextParamFrame::BuildField(bool iWritable)
{
    if (NeedsSeveralLines(Attribute())) {
        _field = AddTextEditor();
        if (!iWritable)
            MakeReadOnly(*_field);
    } else {
        ZYNVidCtlLineEditor* const line = iWritable ? AddLineEditor(Name()) : AddReadOnlyEditor(Name());
        line->SetMaxLength(Attribute().Infos().GetMaxLength());
        _field = line;
    }

    if (iWritable) {
        OnEdit(_field, ZYNVidCtlAbstractEditor::EditingFinished(), &ZYNPLMVidDlgTextParamFrame::Apply);
        MarkWhenTyping(_field);
    }
}

ZYNVidCtlTextEditor* ZYNPLMVidDlgTextParamFrame::AddTextEditor()
{
    ZYNVidCtlTextEditor* const editor = Place(ZYNVidCtlTextEditor::CreateEditor(this, Name()), kTextEditorSize);
    editor->SetTabChangesFocusFlag(true);
    editor->SetMaxNumberOfCharacters(Attribute().Infos().GetMaxLength());
    editor->SetWordWrapMode(ZYNVidWordWrapMode::Words);
    editor->SetHScrollbarPolicy(ZYNVidScrollbarPolicy::Never);
    if (Switch::Quarto_ForceStretchfitMultiline)
        editor->SetVStretchPolicy(ZYNVidStretchPolicy::Fit);
    return editor;
}

void ZYNPLMVidDlgTextParamFrame::Refresh()
{
    const ZYNUnicodeString stored = Parameter().AsString();
    const ZYNUnicodeString text = stored.IsEmpty() ? stored : _proposed.LabelOf(stored);
    if (_field) {
        _field->SetText(text);
        _field->SetTooltipShortHelp(text);
        return;
    }

    _combo->SetText(text);
    const bool listedAsStored = text == stored && _combo->GetSelectedIndex() != Combo::kNoLine;
    _combo->SetTooltipShortHelp(listedAsStored ? ZYNUnicodeString() : text);
}

void ZYNPLMVidDlgTextParamFrame::Apply()
{
    Attribute().WriteText(_field ? _field->GetText() : _proposed.ValueOf(_combo->GetText()));
}
