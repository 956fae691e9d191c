#pragma once

// The Qt widgets that both toolkits wrap. Only the toolkits' sources include this.

#include "platform/system/String.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>
#include <optional>

/// What the user types into. An edit begins with the first change of the text and is finished, once, by Enter,
/// by leaving the field or by `ZYNScreen::FinishEdit`. Setting a field from code calls nobody and drops its edit.
/// Wrap each callback in `ZYNScreenWidget::Guard`.
class ZYNField
{
public:
    virtual ~ZYNField();

    /// Called for each change that the user makes to the text.
    std::function<void()> onTyped;
    /// Called for a finished edit; never for a field that was only entered and left.
    std::function<void()> onEdited;
    /// Called after `onEdited`, when it was Enter that finished the edit.
    std::function<void()> onReturn;
    /// Called in place of `onEdited` with the typed text, when the field itself did not take it and gave way.
    /// A field that shows again what was typed, such as an empty one that was emptied, has refused nothing.
    std::function<void(const ZYNUnicodeString& iText)> onRefused;

    /// Until the user changes it, exactly the text that the field was given.
    virtual ZYNUnicodeString GetText() const = 0;

    /// Limits typing and pasting to that many characters, never a text that is set; 0 is no limit.
    void SetMaxLength(int iCharacters) { _maxLength = iCharacters; }

    /// The field with an unfinished edit. There is at most one.
    static ZYNField* GetEdited();
    void FinishEdit();
    /// Lets an edit go on that `onTyped` has dropped by setting the text.
    void ResumeEdit();

protected:
    void BeginEdit();
    void DropEdit();
    /// Calls `onEdited` for an edit that the field takes, or else `onRefused`. False for one that it does not.
    bool Conclude();
    /// Finishes the edit on Enter.
    void HandleKey(const QKeyEvent& iEvent);
    /// Finishes the edit, unless the focus only went to the field's own menu or list.
    void HandleFocusOut(const QFocusEvent& iEvent);
    /// Decides whether what was typed counts as an edit.
    virtual bool AcceptEdit() { return true; }

    /// Notes the text that was set, and what Qt made of it.
    void Remember(const ZYNUnicodeString& iGiven, const QString& iShown);
    /// The given text while the field still shows that.
    std::optional<ZYNUnicodeString> Recall(const QString& iShown) const;

    /// How many code units before the cursor must go for a changed text to keep within the limit.
    int TakeExcess(const QString& iText, int iCursor);
    /// Has the user's changes to that line limited and announced.
    void Follow(QLineEdit& ioLine);

private:
    ZYNUnicodeString _given;
    QString _shown;
    int _maxLength = 0;
    int _length = 0;
};

class ZYNLineField final : public QLineEdit, public ZYNField
{
public:
    explicit ZYNLineField(QWidget* iParent);

    ZYNUnicodeString GetText() const override;
    void SetText(const ZYNUnicodeString& iText);

private:
    void keyPressEvent(QKeyEvent* ioEvent) override;
    void focusOutEvent(QFocusEvent* ioEvent) override;
};

/// A text of several lines. Enter starts a new line, and Tab leaves the field.
class ZYNTextField final : public QPlainTextEdit, public ZYNField
{
public:
    explicit ZYNTextField(QWidget* iParent);

    ZYNUnicodeString GetText() const override;
    void SetText(const ZYNUnicodeString& iText);

    /// Has it grow beyond its three lines with its text, and into spare room.
    void SetFitsText(bool iFits);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void OnTextChanged();
    void keyPressEvent(QKeyEvent* ioEvent) override;
    void focusOutEvent(QFocusEvent* ioEvent) override;

    bool _fitsText = false;
};

/// A number that is kept exactly and shown as the shortest text that reads back the same. A step is a finished
/// edit; a text that is no number of the range is none, and gives way to the value. The wheel changes nothing.
class ZYNSpinField final : public QAbstractSpinBox, public ZYNField
{
public:
    enum class Kind { Integer, Real };

    /// Undefined, over the whole range of `int` or `double`, in steps of 1.
    ZYNSpinField(Kind iKind, QWidget* iParent);

    /// Nothing is the undefined state, an empty field. A value that is set may lie outside the range.
    std::optional<double> GetValue() const { return _value; }
    void SetValue(std::optional<double> iValue);
    ZYNUnicodeString GetText() const override;

    /// Keeps the range as far as numbers of that kind reach.
    void SetKind(Kind iKind);
    /// Has a field of integers also take a whole number that is typed as a real, such as "3.0".
    void TakeWholeReals() { _takesWholeReals = true; }
    void SetMinimum(double iMinimum) { _minimum = iMinimum; }
    void SetMaximum(double iMaximum) { _maximum = iMaximum; }
    void SetStep(double iStep) { _step = iStep; }

    void stepBy(int iSteps) override;
    QSize sizeHint() const override;

private:
    std::optional<double> ReadText() const;
    void ShowValue();
    bool AcceptEdit() override;

    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* ioEvent) override;
    void focusOutEvent(QFocusEvent* ioEvent) override;
    void wheelEvent(QWheelEvent* ioEvent) override;

    Kind _kind;
    std::optional<double> _value;
    double _minimum;
    double _maximum;
    double _step = 1;
    bool _takesWholeReals = false;
};

/// A list to choose from, whose lines count from 0. Adding lines selects none. The wheel changes nothing.
class ZYNComboField final : public QComboBox, public ZYNField
{
public:
    explicit ZYNComboField(QWidget* iParent);

    /// Called when the user chooses a line, also the one that was selected.
    std::function<void()> onSelected;

    /// Lets the user type any text; nothing is completed or added to the lines.
    void AllowTyping();
    /// Lets Delete and Backspace empty a combo that cannot be typed in, as a finished edit.
    void AllowClearing() { _clearable = true; }
    /// Has the arrow and page keys open the list, where they would choose the next line unseen.
    void OpenOnArrows() { _opensOnArrows = true; }

    /// Inserts a line; at the end for a negative position.
    void InsertLine(const ZYNUnicodeString& iText, int iPosition = -1);
    void RemoveLine(int iPosition);
    void RemoveLines();
    /// Exactly as it was given; empty when there is no such line.
    ZYNUnicodeString GetLine(int iPosition) const;

    /// Selects that line, or none with -1.
    void Select(int iPosition);

    ZYNUnicodeString GetText() const override;
    /// Selects the line of that text. Without one the text is shown all the same.
    void SetText(const ZYNUnicodeString& iText);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void ShowText(const ZYNUnicodeString& iText, int iPosition);
    void OnActivated();
    bool AcceptEdit() override;

    void initStyleOption(QStyleOptionComboBox* oOption) const override;
    void keyPressEvent(QKeyEvent* ioEvent) override;
    void focusOutEvent(QFocusEvent* ioEvent) override;
    void wheelEvent(QWheelEvent* ioEvent) override;

    std::vector<ZYNUnicodeString> _lines;
    QString _unlisted; // shown while no line is selected
    bool _clearable = false;
    bool _opensOnArrows = false;
};

/// A plain text, never markup, or a picture. A text that has less room than it needs ends in an ellipsis, and the
/// tooltip then begins with the whole text.
class ZYNLabelField final : public QLabel
{
public:
    /// How much room the text asks for.
    enum class Fit {
        Whole,     ///< all that it needs, and never less
        Any,       ///< all that it needs, but it may get as little as nothing
        FieldName, ///< that of a few words at most, so that the field beside it keeps its room, and a few letters
    };

    explicit ZYNLabelField(QWidget* iParent);

    std::function<void()> onDoubleClick;

    void SetFit(Fit iFit);
    /// Use this, not `setText`, for the tooltip to follow.
    void SetText(const QString& iText);
    /// The tooltip, as plain text, that the label shows whether its text fits or not.
    void SetHelp(const QString& iHelp);
    /// What it shows of its text, in the room that it has.
    QString GetShownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    bool IsCut() const;
    int WidthOfLetters(int iLetters) const;
    void ShowHelpWhenShown();
    void ShowHelp();

    bool event(QEvent* ioEvent) override;
    void paintEvent(QPaintEvent* ioEvent) override;
    void resizeEvent(QResizeEvent* ioEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* ioEvent) override;

    Fit _fit = Fit::Whole;
    QString _help;
};
