/*
 * Times how long attribute forms take to open or to handle an edit, and measures heap growth over
 * many selections. The opening cases share one path: the action and the event passes that paint
 * its result run under the clock, then the first field must have been painted and the last row
 * must exist. Setting up and clearing away stay outside the clock. All of it needs a live Stage,
 * which supplies the application, the objects and the attribute names.
 */
#include "bench/Cases.h"

#include "bench/Stage.h"
#include "core/ZYNPLMFrameServices.h"
#include "core/ZYNPLMProxyListener.h"

#include "platform/application/EditAttributeServices.h"
#include "platform/dialogs/Windows.h"
#include "platform/plm/Session.h"
#include "platform/screen/Conversions.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QThreadPool>

#include <chrono>
#include <malloc.h>

namespace {

// The time reaches the library through SetIterationTime, which counts only for cases registered
// with UseManualTime.
template <class Action>
void Time(benchmark::State& ioState, Action iAction)
{
    const auto start = std::chrono::steady_clock::now();
    iAction();
    ioState.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

/// Notes whether the field of the first attribute gets painted while it lives.
class PaintWatch final : public QObject
{
public:
    // A filter on the application sees the events of all widgets before they arrive. Qt drops it
    // when this object dies.
    PaintWatch() { qApp->installEventFilter(this); }

    bool painted = false;

private:
    bool eventFilter(QObject* iReceiver, QEvent* iEvent) override
    {
        painted |=
            iEvent->type() == QEvent::Paint && qobject_cast<QLineEdit*>(iReceiver) && iReceiver->objectName() == _name;
        // True would swallow the event, and the field would never be painted.
        return false;
    }

    QString _name = ToQt(Stage::NameOf(0));
};

/// Times the opening of a page up to its paint, and makes sure that it was painted and has all its rows.
template <class Open>
void TimeOpening(benchmark::State& ioState, Open iOpen)
{
    const PaintWatch watch;
    Time(ioState, [&] {
        iOpen();
        Settle();
    });
    // Names count from 0, so with 200 attributes the last row is Attribute199. FindWidget throws
    // if it is absent.
    FindWidget(Stage::NameOf(static_cast<int>(ioState.range()) - 1));
    if (!watch.painted)
        throw std::runtime_error("the page was not painted");
}

template <class SpinBox, class Number>
QWidget* CreateSpinBox(Number iValue, QWidget* iParent)
{
    auto* const box = new SpinBox(iParent);
    // The range comes first, since setValue clamps: with Qt's default maximum of 99, attribute 997
    // would show 99.
    box->setRange(-1'000'000, 1'000'000);
    box->setValue(iValue);
    return box;
}

QWidget* CreatePlainEditor(int iAttribute, bool iEditableCombo, QWidget* iParent)
{
    switch (Stage::KindOf(iAttribute)) {
    case Stage::Kind::Text: return new QLineEdit(ToQt("Text of " + Stage::NameOf(iAttribute)), iParent);
    case Stage::Kind::Integer: return CreateSpinBox<QSpinBox>(iAttribute, iParent);
    case Stage::Kind::Real: return CreateSpinBox<QDoubleSpinBox>(iAttribute + 0.5, iParent);
    case Stage::Kind::Enumeration: break;
    }
    auto* const combo = new QComboBox(iParent);
    combo->setEditable(iEditableCombo);
    for (const ZYNUnicodeString& value : Stage::EnumerationValues())
        combo->addItem(ToQt(value));
    combo->setCurrentIndex(1);
    return combo;
}

QWidget* CreatePlainForm(int iAttributes, bool iEditableCombos)
{
    auto* const form = new QWidget;
    auto* const grid = new QGridLayout(form);
    for (int row = 0; row < iAttributes; ++row) {
        QWidget* const editor = CreatePlainEditor(row, iEditableCombos, form);
        // PaintWatch and FindWidget look editors up by this name.
        editor->setObjectName(ToQt(Stage::NameOf(row)));
        grid->addWidget(new QLabel(editor->objectName(), form), row, 0);
        grid->addWidget(editor, row, 1);
    }
    return form;
}

void TimeSelecting(benchmark::State& ioState, const ZYNString& iId)
{
    for ([[maybe_unused]] auto iteration : ioState) {
        TimeOpening(ioState, [&] { Stage::Select(iId); });
        // Empties the panel untimed, so that the next iteration opens from nothing again.
        Stage::SelectNothing();
        Settle();
    }
}

void Press(QWidget& ioField, Qt::Key iKey, const QString& iText = {})
{
    // QLineEdit inserts the text of the event, not its key code. sendEvent returns once the key
    // has been handled and does not take the event over, so it may live on the stack.
    QKeyEvent key(QEvent::KeyPress, iKey, Qt::NoModifier, iText);
    QApplication::sendEvent(&ioField, &key);
}

long long HeapInUse()
{
    // Qt paints with a pool of worker threads, each with some heap of its own, which end only after a while of idling.
    // How many of them live at a reading is chance, and they are no part of what the selections keep.
    QThreadPool::globalInstance()->waitForDone();
    const struct mallinfo2 heap = mallinfo2();
    // glibc counts the blocks that it maps one by one in hblkhd, apart from uordblks, so large
    // ones would be missed without it. The sum is signed, so that a shrinking heap gives a
    // negative difference.
    return static_cast<long long>(heap.uordblks) + static_cast<long long>(heap.hblkhd);
}

void TimePlainForm(benchmark::State& ioState, bool iEditableCombos)
{
    QScrollArea area;
    area.setWidgetResizable(true);
    area.resize(Stage::Area().size());
    area.show();
    for ([[maybe_unused]] auto iteration : ioState) {
        // setWidget deletes the form it replaces, so the old one goes before the clock starts. On
        // the first iteration this deletes null, which does nothing.
        delete area.takeWidget();
        Settle();
        TimeOpening(ioState,
                    [&] { area.setWidget(CreatePlainForm(static_cast<int>(ioState.range()), iEditableCombos)); });
    }
}

} // namespace

void Baseline(benchmark::State& ioState)
{
    TimePlainForm(ioState, /*iEditableCombos=*/true);
}

void ClassicBaseline(benchmark::State& ioState)
{
    TimePlainForm(ioState, /*iEditableCombos=*/false);
}

void Panel(benchmark::State& ioState)
{
    TimeSelecting(ioState, Stage::Plain(static_cast<int>(ioState.range())));
}

void Layout(benchmark::State& ioState)
{
    // The argument does not choose the object here; it only tells which row must be the last.
    TimeSelecting(ioState, Stage::kPaged);
}

void Classic(benchmark::State& ioState)
{
    const ZYNIPLMComponent_var object =
        ZYNPLMSession::Get().Navigate(Stage::Plain(static_cast<int>(ioState.range()))).Require();
    for ([[maybe_unused]] auto iteration : ioState) {
        auto* const dialog = new ZYNDlgDialog(nullptr, "Classic", ZYNDlgStyle::Compact);
        auto* const area = new ZYNDlgContainer(dialog, "Area");
        dialog->Attach4Sides(area);
        dialog->SetRectDimensions({.width = Stage::Area().width(), .height = Stage::Area().height()});
        dialog->SetVisibility(ZYNDlgVisibility::Shown);
        // The empty dialog is brought up before the clock starts, so its window is not part of the
        // time.
        Settle();

        ZYNIInstance_var proxy;
        ZYNPLMProxyListener_var listener;
        TimeOpening(ioState, [&] {
            ZYNPLMFrameServices::GenerateProxyFromComponent(object, ModeCode::Edition, proxy, InOut(listener),
                                                            /*iUserType=*/nullptr, /*iNotInSession=*/true,
                                                            /*iCompleteNavigation=*/true, /*iRunCheck=*/true,
                                                            /*iWithExtensions=*/true);
            ZYNPLMEditAttributeServices::EditPLMObject(area, proxy, EditMode::kEdition);
        });
        dialog->Destroy();
        Settle();
    }
}

void Edit(benchmark::State& ioState)
{
    Stage::Select(Stage::Plain(static_cast<int>(ioState.range())));
    Settle();
    auto& field = dynamic_cast<QLineEdit&>(FindWidget(Stage::NameOf(0)));
    const auto& follower = dynamic_cast<QLineEdit&>(FindWidget(Stage::NameOf(1)));
    for ([[maybe_unused]] auto iteration : ioState) {
        // The text always changes: "Text of Attribute0" becomes "a", then "b", then "a". An
        // unchanged text would prove nothing below.
        const QString letter = field.text() == "a" ? "b" : "a";
        field.selectAll();
        Press(field, Qt::Key_A, letter);
        Settle();
        // Without a Settle under the clock, this is just what the key press does before it
        // returns. The follower must have changed by then.
        Time(ioState, [&] { Press(field, Qt::Key_Return); });
        if (follower.text() != letter)
            throw std::runtime_error("the edit was not propagated");
    }
    Stage::Commit();
    Stage::SelectNothing();
    Settle();
}

long long MeasureHeapGrowth(int iSelections)
{
    const auto selectInTurn = [](int iCount) {
        for (int selection = 0; selection < iCount; ++selection) {
            // In ten steps: the paged object at 0, the one with 50 attributes at each odd step,
            // the one with 200 at 2, 4, 6 and 8.
            Stage::Select(selection % 10 == 0 ? Stage::kPaged : Stage::Plain(selection % 2 == 0 ? 200 : 50));
            Settle();
        }
        // Both heap readings are taken with nothing selected, so they compare like with like.
        Stage::SelectNothing();
        Settle();
    };

    // Lets what is allocated once and then kept fill up before the first reading.
    constexpr int kWarmUp = 100;
    selectInTurn(kWarmUp);
    const long long before = HeapInUse();
    selectInTurn(iSelections);
    return HeapInUse() - before;
}
