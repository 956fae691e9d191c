#pragma once

#include "core/ZYNPLMMetaDataFrameModel.h"

/// What a `ZYNDlgMetaDataFrame` hands its work to, under the contracts that the frame states: its inner tab frame in
/// the new attribute edition, else the older behaviour. The frame owns it.
class MetaDataFrameBehaviour
{
public:
    virtual ~MetaDataFrameBehaviour() = default;

    virtual ZYNStatus SetCurrentPLMModel(ZYNPLMMetaDataFrameModel* iModel, bool iWithExtensions) = 0;
    virtual ZYNStatus GetCurrentPLMModel(ZYNPLMMetaDataFrameModel*& oModel) = 0;
    virtual ZYNStatus GetLocalEnvironment(ZYNIAdpEnvironment*& oEnvironment) = 0;
    virtual ZYNStatus GetInstance(ZYNIInstance_var& oInstance) const = 0;
    virtual ZYNStatus GetUserType(ZYNString& oUserType) const = 0;
    virtual ZYNStatus RefreshInit() = 0;
    virtual ZYNStatus SetNextFrame(ZYNDlgMetaDataFrame* iNext) = 0;
    virtual void OnModify(const ZYNParmNotification& iChange) = 0;
};
