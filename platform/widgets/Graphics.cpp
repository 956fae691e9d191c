/*
 * Shows text and pictures, both through a native `ZYNLabelField`. The label keeps its settings and
 * passes them on, and `ShowFit` merges the crop property and the field-name flag into one fit. The
 * square scales its picture when the image is set, so the minimum size has to be set before.
 */
#include "platform/widgets/Graphics.h"

#include "platform/screen/Conversions.h"
#include "platform/screen/Fields.h"

#include <QApplication>

namespace {

constexpr int kGapAfterLabel = 8;
constexpr int kUsualSide = 22;

} // namespace

ZYNVidGPLabel::ZYNVidGPLabel(ZYNCommand* iFather, ZYNString iName)
    : ZYNVidWidget(iFather, std::move(iName)), _label(CreateNative<ZYNLabelField>())
{
    // Not idle: even a margin of 0 brings the gap of 8 pixels on the right.
    SetHorizontalMargin(0);
}

void ZYNVidGPLabel::SetText(const ZYNUnicodeString& iText)
{
    _text = iText;
    _label.SetText(ToQt(iText));
}

void ZYNVidGPLabel::SetTextHeight(int iHeight)
{
    if (std::exchange(_textHeight, iHeight) == iHeight)
        return;
    QFont font = QApplication::font();
    // Starts from the application's font, so that repeated calls do not add up: a height of 24
    // gives 24 / 16 = 1.5 times the ordinary size.
    font.setPointSizeF(QFontInfo(font).pointSizeF() * iHeight / kOrdinaryTextHeight);
    _label.setFont(font);
}

void ZYNVidGPLabel::SetHorizontalMargin(int iPixels)
{
    _label.setContentsMargins(iPixels, 0, iPixels + kGapAfterLabel, 0);
}

void ZYNVidGPLabel::SetCropProperty(ZYNVidCropProperty iCrop)
{
    _crop = iCrop;
    ShowFit();
}

void ZYNVidGPLabel::SetNamesAField(bool iNamesAField)
{
    _namesAField = iNamesAField;
    ShowFit();
}

void ZYNVidGPLabel::ShowFit()
{
    using Fit = ZYNLabelField::Fit;
    _label.SetFit(_namesAField ? Fit::FieldName : _crop == ZYNVidCropProperty::End ? Fit::Any : Fit::Whole);
}

void ZYNVidGPLabel::SetPickableFlag(bool iPickable)
{
    if (iPickable)
        _label.onDoubleClick = Guard([this] { NotifyAction(GetDoubleClickNotification()); });
    else
        _label.onDoubleClick = nullptr;
}

ZYNVidGPSquare::ZYNVidGPSquare(ZYNCommand* iFather, ZYNString iName)
    : ZYNVidWidget(iFather, std::move(iName)), _label(CreateNative<ZYNLabelField>())
{
    _label.setAlignment(Qt::AlignCenter);
    SetMinimumSize(kUsualSide, kUsualSide);
}

void ZYNVidGPSquare::SetImage(ZYNPixelImage_var iImage)
{
    _image = std::move(iImage);
    const auto [width, height] = GetMinimumSize();
    const qreal density = _label.devicePixelRatio();
    // Scaled in device pixels: a side of 22 at a density of 1.5 takes 33, and the ratio set below
    // shows them as 22 again. A null image clears the picture.
    QPixmap picture = _image ? _image->ToPixmap(qRound(std::min(width, height) * density)) : QPixmap();
    picture.setDevicePixelRatio(density);
    _label.setPixmap(picture);
}
