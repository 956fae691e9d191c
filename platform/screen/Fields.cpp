/*
 * Implements the fields of a page on Qt's widgets, with one way of editing for all that take
 * input. What the user types is cut to the length limit by TakeExcess and then announced by
 * BeginEdit, which makes the field the edited one. Leaving the field, or starting an edit in
 * another, ends the edit through Conclude, which has AcceptEdit judge the text and then calls
 * onEdited or, for a refused one, onRefused. A text or value that the program sets drops the
 * field's edit and calls none of these.
 */
#include "platform/screen/Fields.h"

#include "platform/screen/Conversions.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

/// The keyboard is the process's, so this is too.
ZYNField* gEdited = nullptr;

// Both are multiples of the font's average character width. Spin and combo fields add half the
// usual one, 8 characters, to their minimum.
constexpr int kUsualWidthInCharacters = 16;
constexpr int kLeastWidthInCharacters = 4;
// The name of a field asks for no more room than that many letters, and keeps as many as this where there is less.
constexpr int kMostLettersOfAFieldName = 24;
constexpr int kFewestLettersOfAFieldName = 6;

void Call(const std::function<void()>& iCallback)
{
    if (iCallback)
        iCallback();
}

// A character outside the basic plane takes two units, a surrogate pair, but counts once, by its
// first half.
int CountCharacters(const QString& iText)
{
    return static_cast<int>(std::ranges::count_if(iText, [](QChar iUnit) { return !iUnit.isLowSurrogate(); }));
}

/// Shows a new text from its start, and leaves the cursor alone in a text that is shown already.
void Show(QLineEdit& ioLine, const QString& iText)
{
    if (ioLine.text() == iText)
        return;
    ioLine.setText(iText);
    ioLine.setCursorPosition(0);
}

bool MovesInList(const QKeyEvent& iEvent)
{
    const int key = iEvent.key();
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

/// Drops the last digits, where binary arithmetic leaves its traces: 0.1 + 0.2 is 0.3.
double RoundStep(double iValue)
{
    // These are 15 digits. The longest text they can give, such as -1.23456789012345e-308, has 22
    // characters, so the buffer cannot run out.
    constexpr int kDigits = std::numeric_limits<double>::digits10;
    char text[32];
    const char* const end = std::to_chars(text, std::end(text), iValue, std::chars_format::general, kDigits).ptr;
    std::from_chars(text, end, iValue);
    return iValue;
}

} // namespace

// Keeps gEdited from pointing to a field that is gone. The edit is dropped and not concluded,
// since the derived part that would judge the text is destroyed by now.
ZYNField::~ZYNField()
{
    DropEdit();
}

ZYNField* ZYNField::GetEdited()
{
    return gEdited;
}

void ZYNField::ResumeEdit()
{
    // One field at most is edited, so another one's edit is concluded first, with its callbacks.
    if (gEdited && gEdited != this)
        gEdited->FinishEdit();
    gEdited = this;
}

// Comes with each change by the user, so onTyped is called every time, while ResumeEdit changes
// nothing for a field that is edited already.
void ZYNField::BeginEdit()
{
    ResumeEdit();
    Call(onTyped);
}

void ZYNField::DropEdit()
{
    if (gEdited == this)
        gEdited = nullptr;
}

void ZYNField::FinishEdit()
{
    if (gEdited != this)
        return;
    // Cleared before the callbacks: if one of them takes the focus away, the FinishEdit that
    // follows finds no edit and does not conclude it twice.
    gEdited = nullptr;
    Conclude();
}

bool ZYNField::Conclude()
{
    // Taken first, since AcceptEdit may replace the text: a spin field puts its last value back.
    const ZYNUnicodeString typed = onRefused ? GetText() : ZYNUnicodeString();
    if (AcceptEdit()) {
        Call(onEdited);
        return true;
    }
    // No refusal is told where the field ends up with what was typed. If a value of 12 was set
    // above a maximum of 10, typing 12 again is refused, but 12 is put back and nothing seems to
    // have happened.
    if (onRefused && typed.Strip() != GetText())
        onRefused(typed);
    return false;
}

// Ends an edit on Return or Enter. The key is not used up: the callers pass it on to Qt. Conclude
// is called directly, and not through FinishEdit, because onReturn must follow only an accepted
// text, and after onEdited.
void ZYNField::HandleKey(const QKeyEvent& iEvent)
{
    if (gEdited != this || (iEvent.key() != Qt::Key_Return && iEvent.key() != Qt::Key_Enter))
        return;
    gEdited = nullptr;
    if (Conclude())
        Call(onReturn);
}

void ZYNField::HandleFocusOut(const QFocusEvent& iEvent)
{
    // A popup, such as the context menu, takes the focus only for a while, so the edit goes on.
    if (iEvent.reason() != Qt::PopupFocusReason)
        FinishEdit();
}

// Keeps a text both as it was given and as the widget shows it. As long as the widget shows the
// same, Recall gives back the original and not what the widget made of it.
void ZYNField::Remember(const ZYNUnicodeString& iGiven, const QString& iShown)
{
    DropEdit();
    _given = iGiven;
    _shown = iShown;
    _length = CountCharacters(iShown);
}

std::optional<ZYNUnicodeString> ZYNField::Recall(const QString& iShown) const
{
    return iShown == _shown ? std::optional(_given) : std::nullopt;
}

// Gives how many units before the cursor must go. With a limit of 5, typing XY after the b of
// "abcde" gives "abXYcde", 7 characters with the cursor at 4; start moves back to 2, so 2 units go
// and the old text is left. A limit of 0 or less is none.
int ZYNField::TakeExcess(const QString& iText, int iCursor)
{
    // A text that was set may be longer than the limit. It may then shrink, but not grow.
    const int allowed = _maxLength > 0 ? std::max(_maxLength, _length) : std::numeric_limits<int>::max();
    int start = iCursor;
    // Both halves of a surrogate pair go together. _length ends as the count after the cut and
    // bounds the next change: a text of 8 set under a limit of 5 may, once cut to 7, not grow back
    // to 8.
    for (_length = CountCharacters(iText); _length > allowed && start > 0; --_length)
        start -= start > 1 && iText[start - 1].isLowSurrogate() ? 2 : 1;
    return iCursor - start;
}

void ZYNField::Follow(QLineEdit& ioLine)
{
    // Qt's own limit counts units instead of characters, and would also cut a text that the
    // program sets.
    ioLine.setMaxLength(std::numeric_limits<int>::max());
    // Unlike textChanged, this signal comes only for what the user does, so setText begins no
    // edit.
    QObject::connect(&ioLine, &QLineEdit::textEdited, [this, &ioLine] {
        if (const int excess = TakeExcess(ioLine.text(), ioLine.cursorPosition())) {
            // Deleting a selection keeps the undo history, which setText would clear. The signals
            // are blocked because del would send textEdited again.
            const QSignalBlocker silence(ioLine);
            ioLine.setSelection(ioLine.cursorPosition() - excess, excess);
            ioLine.del();
        }
        BeginEdit();
    });
}

ZYNLineField::ZYNLineField(QWidget* iParent) : QLineEdit(iParent)
{
    Follow(*this);
}

ZYNUnicodeString ZYNLineField::GetText() const
{
    return Recall(text()).value_or(FromQt(text()));
}

void ZYNLineField::SetText(const ZYNUnicodeString& iText)
{
    Show(*this, ToQt(iText));
    // Takes the text from the widget, since that is what Recall will compare with.
    Remember(iText, text());
}

void ZYNLineField::keyPressEvent(QKeyEvent* ioEvent)
{
    // Comes before Qt's part, so that by the time Qt sends returnPressed the edit is concluded.
    HandleKey(*ioEvent);
    QLineEdit::keyPressEvent(ioEvent);
}

void ZYNLineField::focusOutEvent(QFocusEvent* ioEvent)
{
    QLineEdit::focusOutEvent(ioEvent);
    HandleFocusOut(*ioEvent);
}

ZYNTextField::ZYNTextField(QWidget* iParent) : QPlainTextEdit(iParent)
{
    setTabChangesFocus(true);
    SetFitsText(false);
    connect(this, &QPlainTextEdit::textChanged, [this] { OnTextChanged(); });
    // The size also changes when a new width wraps the lines differently, so the height follows
    // that too.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] {
        if (_fitsText)
            updateGeometry();
    });
}

ZYNUnicodeString ZYNTextField::GetText() const
{
    // Unlike the plain text, the raw one keeps no-break spaces.
    QString text = document()->toRawText();
    if (const std::optional<ZYNUnicodeString> given = Recall(text))
        return *given;
    // The raw text has U+2029 between paragraphs and U+2028 for a break within one; both become a
    // line feed.
    return FromQt(text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n'));
}

void ZYNTextField::SetText(const ZYNUnicodeString& iText)
{
    // A text that is there already is not set again, as that would move the cursor and clear the
    // undo history. textChanged also comes for texts set by the program, so without the silence
    // this would begin an edit.
    if (iText != GetText()) {
        const QSignalBlocker silence(this);
        setPlainText(ToQt(iText));
    }
    Remember(iText, document()->toRawText());
}

void ZYNTextField::SetFitsText(bool iFits)
{
    _fitsText = iFits;
    setSizePolicy(QSizePolicy::Expanding, iFits ? QSizePolicy::MinimumExpanding : QSizePolicy::Minimum);
}

QSize ZYNTextField::sizeHint() const
{
    constexpr int kLeastLines = 3;
    // This layout counts its height in lines.
    const int linesOfText = _fitsText ? static_cast<int>(document()->documentLayout()->documentSize().height()) : 0;
    const int border = 2 * (frameWidth() + static_cast<int>(document()->documentMargin())) + 1;
    // Never less than three lines: a field that fits its text asks for 7 lines when it has 7, and
    // for 3 when it has one.
    return {fontMetrics().averageCharWidth() * kUsualWidthInCharacters + border,
            fontMetrics().lineSpacing() * std::max(kLeastLines, linesOfText) + border};
}

QSize ZYNTextField::minimumSizeHint() const
{
    // As high as the hint, so a layout can squeeze the field only in width.
    return {fontMetrics().averageCharWidth() * kLeastWidthInCharacters, sizeHint().height()};
}

void ZYNTextField::OnTextChanged()
{
    QTextCursor cursor = textCursor();
    // Document positions count the same units as the raw text, paragraph separators included, so
    // the cursor's can serve as an index.
    if (const int excess = TakeExcess(document()->toRawText(), cursor.position())) {
        const QSignalBlocker silence(this);
        // Joins the cut to the typing as one step; otherwise Undo would first bring the excess
        // back.
        cursor.joinPreviousEditBlock();
        cursor.setPosition(cursor.position() - excess, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.endEditBlock();
    }
    BeginEdit();
}

void ZYNTextField::keyPressEvent(QKeyEvent* ioEvent)
{
    // Tab comes here when there is no other field to go to, and Qt would then type it.
    if (ioEvent->key() == Qt::Key_Tab)
        FinishEdit();
    else
        QPlainTextEdit::keyPressEvent(ioEvent);
}

void ZYNTextField::focusOutEvent(QFocusEvent* ioEvent)
{
    QPlainTextEdit::focusOutEvent(ioEvent);
    HandleFocusOut(*ioEvent);
}

ZYNSpinField::ZYNSpinField(Kind iKind, QWidget* iParent)
    : QAbstractSpinBox(iParent),
      _kind(iKind),
      _minimum(iKind == Kind::Integer ? std::numeric_limits<int>::lowest() : std::numeric_limits<double>::lowest()),
      _maximum(iKind == Kind::Integer ? std::numeric_limits<int>::max() : std::numeric_limits<double>::max())
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Follow(*lineEdit());
}

void ZYNSpinField::SetKind(Kind iKind)
{
    _kind = iKind;
    if (_kind == Kind::Integer) {
        // Limits that are already narrower stay. Going back to reals later does not widen the
        // range again.
        _minimum = std::max<double>(_minimum, std::numeric_limits<int>::lowest());
        _maximum = std::min<double>(_maximum, std::numeric_limits<int>::max());
    }
    ShowValue();
}

void ZYNSpinField::SetValue(std::optional<double> iValue)
{
    _value = iValue;
    ShowValue();
}

ZYNUnicodeString ZYNSpinField::GetText() const
{
    return FromQt(text());
}

void ZYNSpinField::ShowValue()
{
    ZYNUnicodeString text;
    // Only the text is rounded: an integer field with the value 2.6 shows 3, and _value stays 2.6
    // until an edit is concluded.
    if (_value)
        text = _kind == Kind::Integer ? std::to_string(std::llround(*_value)) : ZYNUnicodeString::BuildFromNum(*_value);
    DropEdit();
    Show(*lineEdit(), ToQt(text));
}

/// No key is filtered out while typing: "1,5" must be refused, not become 15.
std::optional<double> ZYNSpinField::ReadText() const
{
    const ZYNUnicodeString number = GetText().Strip();
    // With _takesWholeReals the text of an integer field is read as a real, and the test below
    // lets 5.0 through but not 5.5. Without it, the text must convert to an int.
    std::optional<double> value = _kind == Kind::Integer && !_takesWholeReals
                                      ? std::optional<double>(number.ConvertToNum<int>())
                                      : number.ConvertToNum<double>();
    if (_kind == Kind::Integer && value && *value != std::trunc(*value))
        value.reset();
    // A text that cannot be read and a number outside the limits give the same answer.
    return value && *value >= _minimum && *value <= _maximum ? value : std::nullopt;
}

bool ZYNSpinField::AcceptEdit()
{
    const std::optional<double> typed = ReadText();
    // An accepted number is rewritten in the field's own form; a refused text gives way to the
    // last value.
    SetValue(typed ? typed : _value);
    return typed.has_value();
}

void ZYNSpinField::stepBy(int iSteps)
{
    // Steps from the text being typed if it can be read, otherwise from the last value, otherwise
    // from 0. The limits come after the rounding: from 10 with a step of 5 and a maximum of 12,
    // the result is 12.
    const double from = ReadText().value_or(_value.value_or(0));
    SetValue(std::max(_minimum, std::min(RoundStep(from + iSteps * _step), _maximum)));
    // SetValue has dropped any edit, so the step is made one of its own: onTyped is called, then
    // the shown text is read back and concluded.
    BeginEdit();
    FinishEdit();
}

QSize ZYNSpinField::sizeHint() const
{
    return minimumSizeHint() + QSize(fontMetrics().averageCharWidth() * kUsualWidthInCharacters / 2, 0);
}

QAbstractSpinBox::StepEnabled ZYNSpinField::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    // Without a value both directions are open, as stepBy then starts from 0.
    return StepEnabled()
        .setFlag(StepUpEnabled, !_value || *_value < _maximum)
        .setFlag(StepDownEnabled, !_value || *_value > _minimum);
}

void ZYNSpinField::keyPressEvent(QKeyEvent* ioEvent)
{
    HandleKey(*ioEvent);
    QAbstractSpinBox::keyPressEvent(ioEvent);
}

void ZYNSpinField::focusOutEvent(QFocusEvent* ioEvent)
{
    QAbstractSpinBox::focusOutEvent(ioEvent);
    HandleFocusOut(*ioEvent);
}

void ZYNSpinField::wheelEvent(QWheelEvent* ioEvent)
{
    // Leaves the wheel to what lies around the field, so that scrolling past it changes no value.
    ioEvent->ignore();
}

ZYNComboField::ZYNComboField(QWidget* iParent) : QComboBox(iParent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QComboBox::activated, [this] { OnActivated(); });
}

/// Its lines do not decide its width, or one long line would widen the whole page. Qt's own policy for that builds
/// the list at once, which is most of the cost of a combo.
QSize ZYNComboField::minimumSizeHint() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize text(fontMetrics().averageCharWidth() * kLeastWidthInCharacters, fontMetrics().height() + 2);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
}

QSize ZYNComboField::sizeHint() const
{
    return minimumSizeHint() + QSize(fontMetrics().averageCharWidth() * kUsualWidthInCharacters / 2, 0);
}

void ZYNComboField::AllowTyping()
{
    // Comes first, because a combo has a line edit only once it is editable. A typed text is
    // neither added to the list nor completed to one of its lines.
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    Follow(*lineEdit());
}

void ZYNComboField::InsertLine(const ZYNUnicodeString& iText, int iPosition)
{
    const int position = iPosition < 0 ? count() : std::min(iPosition, count());
    const bool wasEmpty = _lines.empty();
    // Must be read before insertItem, which changes the selection and with it the text. It is then
    // shown again as a text that is no line.
    const ZYNUnicodeString text = wasEmpty ? GetText() : ZYNUnicodeString();

    // _lines keeps the texts as they were given, at the positions of Qt's items, so both lists
    // must change together.
    _lines.insert(_lines.begin() + position, iText);
    insertItem(position, ToQt(iText));
    // Qt selects the first line that it is given.
    if (wasEmpty)
        ShowText(text, -1);
}

void ZYNComboField::RemoveLine(int iPosition)
{
    if (iPosition < 0 || iPosition >= count())
        return;
    // Otherwise Qt would select a neighbour of the removed line, which nobody chose.
    if (iPosition == currentIndex())
        Select(-1);
    _lines.erase(_lines.begin() + iPosition);
    removeItem(iPosition);
}

void ZYNComboField::RemoveLines()
{
    _lines.clear();
    clear();
    Select(-1);
}

ZYNUnicodeString ZYNComboField::GetLine(int iPosition) const
{
    // Any position outside the list gives an empty text, so Select(-1) empties the field.
    return iPosition >= 0 && iPosition < std::ssize(_lines) ? _lines[iPosition] : ZYNUnicodeString();
}

void ZYNComboField::Select(int iPosition)
{
    ShowText(GetLine(iPosition), iPosition);
}

ZYNUnicodeString ZYNComboField::GetText() const
{
    // The text is in the line edit if typing is allowed, in _unlisted while no line is selected,
    // and otherwise in the selected item.
    const QString shown = isEditable() ? lineEdit()->text() : currentIndex() < 0 ? _unlisted : currentText();
    return Recall(shown).value_or(FromQt(shown));
}

void ZYNComboField::SetText(const ZYNUnicodeString& iText)
{
    // Of two lines with one text, the selected one stays.
    const auto line = std::ranges::find(_lines, iText);
    const int first = line == _lines.end() ? -1 : static_cast<int>(line - _lines.begin());
    // With the lines A, B, A and the third selected, setting A finds position 0 first but stays at
    // 2. Setting B selects 1, and a text that is no line gives -1 and is shown unlisted.
    ShowText(iText, first >= 0 && GetLine(currentIndex()) == iText ? std::max(currentIndex(), first) : first);
}

void ZYNComboField::ShowText(const ZYNUnicodeString& iText, int iPosition)
{
    const QString text = ToQt(iText);
    Remember(iText, text);
    _unlisted = text;
    // Does not send activated, which Qt keeps for the user's choices, so onSelected is not called
    // for a text that is set.
    setCurrentIndex(iPosition);
    // Comes after the index, whose change makes Qt put its own text in the line edit.
    if (isEditable())
        Show(*lineEdit(), text);
    // Qt does not notice that an unlisted text has changed when the index stays at -1.
    update();
}

void ZYNComboField::OnActivated()
{
    // Select drops an edit of this field, so the choice is told by onSelected alone. An edit in
    // another field is concluded before that.
    Select(currentIndex());
    if (gEdited)
        gEdited->FinishEdit();
    Call(onSelected);
}

bool ZYNComboField::AcceptEdit()
{
    // Every text is accepted; one that equals a line selects it.
    SetText(GetText());
    return true;
}

void ZYNComboField::initStyleOption(QStyleOptionComboBox* oOption) const
{
    QComboBox::initStyleOption(oOption);
    // Without a selected line Qt knows no text to paint, so the unlisted one is handed to it here.
    if (currentIndex() < 0)
        oOption->currentText = _unlisted;
}

void ZYNComboField::keyPressEvent(QKeyEvent* ioEvent)
{
    // These keys would otherwise change the selection at once.
    if (_opensOnArrows && MovesInList(*ioEvent))
        return showPopup();

    const bool erases = ioEvent->key() == Qt::Key_Delete || ioEvent->key() == Qt::Key_Backspace;
    // Clearing counts as an edit, begun and finished on the spot, so that onTyped and onEdited are
    // called. A field that is empty already leaves the key to Qt.
    if (erases && _clearable && !isEditable() && !GetText().IsEmpty()) {
        Select(-1);
        BeginEdit();
        FinishEdit();
        return;
    }
    HandleKey(*ioEvent);
    QComboBox::keyPressEvent(ioEvent);
}

void ZYNComboField::focusOutEvent(QFocusEvent* ioEvent)
{
    // First, or Qt would announce a typed line as a chosen one.
    HandleFocusOut(*ioEvent);
    QComboBox::focusOutEvent(ioEvent);
}

void ZYNComboField::wheelEvent(QWheelEvent* ioEvent)
{
    ioEvent->ignore();
}

ZYNLabelField::ZYNLabelField(QWidget* iParent) : QLabel(iParent)
{
    setTextFormat(Qt::PlainText);
}

void ZYNLabelField::SetFit(Fit iFit)
{
    if (std::exchange(_fit, iFit) == iFit)
        return;
    if (iFit == Fit::FieldName) {
        // Also a label that is never stretched.
        QSizePolicy policy = sizePolicy();
        // Lets a layout go below the size hint, down to the minimum; the other flags of the policy
        // stay.
        policy.setHorizontalPolicy(QSizePolicy::Policy(policy.horizontalPolicy() | QSizePolicy::ShrinkFlag));
        setSizePolicy(policy);
    }
    updateGeometry();
    ShowHelpWhenShown();
}

void ZYNLabelField::SetText(const QString& iText)
{
    setText(iText);
    ShowHelpWhenShown();
}

void ZYNLabelField::SetHelp(const QString& iHelp)
{
    _help = iHelp;
    ShowHelpWhenShown();
}

QString ZYNLabelField::GetShownText() const
{
    return IsCut() ? fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width()) : text();
}

QSize ZYNLabelField::sizeHint() const
{
    QSize size = QLabel::sizeHint();
    if (_fit == Fit::FieldName)
        size.setWidth(std::min(size.width(), WidthOfLetters(kMostLettersOfAFieldName)));
    return size;
}

QSize ZYNLabelField::minimumSizeHint() const
{
    QSize size = QLabel::minimumSizeHint();
    // A long field name can shrink to about six letters, while one of three keeps its own width.
    // With Any the label can shrink to nothing.
    if (_fit == Fit::Any)
        size.setWidth(0);
    else if (_fit == Fit::FieldName)
        size.setWidth(std::min(size.width(), WidthOfLetters(kFewestLettersOfAFieldName)));
    return size;
}

bool ZYNLabelField::IsCut() const
{
    // Qt keeps the size of the whole text.
    return !text().isEmpty() && width() < QLabel::sizeHint().width();
}

int ZYNLabelField::WidthOfLetters(int iLetters) const
{
    const QMargins margins = contentsMargins();
    return margins.left() + margins.right() + iLetters * fontMetrics().averageCharWidth();
}

void ZYNLabelField::ShowHelpWhenShown()
{
    // Until then, measuring the text would be work lost: it has not been given its room yet.
    if (!isHidden())
        ShowHelp();
}

void ZYNLabelField::ShowHelp()
{
    QString help = _help;
    // A cut text stands in full in the tooltip, ahead of the help.
    if (IsCut())
        help = help.isEmpty() ? text() : text() + QStringLiteral("\n\n") + help;
    if (const QString tooltip = ToTooltip(help); tooltip != toolTip())
        setToolTip(tooltip);
}

bool ZYNLabelField::event(QEvent* ioEvent)
{
    // Whatever set the text or the font, the tooltip that shows is up to date.
    const QEvent::Type type = ioEvent->type();
    // Done before Qt handles the event, since that is when the tooltip appears.
    if (type == QEvent::Show || type == QEvent::ToolTip || type == QEvent::FontChange)
        ShowHelp();
    return QLabel::event(ioEvent);
}

void ZYNLabelField::paintEvent(QPaintEvent* ioEvent)
{
    if (!IsCut())
        return QLabel::paintEvent(ioEvent);

    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), alignment(), palette(), isEnabled(), GetShownText(),
                          foregroundRole());
}

void ZYNLabelField::resizeEvent(QResizeEvent* ioEvent)
{
    QLabel::resizeEvent(ioEvent);
    // The width decides whether the text is cut, and so what the tooltip must say.
    ShowHelpWhenShown();
}

void ZYNLabelField::mouseDoubleClickEvent(QMouseEvent* ioEvent)
{
    if (onDoubleClick && ioEvent->button() == Qt::LeftButton)
        onDoubleClick();
    else
        QLabel::mouseDoubleClickEvent(ioEvent);
}
