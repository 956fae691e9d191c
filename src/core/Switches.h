#pragma once

/// The environment variables that are read once, when the library is loaded. Each is true when the variable
/// of the same name exists, whatever its value.
namespace Switch {

extern const bool ACTIVATE_PROPERTIES_ADAPTOR;
extern const bool ActivateModalBehaviorInAttributes;
extern const bool ActivateModalBehaviorInAttributes2;
extern const bool ActivateVelquistfixInZYNPLMProxyFrameModel;
/// True only when its text begins with the character 1.
extern const bool CUSTO_LAYOUT_DYNAMIC;
extern const bool DEACTIVATE_PROPERTIES_ADAPTOR;
extern const bool DisableFixA0632889;
extern const bool DisableNotWritableAttrGrey;
extern const bool DontLayoutCommitButtonInBrowseMode;
extern const bool EditPropertiesWithoutMagnitude;
extern const bool ForceAllAttributesChechedforFilter;
extern const bool ForceWritableAttr;
extern const bool QUARTO_Attributes_LayoutInPanoro;
extern const bool QYN_CUSTOM_PLMEDITOR;
extern const bool Quarto_ForceStretchfitMultiline;

} // namespace Switch
