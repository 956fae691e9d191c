#pragma once

#include "platform/dialogs/Editors.h"
#include "platform/dialogs/Frames.h"
#include "platform/knowledge/Parameter.h"

enum class ZYNParameterEditorOptions {
    Standard = 1, ///< An integer or a real has arrows, which add the parameter's step, or 1 when it has none.
    Plain = 3,    ///< It is only typed, as a dimension always is.
};

/// The application's classic editor of any parameter: a combo for one with choices (shown by their labels, where the
/// parameter has them), an enumeration or a Boolean, a line for each element of a list, and otherwise a field, where a
/// dimension may be typed in any of its units. It writes each finished edit into the parameter, follows its value and
/// its access, and takes back a text that is no value. An emptied field unsets the parameter.
///
/// Its field is named like the editor, and shows a dimension in the parameter's display unit.
class ZYNIParameterEditor final : public ZYNDlgFrame
{
    ZYN_DECLARE_CLASS(ZYNIParameterEditor, ZYNDlgFrame);

    /// Counts for the parameter that is set next.
    void SetOptions(ZYNParameterEditorOptions iOptions) { _options = iOptions; }
    /// Builds the field; for an empty handle, none.
    void SetParameter(const ZYNIQynParm_var& iParameter);
    /// Called back with each typed text that is no value of the parameter (see `ZYNDlgRefusal`).
    void SetRefusalCallback(ZYNDlgRefusal::Callback iCallback);

    /// The editor is its own frame, owned by its parent.
    ZYNDlgFrame* GetFrame() { return this; }

private:
    friend class ZYNIParameterEditorFactory;

    ZYNIParameterEditor(ZYNDialog* iParent, ZYNString iName);

    void Rebuild();
    void BuildCombo(const ZYNDatumList& iChoices);
    void BuildSpinner();
    void BuildTextField(bool iEditable);
    void Place(ZYNDialog* iField, std::function<void()> iShow);

    ZYNDatumList ListChoices() const;
    ZYNUnicodeString TextOf(const ZYNDatum& iValue) const;
    /// The label of a choice, or else its text.
    ZYNUnicodeString LabelOf(const ZYNDatum& iValue) const;
    std::optional<ZYNDatum> Read(const ZYNUnicodeString& iText) const;
    std::optional<ZYNDatum> ReadElement(const ZYNUnicodeString& iText) const;
    void Write(const std::optional<ZYNDatum>& iValue);

    ZYNParameterEditorOptions _options = ZYNParameterEditorOptions::Standard;
    ZYNIQynParm_var _parameter;
    ZYNDialog* _field = nullptr;
    std::function<void()> _show; // puts the value into the field
    ZYNDlgRefusal::Callback _onRefusal;
};

/// `ZYNApplicationFrame::GetParameterEditorFactory` gives it.
class ZYNIParameterEditorFactory
{
public:
    ZYNIParameterEditor& CreateParameterEditor(ZYNDialog* iParent, const ZYNString& iName) const;
};

/// An editor from the application frame's factory, set to the parameter; null when there is no frame.
ZYNIParameterEditor* ZYNEditParameter(ZYNDialog* iParent, const ZYNString& iName, const ZYNIQynParm_var& iParameter,
                                      ZYNParameterEditorOptions iOptions = ZYNParameterEditorOptions::Standard);
