/*
 * Binds Qt-backed fields to the editor, combo and spinner widgets and turns what the user does in
 * them into events. An entry's constructor creates its native field and hands it to `Follow`,
 * which routes keystrokes to `OnTyped` and finished edits to the virtual `OnEdited`. Editor and
 * combo keep a settled text beside the field; the editor falls back on it when an edit is not
 * accepted. Refused texts, the spinner's included, go through `ZYNDlgRefusal::Refuse`, which
 * reports them later from the main loop and holds the window's buttons until then.
 */
#include "platform/dialogs/Editors.h"

#include "platform/dialogs/Frames.h"
#include "platform/dialogs/Windows.h"
#include "platform/modeler/MainLoop.h"
#include "platform/screen/Fields.h"
#include "platform/system/Runtime.h"

#include <QApplication>

#include <memory>

namespace {

/// The frame and the padding around a field's text.
constexpr int kFieldBorders = 12;

// Null for a multi-line field and for a combo that does not allow typing, so callers must test the
// result.
QLineEdit* LineOf(QWidget& iField)
{
    const auto* const combo = qobject_cast<QComboBox*>(&iField);
    return combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(&iField);
}

// Climbs through the parents, so a container or tab page at any depth counts; a null parent ends
// the climb with false.
bool IsScrolled(const ZYNDialog* iWidget)
{
    return iWidget && (dynamic_cast<const ZYNDlgContainer*>(iWidget) || dynamic_cast<const ZYNDlgTabPage*>(iWidget) ||
                       IsScrolled(iWidget->GetParent()));
}

/// Tells editors that the user has left them: one connection for all, where a filter on each would slow every event.
class FocusWatch final : public ZYNService
{
public:
    FocusWatch() : ZYNService(ZYNLayer::Screen)
    {
        // The slot takes only the first of the signal's two arguments, the widget that lost the
        // focus, which is null when none had it. `_connected` is the context object, so the
        // connection ends with the service.
        QObject::connect(qApp, &QApplication::focusChanged, &_connected, [](const QWidget* iLeft) {
            if (auto* const editor = dynamic_cast<ZYNDlgEditor*>(iLeft ? ZYNScreenWidget::FromNative(iLeft) : nullptr))
                editor->Notify(ZYNDlgEditor::kFocusLost);
        });
    }

private:
    QObject _connected;
};

/// Holds a window's OK and Apply for as long as it lives, however the task that keeps it ends.
class ButtonHold
{
public:
    explicit ButtonHold(ZYNWeakHandle<ZYNDlgDialog> iWindow) : _window(std::move(iWindow))
    {
        if (_window)
            _window->HoldButtons(true);
    }
    ~ButtonHold()
    {
        // The window may have been destroyed since the constructor ran, hence the second test.
        if (_window)
            _window->HoldButtons(false);
    }

    // A copy would release the buttons twice for a single hold.
    ButtonHold(const ButtonHold&) = delete;
    ButtonHold& operator=(const ButtonHold&) = delete;

private:
    ZYNWeakHandle<ZYNDlgDialog> _window;
};

} // namespace

void ZYNDlgRefusal::Refuse(ZYNDialog& ioField, const ZYNUnicodeString& iText) const
{
    if (!_callback)
        return;

    const ZYNWeakHandle<ZYNDialog> field = &ioField;
    const ZYNWeakHandle<ZYNDlgDialog> window = ioField.GetFatherWindow();
    // The hold begins here and not in the task, so OK and Apply are already blocked when this
    // returns. Sharing it keeps the task copyable without holding twice.
    auto hold = std::make_shared<ButtonHold>(window);
    ZYNMainLoop::Get().Post([field, window, iText, callback = _callback, hold = std::move(hold)]() mutable {
        // A field outside a dialog has no window and is still reported. A window that is merely
        // hidden counts as going.
        const bool going = !field || field->IsDestructionRequested() ||
                           (window && (window->IsDestructionRequested() || !window->IsShown()));
        if (!going)
            callback(iText);
        // Frees the buttons as soon as the callback has returned, without waiting for the task
        // itself to be destroyed.
        hold.reset();
    });
}

// Must run in the constructor of a concrete entry: other methods use `_field` without testing it.
// Only a plain pointer is kept, so the field has to live as long as the entry.
void ZYNDlgEntry::Follow(ZYNField& ioField)
{
    _field = &ioField;
    _field->onTyped = Guard([this] { OnTyped(); });
    _field->onEdited = Guard([this] { OnEdited(); });
}

void ZYNDlgEntry::SetMaxCharacterWidth(int iCharacters)
{
    _field->SetMaxLength(std::max(iCharacters, 0));
}

void ZYNDlgEntry::SetVisibleTextWidth(int iCharacters)
{
    // With an average character width of 7, 20 characters ask for 20 * 7 + 12 = 152. It is an
    // average, so a text of wide letters may need more.
    SetPreferredSize(iCharacters * GetNative()->fontMetrics().averageCharWidth() + kFieldBorders, 0);
}

void ZYNDlgEntry::OnTyped()
{
    if (!_onInput)
        return;

    QLineEdit* const line = LineOf(*GetNative());
    // The cursor is remembered by its distance from the end, so that text inserted before it does
    // not shift it. With "1234" and the cursor after the 2, the distance is 2; if the callback
    // sets "1 234", the cursor goes to 5 - 2 = 3, again just before "34".
    const qsizetype afterCursor = line ? line->text().size() - line->cursorPosition() : 0;
    _onInput(_field->GetText());
    // The callback may have destroyed the widget. If the field is still the edited one, its text
    // was not replaced and there is nothing to restore.
    if (IsDestroyed() || ZYNField::GetEdited() == _field)
        return;

    // The callback has set the text, which drops the edit and sends the cursor home.
    _field->ResumeEdit();
    if (line)
        line->setCursorPosition(static_cast<int>(std::max<qsizetype>(line->text().size() - afterCursor, 0)));
}

ZYNDlgEditor::ZYNDlgEditor(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle)
    : ZYNDlgEntry(iParent, std::move(iName), iStyle)
{
    if (HasStyle(ZYNDlgStyle::MultiLine)) {
        _lines = &CreateNative<ZYNTextField>();
        if (HasStyle(ZYNDlgStyle::ReadOnly))
            _lines->setReadOnly(true);
        // On a page the rows stay packed; elsewhere the text may have the room that there is.
        if (!IsScrolled(iParent))
            _lines->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        Follow(*_lines);
    } else {
        _line = &CreateNative<ZYNLineField>();
        _line->setReadOnly(HasStyle(ZYNDlgStyle::ReadOnly));
        Follow(*_line);
    }
    // Called for its effect alone: this is what sets up the focus connection behind `kFocusLost`.
    ZYNRuntime::Get<FocusWatch>();
}

ZYNUnicodeString ZYNDlgEditor::GetText() const
{
    return GetEntryField().GetText();
}

void ZYNDlgEditor::SetText(const ZYNUnicodeString& iText)
{
    // A text set from code is settled without being verified, and a later refused edit returns to
    // it.
    _settledText = iText;
    if (_line)
        _line->SetText(iText);
    else
        _lines->SetText(iText);
}

void ZYNDlgEditor::SelectAll()
{
    if (_line)
        _line->selectAll();
    else
        _lines->selectAll();
}

ZYNListValZYNUnicodeString ZYNDlgEditor::GetLines() const
{
    const ZYNUnicodeString text = GetText();
    // An empty text has no lines, rather than one empty line. Below, a one-line editor never
    // splits its text, even if that contains a line feed.
    if (text.IsEmpty())
        return {};
    return _line ? ZYNListValZYNUnicodeString{text} : text.Split("\n");
}

int ZYNDlgEditor::GetLineCount() const
{
    return GetLines().Size();
}

ZYNUnicodeString ZYNDlgEditor::GetLine(int iPosition) const
{
    const ZYNListValZYNUnicodeString lines = GetLines();
    // Positions count from 0, but the list counts from 1.
    return iPosition >= 0 && iPosition < lines.Size() ? lines[iPosition + 1] : ZYNUnicodeString();
}

void ZYNDlgEditor::SetLine(const ZYNUnicodeString& iText, int iPosition)
{
    ZYNListValZYNUnicodeString lines = _line ? ZYNListValZYNUnicodeString() : GetLines();
    // With the lines a and b, position 1 inserts at 2 and gives a, new, b; both -1 and 9 insert at
    // 3, the end. A one-line editor starts from an empty list, so the new text replaces the old.
    lines.InsertAt((iPosition < 0 ? lines.Size() : std::min(iPosition, lines.Size())) + 1, iText);
    SetText(Join(lines, "\n"));
}

void ZYNDlgEditor::ClearLine(int iPosition)
{
    ZYNListValZYNUnicodeString lines = GetLines();
    if (iPosition < 0)
        lines.RemoveAll();
    else if (iPosition < lines.Size())
        lines.RemovePosition(iPosition + 1);
    // Runs even when the position is past the end and nothing was removed; the text shown then
    // becomes the settled one.
    SetText(Join(lines, "\n"));
}

bool ZYNDlgEditor::Accepts(const ZYNUnicodeString& iText) const
{
    // The callback replaces the number checks instead of adding to them, and it is asked about
    // blank texts too.
    if (_onVerify)
        return _onVerify(iText);
    if (iText.Strip().IsEmpty())
        return true;
    if (HasStyle(ZYNDlgStyle::Integer))
        return iText.ConvertToNum<int>().has_value();
    return !HasStyle(ZYNDlgStyle::Real) || iText.ConvertToNum<double>().has_value();
}

void ZYNDlgEditor::OnEdited()
{
    if (const ZYNUnicodeString typed = GetText(); !Accepts(typed)) {
        // Restored before the refusal is reported, so the refusal callback finds the former text
        // in the field. `typed` is a copy and survives this.
        SetText(_settledText);
        Refuse(typed);
        return;
    }
    // Read after the verification, so a text that the verify callback has set is the one that
    // settles.
    _settledText = GetText();
    Notify(kModified);
}

ZYNDlgCombo::ZYNDlgCombo(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle)
    : ZYNDlgEntry(iParent, std::move(iName), iStyle), _combo(CreateNative<ZYNComboField>())
{
    // `ReadOnly` wins over `Editable`: such a combo is disabled and never opened for typing.
    if (HasStyle(ZYNDlgStyle::ReadOnly))
        SetEnabled(false);
    else if (HasStyle(ZYNDlgStyle::Editable))
        _combo.AllowTyping();

    Follow(_combo);
    _combo.onSelected = Guard([this] { OnSelected(); });
}

void ZYNDlgCombo::SetSensitivity(ZYNDlgSensitivity iSensitivity)
{
    if (!HasStyle(ZYNDlgStyle::ReadOnly))
        ZYNDlgEntry::SetSensitivity(iSensitivity);
}

int ZYNDlgCombo::GetLineCount() const
{
    return _combo.count();
}

ZYNUnicodeString ZYNDlgCombo::GetLine(int iPosition) const
{
    return _combo.GetLine(iPosition);
}

int ZYNDlgCombo::FindLine(std::string_view iText) const
{
    for (int position = 0; position < GetLineCount(); ++position)
        if (GetLine(position) == iText)
            return position;
    return kNoLine;
}

void ZYNDlgCombo::SetLine(const ZYNUnicodeString& iText, int iPosition, ZYNDlgLineMode iMode)
{
    // Every position outside the list appends, `kEnd` included, and in `Replace` mode nothing is
    // removed then.
    if (iPosition < 0 || iPosition >= GetLineCount()) {
        _combo.InsertLine(iText);
        return;
    }

    // Must be found out before the removal, which takes the selection away from that line.
    const bool replacesSelection = iMode == ZYNDlgLineMode::Replace && GetSelect() == iPosition;
    if (iMode == ZYNDlgLineMode::Replace)
        _combo.RemoveLine(iPosition);
    _combo.InsertLine(iText, iPosition);
    if (replacesSelection)
        SetSelect(iPosition);
}

void ZYNDlgCombo::ClearLine(int iPosition)
{
    if (iPosition < 0)
        _combo.RemoveLines();
    else if (iPosition < GetLineCount())
        _combo.RemoveLine(iPosition);
}

int ZYNDlgCombo::GetSelect() const
{
    return _combo.currentIndex();
}

void ZYNDlgCombo::SetSelect(int iPosition, ZYNDlgAnnounce iAnnounce)
{
    _combo.Select(iPosition);
    // `OnSelected` settles the text through `Announce`; the other branch has to do it here. Asking
    // for an announcement while no line is selected sends nothing.
    if (iAnnounce == ZYNDlgAnnounce::Yes && GetSelect() != kNoLine)
        OnSelected();
    else
        _settledText = GetField();
}

ZYNUnicodeString ZYNDlgCombo::GetField() const
{
    return _combo.GetText();
}

void ZYNDlgCombo::SetField(const ZYNUnicodeString& iText)
{
    _settledText = iText;
    _combo.SetText(iText);
}

void ZYNDlgCombo::ChooseInOpenListOnly()
{
    _combo.OpenOnArrows();
}

void ZYNDlgCombo::Announce(ZYNEvent iEvent)
{
    // A subscriber to the first event may discard the combo; this handle keeps it alive for the
    // second.
    const ZYNCommand_var alive = this;
    // Settled before the events go out, so subscribers see the new text as settled. An override
    // that needs the former one must read `GetSettledField` before calling this.
    _settledText = GetField();
    Notify(iEvent);
    Notify(kModified);
}

ZYNDlgSpinner::ZYNDlgSpinner(ZYNDialog* iParent, ZYNString iName, ZYNDlgStyle iStyle)
    : ZYNDialog(iParent, std::move(iName), iStyle),
      _spinner(CreateNative<ZYNSpinField>(HasStyle(ZYNDlgStyle::Real) ? ZYNSpinField::Kind::Real
                                                                      : ZYNSpinField::Kind::Integer))
{
    // What is typed is read as a real, even where only a whole number is taken.
    _spinner.TakeWholeReals();
    if (HasStyle(ZYNDlgStyle::ReadOnly))
        _spinner.setReadOnly(true);
    // Locks only the inner line, so the arrows still step the value.
    if (!HasStyle(ZYNDlgStyle::TypedEntry))
        _spinner.findChild<QLineEdit*>()->setReadOnly(true);
    _spinner.onEdited = Guard([this] { Notify(kModified); });
    _spinner.onRefused = Guard([this](const ZYNUnicodeString& iText) { _refusal.Refuse(*this, iText); });
}

void ZYNDlgSpinner::SetStep(double iStep)
{
    _spinner.SetStep(iStep);
}

void ZYNDlgSpinner::UseWholeNumbers()
{
    _spinner.SetKind(ZYNSpinField::Kind::Integer);
}

double ZYNDlgSpinner::GetValue() const
{
    // An empty spinner cannot be told from one that holds 0.
    return _spinner.GetValue().value_or(0);
}

void ZYNDlgSpinner::SetValue(std::optional<double> iValue)
{
    _spinner.SetValue(iValue);
}
