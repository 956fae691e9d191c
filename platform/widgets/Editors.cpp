/*
 * Wraps the screen's line, text and number fields as editors: setters go down to the field, and
 * its callbacks come back as notifications. Each constructor creates the native field and passes
 * it to `Follow`, which has to happen before `GetText`, since that reads through the pointer
 * stored there. A line editor keeps the undefined state in a flag of its own, whereas a spin box
 * has it in the field, as a missing value.
 */
#include "platform/widgets/Editors.h"

#include "platform/screen/Fields.h"
#include "platform/widgets/Painting.h"

ZYNUnicodeString ZYNVidCtlAbstractEditor::GetText() const
{
    return _field->GetText();
}

void ZYNVidCtlAbstractEditor::Follow(ZYNField& ioField)
{
    _field = &ioField;
    ioField.onTyped = Guard([this] { Notify(TextChanged()); });
    ioField.onEdited = Guard([this] { Notify(EditingFinished()); });
    ioField.onReturn = Guard([this] { Notify(TextActivated()); });
}

void ZYNVidCtlAbstractTextEditor::SetBackgroundColor(ZYNVidColor iColor)
{
    SetColor(*GetNative(), QPalette::Base, iColor);
}

void ZYNVidCtlAbstractTextEditor::SetForegroundColor(ZYNVidColor iColor)
{
    SetColor(*GetNative(), QPalette::Text, iColor);
}

ZYNVidCtlLineEditor* ZYNVidCtlLineEditor::CreateEditor(ZYNCommand* iFather, ZYNString iName)
{
    return new ZYNVidCtlLineEditor(iFather, std::move(iName));
}

ZYNVidCtlLineEditor::ZYNVidCtlLineEditor(ZYNCommand* iFather, ZYNString iName)
    : ZYNVidCtlAbstractTextEditor(iFather, std::move(iName)), _line(CreateNative<ZYNLineField>())
{
    Follow(_line);
}

void ZYNVidCtlLineEditor::SetText(const ZYNUnicodeString& iText)
{
    // Even an empty text makes the field defined, because `GetUndefinedFlag` wants both the flag
    // and an empty field.
    _undefined = false;
    _line.SetText(iText);
}

void ZYNVidCtlLineEditor::SetReadOnlyFlag(bool iReadOnly)
{
    _line.setReadOnly(iReadOnly);
}

void ZYNVidCtlLineEditor::SetMaxLength(int iCharacters)
{
    _line.SetMaxLength(iCharacters);
}

void ZYNVidCtlLineEditor::SetBorderVisibleFlag(bool iVisible)
{
    // The text and the row keep their places, so that fields with and without a border line up.
    const int border = iVisible ? 0 : 1;
    _line.setFrame(iVisible);
    // Without the frame, 1 pixel of margin on each side takes its place; with it the margins go
    // back to 0.
    _line.setTextMargins(border, border, border, border);
}

void ZYNVidCtlLineEditor::SetUndefinedFlag(bool iUndefined)
{
    if (iUndefined)
        Clear();
    // Set last, since `Clear` runs through `SetText`, which resets the flag. Passing false leaves
    // the text alone.
    _undefined = iUndefined;
}

ZYNVidCtlTextEditor* ZYNVidCtlTextEditor::CreateEditor(ZYNCommand* iFather, ZYNString iName)
{
    return new ZYNVidCtlTextEditor(iFather, std::move(iName));
}

ZYNVidCtlTextEditor::ZYNVidCtlTextEditor(ZYNCommand* iFather, ZYNString iName)
    : ZYNVidCtlAbstractTextEditor(iFather, std::move(iName)),
      ZYNVidCtlAbstractScrollableArea(CreateNative<ZYNTextField>())
{
    Follow(Text());
}

ZYNTextField& ZYNVidCtlTextEditor::Text() const
{
    // The cast relies on the constructor, which gives the scrollable area a `ZYNTextField`.
    return static_cast<ZYNTextField&>(_area);
}

void ZYNVidCtlTextEditor::SetText(const ZYNUnicodeString& iText)
{
    Text().SetText(iText);
}

void ZYNVidCtlTextEditor::SetReadOnlyFlag(bool iReadOnly)
{
    Text().setReadOnly(iReadOnly);
}

void ZYNVidCtlTextEditor::SetMaxNumberOfCharacters(int iCharacters)
{
    Text().SetMaxLength(iCharacters);
}

void ZYNVidCtlTextEditor::SetTabChangesFocusFlag(bool iChangesFocus)
{
    Text().setTabChangesFocus(iChangesFocus);
}

void ZYNVidCtlTextEditor::SetWordWrapMode(ZYNVidWordWrapMode iMode)
{
    // `WidgetWidth` breaks lines at the edge of the widget; with `NoWrap` a long line is reached
    // by scrolling sideways.
    Text().setLineWrapMode(iMode == ZYNVidWordWrapMode::Words ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void ZYNVidCtlTextEditor::SetVStretchPolicy(ZYNVidStretchPolicy iPolicy)
{
    Text().SetFitsText(iPolicy == ZYNVidStretchPolicy::Fit);
}

void ZYNVidCtlTextEditor::SetCurrentCharFormat(const ZYNVidCharFormat& iFormat)
{
    _format = iFormat;
    // The colour goes to the palette, and so to the whole text. The format is stored even when it
    // has no colour to apply.
    if (_format.textColor)
        SetForegroundColor(*_format.textColor);
}

ZYNVidCtlAbstractSpinBox::ZYNVidCtlAbstractSpinBox(ZYNCommand* iFather, ZYNString iName, bool iIntegral)
    : ZYNVidCtlAbstractEditor(iFather, std::move(iName)),
      _spin(CreateNative<ZYNSpinField>(iIntegral ? ZYNSpinField::Kind::Integer : ZYNSpinField::Kind::Real))
{
    Follow(_spin);
    _spin.onRefused = Guard([this](const ZYNUnicodeString& iText) {
        // Stored before the notification, so that a subscriber can already read it with
        // `GetRefusedText`.
        _refused = iText;
        Notify(TextRefused());
    });
    _spin.SetValue(0);
}

bool ZYNVidCtlAbstractSpinBox::GetUndefinedFlag() const
{
    // Tests for a missing value, not for zero: a field that holds 0 is defined.
    return !_spin.GetValue();
}

void ZYNVidCtlAbstractSpinBox::SetUndefinedFlag(bool iUndefined)
{
    // Ending the undefined state turns an empty field into 0, by way of `GetNumber`; a field that
    // holds 5 is given 5 again.
    _spin.SetValue(iUndefined ? std::nullopt : std::optional(GetNumber()));
}

double ZYNVidCtlAbstractSpinBox::GetNumber() const
{
    return _spin.GetValue().value_or(0);
}

void ZYNVidCtlAbstractSpinBox::SetNumber(double iValue)
{
    // Whole numbers come through here too; a `double` holds each 32-bit `int` exactly.
    _spin.SetValue(iValue);
}

void ZYNVidCtlAbstractSpinBox::SetLowest(double iMinimum)
{
    _spin.SetMinimum(iMinimum);
}

void ZYNVidCtlAbstractSpinBox::SetHighest(double iMaximum)
{
    _spin.SetMaximum(iMaximum);
}

ZYNVidCtlSpinBox* ZYNVidCtlSpinBox::CreateSpinBox(ZYNCommand* iFather, ZYNString iName)
{
    return new ZYNVidCtlSpinBox(iFather, std::move(iName));
}

ZYNVidCtlDoubleSpinBox* ZYNVidCtlDoubleSpinBox::CreateSpinBox(ZYNCommand* iFather, ZYNString iName)
{
    return new ZYNVidCtlDoubleSpinBox(iFather, std::move(iName));
}
