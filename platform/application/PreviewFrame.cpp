/*
 * Shows the icon of an object's type above a caption. SetPLMObj feeds both children from the
 * object and blanks both when it gets none, so nothing of an earlier object stays beside the
 * failure it returns.
 */
#include "platform/application/PreviewFrame.h"

#include "platform/plm/Component.h"
#include "platform/screen/Images.h"
#include "platform/system/Files.h"

#include <QLabel>

namespace {

constexpr int kIconSide = 192;

} // namespace

class ZYNImmQELPreviewPropFrame::Picture final : public ZYNDialog
{
public:
    explicit Picture(ZYNDialog* iParent)
        : ZYNDialog(iParent, "Picture", ZYNDlgStyle::None), _view(CreateNative<QLabel>())
    {
        _view.setAlignment(Qt::AlignCenter);
        _view.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    void Show(const ZYNString& iIconName)
    {
        // Drawn at the size shown, since an icon that is blown up is blurred.
        const ZYNPixelImage_var image =
            ZYNPixelImage::CreateFromFile(ZYNGetImagePathName(ZYNFilePath(iIconName)), kIconSide);
        // When no image could be made, an empty pixmap takes the former icon away.
        _view.setPixmap(image ? image->ToPixmap(kIconSide) : QPixmap());
    }

private:
    QLabel& _view;
};

ZYNImmQELPreviewPropFrame::ZYNImmQELPreviewPropFrame(ZYNDialog* iParent, int iWidth, int iHeight)
    : ZYNDlgFrame(iParent, ClassName(), ZYNDlgStyle::PageFrame),
      _picture(new Picture(this)),
      _caption(new ZYNDlgLabel(this, "Preview"))
{
    SetPreferredSize(iWidth, iHeight);
    SetGridColumnResizable(0);
    // Spare height goes to the picture's row; the caption in row 1 keeps its own.
    SetGridRowResizable(0);
    _picture->PlaceAt(0, 0);
    _caption->PlaceAt(1, 0, ZYNDlgJustify::Fill | ZYNDlgJustify::KeepWidth);
    _caption->SetTitle({});
}

ZYNStatus ZYNImmQELPreviewPropFrame::SetPLMObj(const ZYNBaseUnknown_var& iObject)
{
    const auto object = As<ZYNPLMObject>(iObject);
    _picture->Show(object ? object->Type()->GetIcon() : ZYNUnicodeString());
    // An object with the alias Bracket and the type name Part reads: Bracket (Part).
    _caption->SetTitle(object ? object->GetAlias() + " (" + object->Type()->GetNLSName() + ")" : ZYNUnicodeString());
    return object ? S_OK : E_FAIL;
}
