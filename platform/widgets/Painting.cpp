/*
 * Colours widgets through their palette, and draws tool buttons whose caption shortens as they
 * narrow.
 */
#include "platform/widgets/Painting.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

void SetColor(QWidget& ioWidget, QPalette::ColorRole iRole, ZYNVidColor iColor)
{
    QPalette palette = ioWidget.palette();
    palette.setColor(iRole, QColor(iColor.red, iColor.green, iColor.blue, iColor.alpha));
    // Comes after the call without a group, which sets the disabled colour too. An alpha of 255
    // becomes 127.
    palette.setColor(QPalette::Disabled, iRole, QColor(iColor.red, iColor.green, iColor.blue, iColor.alpha / 2));
    ioWidget.setPalette(palette);
}

void ZYNCroppedButton::SetCropProperty(ZYNVidCropProperty iCrop)
{
    _crop = iCrop;
    setSizePolicy(iCrop == ZYNVidCropProperty::None ? QSizePolicy::Minimum : QSizePolicy::Preferred,
                  QSizePolicy::Fixed);
    updateGeometry();
}

QSize ZYNCroppedButton::minimumSizeHint() const
{
    // A cropped button may shrink until nothing of its caption is left.
    return sizeHint() - QSize(_crop == ZYNVidCropProperty::None ? 0 : GetCaptionWidth(), 0);
}

QString ZYNCroppedButton::GetCroppedCaption() const
{
    const int missing = sizeHint().width() - width();
    if (_crop == ZYNVidCropProperty::None || missing <= 0)
        return text();
    // With a hint of 100, a width of 80 and a caption of 60, 20 are missing, so the text gets 40.
    return fontMetrics().elidedText(text(), Qt::ElideRight, GetCaptionWidth() - missing, Qt::TextShowMnemonic);
}

void ZYNCroppedButton::paintEvent(QPaintEvent*)
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Only the painted option is shortened; `text()` stays whole, and the size hint with it.
    option.text = GetCroppedCaption();
    QStylePainter(this).drawComplexControl(QStyle::CC_ToolButton, option);
}

int ZYNCroppedButton::GetCaptionWidth() const
{
    return fontMetrics().size(Qt::TextShowMnemonic, text()).width();
}
