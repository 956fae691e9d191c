#pragma once

#include "platform/screen/Images.h"
#include "platform/widgets/Widget.h"

class ZYNLabelField;

/// One line of plain text, followed by a gap that keeps it off the next widget.
class ZYNVidGPLabel final : public ZYNVidWidget
{
    ZYN_DECLARE_CLASS(ZYNVidGPLabel, ZYNVidWidget);

    ZYNVidGPLabel(ZYNCommand* iFather, ZYNString iName);

    const ZYNUnicodeString& GetText() const { return _text; }
    void SetText(const ZYNUnicodeString& iText);

    /// The height of a line of ordinary text; others scale the font.
    static constexpr int kOrdinaryTextHeight = 16;
    void SetTextHeight(int iHeight);
    void SetHorizontalMargin(int iPixels);
    void SetCropProperty(ZYNVidCropProperty iCrop);
    /// The name of a field asks for the room of a few words at most, and gives way to the field: what does not fit
    /// ends in an ellipsis, and the tooltip begins with the whole text. Its crop property then counts for nothing.
    void SetNamesAField(bool iNamesAField);

    /// Only a pickable label announces a double click. At first it is not.
    void SetPickableFlag(bool iPickable);
    static constexpr ZYNEvent GetDoubleClickNotification() { return {"DoubleClick"}; }

private:
    void ShowFit();

    ZYNLabelField& _label;
    ZYNUnicodeString _text;
    int _textHeight = kOrdinaryTextHeight;
    ZYNVidCropProperty _crop = ZYNVidCropProperty::None;
    bool _namesAField = false;
};

/// A picture, as large as the square's minimum size.
class ZYNVidGPSquare final : public ZYNVidWidget
{
    ZYN_DECLARE_CLASS(ZYNVidGPSquare, ZYNVidWidget);

    ZYNVidGPSquare(ZYNCommand* iFather, ZYNString iName);

    void SetImage(ZYNPixelImage_var iImage);

private:
    ZYNLabelField& _label;
    ZYNPixelImage_var _image;
};
