/*
 * Checks which level and which switches a session works with when a replayed recording,
 * environment variables and switches disagree. Overrides are added step by step inside a test and
 * the services are asked again after each, so the order of the statements matters.
 */
#include "core/Switches.h"
#include "core/ZYNPLMFrameServices.h"
#include "tests/support/Environment.h"

#include "platform/modeler/Record.h"
#include "platform/system/Runtime.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Pair;
using Services = ZYNPLMFrameServices;

namespace {

/// What a session runs at unless it replays a recording or a variable overrides it.
constexpr int kCurrentLevel = 21;
constexpr int kCurrentGenericEditorLevel = 16;

class BehaviourLevel : public testing::Test
{
    // Built before the test body, so variables set in the body come after the start of the
    // runtime.
    ZYNRuntime _runtime;
};

} // namespace

TEST_F(BehaviourLevel, EachOverrideBeatsTheOnesBeforeIt)
{
    EXPECT_EQ(Services::GetRecordLevel(), kCurrentLevel);
    ZYNRecord::StartReplay({{"PLMFrame_RecordLevel", 15}});
    EXPECT_EQ(Services::GetRecordLevel(), 15);
    // Each variable lasts to the end of its scope, so the overrides pile up. The levels run 15, 0,
    // 1 and 9: rank decides, not the higher number.
    const ScopedVariable first("DisableHZT2PLMFrameUI");
    EXPECT_EQ(Services::GetRecordLevel(), 0);
    // An empty value is enough.
    const ScopedVariable second("PLM_BL_Init", "");
    EXPECT_EQ(Services::GetRecordLevel(), 1);
    const ScopedVariable third("ForceOldFrame");
    EXPECT_EQ(Services::GetRecordLevel(), 9);
}

TEST_F(BehaviourLevel, ACaptureKeepsOnlyTheOverrideOfTheBusinessLogic)
{
    const ZYNRecord& record = ZYNRecord::StartCapture();
    const ScopedVariable oldFrame("ForceOldFrame");
    Services::StoreRecordLevel();
    Services::StoreEditPropGenImplLevel();
    // ForceOldFrame would make the level 9, but the recording keeps 21.
    EXPECT_THAT(record.GetLevels(), ElementsAre(Pair("PLMFrame_RecordLevel", kCurrentLevel),
                                                Pair("ZYNPLMEditPropGenImpl_YRTLevel", kCurrentGenericEditorLevel)));

    const ScopedVariable logic("PLM_BL_Init");
    Services::StoreRecordLevel();
    EXPECT_EQ(record.GetLevels().at("PLMFrame_RecordLevel"), 1);
}

TEST_F(BehaviourLevel, TheNewAttributeEditionNeedsLevelTenAndNoVeto)
{
    ZYNRecord::StartReplay({{"PLMFrame_RecordLevel", 9}});
    EXPECT_FALSE(Services::GetNewAttributeEditionActivation());
    ZYNRecord::StartReplay({{"PLMFrame_RecordLevel", 10}});
    EXPECT_TRUE(Services::GetNewAttributeEditionActivation());
    const ScopedVariable veto("ForceOldAttributeEdition");
    EXPECT_FALSE(Services::GetNewAttributeEditionActivation());
}

TEST_F(BehaviourLevel, TheGenericEditorServesTheClassesThatItsLevelReaches)
{
    // Set once the runtime is there, it no longer counts; otherwise "Other" would be available.
    const ScopedVariable tooLate("ACTIVATE_PROPERTIES_ADAPTOR");
    EXPECT_TRUE(Services::IsPropertiesGenericImplAvailable("ZYNQELNavRootProperties"));
    EXPECT_FALSE(Services::IsPropertiesGenericImplAvailable("Other"));

    ZYNRecord::StartReplay({{"ZYNPLMEditPropGenImpl_YRTLevel", 0}});
    EXPECT_TRUE(Services::IsPropertiesGenericImplAvailable("ForceActivation"));
    EXPECT_FALSE(Services::IsPropertiesGenericImplAvailable("ZYNQELNavRootProperties"));
}

TEST_F(BehaviourLevel, ASwitchCountsWhateverItsValueButForTheDynamicLayouts)
{
    // The empty value still deactivates, while "01" does not turn the dynamic layouts on.
    WITH_SWITCHES("DEACTIVATE_PROPERTIES_ADAPTOR=", "CUSTO_LAYOUT_DYNAMIC=01");
    EXPECT_FALSE(Services::IsPropertiesGenericImplAvailable("ForceActivation"));
    EXPECT_FALSE(Switch::CUSTO_LAYOUT_DYNAMIC);
}

TEST_F(BehaviourLevel, ActivatingTheGenericEditorBeatsDeactivatingIt)
{
    // Even "0" activates.
    WITH_SWITCHES("DEACTIVATE_PROPERTIES_ADAPTOR=1", "ACTIVATE_PROPERTIES_ADAPTOR=0");
    EXPECT_TRUE(Services::IsPropertiesGenericImplAvailable("Other"));
}
