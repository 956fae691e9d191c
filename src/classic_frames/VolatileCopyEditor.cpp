#include "classic_frames/VolatileCopyEditor.h"

#include "platform/system/ScopedValue.h"

VolatileCopyEditor::VolatileCopyEditor(ZYNDialog& ioFrame, const EditedAttribute& iAttribute, const Settings& iSettings)
    : _attribute(iAttribute),
      _copy(ZYNIQynParmFactory::CreateLiteral(iAttribute.Parameter()->Type(), iSettings.parameterName))
{
    _copy->SetReadOnly(!iSettings.writable);
    _copy->SetChoices(ToData(iSettings.authorized));
    _copy->SetDisplayUnit(iSettings.unit);
    AddCallback(_copy->GetEvents(), ZYNIParmEvents::kValueChanged, &VolatileCopyEditor::OnModifyCB);

    if (auto* const editor = ZYNEditParameter(&ioFrame, ioFrame.GetName() + "ParamFrame", _copy, iSettings.options)) {
        editor->SetRefusalCallback(iSettings.refusal);
        editor->GetFrame()->PlaceAt(0, 0);
    }
}

void VolatileCopyEditor::Show()
{
    const ScopedValue showing(_showing, true);
    _copy->Valuate(_attribute.Number());
}

void VolatileCopyEditor::OnModifyCB()
{
    if (_showing)
        return;
    if (_copy->IsSet())
        _attribute.WriteIfChanged(_copy->AsReal());
    else
        _attribute.Clear();
    Show();
}
