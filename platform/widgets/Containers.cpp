/*
 * Builds the containers that put content in a scrolled view, under a folding header or in a titled
 * frame. The scrollable area and the group box name a Qt widget as their canvas and then set the
 * margins of their grid. The expander instead stacks two child controls in its grid, a Header that
 * is clicked and a Body that holds the content. Whether it is expanded is read from the body's
 * visible flag, and the header's check follows it to turn the arrow.
 */
#include "platform/widgets/Containers.h"

#include "platform/screen/Conversions.h"
#include "platform/widgets/Buttons.h"
#include "platform/widgets/Painting.h"

#include <QGroupBox>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace {

constexpr int kScrolledMargin = 4;
constexpr int kGroupMargin = 6;
constexpr int kBodyMargin = 4;
// How much darker than the band, in percent: a header under the mouse, and the rule below a plain one.
constexpr int kHoveredShade = 105;
constexpr int kRuleShade = 115;

/// An expander's header: an arrow and a bold caption, on a shaded band or above a rule.
class HeaderButton final : public ZYNCroppedButton
{
public:
    // Checked stands for expanded, so the button starts checked like a new expander. The hover
    // attribute makes Qt repaint when the mouse enters or leaves, which the shading under the
    // mouse needs. The bold font is set on the widget itself, so sizeHint measures with it as
    // well.
    explicit HeaderButton(QWidget* iParent) : ZYNCroppedButton(iParent)
    {
        setCheckable(true);
        setChecked(true);
        setAttribute(Qt::WA_Hover);
        SetCropProperty(ZYNVidCropProperty::None);
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
    }

    void SetBanded(bool iBanded)
    {
        _banded = iBanded;
        update();
    }

    QSize sizeHint() const override
    {
        // A caption 60 wide in a font 16 high gives 22 + 60 + 5 = 87 by 16 + 2 * 5 = 26. The
        // mnemonic flag keeps the ampersand that marks a shortcut out of the width.
        return {kArrowRoom + fontMetrics().size(Qt::TextShowMnemonic, text()).width() + kPadding,
                fontMetrics().height() + 2 * kPadding};
    }

private:
    static constexpr int kArrowRoom = 22;
    static constexpr int kPadding = 5;

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaintBackground(painter);
        // The colour of arrow and caption is what shows the keyboard focus; no focus frame is
        // drawn here.
        const QColor ink = palette().color(hasFocus() ? QPalette::Highlight : QPalette::WindowText);
        PaintArrow(painter, ink);
        // The left edge moves in by the arrow's room, so the caption never runs under the arrow.
        painter.drawText(rect().adjusted(kArrowRoom, 0, 0, 0), Qt::AlignVCenter | Qt::TextHideMnemonic,
                         GetCroppedCaption());
    }

    void PaintBackground(QPainter& ioPainter) const
    {
        const QColor band = palette().color(QPalette::AlternateBase);
        // A banded header is filled at all times, and darker under the mouse. A plain one is
        // filled under the mouse alone, with the undarkened band.
        if (_banded || underMouse())
            ioPainter.fillRect(rect(), _banded && underMouse() ? band.darker(kHoveredShade) : band);
        // Drawn after the fill, so the rule stays visible while the mouse is over a plain header.
        if (!_banded)
            ioPainter.fillRect(0, height() - 1, width(), 1, band.darker(kRuleShade));
    }

    void PaintArrow(QPainter& ioPainter, QColor iInk) const
    {
        const QPolygonF down({{-4, -2}, {0, 2}, {4, -2}});
        // The points are rotated first and then moved, although the calls read the other way
        // round. In a header 26 high the arrow is centred on (11, 13). Checked, its tip points
        // down; unchecked, the turn by -90 degrees makes it point right.
        const QTransform place = QTransform().translate(kArrowRoom / 2.0, height() / 2.0).rotate(isChecked() ? 0 : -90);
        ioPainter.setRenderHint(QPainter::Antialiasing);
        ioPainter.setPen(QPen(iInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        ioPainter.drawPolyline(place.map(down));
    }

    bool _banded = true;
};

} // namespace

void ZYNVidCtlAbstractScrollableArea::SetHScrollbarPolicy(ZYNVidScrollbarPolicy iPolicy)
{
    const bool never = iPolicy == ZYNVidScrollbarPolicy::Never;
    _area.setHorizontalScrollBarPolicy(never ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void ZYNVidCtlAbstractScrollableArea::SetVStretchPolicy(ZYNVidStretchPolicy iPolicy)
{
    const bool stretches = iPolicy == ZYNVidStretchPolicy::Fit;
    // The width expands under either policy; the choice affects the height alone.
    _area.setSizePolicy(QSizePolicy::Expanding, stretches ? QSizePolicy::Expanding : QSizePolicy::Preferred);
}

// The ZYNVidCtl base must be declared before the scrollable one, because CreateNative is called on
// it to supply the area that the second base refers to.
ZYNVidCtlScrollableArea::ZYNVidCtlScrollableArea(ZYNCommand* iFather, ZYNString iName)
    : ZYNVidCtl(iFather, std::move(iName)), ZYNVidCtlAbstractScrollableArea(CreateNative<QScrollArea>())
{
    auto& area = static_cast<QScrollArea&>(_area);
    area.setFrameShape(QFrame::NoFrame);
    area.setFocusPolicy(Qt::NoFocus);
    // Lets the canvas grow with the view, so that small content still fills it; without this the
    // canvas would keep its own size.
    area.setWidgetResizable(true);

    auto* const canvas = new QWidget;
    SetCanvas(*canvas);
    GetGrid().SetMargins(kScrolledMargin, kScrolledMargin);
    // The area takes ownership of the canvas here; until then it has no parent.
    area.setWidget(canvas);
}

// Keeps the button under its own type, so that the expander can reach what HeaderButton adds to a
// plain button.
class ZYNVidCtlExpander::Header final : public ZYNVidCtlAbstractButton
{
public:
    explicit Header(ZYNVidCtlExpander* iExpander)
        : ZYNVidCtlAbstractButton(iExpander, iExpander->GetName()), button(CreateNativeButton<HeaderButton>())
    {}

    HeaderButton& button;
};

// The using declarations make these two methods public here, so that the expander can forward its
// content to them.
class ZYNVidCtlExpander::Body final : public ZYNVidWidget
{
public:
    explicit Body(ZYNVidCtlExpander* iExpander) : ZYNVidWidget(iExpander, {})
    {
        SetLayoutWhenInvisibleFlag(false);
        GetGrid().SetMargins(kBodyMargin, kBodyMargin);
    }

    using ZYNVidWidget::GetOnlyWidget;
    using ZYNVidWidget::SetOnlyWidget;
};

void ZYNVidCtlScrollableArea::ScrollToTop()
{
    for (QScrollBar* const bar : {_area.horizontalScrollBar(), _area.verticalScrollBar()})
        bar->setValue(bar->minimum());
}

ZYNVidCtlExpander* ZYNVidCtlExpander::CreateExpander(ZYNCommand* iFather, ZYNString iName)
{
    return new ZYNVidCtlExpander(iFather, std::move(iName));
}

// Both children receive `this` during construction. That works because the ZYNVidCtl base is
// complete by then, and Header already asks it for the name.
ZYNVidCtlExpander::ZYNVidCtlExpander(ZYNCommand* iFather, ZYNString iName)
    : ZYNVidCtl(iFather, std::move(iName)), _header(new Header(this)), _body(new Body(this))
{
    GetGrid().Place(*_header, {.row = 0});
    GetGrid().Place(*_body, {.row = 1});
    // Qt has flipped the header's check before this runs, so the old state has to come from the
    // body. On a click while expanded, the button is already unchecked and the body still visible,
    // hence the call with false, which hides the body.
    AddAnalyseNotificationCB(_header, Header::GetClickNotification(), [this] { SetExpandedFlag(!GetExpandedFlag()); });
}

const ZYNUnicodeString& ZYNVidCtlExpander::GetLabel() const
{
    return _header->GetLabel();
}

void ZYNVidCtlExpander::SetLabel(const ZYNUnicodeString& iLabel)
{
    _header->SetLabel(iLabel);
}

void ZYNVidCtlExpander::SetCropProperty(ZYNVidCropProperty iCrop)
{
    _header->button.SetCropProperty(iCrop);
}

void ZYNVidCtlExpander::SetBoundariesVisibleFlag(bool iVisible)
{
    _header->button.SetBanded(iVisible);
}

bool ZYNVidCtlExpander::GetExpandedFlag() const
{
    return _body->GetVisibleFlag();
}

void ZYNVidCtlExpander::SetExpandedFlag(bool iExpanded)
{
    // setChecked does not emit `clicked`, so this cannot come back through the callback that
    // toggles.
    _header->button.setChecked(iExpanded);
    _body->SetVisibleFlag(iExpanded);
}

ZYNVidWidget* ZYNVidCtlExpander::GetContentWidget()
{
    return _body->GetOnlyWidget();
}

void ZYNVidCtlExpander::SetContentWidget(ZYNVidWidget* iWidget)
{
    _body->SetOnlyWidget(iWidget);
}

ZYNVidCtlGroupBox* ZYNVidCtlGroupBox::CreateGroupBox(ZYNCommand* iFather, ZYNString iName)
{
    return new ZYNVidCtlGroupBox(iFather, std::move(iName));
}

ZYNVidCtlGroupBox::ZYNVidCtlGroupBox(ZYNCommand* iFather, ZYNString iName)
    : ZYNVidCtl(iFather, std::move(iName)), _box(CreateNative<QGroupBox>())
{
    // Makes the inside of the frame the place for the content, so the margins lie between frame
    // and content.
    SetCanvas(_box);
    GetGrid().SetMargins(kGroupMargin, kGroupMargin);
}

void ZYNVidCtlGroupBox::SetLabel(const ZYNUnicodeString& iLabel)
{
    // The title holds the converted caption, so the label is kept apart for GetLabel to return as
    // it was given.
    _label = iLabel;
    _box.setTitle(ToCaption(iLabel));
}
