#pragma once

#include "core/editing/ProposedTexts.h"
#include "widget_frames/TypedEditor.h"

class ZYNVidCtlImageAndLabelCombo;

/// The editor of a text: a field of one line or several, or a combo of help values or authorized values. A value
/// that has a label is shown by it.
class ZYNPLMVidDlgTextParamFrame final : public TypedEditor
{
public:
    explicit ZYNPLMVidDlgTextParamFrame(const Setup& iSetup);

private:
    void Build() override;
    void Refresh() override;

    ProposedTexts FindProposedTexts(bool iWritable) const;
    ProposedTexts FindLabels() const;
    void BuildCombo();
    void BuildField(bool iWritable);
    ZYNVidCtlTextEditor* AddTextEditor();
    void Apply();

    ProposedTexts _proposed;
    ZYNVidCtlAbstractTextEditor* _field = nullptr;
    ZYNVidCtlImageAndLabelCombo* _combo = nullptr;
};
