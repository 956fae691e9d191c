/*
 * Leaves the editing of a real with a unit to one `VolatileCopyEditor`, and only works out the
 * settings for it. `BuildWidgets` must run before `Show`, which dereferences the optional without
 * a test.
 */
#include "classic_frames/ZYNPLMDlgDimensionParamFrame.h"

ZYNPLMDlgDimensionParamFrame::ZYNPLMDlgDimensionParamFrame(const Setup& iSetup) : TypedFrame(ClassName(), iSetup)
{
    Start();
}

void ZYNPLMDlgDimensionParamFrame::BuildWidgets()
{
    const ZYNRawColldouble authorized = AuthorizedNumbers().values;
    const bool restricted = !authorized.IsEmpty();
    // Authorized values change the name, force the plain options and have the unit looked up
    // without a context.
    const VolatileCopyEditor::Settings settings{
        .parameterName = restricted ? "MagnitudeNewValue" : "NewValue",
        .options = restricted || IsCompact() ? ZYNParameterEditorOptions::Plain : ZYNParameterEditorOptions::Standard,
        .writable = IsWritable(),
        .authorized = authorized,
        .unit = FindUnit(restricted ? nullptr : Attribute().Parameter()->GetContext()),
        .refusal = RefusalNotice(Typed::Quantity),
    };
    _editor.emplace(*this, Attribute(), settings);
}

ZYNIQynUnit_var ZYNPLMDlgDimensionParamFrame::FindUnit(const ZYNBaseUnknown_var& iContext) const
{
    const std::optional<ZYNAttributeInfos> infos = FindSourceInfos();
    // Null where the attribute has no source infos.
    return infos ? infos->GetCurrentUnitForManipulation(iContext) : nullptr;
}
