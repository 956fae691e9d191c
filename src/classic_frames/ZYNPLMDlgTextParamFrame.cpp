/*
 * Edits one text attribute through a field or a combo and writes what the user enters back to it.
 * BuildWidgets finds the proposed texts, then picks the widget from them and from the access; Show
 * fills whichever one was built. Typing goes through OnInputCB and a finished change through
 * OnModifyCB, while a change of access comes in through OnUserAccesChangeCB. All of them share
 * _proposed, which turns values into labels and back, so it has to be up to date before Show runs.
 */
#include "classic_frames/ZYNPLMDlgTextParamFrame.h"

#include "classic_frames/ZYNPLMDlgAttributeFrame.h"

using Kind = ProposedTexts::Kind;

ZYNPLMDlgTextParamFrame::ZYNPLMDlgTextParamFrame(const Setup& iSetup) : TypedFrame(ClassName(), iSetup)
{
    const ZYNIQynParm_var& parameter = Attribute().Parameter();
    if (!parameter)
        return;

    // BuildWidgets reads this flag, so it is set before Start.
    _attributeWritable = iSetup.infos.IsWritable() && !parameter->IsReadOnly();
    Start();
    AddCallback(parameter->GetEvents(), ZYNIParmEvents::kUserAccessChanged,
                &ZYNPLMDlgTextParamFrame::OnUserAccesChangeCB);
    if (_editor && IsCompact())
        _editor->SelectAll();
}

ZYNStatus ZYNPLMDlgTextParamFrame::GetMarkedValueList(const ZYNIQynParm_var& iParameter,
                                                      const ZYNUnicodeString& iMarker,
                                                      std::optional<ZYNListValZYNUnicodeString>& oTexts)
{
    if (const ZYNListValZYNUnicodeString texts = ProposedTexts::MarkedOn(iParameter, iMarker); !texts.IsEmpty())
        oTexts = texts;
    return S_OK;
}

ProposedTexts ZYNPLMDlgTextParamFrame::FindProposedTexts() const
{
    return ProposedTexts::For(Attribute(), AuthorizedTexts());
}

ZYNUnicodeString ZYNPLMDlgTextParamFrame::DescribeMaxLength() const
{
    const int maxLength = Attribute().Infos().GetMaxLength();
    return maxLength > 0 ? DescribeText(maxLength) : ZYNUnicodeString();
}

void ZYNPLMDlgTextParamFrame::BuildWidgets()
{
    // A rebuild passes here again, and the other methods tell the two cases apart by which pointer
    // is set, so both are cleared first.
    _editor = nullptr;
    _combo = nullptr;
    _proposed = FindProposedTexts();

    const bool writable = Attribute().IsWritableUnlessExempt(_attributeWritable && !IsReadOnlyStyle());
    // A text that may not be written gets a read-only field even when there are texts to propose.
    if (writable && _proposed.GetKind() != Kind::None)
        BuildCombo();
    else
        BuildEditor(writable);
}

void ZYNPLMDlgTextParamFrame::BuildEditor(bool iWritable)
{
    ZYNDlgStyle style = iWritable ? ZYNDlgStyle::None : ZYNDlgStyle::ReadOnly;
    if (NeedsSeveralLines(Attribute()))
        style |= ZYNDlgStyle::MultiLine;

    _editor = Add<ZYNDlgEditor>(Name(), style);
    _editor->SetVisibleTextWidth(kFieldWidth);
    // A read-only field needs no length limit, no help and no callbacks.
    if (!iWritable)
        return;

    _editor->SetShortHelp(DescribeText(Attribute().Infos().GetMaxLength()));
    _editor->SetMaxCharacterWidth(Attribute().Infos().GetMaxLength());
    _editor->SetInputCallback([this](const ZYNUnicodeString& iText) { OnInputCB(iText); });
    OnEdit(_editor, ZYNDlgEditor::kModified, &ZYNPLMDlgTextParamFrame::OnModifyCB);
}

void ZYNPLMDlgTextParamFrame::BuildCombo()
{
    // Lists count from 1, so this is the first value. It is used only when it has a label and is
    // not the sole choice.
    if (_proposed.HasLabels() && _proposed.Values().Size() > 1)
        FillNewElement(_proposed.Values()[1]);

    const ZYNListValZYNUnicodeString& lines = _proposed.Lines();
    if (_proposed.GetKind() == Kind::HelpValues)
        _combo = AddListingCombo(ZYNDlgStyle::DropDown | ZYNDlgStyle::Editable, lines, DescribeMaxLength(),
                                 kHelpValuesHeading);
    else
        _combo = AddListingCombo(ZYNDlgStyle::DropDown, lines, {}, kAuthorizedValuesHeading);
    if (const ZYNListValZYNUnicodeString all = _proposed.LinesWithStored(Attribute()); all.Size() > lines.Size())
        _combo->SetLine(all[all.Size()]);

    _combo->SetInputCallback([this](const ZYNUnicodeString& iText) { OnInputCB(iText); });
    OnEdit(_combo, ZYNDlgCombo::kModified, &ZYNPLMDlgTextParamFrame::OnModifyCB);
}

void ZYNPLMDlgTextParamFrame::Show()
{
    _lastAcceptedText = _proposed.LabelOf(Attribute().Parameter()->AsString());
    if (_combo)
        _combo->SetField(_lastAcceptedText);
    else
        _editor->SetText(_lastAcceptedText);
}

void ZYNPLMDlgTextParamFrame::OnInputCB(const ZYNUnicodeString& iText)
{
    Attribute().MarkOnFirstChange(iText);
    // The field got its limit in BuildEditor; the combo's text is checked here at each input.
    if (_combo)
        KeepWithinLength(*_combo, iText, Attribute().Infos().GetMaxLength(), _lastAcceptedText);
}

void ZYNPLMDlgTextParamFrame::OnModifyCB()
{
    // The combo holds labels, which are turned back into values. A writable field is built only
    // when nothing is proposed, so its text is written as it stands.
    Attribute().WriteText(_combo ? _proposed.ValueOf(_combo->GetField()) : _editor->GetText());
}

void ZYNPLMDlgTextParamFrame::OnUserAccesChangeCB()
{
    // A frame that was built read-only stays so; only its labels may have changed.
    if (IsReadOnlyStyle() || !IsWritable()) {
        _proposed = FindProposedTexts();
        Refresh();
        return;
    }

    _attributeWritable = Attribute().IsGrantedToUser();
    if (_attributeWritable)
        Row().SetSensitivity(ZYNDlgSensitivity::Sensitive);
    // Access decides between combo and read-only field, so new widgets are built, after the flag
    // they depend on has been updated.
    Rebuild();
}
