/*
 * Chooses how a quantity is presented: a read-only field without the right to edit, a combo when
 * there are authorized values, and otherwise the input that the derived class builds. The lines of
 * the combo are kept beside it in _lines, and an index in one must mean the same line in the
 * other.
 */
#include "widget_frames/QuantityEditor.h"

#include "platform/widgets/Combos.h"

void QuantityEditor::Build()
{
    if (!MayEdit()) {
        _readOnlyEditor = AddReadOnlyEditor(Name());
        return;
    }

    _lines = ListAuthorizedValues();
    if (_lines.IsEmpty())
        BuildInput();
    else
        BuildAuthorizedValuesCombo();
}

void QuantityEditor::BuildAuthorizedValuesCombo()
{
    _combo = Place(ZYNVidCtlSimpleCombo::CreateSimpleCombo(this, Name() + "_AuthValuesCombo"));
    for (const ZYNUnicodeString& text : _lines.Texts())
        _combo->SetLine(text);
    // OnEdit refreshes after the write, so the combo goes back to the stored value if the choice
    // was not taken.
    OnEdit(_combo, ZYNVidCtlBaseCombo::ComboSelect(), &QuantityEditor::OnComboSelect);
}

void QuantityEditor::Refresh()
{
    if (_readOnlyEditor)
        _readOnlyEditor->SetText(StoredText());
    else if (_combo)
        RefreshCombo();
    else
        RefreshInput();
}

void QuantityEditor::RefreshCombo()
{
    const ZYNDatum& stored = Parameter().Content();
    // A stored value outside the authorized ones gets a line of its own, so that it can be shown
    // as selected. It is added to _lines and to the combo together, which keeps their indices
    // equal.
    if (stored.IsSet())
        if (const ZYNUnicodeString text = LineOf(stored); _lines.AddIfMissing(stored, text))
            _combo->SetLine(text);
    _combo->SetSelectedIndex(_lines.LineOf(stored));
}

void QuantityEditor::OnComboSelect()
{
    // An index without a value behind it writes nothing.
    if (const std::optional<ZYNDatum> chosen = _lines.ValueAt(_combo->GetSelectedIndex()))
        Attribute().WriteChoice(*chosen);
}

ZYNUnicodeString QuantityEditor::StoredText() const
{
    return Attribute().IsSet() ? LineOf(Parameter().Content()) : ZYNUnicodeString();
}

ZYNAuthorizedValues<double> QuantityEditor::ReadAuthorizedValues() const
{
    const ZYNMask mask = Mode() == ModeCode::Edition ? ZYNMask::Edition : ZYNMask::Creation;
    return ZYNQynObjectAttrReadUIServices::GetAuthorizedValuesWithMasksAsDouble(Attribute().Object(), Name(),
                                                                                DeclaringType(), mask);
}

ValueLines QuantityEditor::LinesOf(const ZYNRawColldouble& iNumbers, ZYNDatum (*iValueOf)(double)) const
{
    // Only the values are passed on, so each text comes from LineOf. The lambda holds this editor,
    // so the lines must not outlive it.
    return {{.values = iNumbers}, iValueOf, [this](const ZYNDatum& iValue) { return LineOf(iValue); }};
}
