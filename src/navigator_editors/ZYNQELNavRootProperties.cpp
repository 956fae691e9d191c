/*
 * Names the editors that the property sheet offers for a navigator object. ListEditors first asks
 * the application for a description of its own, and only without one falls back on the usual list,
 * which a protected representation does not get. The usual list depends on whether the generic
 * editors are available and on the current record level.
 */
#include "navigator_editors/ZYNQELNavRootProperties.h"

#include "core/BehaviourLevel.h"
#include "core/ZYNPLMFrameServices.h"

namespace {

ZYNListValZYNString ListUsualEditors()
{
    // One answer picks both the reference and the instance editor, so the generic and the classic
    // ones are not mixed.
    const bool generic = ZYNPLMFrameServices::IsPropertiesGenericImplAvailable(ZYNQELNavRootProperties::ClassName());
    // Editors are named by class name, the name that kEditor in Module.cpp registers them under,
    // so renaming a class means changing it here too.
    ZYNListValZYNString editors = {generic ? "ZYNImmReferencePropertiesEditor" : "ZYNQELNavPropertiesEditor",
                                   generic ? "ZYNImmInstancePropertiesEditor" : "ZYNImmQELInstanceProperties",
                                   "ZYNQELNavPropertiesCfgEditor",
                                   "ZYNImmQELVersionProperties",
                                   "ZYNImmQELMinorVersionProperties",
                                   "ZYNImmQELPreviewProperties",
                                   "ZYNQELNavPropertiesContextsViewer",
                                   "ZYNQELNavPropertiesPeopleViewer",
                                   "ZYNQELNavPropertiesCfgRefEditor"};

    // Each level is tested on its own: if the current one reaches those of the first two rows
    // only, just these two editors are appended, in this order.
    constexpr std::pair<Level, const char*> kByLevel[] = {
        {Level::ChangeEditor, "ZYNQELNavPropertiesChangeEditor"},
        {Level::PositionEditor, "ZYNEditorPositionMatrix"},
        {Level::UnifiedChangeEditor, "ZYNQELNavPropertiesUnifiedChangeEditor"},
        {Level::RequirementEditor, "ZYNRequirementProxyPropertiesEditor"}};
    const int current = ZYNPLMFrameServices::GetRecordLevel(); // once, so that one list has one level
    for (const auto& [level, editor] : kByLevel)
        if (Reaches(current, level))
            editors.Append(editor);

    editors.AppendAll({"ZYNPLMCfgEffPropertyEditor", "ZYNPLMValidityEditor", "ZYNPLMValidityQELEditor",
                       "ZYNPLMFilterCapabilityEditor"});
    return editors;
}

} // namespace

ZYNListValZYNString ZYNQELNavRootProperties::ListEditors()
{
    ZYNListValZYNString editors;
    // A description has the last word: if it lists nothing, the result stays empty, and the usual
    // editors do not step in.
    if (const auto description = ZYNQELNavUtilities::GetApplicativeItf<ZYNIImmQELEditPropertiesDesc>(
            As<ZYNIPLMComponent>(this), ZYNPLMFact::kEditorsDescription))
        description->ListEditors(editors);
    else if (!IsProtectedRepresentation())
        editors = ListUsualEditors();
    return editors;
}

bool ZYNQELNavRootProperties::IsProtectedRepresentation()
{
    const ZYNPLMType_var type =
        ZYNQELNavMetadataServices::GetPLMTypeFromTypeId(ZYNQELNavPLMServices::GetPLMTypeId(As<ZYNIPLMComponent>(this)));
    // The text may stand anywhere in the identifier, so "QELProtectedRepA" matches too; an object
    // without a known type does not count as protected.
    return type && type->GetId().Contains("QELProtectedRep");
}
