#include "core/BehaviourLevel.h"
#include "core/Switches.h"
#include "core/ZYNPLMFrameServices.h"

#include "platform/application/RootProperties.h"
#include "platform/modeler/Record.h"
#include "platform/plm/PathElement.h"
#include "platform/system/Files.h"

namespace {

constexpr const char* kRecordLevelKey = "PLMFrame_RecordLevel";
constexpr const char* kGenericEditorLevelKey = "ZYNPLMEditPropGenImpl_YRTLevel";
constexpr int kGenericEditorLevel = 16;
constexpr const char* kAnyRootProperties = "ForceActivation";

struct ForcedLevel
{
    const char* variable;
    int level;
};

constexpr ForcedLevel kOldFrame{"ForceOldFrame", 9};
constexpr ForcedLevel kInitialLogic{"PLM_BL_Init", 1};
constexpr ForcedLevel kFirstFrame{"DisableHZT2PLMFrameUI", 0};

int ReplayedOr(const char* iKey, int iLevel)
{
    if (const ZYNRecord* const record = ZYNRecord::GetMain(); record && record->IsReplay())
        record->GetSoftwareRecordLevel(iKey, iLevel);
    return iLevel;
}

void Capture(const char* iKey, int iLevel)
{
    if (ZYNRecord* const record = ZYNRecord::GetMain(); record && record->IsCapture())
        record->SetSoftwareRecordLevel(iKey, iLevel);
}

/// The level of the generic editor from which it serves a class of root properties.
int RequiredLevel(const ZYNString& iRootPropertiesClass)
{
    constexpr int kNever = 10000;
    if (iRootPropertiesClass == kAnyRootProperties)
        return 0;
    return iRootPropertiesClass == "ZYNQELNavRootProperties" ? 1 : kNever;
}

bool ShowsGenericEditor(ZYNPathElement* iPath, const char* iEditorClass)
{
    if (!iPath || !ZYNPLMFrameServices::IsPropertiesGenericImplAvailable(kAnyRootProperties))
        return false;
    iPath->InitToLeafObject();
    const auto properties = iPath->SearchObject<ZYNIRootProperties>();
    return properties && properties->ListEditors().Contains(iEditorClass);
}

} // namespace

bool HasLevel(Level iLevel)
{
    return Reaches(ZYNPLMFrameServices::GetRecordLevel(), iLevel);
}

int ZYNPLMFrameServices::GetRecordLevel()
{
    for (const ForcedLevel& forced : {kOldFrame, kInitialLogic, kFirstFrame})
        if (ZYNGetEnv(forced.variable))
            return forced.level;
    return ReplayedOr(kRecordLevelKey, static_cast<int>(Level::Current));
}

void ZYNPLMFrameServices::StoreRecordLevel()
{
    Capture(kRecordLevelKey,
            ZYNGetEnv(kInitialLogic.variable) ? kInitialLogic.level : static_cast<int>(Level::Current));
}

int ZYNPLMFrameServices::GetEditPropGenImplLevel()
{
    return ReplayedOr(kGenericEditorLevelKey, kGenericEditorLevel);
}

void ZYNPLMFrameServices::StoreEditPropGenImplLevel()
{
    Capture(kGenericEditorLevelKey, kGenericEditorLevel);
}

bool ZYNPLMFrameServices::GetNewAttributeEditionActivation()
{
    return HasLevel(Level::NewAttributeEdition) && !ZYNGetEnv("ForceOldAttributeEdition");
}

bool ZYNPLMFrameServices::IsPropertiesGenericImplAvailable(const ZYNString& iRootPropertiesClass)
{
    if (Switch::ACTIVATE_PROPERTIES_ADAPTOR)
        return true;
    return !Switch::DEACTIVATE_PROPERTIES_ADAPTOR && GetEditPropGenImplLevel() >= RequiredLevel(iRootPropertiesClass);
}

bool ZYNPLMFrameServices::IsInstancePropertiesGenericImplActivated(ZYNPathElement* iPath)
{
    return ShowsGenericEditor(iPath, "ZYNImmInstancePropertiesEditor");
}

bool ZYNPLMFrameServices::IsReferencePropertiesGenericImplActivated(ZYNPathElement* iPath)
{
    return ShowsGenericEditor(iPath, "ZYNImmReferencePropertiesEditor");
}
