#include "core/ZYNPLMMngtBLCheckError.h"

#include "core/Proxy.h"

#include "platform/application/ErrorPanel.h"
#include "platform/application/Frame.h"
#include "platform/plm/Errors.h"
#include "platform/system/MsgCatalog.h"

#include <algorithm>

namespace {

/// Stands in a label between what the entry is about and the name of its object.
constexpr std::string_view kNameMarker = "::DisplayName::";
constexpr std::string_view kSeparator = "-----------------------------------------------\n";
constexpr int kMaxReportedEntries = 8;

constexpr const char* kRowCatalog = "ZYNImmQELPLMAttrFrame";
constexpr const char* kAttributeRowKey = "PLMRefERR_05";
constexpr const char* kObjectRowKey = "PLMRefERR_07";

ZYNUnicodeString Word(std::string_view iKey)
{
    return ZYNMsgCatalog::BuildMessage(kCheckCatalog, iKey);
}

ZYNUnicodeString Heading(int iCode, const ZYNUnicodeString& iLabel)
{
    const ZYNUnicodeString subject = iLabel.Before(kNameMarker);
    if (subject.IsEmpty())
        return {};

    ZYNUnicodeString heading =
        Word(iCode == ZYNPLMMngtBLCheckError::kWarning ? "CheckWarningDetected" : "CheckErrorDetected") + subject;
    if (const auto object = iLabel.After(kNameMarker); object && !object->IsEmpty())
        heading += Word("InObject") + *object;
    return heading;
}

ZYNUnicodeString CountOfOmitted(int iCount, std::string_view iKey)
{
    return ZYNUnicodeString(kSeparator) + ZYNUnicodeString::BuildFromNum(iCount) + " " + Word(iKey);
}

} // namespace

ZYNPLMMngtBLCheckError::ZYNPLMMngtBLCheckError(unsigned iId, const char* iKey, const char* iCatalog)
    : ZYNError(iId, iKey, iCatalog)
{
    // Until there is a report, its place in the message stays blank.
    SetNLSParameters({ZYNUnicodeString()});
}

ZYNStatus ZYNPLMMngtBLCheckError::BecomeLastError(std::source_location iPlace)
{
    SetNLSParameters({GetReport()});
    return GetReturn(ZYNErrorType::Critical, this, iPlace);
}

ZYNPLMMngtBLCheckError_var ZYNPLMMngtBLCheckError::TakeLastError(ZYNStatus iStatus)
{
    ZYNPLMMngtBLCheckError_var collector = As<ZYNPLMMngtBLCheckError>(ZYNGetLastError(iStatus));
    if (collector)
        ZYNCleanLastError();
    return collector;
}

ZYNPLMMngtBLCheckError* ZYNPLMMngtBLCheckError::Setup(const char* iFile, int iLine)
{
    ZYNError::Setup(iFile, iLine);
    return this;
}

ZYNError_var ZYNPLMMngtBLCheckError::CloneSelf() const
{
    return Make<ZYNPLMMngtBLCheckError>(*this);
}

void ZYNPLMMngtBLCheckError::raise_ptr()
{
    throw this;
}

ZYNStatus ZYNPLMMngtBLCheckError::SetInstance(const ZYNIInstance_var& iInstance, const ZYNUnicodeString* iTag)
{
    if (!iInstance)
        return E_INVALIDARG;

    _instance = iInstance;
    if (iTag && !_tags.Contains(*iTag))
        _tags.Append(*iTag);
    return S_OK;
}

ZYNStatus ZYNPLMMngtBLCheckError::GetInstance(ZYNIInstance_var& oInstance) const
{
    if (!_instance)
        return E_FAIL;
    oInstance = _instance;
    return S_OK;
}

ZYNStatus ZYNPLMMngtBLCheckError::IsValidErrorForType(const ZYNIType_var& iType, bool& oValid) const
{
    oValid = _tags.Contains(kEveryType) || _tags.Contains(iType ? iType->Name().View() : kMainType);
    return S_OK;
}

ZYNStatus ZYNPLMMngtBLCheckError::AddError(int iCode, const ZYNUnicodeString& iLabel, const ZYNUnicodeString& iReason)
{
    return AddError(iCode, iLabel, iReason, iReason);
}

ZYNStatus ZYNPLMMngtBLCheckError::AddError(int iCode, const ZYNUnicodeString& iLabel, const ZYNUnicodeString& iReason,
                                           const ZYNUnicodeString& iCause)
{
    const ZYNUnicodeString object = TextOf(_instance, Internal::kDisplayName);
    _entries.Append({iCode, object.IsEmpty() ? iLabel : iLabel + kNameMarker + object, iReason, iCause});
    return S_OK;
}

ZYNStatus ZYNPLMMngtBLCheckError::AddError(const ZYNPLMMngtBLCheckError* iOther)
{
    if (!iOther)
        return E_FAIL;

    // A copy, since the other collector may be this one.
    for (const auto entries = iOther->_entries; const Entry& entry : entries)
        AddError(entry.code, entry.label, entry.reason, entry.cause);
    return S_OK;
}

ZYNStatus ZYNPLMMngtBLCheckError::Reset()
{
    _entries.RemoveAll();
    return S_OK;
}

ZYNStatus ZYNPLMMngtBLCheckError::GetErrors(ZYNRawCollint& oCodes, ZYNListValZYNUnicodeString& oLabels,
                                            ZYNListValZYNUnicodeString& oReasons) const
{
    oCodes.RemoveAll();
    oLabels.RemoveAll();
    oReasons.RemoveAll();
    for (const Entry& entry : _entries) {
        oCodes.Append(entry.code);
        oLabels.Append(entry.label);
        oReasons.Append(entry.reason);
    }
    return S_OK;
}

bool ZYNPLMMngtBLCheckError::HasError() const
{
    return std::ranges::any_of(_entries, [](const Entry& iEntry) { return iEntry.code != kWarning; });
}

ZYNStatus ZYNPLMMngtBLCheckError::Format(ZYNUnicodeString& oText, FormatMode iMode) const
{
    return Format(oText, iMode, &Entry::reason);
}

ZYNStatus ZYNPLMMngtBLCheckError::Format(ZYNUnicodeString& oText, FormatMode iMode,
                                         ZYNUnicodeString Entry::* iWords) const
{
    oText = {};
    const int reported = std::min(_entries.Size(), kMaxReportedEntries);
    for (int position = 1; position <= reported; ++position) {
        const Entry& entry = _entries[position];
        if (entry.code == kWarning && iMode == FormatMode::ErrorsOnly)
            continue;
        if (position > 1)
            oText += kSeparator;
        oText += Heading(entry.code, entry.label);
        // A reason that starts a line, or follows a lone character, stands without a colon.
        if (!(entry.*iWords).IsEmpty() && oText.GetLengthInChar() > 1 && !oText.EndsWith("\n"))
            oText += " : ";
        oText += entry.*iWords + "\n";
    }

    const auto moreWarnings =
        static_cast<int>(std::ranges::count(_entries.begin() + reported, _entries.end(), kWarning, &Entry::code));
    if (const int moreErrors = _entries.Size() - reported - moreWarnings)
        oText += CountOfOmitted(moreErrors, "MoreErrors") + "\n";
    if (moreWarnings)
        oText += CountOfOmitted(moreWarnings, "MoreWarnings");
    return S_OK;
}

ZYNUnicodeString ZYNPLMMngtBLCheckError::GetReport() const
{
    ZYNUnicodeString report;
    Format(report, FormatMode::WithWarnings);
    return report;
}

ZYNUnicodeString ZYNPLMMngtBLCheckError::GetCauseReport() const
{
    ZYNUnicodeString report;
    Format(report, FormatMode::WithWarnings, &Entry::cause);
    return report;
}

ZYNUnicodeString ZYNPLMMngtBLCheckError::CauseOf(const ZYNError& iError)
{
    return ZYNMsgCatalog::BuildMessage(kPLMCatalog, iError.GetKey() + ".Cause", iError.GetNLSParameters(),
                                       iError.GetNLSMessage());
}

ZYNStatus ZYNPLMMngtBLCheckError::DisplayErrors(ZYNPLMManagementErrorDlg* ioPanel) const
{
    return ioPanel ? Display(*ioPanel, &Entry::reason) : E_INVALIDARG;
}

ZYNStatus ZYNPLMMngtBLCheckError::Display(ZYNPLMManagementErrorDlg& ioPanel, ZYNUnicodeString Entry::* iWords) const
{
    if (IsEmpty())
        return S_FALSE;

    const bool aboutObjects = _entries[1].label.IsEmpty() || _entries[1].label == "CommitFailed";
    for (const Entry& entry : _entries) {
        const std::optional<ZYNUnicodeString> object = entry.label.After(kNameMarker);
        const ZYNUnicodeString subject = aboutObjects && !object ? ZYNUnicodeString() : entry.label.Before(kNameMarker);

        const auto row = Make<ZYNInputError>(aboutObjects ? kObjectRowKey : kAttributeRowKey, kRowCatalog);
        if (entry.code == kWarning)
            row->SetInformationOnErrorType(ZYNErrorType::Warning);
        row->SetNLSDiagnosticParams({subject, entry.*iWords});
        ioPanel.AddError(object.value_or(TextOf(_instance, Internal::kDisplayName)), *row);
    }
    ioPanel.SetVisibility(ZYNDlgVisibility::Shown);
    return S_OK;
}

ZYNStatus ZYNPLMMngtBLCheckError::DisplayErrors(ZYNDlgStyle iStyle) const
{
    if (IsEmpty())
        return S_FALSE;
    return DisplayErrors(new ZYNPLMManagementErrorDlg(ZYNGetMainWindow(), "PLMLockErrorPanel", iStyle));
}

ZYNStatus ZYNPLMMngtBLCheckError::DisplayCauses(ZYNDlgStyle iStyle) const
{
    if (IsEmpty())
        return S_FALSE;
    return Display(*new ZYNPLMManagementErrorDlg(ZYNGetMainWindow(), "PLMLockErrorPanel", iStyle), &Entry::cause);
}
