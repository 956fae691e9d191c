#pragma once

#include "platform/dialogs/Frames.h"
#include "platform/knowledge/Parameter.h"

enum class ZYNParameterEditorOptions {
    Standard = 1, ///< A number or a dimension has arrows to step it.
    Plain = 3,    ///< It is only typed.
};

/// The application's classic editor of any parameter: a combo for one with choices, an enumeration or a Boolean, a
/// line for each element of a list, and otherwise a field. It writes each finished edit into the parameter, follows
/// its value and its access, and takes back a text that is no value. An emptied field unsets the parameter.
///
/// Its field is named like the editor.
class ZYNIParameterEditor final : public ZYNDlgFrame
{
    ZYN_DECLARE_CLASS(ZYNIParameterEditor, ZYNDlgFrame);

    /// Counts for the parameter that is set next.
    void SetOptions(ZYNParameterEditorOptions iOptions) { _options = iOptions; }
    /// Builds the field; for an empty handle, none.
    void SetParameter(const ZYNIQynParm_var& iParameter);
    /// The unit that a dimension is shown and typed in; without one, the parameter's display unit.
    void SetUnit(const ZYNIQynUnit_var& iUnit);

    /// The editor is its own frame, owned by its parent.
    ZYNDlgFrame* GetFrame() { return this; }

private:
    friend class ZYNIParameterEditorFactory;

    ZYNIParameterEditor(ZYNDialog* iParent, ZYNString iName);

    ZYNParameterEditorOptions _options = ZYNParameterEditorOptions::Standard;
};

/// `ZYNApplicationFrame::GetParameterEditorFactory` gives it.
class ZYNIParameterEditorFactory
{
public:
    ZYNIParameterEditor& CreateParameterEditor(ZYNDialog* iParent, const ZYNString& iName) const;
};

/// The frame's editor, already set to the parameter; null when there is no application frame.
ZYNIParameterEditor* ZYNEditParameter(ZYNDialog* iParent, const ZYNString& iName, const ZYNIQynParm_var& iParameter,
                                      ZYNParameterEditorOptions iOptions = ZYNParameterEditorOptions::Standard);
