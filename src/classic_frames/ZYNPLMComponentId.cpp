#include "classic_frames/ZYNPLMComponentId.h"

#include "platform/plm/NavigatorServices.h"

ZYNStatus BuildComponentModels(const ZYNIPLMComponent_var& iComponent, ZYNPLMLookUp iMode,
                               EditedComponents& ioExtensions, ZYNPLMProxyFrameModel_var& oMainModel,
                               ZYNPLMCEStamp& oStamp)
{
    const std::optional<ZYNQELNavInfoAttrMask> mask =
        ZYNQELNavToolbox::BuildQELNavMask(ZYNQELNavPLMServices::GetPLMID(iComponent).GetType(), iMode);
    if (!mask)
        return E_FAIL;

    const ZYNQELNavInfo info = ZYNQELNavGenericServices::GetPLMInfo(iComponent, *mask);
    if (info.error)
        return ZYNError::GetReturn(ZYNErrorType::Critical, info.error);

    oStamp = info.stamp;
    oMainModel = Make<ZYNPLMProxyFrameModel>(info.reader.Get(), ZYNString());
    for (int entry = 1; entry <= info.entryReaders.Size(); ++entry) {
        const auto extension = As<ZYNIPLMComponent>(info.entryReaders[entry]);
        ioExtensions.Append({extension, Make<ZYNPLMProxyFrameModel>(extension.Get(), info.entryNames[entry])});
    }
    return S_OK;
}
