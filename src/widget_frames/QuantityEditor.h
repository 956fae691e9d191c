#pragma once

#include "core/Switches.h"
#include "core/editing/ValueLines.h"
#include "widget_frames/TypedEditor.h"

class ZYNVidCtlSimpleCombo;

/// What the editors of numbers, dimensions and dates share: a value is shown read-only, chosen among the authorized
/// ones, or given through the editor's own input.
class QuantityEditor : public TypedEditor
{
protected:
    using TypedEditor::TypedEditor;

    virtual bool MayEdit() const { return IsWritable(); }
    /// The lines of the combo; none to have the editor's own input in its place.
    virtual ValueLines ListAuthorizedValues() const = 0;
    virtual void BuildInput() = 0;
    virtual void RefreshInput() = 0;

    /// The value as a line of the combo.
    virtual ZYNUnicodeString LineOf(const ZYNDatum& iValue) const = 0;
    /// The stored value in a field.
    virtual ZYNUnicodeString StoredText() const;

    ZYNAuthorizedValues<double> ReadAuthorizedValues() const;
    /// Lines that show the values themselves, whatever labels they have.
    ValueLines LinesOf(const ZYNRawColldouble& iNumbers, ZYNDatum (*iValueOf)(double) = AsReal) const;

    /// Has the field's finished edits written and, with "ActivateModalBehaviorInAttributes2", its first one announced.
    template <class Editor>
    void Connect(ZYNVidCtlAbstractEditor* iField, void (Editor::*iApply)())
    {
        OnEdit(iField, ZYNVidCtlAbstractEditor::EditingFinished(), iApply);
        if (Switch::ActivateModalBehaviorInAttributes2)
            MarkWhenTyping(iField);
    }
    /// The same for a spin box, which also has the user told when it refuses what they typed as that kind.
    template <class Editor>
    void Connect(ZYNVidCtlAbstractSpinBox* iSpinBox, void (Editor::*iApply)(), Typed iMeant)
    {
        Connect(static_cast<ZYNVidCtlAbstractEditor*>(iSpinBox), iApply);
        AddAnalyseNotificationCB(iSpinBox, ZYNVidCtlAbstractSpinBox::TextRefused(),
                                 [this, iSpinBox, iMeant] { TellRefused(iMeant, iSpinBox->GetRefusedText()); });
    }

private:
    static ZYNDatum AsReal(double iNumber) { return iNumber; }

    void Build() final;
    void Refresh() final;
    void BuildAuthorizedValuesCombo();
    void RefreshCombo();
    void OnComboSelect();

    ZYNVidCtlLineEditor* _readOnlyEditor = nullptr;
    ZYNVidCtlSimpleCombo* _combo = nullptr;
    ValueLines _lines;
};
