#pragma once

#include "classic_frames/TypedFrame.h"
#include "core/editing/ProposedTexts.h"

/// The editor of a text: a field of one or several lines, a combo of suggestions that takes any text, or a closed
/// combo of the authorized values. Built writable, it follows the access that business logic gives the user.
class ZYNPLMDlgTextParamFrame final : public TypedFrame
{
    ZYN_DECLARE_CLASS(ZYNPLMDlgTextParamFrame, TypedFrame);

    explicit ZYNPLMDlgTextParamFrame(const Setup& iSetup);

    /// The texts that the parameter lists after the marker, "HelpValues" or "AuthorizedValues". `oTexts` is left alone
    /// when the list begins with anything else, or nothing follows. It never fails.
    static ZYNStatus GetMarkedValueList(const ZYNIQynParm_var& iParameter, const ZYNUnicodeString& iMarker,
                                        std::optional<ZYNListValZYNUnicodeString>& oTexts);

private:
    ProposedTexts FindProposedTexts() const;
    ZYNUnicodeString DescribeMaxLength() const;
    void BuildWidgets() override;
    void BuildEditor(bool iWritable);
    void BuildCombo();
    void Show() override;

    void OnInputCB(const ZYNUnicodeString& iText);
    void OnModifyCB();
    void OnUserAccesChangeCB();

    bool _attributeWritable = false;
    ProposedTexts _proposed;
    ZYNUnicodeString _lastAcceptedText;

    // One or the other.
    ZYNDlgEditor* _editor = nullptr;
    ZYNDlgCombo* _combo = nullptr;
};
