/*
 * Edits one parameter through a single child field, which Rebuild chooses by the parameter's
 * access, kind and choices. The Build methods hook the field's edits to Write and hand Place a
 * function that puts the value into the field; it is kept in _show and run again when the value
 * changes. Typed text goes through Read, and Write stores a result that differs and then shows
 * what the parameter holds.
 */
#include "platform/application/ParameterEditor.h"

#include "platform/application/Frame.h"
#include "platform/dialogs/Editors.h"
#include "platform/knowledge/Instance.h"

ZYNIParameterEditor::ZYNIParameterEditor(ZYNDialog* iParent, ZYNString iName)
    : ZYNDlgFrame(iParent, std::move(iName), ZYNDlgStyle::PlainFrame)
{
    SetGridColumnResizable(0);
}

void ZYNIParameterEditor::SetParameter(const ZYNIQynParm_var& iParameter)
{
    // Comes before Rebuild, which registers callbacks for the new field.
    RemoveAllCallbacks();
    _parameter = iParameter;
    Rebuild();
    if (!_parameter)
        return;
    // Calls _show by way of the member, so after a rebuild it fills the new field and not the
    // discarded one.
    AddCallback(_parameter->GetEvents(), ZYNIParmEvents::kValueChanged, [this] { _show(); });
    AddCallback(_parameter->GetEvents(), ZYNIParmEvents::kUserAccessChanged, &ZYNIParameterEditor::Rebuild);
}

void ZYNIParameterEditor::SetRefusalCallback(ZYNDlgRefusal::Callback iCallback)
{
    // Kept for later fields too, since a rebuild makes a new one; a combo gets none.
    _onRefusal = std::move(iCallback);
    if (auto* const editor = dynamic_cast<ZYNDlgEditor*>(_field))
        editor->SetRefusalCallback(_onRefusal);
    else if (auto* const spinner = dynamic_cast<ZYNDlgSpinner*>(_field))
        spinner->SetRefusalCallback(_onRefusal);
}

void ZYNIParameterEditor::Rebuild()
{
    if (ZYNDialog* const old = std::exchange(_field, nullptr)) {
        old->GetCallbackManager().RemoveSubscribers(); // an unfinished edit goes with it
        old->Discard();
    }
    if (!_parameter)
        return;

    const ZYNValueKind kind = _parameter->Type()->GetValueKind();
    const bool isNumber = kind == ZYNValueKind::Integer || kind == ZYNValueKind::Real;
    // The order decides: an editable integer with the choices 1, 2 and 4 gets a combo, not a
    // spinner. A list gets no choices from ListChoices and falls through to a text field.
    if (!_parameter->IsEditable() || kind == ZYNValueKind::Object)
        BuildTextField(/*iEditable=*/false);
    else if (const ZYNDatumList choices = ListChoices(); !choices.IsEmpty())
        BuildCombo(choices);
    else if (isNumber && _options == ZYNParameterEditorOptions::Standard)
        BuildSpinner();
    else
        BuildTextField(/*iEditable=*/true);
}

void ZYNIParameterEditor::BuildCombo(const ZYNDatumList& iChoices)
{
    auto* const combo = new ZYNDlgCombo(this, GetName());
    for (const ZYNDatum& choice : iChoices)
        combo->SetLine(LabelOf(choice));
    // By its line, as a text shows only so many digits of a dimension.
    AddAnalyseNotificationCB(combo, ZYNDlgCombo::kSelected,
                             [this, combo, iChoices] { Write(iChoices[combo->GetSelect() + 1]); });
    Place(combo, [this, combo] { combo->SetField(LabelOf(_parameter->Content())); });
}

void ZYNIParameterEditor::BuildSpinner()
{
    auto* const spinner = new ZYNDlgSpinner(this, GetName());
    spinner->SetRefusalCallback(_onRefusal);
    if (_parameter->Type()->GetValueKind() == ZYNValueKind::Integer)
        spinner->UseWholeNumbers();
    if (const double step = _parameter->GetStep(); step > 0)
        spinner->SetStep(step);
    AddAnalyseNotificationCB(spinner, ZYNDlgSpinner::kModified, [this, spinner] { Write(spinner->GetValue()); });
    Place(spinner, [this, spinner] { spinner->SetValue(_parameter->Content().ToReal()); });
}

void ZYNIParameterEditor::BuildTextField(bool iEditable)
{
    ZYNDlgStyle style = iEditable ? ZYNDlgStyle::None : ZYNDlgStyle::ReadOnly;
    if (As<ZYNIList>(_parameter))
        style |= ZYNDlgStyle::MultiLine;

    auto* const editor = new ZYNDlgEditor(this, GetName(), style);
    const auto storedText = [this] {
        return _parameter->AsInstance() ? _parameter->AsString() : TextOf(_parameter->Content());
    };
    // The stored text passes unread, since a shown value need not be readable as typed input.
    editor->SetVerifyCallback(
        [this, storedText](const ZYNUnicodeString& iText) { return iText == storedText() || Read(iText).has_value(); });
    editor->SetRefusalCallback(_onRefusal);
    // Text left as shown is not written: if 12.3456 is shown as 12.35, reading it back would lose
    // digits.
    AddAnalyseNotificationCB(editor, ZYNDlgEditor::kModified, [this, editor, storedText] {
        if (editor->GetText() != storedText())
            Write(Read(editor->GetText()));
    });
    Place(editor, [editor, storedText] { editor->SetText(storedText()); });
}

void ZYNIParameterEditor::Place(ZYNDialog* iField, std::function<void()> iShow)
{
    _field = iField;
    _field->PlaceAt(0, 0);
    _show = std::move(iShow);
    _show();
}

ZYNDatumList ZYNIParameterEditor::ListChoices() const
{
    const ZYNIType& type = *_parameter->Type();
    if (type.GetValueKind() == ZYNValueKind::List)
        return {};
    if (type.GetValueKind() == ZYNValueKind::Boolean)
        return {true, false};

    // Choices that do not convert to the parameter's type are dropped; when none is left, the
    // type's own values serve.
    ZYNDatumList choices;
    for (const ZYNDatum& choice : _parameter->GetChoices())
        if (const std::optional<ZYNDatum> value = type.Convert(choice))
            choices.Append(*value);
    return choices.IsEmpty() ? ToData(type.GetValues()) : choices;
}

ZYNUnicodeString ZYNIParameterEditor::TextOf(const ZYNDatum& iValue) const
{
    const ZYNDatumList* const items = iValue.GetIf<ZYNDatumList>();
    if (!items)
        return ElementTypeOf(_parameter->Type())->Show(iValue, _parameter->GetDisplayUnit());

    ZYNListValZYNUnicodeString lines;
    for (const ZYNDatum& item : *items)
        lines.Append(TextOf(item));
    return Join(lines, "\n");
}

ZYNUnicodeString ZYNIParameterEditor::LabelOf(const ZYNDatum& iValue) const
{
    // Labels go by the position in GetChoices, not by the combo's line, as ListChoices may have
    // dropped some. Position 0 means not found.
    const ZYNListValZYNUnicodeString& labels = _parameter->GetChoiceLabels();
    const int position = labels.IsEmpty() ? 0 : _parameter->GetChoices().Locate(iValue);
    return position != 0 ? labels[position] : TextOf(iValue);
}

std::optional<ZYNDatum> ZYNIParameterEditor::Read(const ZYNUnicodeString& iText) const
{
    // Blank text is read as an empty value; nullopt is kept for text that cannot be read.
    if (iText.Strip().IsEmpty())
        return ZYNDatum();
    if (!As<ZYNIList>(_parameter))
        return ReadElement(iText);

    // A line that was left alone keeps its exact value, which its text may only come close to.
    const ZYNDatumList before = As<ZYNIList>(_parameter)->GetItems();
    const ZYNListValZYNUnicodeString linesBefore = TextOf(before).Split("\n");
    // False when an item takes several lines: {{1, 2}, 3} shows three lines for two items, so a
    // line's position would name the wrong item.
    const bool onePerLine = linesBefore.Size() == before.Size();

    ZYNDatumList items;
    for (const ZYNUnicodeString& line : ZYNToken(iText).GetRemainingTokens("\n")) {
        const int position = onePerLine ? linesBefore.Locate(line) : 0;
        const std::optional<ZYNDatum> item = position != 0 ? before[position] : ReadElement(line);
        if (!item)
            return std::nullopt;
        items.Append(*item);
    }
    return items;
}

std::optional<ZYNDatum> ZYNIParameterEditor::ReadElement(const ZYNUnicodeString& iText) const
{
    // A dimension is parsed with its display unit and does not reach the type's conversion below.
    if (const ZYNIQynMagnitude_var magnitude = _parameter->GetMagnitude()) {
        const std::optional<double> mks = magnitude->Parse(iText, _parameter->GetDisplayUnit());
        return mks ? std::optional<ZYNDatum>(*mks) : std::nullopt;
    }
    const ZYNIType_var type = ElementTypeOf(_parameter->Type());
    const ZYNIEnumereType_var enumeration = As<ZYNIEnumereType>(type);
    // Position 0 means that no display name fits, or that the type is no enumeration; then the
    // text itself is converted.
    const int position = enumeration ? enumeration->LocateDisplayName(iText) : 0;
    return position != 0 ? type->Convert(position) : type->Convert(iText);
}

// Compares in the parameter's type, so a spinner's 3.0 does not rewrite an integer 3. A value that
// Convert refuses counts as different and goes to Valuate. The closing _show runs in either case,
// which also takes an unreadable text back.
void ZYNIParameterEditor::Write(const std::optional<ZYNDatum>& iValue)
{
    if (iValue && _parameter->Type()->Convert(*iValue) != _parameter->Content())
        _parameter->Valuate(*iValue);
    _show();
}

ZYNIParameterEditor& ZYNIParameterEditorFactory::CreateParameterEditor(ZYNDialog* iParent, const ZYNString& iName) const
{
    return *new ZYNIParameterEditor(iParent, iName);
}

ZYNIParameterEditor* ZYNEditParameter(ZYNDialog* iParent, const ZYNString& iName, const ZYNIQynParm_var& iParameter,
                                      ZYNParameterEditorOptions iOptions)
{
    const ZYNApplicationFrame* const frame = ZYNApplicationFrame::GetFrame();
    if (!frame)
        return nullptr;

    ZYNIParameterEditor& editor = frame->GetParameterEditorFactory().CreateParameterEditor(iParent, iName);
    // Must precede SetParameter, which builds the field by these options.
    editor.SetOptions(iOptions);
    editor.SetParameter(iParameter);
    return &editor;
}
