/*
 * Drives Qt widgets as a user would and reads back what they show. Actions send key, mouse or menu
 * events to a widget and then call RunUntilIdle, so that the next lookup sees their effects.
 * Lookups go through FindAll, which first runs the loop and then considers visible widgets alone.
 * BlockingBoxes covers the case where an action does not return because a modal box runs its own
 * event loop: a timer fires inside that loop and answers the box.
 */
#include "tests/support/Screen.h"

#include "platform/modeler/MainLoop.h"
#include "platform/screen/Fields.h"
#include "platform/screen/Screen.h"
#include "platform/system/Files.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Turns a caption with mnemonic marks into the text that is seen. A line break holds the place of
// each escaped ampersand while the single ones are removed: "Save && &Close" becomes "Save &
// Close".
std::string CaptionOf(QString iCaption)
{
    return iCaption.replace("&&", "\n").remove('&').replace('\n', '&').toStdString();
}

/// Where a click on the widget counts: a check box does not react beyond its text.
QPoint SensitivePointOf(const QWidget& iWidget)
{
    const bool isTicked = iWidget.inherits("QCheckBox") || iWidget.inherits("QRadioButton");
    return isTicked ? QPoint(6, iWidget.height() / 2) : iWidget.rect().center();
}

// The event goes straight to the widget, without a right click. The result is null when no menu
// pops up; otherwise the menu is still open, and the caller has to close it.
QMenu* OpenContextMenu(QWidget& ioWidget)
{
    const QPoint point = ioWidget.rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, point, ioWidget.mapToGlobal(point));
    QApplication::sendEvent(&ioWidget, &request);
    RunUntilIdle();
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

/// The text of a message box; of another dialog, all that its labels and lists say, line by line.
std::string TextOfBox(const QWidget& iBox)
{
    if (const auto* const message = qobject_cast<const QMessageBox*>(&iBox))
        return message->text().toStdString();

    QStringList lines;
    for (const QWidget* widget : iBox.findChildren<QWidget*>()) {
        const auto* const list = qobject_cast<const QAbstractItemView*>(widget);
        // A header view is an item view too; without this test a table's headers would be listed
        // as rows.
        if (list && list->isVisible() && !list->inherits("QHeaderView"))
            for (int row = 0; row < list->model()->rowCount(); ++row)
                for (int column = 0; column < list->model()->columnCount(); ++column)
                    lines.append(list->model()->index(row, column).data().toString());
        else if (widget->isVisible() && !widget->inherits("QAbstractButton"))
            lines.append(ToQt(TextOf(*widget)));
    }
    // Widgets without text give empty lines, which would only blur a comparison.
    lines.removeAll(QString());
    return lines.join('\n').toStdString();
}

QAbstractButton* FindButton(const QWidget& iBox, const std::string& iTextOrName)
{
    // The text is compared without mnemonic marks, so "OK" matches a button labelled "&OK". Hidden
    // buttons are passed over, as a user could not press them.
    for (QAbstractButton* button : iBox.findChildren<QAbstractButton*>())
        if (button->isVisible() && (TextOf(*button) == iTextOrName || button->objectName() == ToQt(iTextOrName)))
            return button;
    return nullptr;
}

} // namespace

void RunUntilIdle()
{
    // One round's work may post the next one's: a layout leads to its container's, and that to a paint.
    constexpr int kRounds = 6;
    ZYNScreen::Get();
    for (int round = 0; round < kRounds; ++round) {
        ZYNMainLoop::Get().RunPending();
        QCoreApplication::processEvents();
    }
    // Qt holds back deleteLater while no event loop runs, and processEvents alone does not deliver
    // it, so it is sent by hand. Inside a nested loop, such as that of an open box, this is left
    // out: callers further up the stack may still use those objects.
    if (QThread::currentThread()->loopLevel() == 0)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::vector<QWidget*> FindAll(std::string_view iName, const QWidget* iWithin)
{
    RunUntilIdle();
    std::vector<QWidget*> found;
    const QString name = ToQt(iName);
    for (QWidget* widget : iWithin ? iWithin->findChildren<QWidget*>() : QApplication::allWidgets())
        if (widget->isVisible() && widget->objectName() == name)
            found.push_back(widget);

    // Sorts by window name, then by height, then from left to right. Positions are relative to the
    // window, so widgets in different containers compare correctly: (x 50, y 10) comes before (x
    // 0, y 20).
    std::ranges::sort(found, {}, [](const QWidget* iWidget) {
        const QPoint position = iWidget->mapTo(iWidget->window(), QPoint());
        return std::tuple(iWidget->window()->objectName(), position.y(), position.x());
    });
    return found;
}

QWidget& FindField(std::string_view iName, const QWidget* iWithin)
{
    for (QWidget* found : FindAll(iName, iWithin))
        if (!qobject_cast<QLabel*>(found))
            return *found;
    // Reached when labels are all there is, or nothing. Find then gives the first label or throws.
    return Find(iName, iWithin);
}

std::string TextOf(const QWidget& iWidget)
{
    // The toolkit's own fields come first, since they know their text better than a generic Qt
    // property would. Buttons come before the properties because their "text" still holds the
    // mnemonic marks.
    if (const auto* const field = dynamic_cast<const ZYNField*>(&iWidget))
        return std::string(field->GetText());
    if (const auto* const button = qobject_cast<const QAbstractButton*>(&iWidget))
        return CaptionOf(button->text());
    // The first property that the widget has decides, even when its text is empty. A widget with
    // none of them gives an empty string.
    for (const char* property : {"text", "plainText", "currentText", "title"})
        if (const QVariant text = iWidget.property(property); text.isValid())
            return text.toString().toStdString();
    return {};
}

std::string ShownTextOf(const QWidget& iLabel)
{
    // The cast is to a reference, so a widget that is not a ZYNLabelField throws std::bad_cast.
    return dynamic_cast<const ZYNLabelField&>(iLabel).GetShownText().toStdString();
}

std::string TooltipOf(const QWidget& iWidget)
{
    const QString tooltip = iWidget.toolTip();
    // Plain text is returned untouched; passing it through the HTML parser would fold its line
    // breaks and spaces.
    if (!Qt::mightBeRichText(tooltip))
        return tooltip.toStdString();
    QTextDocument document;
    document.setHtml(tooltip);
    return document.toPlainText().replace(QChar::LineSeparator, '\n').toStdString();
}

bool IsEditable(const QWidget& iWidget)
{
    // A widget without a "readOnly" property gives an invalid variant, which counts as false; a
    // button is therefore editable whenever it is enabled.
    return iWidget.isEnabled() && !iWidget.property("readOnly").toBool() && !qobject_cast<const QLabel*>(&iWidget);
}

std::vector<std::string> LinesOf(const QWidget& iCombo)
{
    const auto& combo = dynamic_cast<const QComboBox&>(iCombo);
    std::vector<std::string> lines;
    for (int line = 0; line < combo.count(); ++line)
        lines.push_back(combo.itemText(line).toStdString());
    return lines;
}

void Focus(QWidget& ioWidget)
{
    if (QApplication::activeWindow() != ioWidget.window()) {
        ioWidget.activateWindow();
        RunUntilIdle();
    }
    ioWidget.setFocus(Qt::MouseFocusReason);
}

void Type(QWidget& ioField, std::string_view iText)
{
    Focus(ioField);
    // Selects the old text, so that the first character typed replaces it.
    QTest::keyClick(&ioField, Qt::Key_A, Qt::ControlModifier);
    // Without a character to replace the selection, the old text would stay.
    if (iText.empty())
        QTest::keyClick(&ioField, Qt::Key_Delete);
    // Goes by code points, not by UTF-16 units, so a character outside the basic plane arrives as
    // one key event and not as two halves.
    for (const char32_t character : ToQt(iText).toStdU32String()) {
        const Qt::Key key = character == U'\n' ? Qt::Key_Return : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &ioField, key, QString::fromUcs4(&character, 1), {});
    }
    RunUntilIdle();
}

void Enter(QWidget& ioField, std::string_view iText)
{
    // Typing runs the main loop, which may destroy the field; the pointer then turns null and the
    // focus is left alone.
    const QPointer field(&ioField);
    Type(ioField, iText);
    if (field)
        field->clearFocus();
    RunUntilIdle();
}

void Press(QWidget& ioWidget, Qt::Key iKey, Qt::KeyboardModifiers iModifiers)
{
    QTest::keyClick(&ioWidget, iKey, iModifiers);
    RunUntilIdle();
}

void Click(QWidget& ioWidget)
{
    QTest::mouseClick(&ioWidget, Qt::LeftButton, {}, SensitivePointOf(ioWidget));
    RunUntilIdle();
}

void DoubleClick(QWidget& ioWidget)
{
    QTest::mouseDClick(&ioWidget, Qt::LeftButton, {}, SensitivePointOf(ioWidget));
    RunUntilIdle();
}

void Choose(QWidget& ioCombo, std::string_view iLine)
{
    auto& combo = dynamic_cast<QComboBox&>(ioCombo);
    const int line = combo.findText(ToQt(iLine));
    // A disabled combo is refused as well, since a user could not open it.
    if (line < 0 || !combo.isEnabled())
        throw std::runtime_error("the combo does not offer: " + std::string(iLine));

    Focus(combo);
    combo.showPopup();
    // Only moves the mark in the open list. The Return that follows makes the choice, so the combo
    // reacts as it does to a user.
    combo.view()->setCurrentIndex(combo.model()->index(line, 0));
    Press(*combo.view(), Qt::Key_Return);
}

std::vector<std::string> ContextMenuOf(QWidget& ioWidget)
{
    std::vector<std::string> texts;
    if (QMenu* const menu = OpenContextMenu(ioWidget)) {
        for (const QAction* item : menu->actions())
            texts.push_back(CaptionOf(item->text()));
        // The menu must not stay open, or it would take the events meant for later actions.
        Press(*menu, Qt::Key_Escape);
    }
    return texts;
}

void PickFromContextMenu(QWidget& ioWidget, std::string_view iItem)
{
    if (QMenu* const menu = OpenContextMenu(ioWidget)) {
        for (QAction* item : menu->actions()) {
            if (CaptionOf(item->text()) == iItem || item->objectName() == ToQt(iItem)) {
                menu->setActiveAction(item);
                return Press(*menu, Qt::Key_Return);
            }
        }
        // Closed before the throw, so a test that catches the error does not go on with an open
        // popup.
        menu->close();
    }
    throw std::runtime_error("no context menu offers: " + std::string(iItem));
}

void SaveScreenshot(QWidget& ioWidget, std::string_view iName)
{
    RunUntilIdle();
    if (const std::optional<ZYNUnicodeString> folder = ZYNGetEnv("BRINDLEMARK_SCREENSHOTS"))
        ioWidget.grab().save(ToQt(*folder + "/" + iName + ".png"));
}

// Remembers how deep the event loops are nested now. A box that blocks adds a level, and that is
// how AnswerOpenBox tells it from a modal window that is merely shown.
BlockingBoxes::BlockingBoxes()
{
    ZYNScreen::Get();
    _loopLevel = QThread::currentThread()->loopLevel();
    _watch = std::make_unique<QTimer>();
    QObject::connect(_watch.get(), &QTimer::timeout, [this] { AnswerOpenBox(); });
    _watch->start(1);
}

BlockingBoxes::~BlockingBoxes() = default;

// Runs at each tick of the timer and handles at most one box. A box opened by the answer to
// another is met at a later tick, in its own nested loop.
void BlockingBoxes::AnswerOpenBox()
{
    QWidget* const box = QApplication::activeModalWidget();
    if (!box || QThread::currentThread()->loopLevel() <= _loopLevel)
        return;

    _texts.push_back(TextOfBox(*box));
    _titles.push_back(box->windowTitle().toStdString());
    // An answer is used up only by a box that has its button. With "Yes" waiting, a box that
    // offers only "OK" gets Escape, and "Yes" stays for the next one.
    if (QAbstractButton* const button = _answers.empty() ? nullptr : FindButton(*box, _answers.front())) {
        _answers.pop_front();
        // The click may end the box and destroy it, so its text and title were recorded
        // beforehand.
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }

    const bool closes = !_answers.empty() && _answers.front() == kClosing;
    if (closes)
        _answers.pop_front();
    // Closing may delete the box, so it is asked for its visibility only through a guarded
    // pointer.
    const QPointer open(box);
    if (closes)
        box->close();
    else
        QTest::keyClick(box, Qt::Key_Escape);
    if (open && open->isVisible()) {
        ADD_FAILURE() << (closes ? "Closing" : "Escape") << " does not end the box that says: " << _texts.back();
        // Hiding a QDialog ends its event loop, so the test goes on to report the failure instead
        // of hanging.
        open->hide();
    }
}
