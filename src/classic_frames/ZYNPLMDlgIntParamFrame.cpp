/*
 * Edits an integer through a spinner, a field or a combo, of which `BuildWidgets` makes one. The
 * widgets that take input share `OnModifyCB`, which tells by the pointers which of them to read.
 * `_authorized` pairs values with texts, for the lines of the combo and for the text that a field
 * shows.
 */
#include "classic_frames/ZYNPLMDlgIntParamFrame.h"

#include "classic_frames/ValueCombo.h"

ZYNPLMDlgIntParamFrame::ZYNPLMDlgIntParamFrame(const Setup& iSetup) : TypedFrame(ClassName(), iSetup)
{
    Start();
}

void ZYNPLMDlgIntParamFrame::BuildWidgets()
{
    const ZYNAuthorizedValues<double> authorized = AuthorizedNumbers();
    // Filled for a read-only row too: `Show` looks up the label there, and falls back on the
    // number where it finds none.
    _authorized = ValueLines::OfIntegers(authorized);

    if (!IsWritable()) {
        _editor = Add<ZYNDlgEditor>(Name(), ZYNDlgStyle::ReadOnly);
    } else if (!_authorized.IsEmpty()) {
        BuildCombo(!authorized.labels.IsEmpty());
    } else if (IsCompact() || !IsValuated()) {
        _editor = Add<ZYNDlgEditor>(Name(), ZYNDlgStyle::Integer);
        _editor->SetRefusalCallback(RefusalNotice(Typed::WholeNumber));
        OnEdit(_editor, ZYNDlgEditor::kModified, &ZYNPLMDlgIntParamFrame::OnModifyCB);
    } else {
        _spinner = Add<ZYNDlgSpinner>(Name());
        _spinner->UseWholeNumbers();
        _spinner->SetRefusalCallback(RefusalNotice(Typed::WholeNumber));
        OnEdit(_spinner, ZYNDlgSpinner::kModified, &ZYNPLMDlgIntParamFrame::OnModifyCB);
    }
}

void ZYNPLMDlgIntParamFrame::BuildCombo(bool iLabelled)
{
    // Done before the stored number is read, so that the number compared with the lines is the one
    // filled in here.
    FillNewElement(*_authorized.ValueAt(0));
    // With 1, 2 and 5 authorized without labels and 3 stored, 3 gets a line too. Labelled values
    // get no such line.
    if (const ZYNDatum stored = Attribute().Number(); !iLabelled)
        _authorized.AddIfMissing(stored, stored.ToText());

    _combo = Add<ValueCombo>(Name() + "_AuthValuesIntCombo", _authorized);
    OnEdit(_combo, ZYNDlgCombo::kSelected, &ZYNPLMDlgIntParamFrame::OnModifyCB);
}

void ZYNPLMDlgIntParamFrame::Show()
{
    const ZYNDatum number = Attribute().Number();
    if (_spinner)
        _spinner->SetValue(number.ToReal());
    else if (_combo)
        _combo->ShowValue(number, number.ToText());
    else
        _editor->SetText(_authorized.TextOf(number).value_or(number.ToText()));
}

void ZYNPLMDlgIntParamFrame::OnModifyCB()
{
    if (_editor) {
        WriteNumber(_editor->GetText());
    } else if (_spinner) {
        // A spinner value that does not convert to an integer is not written.
        if (const std::optional<int> whole = ZYNDatum(_spinner->GetValue()).ToInteger())
            Attribute().WriteIfChanged(*whole);
    } else if (const std::optional<ZYNDatum> chosen = _combo->GetChosenValue()) {
        Attribute().WriteIfChanged(*chosen);
    }
}
