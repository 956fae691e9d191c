#pragma once

#include "classic_frames/EditedComponents.h"
#include "core/ZYNPLMProxyFrameModel.h"

/// Reads the component. Gives the model of the component itself, and appends one for each of its extensions, all under
/// the one stamp. A read that fails leaves its error as the last error.
ZYNStatus BuildComponentModels(const ZYNIPLMComponent_var& iComponent, ZYNPLMLookUp iMode,
                               EditedComponents& ioExtensions, ZYNPLMProxyFrameModel_var& oMainModel,
                               ZYNPLMCEStamp& oStamp);
