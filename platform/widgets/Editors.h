#pragma once

#include "platform/widgets/Containers.h"

#include <limits>
#include <optional>

class ZYNField;
class ZYNLineField;
class ZYNSpinField;
class ZYNTextField;

inline constexpr double ZYNdoubleMax = std::numeric_limits<double>::max();

/// What the user types into. A field that is only entered and left, or is read-only, announces nothing.
class ZYNVidCtlAbstractEditor : public ZYNVidCtl
{
    ZYN_DECLARE_CLASS(ZYNVidCtlAbstractEditor, ZYNVidCtl);

    /// For each change that the user makes to the text.
    static constexpr ZYNEvent TextChanged() { return {"TextChanged"}; }
    /// Once for each edit, however it was finished: by Enter, by leaving the field, or by a button, a closing or
    /// a change of the selection. It is the only event that a subscriber needs in order to write.
    static constexpr ZYNEvent EditingFinished() { return {"EditingFinished"}; }
    /// After that, when it was Enter.
    static constexpr ZYNEvent TextActivated() { return {"TextActivated"}; }

    /// Until the user changes it, exactly the text that was set.
    ZYNUnicodeString GetText() const;

protected:
    using ZYNVidCtl::ZYNVidCtl;

    void Follow(ZYNField& ioField);

private:
    ZYNField* _field = nullptr;
};

/// What the editors of one line and of several share.
class ZYNVidCtlAbstractTextEditor : public ZYNVidCtlAbstractEditor
{
    ZYN_DECLARE_CLASS(ZYNVidCtlAbstractTextEditor, ZYNVidCtlAbstractEditor);

    virtual void SetText(const ZYNUnicodeString& iText) = 0;
    void Clear() { SetText({}); }

    virtual void SetReadOnlyFlag(bool iReadOnly) = 0;
    void SetBackgroundColor(ZYNVidColor iColor);
    void SetForegroundColor(ZYNVidColor iColor);

protected:
    using ZYNVidCtlAbstractEditor::ZYNVidCtlAbstractEditor;
};

class ZYNVidCtlLineEditor final : public ZYNVidCtlAbstractTextEditor
{
    ZYN_DECLARE_CLASS(ZYNVidCtlLineEditor, ZYNVidCtlAbstractTextEditor);

    static ZYNVidCtlLineEditor* CreateEditor(ZYNCommand* iFather, ZYNString iName);

    void SetText(const ZYNUnicodeString& iText) override;
    void SetReadOnlyFlag(bool iReadOnly) override;
    /// Limits typing, never a text that is set; 0 is no limit.
    void SetMaxLength(int iCharacters);
    void SetBorderVisibleFlag(bool iVisible);

    /// The undefined state is an empty field. It lasts until a text is set or typed.
    bool GetUndefinedFlag() const { return _undefined && GetText().IsEmpty(); }
    void SetUndefinedFlag(bool iUndefined);

private:
    ZYNVidCtlLineEditor(ZYNCommand* iFather, ZYNString iName);

    ZYNLineField& _line;
    bool _undefined = false;
};

enum class ZYNVidWordWrapMode { None = 0, Words = 1 };

struct ZYNVidCharFormat
{
    /// Without one the text keeps its colour.
    std::optional<ZYNVidColor> textColor;
};

/// Plain text of several lines. Enter starts a new line.
class ZYNVidCtlTextEditor final : public ZYNVidCtlAbstractTextEditor, public ZYNVidCtlAbstractScrollableArea
{
    ZYN_DECLARE_CLASS(ZYNVidCtlTextEditor, ZYNVidCtlAbstractTextEditor);

    static ZYNVidCtlTextEditor* CreateEditor(ZYNCommand* iFather, ZYNString iName);

    void SetText(const ZYNUnicodeString& iText) override;
    void SetReadOnlyFlag(bool iReadOnly) override;
    /// Limits typing, never a text that is set; 0 is no limit.
    void SetMaxNumberOfCharacters(int iCharacters);
    void SetTabChangesFocusFlag(bool iChangesFocus);
    void SetWordWrapMode(ZYNVidWordWrapMode iMode);
    void SetVStretchPolicy(ZYNVidStretchPolicy iPolicy) override;

    /// The whole text has one format.
    const ZYNVidCharFormat& GetCurrentCharFormat() const { return _format; }
    void SetCurrentCharFormat(const ZYNVidCharFormat& iFormat);

private:
    ZYNVidCtlTextEditor(ZYNCommand* iFather, ZYNString iName);
    ZYNTextField& Text() const;

    ZYNVidCharFormat _format;
};

/// A number that is typed or stepped; a step is a finished edit. A text that is no number of the range is no
/// edit: the value comes back and only `TextRefused` is announced.
class ZYNVidCtlAbstractSpinBox : public ZYNVidCtlAbstractEditor
{
    ZYN_DECLARE_CLASS(ZYNVidCtlAbstractSpinBox, ZYNVidCtlAbstractEditor);

    /// In place of `EditingFinished`, once the field shows its value again. Emptying an undefined field is no edit.
    static constexpr ZYNEvent TextRefused() { return {"TextRefused"}; }
    /// The text of the last refused edit.
    const ZYNUnicodeString& GetRefusedText() const { return _refused; }

    /// The undefined state is an empty field, whose value reads as 0. It lasts until a value is set or entered.
    bool GetUndefinedFlag() const;
    void SetUndefinedFlag(bool iUndefined);

    /// The text of the number, with its `TextChanged`. A spin box is its own line editor.
    ZYNVidCtlAbstractEditor* GetLineEditor() { return this; }

protected:
    ZYNVidCtlAbstractSpinBox(ZYNCommand* iFather, ZYNString iName, bool iIntegral);

    double GetNumber() const;
    void SetNumber(double iValue);
    void SetLowest(double iMinimum);
    void SetHighest(double iMaximum);

private:
    ZYNSpinField& _spin;
    ZYNUnicodeString _refused;
};

/// At first 0, over the whole range of `int`.
class ZYNVidCtlSpinBox final : public ZYNVidCtlAbstractSpinBox
{
    ZYN_DECLARE_CLASS(ZYNVidCtlSpinBox, ZYNVidCtlAbstractSpinBox);

    static ZYNVidCtlSpinBox* CreateSpinBox(ZYNCommand* iFather, ZYNString iName);

    int GetValue() const { return static_cast<int>(GetNumber()); }
    void SetValue(int iValue) { SetNumber(iValue); }
    void SetMinimumValue(int iMinimum) { SetLowest(iMinimum); }
    void SetMaximumValue(int iMaximum) { SetHighest(iMaximum); }

private:
    ZYNVidCtlSpinBox(ZYNCommand* iFather, ZYNString iName)
        : ZYNVidCtlAbstractSpinBox(iFather, std::move(iName), /*iIntegral=*/true)
    {}
};

/// At first 0, over the whole range of `double`. It keeps its value exactly and shows all the decimal places
/// that this takes, without trailing zeros.
class ZYNVidCtlDoubleSpinBox final : public ZYNVidCtlAbstractSpinBox
{
    ZYN_DECLARE_CLASS(ZYNVidCtlDoubleSpinBox, ZYNVidCtlAbstractSpinBox);

    static ZYNVidCtlDoubleSpinBox* CreateSpinBox(ZYNCommand* iFather, ZYNString iName);

    double GetValue() const { return GetNumber(); }
    void SetValue(double iValue) { SetNumber(iValue); }
    void SetMinimumValue(double iMinimum) { SetLowest(iMinimum); }
    void SetMaximumValue(double iMaximum) { SetHighest(iMaximum); }

private:
    ZYNVidCtlDoubleSpinBox(ZYNCommand* iFather, ZYNString iName)
        : ZYNVidCtlAbstractSpinBox(iFather, std::move(iName), /*iIntegral=*/false)
    {}
};
