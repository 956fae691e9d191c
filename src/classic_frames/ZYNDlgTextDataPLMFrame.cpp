/*
 * Keeps a text parameter and its widget in step, the widget being an editor or a combo. Build
 * picks the widget, Show fills it, and OnSelection reads it, writes to the parameter and shows the
 * outcome. GetValueText and ReadCombo map between shown text, stored id and line number in
 * opposite directions, so a change in one has to be matched in the other. UpdateHelpValuesList may
 * replace the widget later on, so a pointer to it must not be kept across that call.
 */
#include "classic_frames/ZYNDlgTextDataPLMFrame.h"

#include "classic_frames/FieldHelp.h"
#include "core/BehaviourLevel.h"
#include "core/editing/ProposedTexts.h"

namespace {

/// The first value decides for all.
ZYNListValZYNUnicodeString TextsAmong(const ZYNDatumList& iValues)
{
    // Lists count from 1, so the test for emptiness has to come before `iValues[1]` is read. A
    // list that starts with a number or a boolean comes back empty, which the callers report as
    // E_FAIL.
    if (iValues.IsEmpty() || iValues[1].GetIf<int>() || iValues[1].GetIf<double>() || iValues[1].GetIf<bool>())
        return {};
    return ToTexts(iValues);
}

} // namespace

ZYNDlgTextDataPLMFrame::ZYNDlgTextDataPLMFrame(ZYNDialog* iParent, const ZYNUnicodeString& iAttributeName,
                                               ZYNIQynParm* iParameter, ZYNPLMAttribute* iAttribute,
                                               bool iComboValueAsText, ZYNDlgStyle iStyle)
    : ZYNDlgDataPLMFrame(iParent, ClassName(), iAttributeName, iParameter),
      _attributeName(iAttributeName),
      _fieldStyle(iStyle),
      _comboValueAsText(iComboValueAsText)
{
    if (!_parm)
        return;

    // Build comes first because GetValueText searches the authorized values that it fills, and
    // UpdateHelpValuesList does nothing when there are some.
    Build(iAttribute);
    Show(GetValueText());
    UpdateHelpValuesList();

    if (HasLevel(Level::BusinessLogic))
        AddCallback(_parm->GetEvents(), ZYNIParmEvents::kValueChanged, &ZYNDlgTextDataPLMFrame::OnUserValueChangeCB);
    // With any other style the access is not applied here, but only from the change callbacks.
    if (iStyle == ZYNDlgStyle::None)
        GreyUnlessEditable();
}

// What an attribute proposes

ZYNStatus ZYNDlgTextDataPLMFrame::GetMaxLength(ZYNPLMAttribute* iAttribute, int& oMaxLength)
{
    if (!iAttribute)
        return E_FAIL;
    oMaxLength = iAttribute->GetMaxLength();
    return S_OK;
}

ZYNStatus ZYNDlgTextDataPLMFrame::GetAuthorizedValues(ZYNPLMAttribute* iAttribute, ZYNListValZYNUnicodeString& oValues,
                                                      ZYNListValZYNString& oIds)
{
    const ZYNPLMAuthorizedValues authorized = iAttribute ? iAttribute->GetAuthorizedValues() : ZYNPLMAuthorizedValues();
    // The two lists run in parallel: the id at position 2 is what is stored for the text at
    // position 2. Without ids the text itself is stored.
    oValues = TextsAmong(authorized.values);
    oIds = authorized.ids;
    return oValues.IsEmpty() ? E_FAIL : S_OK;
}

ZYNStatus ZYNDlgTextDataPLMFrame::GetHelpValues(ZYNPLMAttribute* iAttribute, ZYNListValZYNUnicodeString& oValues)
{
    oValues = TextsAmong(iAttribute ? iAttribute->GetHelpValues() : ZYNDatumList());
    return oValues.IsEmpty() ? E_FAIL : S_OK;
}

ZYNStatus ZYNDlgTextDataPLMFrame::GetHelpValues(ZYNIQynParm* iParameter, ZYNListValZYNUnicodeString& ioValues)
{
    // Succeeds for a null parameter too, so callers have to judge by the list and not by the
    // status.
    if (iParameter)
        ioValues.AppendAll(iParameter->GetChoiceTexts());
    return S_OK;
}

// The widget

void ZYNDlgTextDataPLMFrame::Build(ZYNPLMAttribute* iAttribute)
{
    ZYNListValZYNUnicodeString helpValues;
    // The statuses can be ignored: without an attribute `_maxLength` keeps its -1 and the lists
    // stay empty, and the branches below test the lists.
    GetMaxLength(iAttribute, _maxLength);
    GetHelpValues(iAttribute, helpValues);
    GetAuthorizedValues(iAttribute, _authorizedValues, _authorizedValueIDs);

    if (!helpValues.IsEmpty()) {
        BuildCombo(/*iTakesAnyText=*/true);
        ListInCombo(*_combo, helpValues, DescribeText(_maxLength), kHelpValuesHeading);
    } else if (!_authorizedValues.IsEmpty()) {
        BuildCombo(/*iTakesAnyText=*/false);
        _blankFirstLine = !iAttribute->IsMandatory();
        if (_blankFirstLine)
            _combo->SetLine(kBlankLine);
        ListInCombo(*_combo, _authorizedValues, DescribeText(_maxLength), kAuthorizedValuesHeading);
    } else {
        BuildEditor();
    }
}

void ZYNDlgTextDataPLMFrame::BuildEditor()
{
    // Without an attribute the length is -1, and -1 % n is -1 for every n above 1, so only a line
    // break in the value then calls for several lines. A length of 0 leaves no remainder and gives
    // several lines.
    const bool severalLines = _maxLength % kTextBlockLength == 0 || _parm->AsString().Contains("\n");
    _editor = new ZYNDlgEditor(this, _attributeName, severalLines ? _fieldStyle | ZYNDlgStyle::MultiLine : _fieldStyle);
    Attach4Sides(_editor);
    _editor->SetShortHelp(DescribeText(_maxLength));
    _editor->SetMaxCharacterWidth(_maxLength);
    _editor->SetVisibleTextWidth(kFieldWidth);
    AddAnalyseNotificationCB(_editor, ZYNDlgEditor::kModified, &ZYNDlgTextDataPLMFrame::OnSelection);
}

void ZYNDlgTextDataPLMFrame::BuildCombo(bool iTakesAnyText)
{
    // The old widget goes first, and both pointers are renewed so that neither refers to it. The
    // new combo has no lines and no text: the caller has to list the values and call Show.
    DiscardFields(*this);
    _editor = nullptr;

    const ZYNDlgStyle style = _fieldStyle | ZYNDlgStyle::DropDown;
    _combo = new ZYNDlgCombo(this, _attributeName, iTakesAnyText ? style | ZYNDlgStyle::Editable : style);
    Attach4Sides(_combo);
    _combo->SetVisibleTextWidth(kFieldWidth);
    _combo->SetInputCallback([this](const ZYNUnicodeString& iText) { CheckTextLength(iText); });
    AddAnalyseNotificationCB(_combo, ZYNDlgCombo::kModified, &ZYNDlgTextDataPLMFrame::OnSelection);
}

void ZYNDlgTextDataPLMFrame::UpdateHelpValuesList()
{
    ZYNListValZYNUnicodeString values;
    GetHelpValues(_parm.Get(), values);
    if (!_authorizedValues.IsEmpty() || values.IsEmpty() || values == _shownHelpValues)
        return;

    // Copied while the marker is still in it. Without the marker the copy would differ from the
    // parameter's list at each call, and the combo would be refilled every time.
    _shownHelpValues = values;
    // The first text may be a marker, which is not a choice and is taken out. The authorized
    // marker closes the combo to other texts; the help marker, or none, leaves it editable. So the
    // help marker followed by "A" and "B" gives the same combo as plain "A" and "B".
    const bool takesAnyText = values[1] != ProposedTexts::kAuthorizedMarker;
    if (!takesAnyText || values[1] == ProposedTexts::kHelpMarker)
        values.RemovePosition(1);

    if (!_combo || _combo->HasStyle(ZYNDlgStyle::Editable) != takesAnyText)
        BuildCombo(takesAnyText);
    _combo->ClearLine();
    ListInCombo(*_combo, values, FieldMessage("TextPLMFrame"), kHelpValuesHeading);
    Show(GetValueText());
}

// From the parameter to the widget

bool ZYNDlgTextDataPLMFrame::IsEnumeration() const
{
    return _parm->Type()->IsKindOf(ZYNParmDictionary::EnumType());
}

ZYNUnicodeString ZYNDlgTextDataPLMFrame::GetValueText() const
{
    const ZYNUnicodeString text = _parm->AsString();

    // A value that is one of those authorized, say "2", is not taken for the number of another.
    int position = _authorizedValueIDs.IsEmpty() ? _authorizedValues.Locate(text) : _authorizedValueIDs.Locate(text);
    // An enumeration tries the number only when its text was not located. Other parameters whose
    // choices are written as numbers try it even then, to match ReadCombo: with the values "3",
    // "1", "2" and a parameter that reads as 1, the field shows "3", the first choice. With
    // `_comboValueAsText` it shows "1".
    if (IsEnumeration() ? position == 0 : position == 0 || !_comboValueAsText)
        if (const int number = _parm->AsInteger(); number >= 1 && number <= _authorizedValues.Size())
            position = number;
    // A value that matches nothing is shown as it is, such as 7 where there are three choices.
    return position != 0 ? _authorizedValues[position] : text;
}

void ZYNDlgTextDataPLMFrame::Show(const ZYNUnicodeString& iText)
{
    _lastAcceptedText = iText;
    if (_combo && _combo->GetField() != iText)
        _combo->SetField(iText);
    else if (_editor && _editor->GetText() != iText)
        _editor->SetText(iText);
}

ZYNStatus ZYNDlgTextDataPLMFrame::ClearValue()
{
    Show({});
    return S_OK;
}

void ZYNDlgTextDataPLMFrame::OnUserValueChangeCB()
{
    if (!_parm)
        return;
    Show(GetValueText());
    if (_parm->IsReadOnly())
        GreyUnlessEditable();
}

void ZYNDlgTextDataPLMFrame::OnUserAccesChangeCB()
{
    if (!_parm)
        return;
    // The list goes first because it may replace the widget; the access is then applied with the
    // final one in place.
    UpdateHelpValuesList();
    GreyUnlessEditable();
}

// From the widget to the parameter

void ZYNDlgTextDataPLMFrame::CheckTextLength(const ZYNUnicodeString& iText)
{
    if (_combo)
        KeepWithinLength(*_combo, iText, _maxLength, _lastAcceptedText);
}

void ZYNDlgTextDataPLMFrame::OnSelection()
{
    // Compared before blanks are stripped, so a stored value such as " a" is not rewritten just
    // because the editor shows it.
    if (!_parm || (_editor && _editor->GetText() == _parm->AsString()))
        return;

    // Typing "abc " over "abc" strips to the same text and writes nothing; the Show below then
    // takes the blank out of the field. It also restores the parameter's text when Write fails.
    if (const ZYNDatum value = _editor ? StripBlanks(_editor->GetText()) : ReadCombo();
        value.ToText() != _parm->AsString())
        Write(value);
    Show(GetValueText());
}

ZYNDatum ZYNDlgTextDataPLMFrame::ReadCombo() const
{
    const ZYNUnicodeString text = _combo->GetField();
    if (const int line = _combo->FindLine(text); !_comboValueAsText && !IsEnumeration() && line != ZYNDlgCombo::kNoLine)
        return _blankFirstLine ? line : line + 1;

    const int position = _authorizedValues.Locate(text);
    if (position == 0 || _authorizedValueIDs.IsEmpty())
        return StripBlanks(text);

    const ZYNUnicodeString id = _authorizedValueIDs[position];
    // For an enumeration the id "3" is written as the number 3, while an id that is not a positive
    // number is written as text. For other types "3" stays text.
    const int number = IsEnumeration() ? id.ConvertToNum<int>().value_or(0) : 0;
    return number > 0 ? ZYNDatum(number) : ZYNDatum(id);
}
