#pragma once

#include "classic_frames/ZYNDlgDataPLMFrame.h"

#include "platform/dialogs/Editors.h"
#include "platform/plm/Metadata.h"

/// Edits a text parameter: in a combo of the attribute's help values, or else in one of its authorized values, or
/// else in a field. Without authorized values, a list that business logic leaves on the parameter takes the place of
/// the field or of the help values, in a combo of its own kind.
class ZYN_EXPORT ZYNDlgTextDataPLMFrame : public ZYNDlgDataPLMFrame
{
    ZYN_DECLARE_CLASS(ZYNDlgTextDataPLMFrame, ZYNDlgDataPLMFrame);
    ZYN_DECLARE_RESOURCE(ZYNDlgTextDataPLMFrame, ZYNDlgDataPLMFrame);

    /// The attribute may be null. Without `iComboValueAsText` a choice is written as its number, from 1. The style
    /// is that of the field or combo.
    ZYNDlgTextDataPLMFrame(ZYNDialog* iParent, const ZYNUnicodeString& iAttributeName, ZYNIQynParm* iParameter,
                           ZYNPLMAttribute* iAttribute, bool iComboValueAsText, ZYNDlgStyle iStyle);

    /// Writes what the user typed or chose, without the blanks at its ends.
    virtual void OnSelection();
    void OnUserAccesChangeCB() override;
    virtual void OnUserValueChangeCB();

    /// Takes back what is typed into the combo beyond the attribute's maximum length.
    void CheckTextLength(const ZYNUnicodeString& iText);
    /// Empties the field; the parameter keeps its value.
    ZYNStatus ClearValue();

    // Each fails without an attribute. The two lists fail too when it has none that are texts.

    static ZYNStatus GetMaxLength(ZYNPLMAttribute* iAttribute, int& oMaxLength);
    /// As users read them, with what is stored for each when that is something else.
    static ZYNStatus GetAuthorizedValues(ZYNPLMAttribute* iAttribute, ZYNListValZYNUnicodeString& oValues,
                                         ZYNListValZYNString& oIds);
    static ZYNStatus GetHelpValues(ZYNPLMAttribute* iAttribute, ZYNListValZYNUnicodeString& oValues);

    /// Appends the parameter's own list.
    static ZYNStatus GetHelpValues(ZYNIQynParm* iParameter, ZYNListValZYNUnicodeString& ioValues);

private:
    void Build(ZYNPLMAttribute* iAttribute);
    void BuildEditor();
    void BuildCombo(bool iTakesAnyText);
    void UpdateHelpValuesList();

    bool IsEnumeration() const;
    /// The text that stands for the parameter's value.
    ZYNUnicodeString GetValueText() const;
    void Show(const ZYNUnicodeString& iText);
    ZYNDatum ReadCombo() const;

    ZYNUnicodeString _attributeName;
    ZYNDlgStyle _fieldStyle;
    bool _comboValueAsText;
    ZYNDlgEditor* _editor = nullptr; // one or the other
    ZYNDlgCombo* _combo = nullptr;

    int _maxLength = -1; // without an attribute
    ZYNListValZYNUnicodeString _authorizedValues;
    ZYNListValZYNString _authorizedValueIDs;
    ZYNListValZYNUnicodeString _shownHelpValues; // the parameter's own, with their marker
    bool _blankFirstLine = false;
    ZYNUnicodeString _lastAcceptedText;
};
