/*
 * Resolves a PLM type from its two names and an environment, and keeps the result for the frame.
 * Filtering the environments comes before a look-up without a given environment, since the
 * session's current one counts only when it is listed.
 */
#include "classic_frames/FrameType.h"

#include "core/Environments.h"

#include "platform/dialogs/Editors.h"
#include "platform/plm/Session.h"

namespace {

constexpr int kTypeEditorCharacters = 40;

ZYNString ConnectedProvider()
{
    // The order is the preference: "TST" is tried only when "PQ7" is not connected, and with
    // neither the name is empty.
    for (const char* provider : {"PQ7", "TST"})
        if (ZYNAdpConnectionServices::IsConnected(provider))
            return provider;
    return {};
}

} // namespace

void FrameType::GetListEnvirs()
{
    environmentIds.RemoveAll();
    environmentNames.RemoveAll();
    for (const ZYNPLMEnvironment_var& known : ZYNPLMComponentServices::GetMetaDataService().ListEnvironments()) {
        environmentIds.Append(known->GetName());
        environmentNames.Append(known->GetNLSName());
    }
}

void FrameType::FilterListEnvirs()
{
    GetListEnvirs();
    // Runs from the end because a removal shifts the later positions: dropping 2 of 3 leaves 1
    // still to be tested in its place. Both lists lose the same position, which keeps ids and
    // names paired.
    for (int position = environmentIds.Size(); position >= 1; --position) {
        if (FindAuthoringType(environmentIds[position], typeName, custoTypeName))
            continue;
        environmentIds.RemovePosition(position);
        environmentNames.RemovePosition(position);
    }
}

void FrameType::ChooseEnvironment(const ZYNString& iEnvironment)
{
    // A given environment is taken even when it is not listed. If neither case applies, the
    // earlier choice stands.
    if (!iEnvironment.IsEmpty())
        environment = iEnvironment;
    else if (const ZYNString current = CurrentEnvironmentId(); environmentIds.Contains(current))
        environment = current;
}

void FrameType::DisplayTypeEditor(ZYNDlgEditor* ioEditor, const ZYNPLMFrameModel* iModel, const ZYNString& iEnvironment)
{
    ZYNPLMType_var found;
    if (iModel)
        iModel->GetPLMType(InOut(found));
    if (!found) {
        ChooseEnvironment(iEnvironment);
        found = FindAuthoringType(environment, typeName, custoTypeName);
    }
    // After a failed look-up the editor goes blank, but the type held before stays; a caller that
    // wants none must clear it first.
    if (found)
        type = found;

    if (!ioEditor)
        return;
    ioEditor->SetMaxCharacterWidth(kTypeEditorCharacters);
    ioEditor->SetText(found ? ZYNQELNavMetadataServices::GetNLSTypeName(*found) : ZYNUnicodeString());
}

ZYNStatus FrameType::GetTypeCusto(const ZYNString& iCustoTypeName, ZYNUnicodeString& oDisplayName, ZYNString& oTypeId,
                                  const ZYNString& iEnvironment)
{
    // Unlike DisplayTypeEditor, this forgets the held type first, so an empty name succeeds with
    // no type and untouched outputs.
    type = nullptr;
    if (iCustoTypeName.IsEmpty())
        return S_OK;

    ChooseEnvironment(iEnvironment);
    type = FindAuthoringType(environment, typeName, iCustoTypeName);
    if (!type)
        return E_FAIL;
    oTypeId = type->GetId();
    oDisplayName = ZYNQELNavMetadataServices::GetNLSTypeName(*type);
    return S_OK;
}

ZYNStatus FrameType::GetTypeCustoForFilter(const ZYNString& iCustoTypeName, const ZYNString& iEnvironment,
                                           ZYNString& oTypeId) const
{
    if (iCustoTypeName.IsEmpty() || iEnvironment.IsEmpty())
        return S_OK;

    const ZYNPLMType_var found = FindAuthoringType(iEnvironment, typeName, iCustoTypeName);
    if (!found)
        return E_FAIL;
    oTypeId = found->GetId();
    return S_OK;
}

ZYNStatus FrameType::GetLocalEnvironment(ZYNIAdpEnvironment*& oEnvironment) const
{
    return HandOutEnvironment(ConnectedProvider(), environment, oEnvironment);
}
