#include "core/ZYNPLMFrameServices.h"

#include "platform/application/Layout.h"
#include "platform/plm/BusinessLogic.h"
#include "platform/screen/Images.h"

namespace {

bool IsLight(const ZYNColor& iColor)
{
    constexpr double kFull = 255;
    constexpr double kMiddleGrey = 3 * 128;
    return iColor.red * kFull + iColor.green * kFull + iColor.blue * kFull > kMiddleGrey;
}

} // namespace

ZYNIInstance_var ZYNPLMFrameServices::CreateInstanceRepresentingAttributes(const ZYNPLMType_var& iType,
                                                                           const ZYNListValZYNString& iNames,
                                                                           const ZYNListValZYNBaseUnknown_var& iValues)
{
    return ZYNPLMMngtBLServices::CreateInstanceRepresentingAttributes(iType, iNames, iValues);
}

ZYNIInstance_var ZYNPLMFrameServices::CreateInstanceRepresentingAttributes(const ZYNIAdpType_var& iType,
                                                                           const ZYNListValZYNString& iNames,
                                                                           const ZYNListValZYNBaseUnknown_var& iValues)
{
    return CreateInstanceRepresentingAttributes(ZYNPLMType::GetPLMTypeFromAdpType(iType), iNames, iValues);
}

int ZYNPLMFrameServices::GetTransparency()
{
    constexpr int kAboveLight = 75;
    constexpr int kAboveDark = 175;
    const ZYNVizViewer* const viewer = ZYNVizViewer::GetCurrentViewer();
    return !viewer || IsLight(viewer->GetBackgroundColor()) ? kAboveLight : kAboveDark;
}

ZYNPixelImage* ZYNPLMFrameServices::LoadImageW(const ZYNFilePath& iIcon)
{
    const ZYNUnicodeString file = ZYNGetImagePathName(iIcon);
    ZYNPixelImage_var image = file.IsEmpty() ? nullptr : ZYNPixelImage::CreateFromFile(file);
    if (image) {
        image->SetPixelFormat(ZYNPixelFormat::RGBA);
        image->SetTransparency(0);
    }
    return image.Detach();
}

ZYNStatus ZYNPLMFrameServices::IsMultiLine(const ZYNString& iAttribute, bool& oMultiLine)
{
    oMultiLine = iAttribute == "description";
    return S_OK;
}

ZYNStatus ZYNPLMFrameServices::IsAPLMTemplateType(const ZYNIType_var& iType, bool& oTemplate)
{
    oTemplate =
        iType && ZYNGlobalFunctions::GetTypeDictionary().FindTypeInPackage(iType->Name(), "PLMNewTemplatesPackage");
    return iType ? S_OK : E_INVALIDARG;
}
