#pragma once

#include "platform/dialogs/Dialog.h"

class ZYNComboField;
class ZYNField;
class ZYNLineField;
class ZYNSpinField;
class ZYNTextField;

/// What a classic field does with a text that the user finished typing and that it did not take, once it has given
/// way to the text before it.
class ZYNDlgRefusal
{
public:
    using Callback = std::function<void(const ZYNUnicodeString& iText)>;

    void SetCallback(Callback iCallback) { _callback = std::move(iCallback); }
    const Callback& GetCallback() const { return _callback; }
    /// Without a callback, nothing. With one, calls it back in the main loop, unless the field or its window is
    /// going by then. Until that, OK and Apply of the window do nothing: nothing is taken for done before the user
    /// learns what was not taken.
    void Refuse(ZYNDialog& ioField, const ZYNUnicodeString& iText) const;

private:
    Callback _callback;
};

/// What the user types text into.
class ZYNDlgEntry : public ZYNDialog
{
    ZYN_DECLARE_CLASS(ZYNDlgEntry, ZYNDialog);

    /// The position after the last line for `SetLine`, and every line for `ClearLine`.
    static constexpr int kEnd = -1;
    static constexpr int kAllLines = -1;

    using InputCallback = std::function<void(const ZYNUnicodeString& iText)>;

    /// Called for each change that the user makes to the text. It may set the text; the edit then goes on from there.
    void SetInputCallback(InputCallback iCallback) { _onInput = std::move(iCallback); }
    /// Limits typing and pasting, never a text that is set. A count that is not positive is no limit.
    void SetMaxCharacterWidth(int iCharacters);
    /// Asks for the width of that many characters.
    void SetVisibleTextWidth(int iCharacters);
    /// Called back with each finished text that the field refuses (see `ZYNDlgRefusal`).
    void SetRefusalCallback(ZYNDlgRefusal::Callback iCallback) { _refusal.SetCallback(std::move(iCallback)); }

protected:
    using ZYNDialog::ZYNDialog;

    /// The field has given way on that finished text.
    void Refuse(const ZYNUnicodeString& iText) { _refusal.Refuse(*this, iText); }
    const ZYNDlgRefusal& GetRefusal() const { return _refusal; }

    /// Follows the field, which the widget owns, from now on.
    void Follow(ZYNField& ioField);
    ZYNField& GetEntryField() const { return *_field; }
    virtual void OnEdited() = 0;

private:
    void OnTyped();

    ZYNField* _field = nullptr;
    InputCallback _onInput;
    ZYNDlgRefusal _refusal;
};

/// A text field, with the styles `MultiLine`, `ReadOnly`, `Integer` and `Real`. Its lines count from 0. Tab always
/// leaves it.
class ZYNDlgEditor : public ZYNDlgEntry
{
    ZYN_DECLARE_CLASS(ZYNDlgEditor, ZYNDlgEntry);

    /// The user finished an edit, by Enter, by leaving the field or by pressing a button.
    static constexpr ZYNEvent kModified{"DlgEditorModified"};
    /// Comes after `kModified`, and also when nothing was typed.
    static constexpr ZYNEvent kFocusLost{"DlgEditorFocusLost"};

    using VerifyCallback = std::function<bool(const ZYNUnicodeString& iText)>;

    ZYNDlgEditor(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle = ZYNDlgStyle::None);

    /// All its lines, joined by line feeds. Until the user changes it, exactly the text that was set.
    ZYNUnicodeString GetText() const;
    void SetText(const ZYNUnicodeString& iText);
    void SelectAll();

    int GetLineCount() const;
    /// Empty when there is no such line.
    ZYNUnicodeString GetLine(int iPosition = 0) const;
    /// Inserts a line. An editor of one line shows it in place of the one that it had.
    void SetLine(const ZYNUnicodeString& iText, int iPosition = kEnd);
    void ClearLine(int iPosition = kAllLines);

    /// Judges each finished edit before `kModified`; one that it refuses gives way to the text before it, and is
    /// refused (see `ZYNDlgRefusal`). Without a callback, an editor of numbers refuses what is neither its kind of
    /// number nor empty.
    void SetVerifyCallback(VerifyCallback iCallback) { _onVerify = std::move(iCallback); }

private:
    bool Accepts(const ZYNUnicodeString& iText) const;
    ZYNListValZYNUnicodeString GetLines() const;
    void OnEdited() override;

    ZYNLineField* _line = nullptr; // one or the other
    ZYNTextField* _lines = nullptr;
    ZYNUnicodeString _settledText; // as last set or accepted
    VerifyCallback _onVerify;
};

/// A field with lines to choose from, with the styles `DropDown`, `Editable` and `ReadOnly`. Its lines count from 0,
/// and adding them selects none.
class ZYNDlgCombo : public ZYNDlgEntry
{
    ZYN_DECLARE_CLASS(ZYNDlgCombo, ZYNDlgEntry);

    /// The user chose a line, be it the one that was selected.
    static constexpr ZYNEvent kSelected{"DlgComboSelected"};
    /// The user finished typing in the field.
    static constexpr ZYNEvent kEdited{"DlgComboEdited"};
    /// Follows each of the two.
    static constexpr ZYNEvent kModified{"DlgComboModified"};

    static constexpr int kNoLine = -1;

    ZYNDlgCombo(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle = ZYNDlgStyle::DropDown);

    /// A read-only combo stays insensitive.
    void SetSensitivity(ZYNDlgSensitivity iSensitivity) override;

    int GetLineCount() const;
    /// Empty when there is no such line.
    ZYNUnicodeString GetLine(int iPosition) const;
    /// The first line of that text, or `kNoLine`.
    int FindLine(std::string_view iText) const;
    /// Appends the line when there is none at that position.
    void SetLine(const ZYNUnicodeString& iText, int iPosition = kEnd, ZYNDlgLineMode iMode = ZYNDlgLineMode::Insert);
    void ClearLine(int iPosition = kAllLines);

    /// The selected line, or `kNoLine`.
    int GetSelect() const;
    void SetSelect(int iPosition, ZYNDlgAnnounce iAnnounce = ZYNDlgAnnounce::No);

    ZYNUnicodeString GetField() const;
    /// Selects the line of that text. Without one the text is shown all the same.
    void SetField(const ZYNUnicodeString& iText);

protected:
    /// For lines that are commands: none is chosen by a key while the list is closed.
    void ChooseInOpenListOnly();
    /// The field's text as it was last set or announced.
    const ZYNUnicodeString& GetSettledField() const { return _settledText; }
    /// Sends the event and then `kModified`.
    void Announce(ZYNEvent iEvent);

    virtual void OnSelected() { Announce(kSelected); }
    void OnEdited() override { Announce(kEdited); }

private:
    ZYNComboField& _combo;
    ZYNUnicodeString _settledText;
};

/// A number with arrows to step it, with the styles `Real`, `TypedEntry` and `ReadOnly`. It keeps its value exactly
/// and shows all the digits that this takes. A text that is no number of its range gives way to the value.
class ZYNDlgSpinner : public ZYNDialog
{
    ZYN_DECLARE_CLASS(ZYNDlgSpinner, ZYNDialog);

    /// The user stepped the value or finished typing one.
    static constexpr ZYNEvent kModified{"DlgSpinnerModified"};

    /// At first it is empty and steps by 1 over all numbers of its kind.
    ZYNDlgSpinner(ZYNDialog* iParent, ZYNString iName,
                  ZYNDlgStyle iStyle = ZYNDlgStyle::Real | ZYNDlgStyle::TypedEntry);

    /// What the arrows add.
    void SetStep(double iStep);
    /// Shows no decimals and takes only whole numbers, as a spinner without the style `Real` does: "3.0" is 3.
    void UseWholeNumbers();

    /// 0 while it is empty.
    double GetValue() const;
    /// Nothing empties it.
    void SetValue(std::optional<double> iValue);

    /// Called back with each typed text that is no number of its range (see `ZYNDlgRefusal`).
    void SetRefusalCallback(ZYNDlgRefusal::Callback iCallback) { _refusal.SetCallback(std::move(iCallback)); }

private:
    ZYNSpinField& _spinner;
    ZYNDlgRefusal _refusal;
};
