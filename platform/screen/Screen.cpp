#include "platform/screen/Screen.h"

#include "platform/modeler/MainLoop.h"
#include "platform/screen/Conversions.h"
#include "platform/screen/Fields.h"
#include "platform/screen/Images.h"
#include "platform/screen/Natives.h"
#include "platform/screen/ScreenWidget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>
#include <QProxyStyle>
#include <QTimer>

#include <unordered_map>

namespace {

/// What the main window opens at, before the user has moved its edges.
constexpr QSize kFirstMainWindowSize(1100, 720);

QPalette LightPalette()
{
    QPalette palette(QColor(0xf1, 0xf3, 0xf6), QColor(0xf6, 0xf7, 0xf9));
    palette.setColor(QPalette::AlternateBase, QColor(0xe7, 0xeb, 0xf1));
    palette.setColor(QPalette::Highlight, QColor(0x2f, 0x6f, 0xde));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Window));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, palette.color(QPalette::Mid));
    palette.setResolveMask(0);
    return palette;
}

/// Brings the palette along. One that is set on the application is copied for each widget, and Qt then keeps the
/// pictures of each field apart in its cache, long after the field has gone.
class LightStyle final : public QProxyStyle
{
public:
    LightStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    using QProxyStyle::polish;
    void polish(QPalette& ioPalette) override { ioPalette = LightPalette(); }
};

/// The application object is never destroyed: Qt does not promise that a process can have a second one.
void StartQt()
{
    if (QCoreApplication::instance())
        return;

    static int count = 1;
    static char name[] = "brindlemark";
    static char* arguments[] = {name, nullptr};
    new QApplication(count, arguments);
    QApplication::setStyle(new LightStyle);
}

QIcon LoadIcon(std::string_view iName)
{
    QIcon icon;
    if (const ZYNPixelImage_var image = ZYNPixelImage::CreateFromFile(ZYNGetImagePathName(ZYNFilePath(iName))))
        for (const int side : {16, 22, 32, 48})
            icon.addPixmap(image->ToPixmap(side));
    return icon;
}

bool LiesOutsideItsWindow(const QWidget& iWidget)
{
    const QWidget* const window = iWidget.window();
    return !window->rect().intersects({iWidget.mapTo(window, QPoint()), iWidget.size()});
}

/// Qt draws a read-only field as it does any other.
void ShadeWhileReadOnly(QWidget& ioField)
{
    QPalette shaded;
    if (ioField.property("readOnly").toBool())
        shaded.setColor(QPalette::Base, shaded.color(QPalette::Button));
    ioField.setPalette(shaded);
}

bool IsTabKey(const QEvent& iEvent)
{
    const int key = static_cast<const QKeyEvent&>(iEvent).key();
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

} // namespace

/// Also watches the application's events, which is cheaper than a watch on each native.
struct ZYNScreen::State final : QObject
{
    bool eventFilter(QObject* iReceiver, QEvent* ioEvent) override;
    bool OnContextMenu(const QWidget& iWidget, const QContextMenuEvent& iEvent);

    QTimer wakeUp;
    QMainWindow* mainWindow = nullptr;
    QPointer<QMenu> menu;
    QPoint menuPosition;
    std::unordered_map<ZYNString, QIcon, ZYNTextHash, std::equal_to<>> icons;
};

bool ZYNScreen::State::eventFilter(QObject* iReceiver, QEvent* ioEvent)
{
    if (!iReceiver->isWidgetType())
        return false;

    auto& widget = static_cast<QWidget&>(*iReceiver);
    const QEvent::Type type = ioEvent->type();
    // Qt weighs each widget that was just shown against all its siblings, even where it has nothing to paint: on a
    // long page that takes quadratic time.
    if (type == QEvent::UpdateLater)
        return LiesOutsideItsWindow(widget);
    if (type == QEvent::ReadOnlyChange && dynamic_cast<ZYNField*>(&widget))
        ShadeWhileReadOnly(widget);
    if ((type == QEvent::KeyPress && IsTabKey(*ioEvent)) || (type == QEvent::Show && widget.isWindow()))
        ZYNNatives::Get().UpdateTabOrder(widget);
    return type == QEvent::ContextMenu && OnContextMenu(widget, static_cast<QContextMenuEvent&>(*ioEvent));
}

bool ZYNScreen::State::OnContextMenu(const QWidget& iWidget, const QContextMenuEvent& iEvent)
{
    menuPosition = iEvent.globalPos();
    ZYNScreenWidget* const owner = ZYNScreenWidget::FromNative(&iWidget);
    const bool hasOwnMenu = dynamic_cast<const ZYNField*>(&iWidget) != nullptr;
    return owner && !hasOwnMenu && iWidget.isEnabled() && owner->OfferContextMenu();
}

ZYNScreen::ZYNScreen() : ZYNService(ZYNLayer::Screen)
{
    StartQt();
    _state = std::make_unique<State>();
    qApp->installEventFilter(_state.get());
    ZYNNatives::Get().SetScreenRunning(true);

    QTimer& wakeUp = _state->wakeUp;
    QObject::connect(&wakeUp, &QTimer::timeout, [&wakeUp] {
        wakeUp.stop();
        ZYNMainLoop::Get().RunPending();
    });
    ZYNMainLoop::Get().SetWakeUp([&wakeUp] {
        if (!wakeUp.isActive())
            wakeUp.start(0);
    });
}

ZYNScreen::~ZYNScreen()
{
    ZYNMainLoop::Get().SetWakeUp({});
    ZYNNatives& natives = ZYNNatives::Get();
    natives.SetScreenRunning(false);
    natives.Discard(_state->menu);
    natives.Discard(_state->mainWindow);
}

QMainWindow& ZYNScreen::GetMainWindow()
{
    if (!_state->mainWindow) {
        _state->mainWindow = new QMainWindow;
        _state->mainWindow->setObjectName("MainWindow");
        _state->mainWindow->setDockOptions({});
        _state->mainWindow->setCentralWidget(new QWidget);
        _state->mainWindow->resize(kFirstMainWindowSize);
    }
    return *_state->mainWindow;
}

void ZYNScreen::FinishEdit()
{
    if (ZYNField* const field = ZYNField::GetEdited())
        field->FinishEdit();
}

const QIcon& ZYNScreen::GetIcon(std::string_view iName)
{
    auto icon = _state->icons.find(iName);
    if (icon == _state->icons.end())
        icon = _state->icons.emplace(iName, LoadIcon(iName)).first;
    return icon->second;
}

void ZYNScreen::PopUpMenu(const std::vector<ZYNMenuItem>& iItems)
{
    if (iItems.empty())
        return;

    // A menu is kept until the next one: the action of its item may run for long, under a blocking box.
    ZYNNatives::Get().Discard(_state->menu);
    _state->menu = new QMenu(QApplication::activeWindow());
    for (const ZYNMenuItem& item : iItems) {
        QAction* const action = _state->menu->addAction(ToCaption(item.text));
        action->setObjectName(ToQt(item.name));
        QObject::connect(action, &QAction::triggered, [run = item.action] {
            FinishEdit();
            run();
        });
    }
    _state->menu->popup(_state->menuPosition);
}
