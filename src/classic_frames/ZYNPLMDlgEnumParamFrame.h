#pragma once

#include "classic_frames/TypedFrame.h"
#include "core/editing/EnumerationChoices.h"

/// The editor of an enumeration: a closed combo of its display names. Built writable, it gives an attribute without
/// a value the first one, and from then on follows the access that business logic gives the user.
class ZYNPLMDlgEnumParamFrame final : public TypedFrame
{
    ZYN_DECLARE_CLASS(ZYNPLMDlgEnumParamFrame, TypedFrame);

    explicit ZYNPLMDlgEnumParamFrame(const Setup& iSetup);

private:
    bool MayEdit() const;
    void BuildWidgets() override;
    void Show() override;

    void OnComboCB();
    void OnUserAccesChangeCB();

    EnumerationChoices _choices;
    bool _attributeWritable;

    // One or the other.
    ZYNDlgCombo* _combo = nullptr;
    ZYNDlgEditor* _readOnlyEditor = nullptr;
};
