/*
 * Defines the switches from environment variables, through one test for existence and a single
 * exception that looks at the text. They are constants initialised at load time, so changing a
 * variable afterwards has no effect on them. Static initialisers in other source files may run
 * earlier and would then still read false.
 */
#include "core/Switches.h"

#include "platform/system/Files.h"

namespace {

bool IsSet(const char* iVariable)
{
    // A variable set to "0" therefore turns its switch on.
    return ZYNGetEnv(iVariable).has_value();
}

} // namespace

namespace Switch {

const bool ACTIVATE_PROPERTIES_ADAPTOR = IsSet("ACTIVATE_PROPERTIES_ADAPTOR");
const bool ActivateModalBehaviorInAttributes = IsSet("ActivateModalBehaviorInAttributes");
const bool ActivateModalBehaviorInAttributes2 = IsSet("ActivateModalBehaviorInAttributes2");
const bool ActivateVelquistfixInZYNPLMProxyFrameModel = IsSet("ActivateVelquistfixInZYNPLMProxyFrameModel");
// "1" and "10" turn it on; "0" and a missing variable, which is read as empty text, do not.
const bool CUSTO_LAYOUT_DYNAMIC = ZYNGetEnv("CUSTO_LAYOUT_DYNAMIC").value_or("").StartsWith("1");
const bool DEACTIVATE_PROPERTIES_ADAPTOR = IsSet("DEACTIVATE_PROPERTIES_ADAPTOR");
const bool DisableFixA0632889 = IsSet("DisableFixA0632889");
const bool DisableNotWritableAttrGrey = IsSet("DisableNotWritableAttrGrey");
const bool DontLayoutCommitButtonInBrowseMode = IsSet("DontLayoutCommitButtonInBrowseMode");
const bool EditPropertiesWithoutMagnitude = IsSet("EditPropertiesWithoutMagnitude");
const bool ForceAllAttributesChechedforFilter = IsSet("ForceAllAttributesChechedforFilter");
const bool ForceWritableAttr = IsSet("ForceWritableAttr");
const bool QUARTO_Attributes_LayoutInPanoro = IsSet("QUARTO_Attributes_LayoutInPanoro");
const bool QYN_CUSTOM_PLMEDITOR = IsSet("QYN_CUSTOM_PLMEDITOR");
const bool Quarto_ForceStretchfitMultiline = IsSet("Quarto_ForceStretchfitMultiline");

} // namespace Switch
