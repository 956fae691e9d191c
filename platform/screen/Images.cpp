/*
 * Finds an icon's SVG drawing, renders it once into a square image in memory, and makes pixmaps of
 * the wanted size from that. A name goes through the path lookup to the renderer, and a failure on
 * the way gives an empty result. Scaling and transparency are applied to a fresh pixmap, so the
 * stored image keeps its detail; a change of pixel format alters it in place.
 */
#include "platform/screen/Images.h"

#include "platform/screen/Conversions.h"
#include "platform/screen/Screen.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

constexpr std::string_view kAnyObjectIcon = "I_Object";
constexpr double kInvisible = 255; // the greatest transparency

} // namespace

ZYNUnicodeString ZYNGetImagePathName(const ZYNFilePath& iIcon)
{
    const std::string_view file = iIcon.GetNative();
    // Cuts at the last dot only: "a.b.png" becomes "a.b", and a name without a dot stays whole,
    // since substr takes npos as the end.
    const ZYNString name = file.substr(0, file.rfind('.'));
    if (name.IsEmpty() || ZYNFilePath::HoldsSeparator(name))
        return {};
    const std::optional<ZYNFilePath> path = ZYNFindResource("icons", name + ".svg");
    return path ? path->GetNative() : ZYNUnicodeString();
}

ZYNPixelImage::ZYNPixelImage(ZYNUnicodeString iPath, const QImage& iImage)
    : _path(std::move(iPath)), _image(std::make_unique<QImage>(iImage))
{}

ZYNPixelImage::~ZYNPixelImage() = default;

ZYNPixelImage_var ZYNPixelImage::CreateFromFile(const ZYNUnicodeString& iPath, int iSide)
{
    const std::optional<std::string> drawing = ZYNReadFile(ZYNFilePath(iPath));
    if (!drawing)
        return {};

    ZYNScreen::Get(); // a drawing may hold text, and Qt has no fonts before it is started
    QSvgRenderer renderer(QByteArray::fromStdString(*drawing));
    if (!renderer.isValid())
        return {};

    QImage image(iSide, iSide, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the drawing need not cover them all.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return Adopt(new ZYNPixelImage(iPath, image));
}

ZYNPixelImage_var ZYNPixelImage::GetStaticIcon(const ZYNUnicodeString& iName)
{
    const ZYNUnicodeString path = ZYNGetImagePathName(ZYNFilePath(iName));
    return CreateFromFile(path.IsEmpty() ? ZYNGetImagePathName(ZYNFilePath(kAnyObjectIcon)) : path);
}

void ZYNPixelImage::SetPixelFormat(ZYNPixelFormat iFormat)
{
    // RGB32 has no alpha, so going back to RGBA later does not restore what was transparent.
    _image->convertTo(iFormat == ZYNPixelFormat::RGBA ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

QPixmap ZYNPixelImage::ToPixmap(int iSide) const
{
    QPixmap pixmap(iSide, iSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // A transparency of 51 gives an opacity of 0.8; the divisor is a double, which keeps the
    // division from truncating.
    painter.setOpacity(1 - _transparency / kInvisible);
    painter.drawImage(0, 0, _image->scaled(iSide, iSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    painter.end();
    return pixmap;
}
