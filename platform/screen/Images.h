#pragma once

#include "platform/modeler/Object.h"
#include "platform/system/Files.h"

class QImage;
class QPixmap;

/// The file of an icon: resources/icons/<name without extension>.svg. Empty when there is none.
ZYNUnicodeString ZYNGetImagePathName(const ZYNFilePath& iIcon);

enum class ZYNPixelFormat { RGB = 2, RGBA = 3 };

/// A picture in memory.
class ZYNPixelImage final : public ZYNBaseUnknown
{
    ZYN_DECLARE_CLASS(ZYNPixelImage, ZYNBaseUnknown);

    /// Large enough for any icon on a dense display, and a multiple of the usual sizes.
    static constexpr int kDrawnSide = 96;

    /// Draws an icon's file in a square with sides of that many pixels; empty when it cannot be read.
    static ZYNHandle<ZYNPixelImage> CreateFromFile(const ZYNUnicodeString& iPath, int iSide = kDrawnSide);
    /// The icon of that name; the icon of any object when there is none.
    static ZYNHandle<ZYNPixelImage> GetStaticIcon(const ZYNUnicodeString& iName);

    ~ZYNPixelImage() override;

    /// The file that it was drawn from.
    const ZYNUnicodeString& GetPath() const { return _path; }

    void SetPixelFormat(ZYNPixelFormat iFormat);
    /// From 0, as it was drawn, to 255, invisible.
    void SetTransparency(int iTransparency) { _transparency = iTransparency; }

    /// The picture for a square with sides of that many pixels.
    QPixmap ToPixmap(int iSide) const;

private:
    ZYNPixelImage(ZYNUnicodeString iPath, const QImage& iImage);

    ZYNUnicodeString _path;
    std::unique_ptr<QImage> _image;
    int _transparency = 0;
};

using ZYNPixelImage_var = ZYNHandle<ZYNPixelImage>;
