#pragma once

#include "core/ZYNPLMFrameModel.h"

class ZYNDlgEditor;

/// The PLM type that a metadata frame shows: the two names that it is asked for by, the environments that have it,
/// and what it comes to in one of them. A look-up that finds nothing leaves what was known.
struct FrameType
{
    /// Lists all environments, in the dictionary's order.
    void GetListEnvirs();
    /// Lists those that have an authoring type for the two names.
    void FilterListEnvirs();

    /// Takes the type of the model (may be null) or else looks it up, in the given environment or, without one, in
    /// the session's current one when that is listed. An editor (may be null) shows the type's display name.
    void DisplayTypeEditor(ZYNDlgEditor* ioEditor, const ZYNPLMFrameModel* iModel, const ZYNString& iEnvironment = {});

    /// Looks the type up anew, in the same way, under another customised name. Fails when there is no such type.
    ZYNStatus GetTypeCusto(const ZYNString& iCustoTypeName, ZYNUnicodeString& oDisplayName, ZYNString& oTypeId,
                           const ZYNString& iEnvironment);
    /// The id of that customised type in that environment, which changes nothing here.
    ZYNStatus GetTypeCustoForFilter(const ZYNString& iCustoTypeName, const ZYNString& iEnvironment,
                                    ZYNString& oTypeId) const;

    /// Hands out a reference to the environment at the provider "PQ7" or, when that is not connected, "TST".
    ZYNStatus GetLocalEnvironment(ZYNIAdpEnvironment*& oEnvironment) const;

    ZYNString typeName;
    ZYNString custoTypeName;
    ZYNListValZYNString environmentIds;
    ZYNListValZYNUnicodeString environmentNames;
    ZYNString environment;
    ZYNPLMType_var type;

private:
    void ChooseEnvironment(const ZYNString& iEnvironment);
};
