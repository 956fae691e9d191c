#pragma once

#include "core/Export.h"

#include "platform/dialogs/Style.h"
#include "platform/knowledge/Instance.h"
#include "platform/modeler/Error.h"

class ZYNPLMManagementErrorDlg;

/// The catalog of the checks, the commits and the status lights.
inline constexpr const char* kCheckCatalog = "ZYNPLMCheckProxyMsg";

/// Collects what a check or a commit found: errors and warnings, each with a label and a reason.
/// It travels through the last-error slot.
class ZYN_EXPORT ZYNPLMMngtBLCheckError : public ZYNError
{
    ZYN_DECLARE_CLASS(ZYNPLMMngtBLCheckError, ZYNError);

    /// The codes of entries. Reports word every code but `kWarning` as an error.
    static constexpr int kWarning = 0;
    static constexpr int kError = 1;

    /// The tags that say, beside the name of an extension type, which types the entries concern.
    static constexpr const char* kMainType = "MainType";
    static constexpr const char* kEveryType = "ErrorForExtendedProxy";

    enum class FormatMode { ErrorsOnly = 0, WithWarnings = 1 };

    explicit ZYNPLMMngtBLCheckError(unsigned iId) : ZYNError(iId) {}
    ZYNPLMMngtBLCheckError(unsigned iId, const char* iKey, const char* iCatalog);
    ZYNPLMMngtBLCheckError(const char* iKey, const char* iCatalog) : ZYNPLMMngtBLCheckError(0, iKey, iCatalog) {}

    /// Makes this the last error, with its report as the message's parameter, and gives the failure to return.
    ZYNStatus BecomeLastError(std::source_location iPlace = std::source_location::current());
    /// The collector that a failure left in the last-error slot, which is then cleared.
    /// Empty for a success, and for an error of another class, which stays in the slot.
    static ZYNHandle<ZYNPLMMngtBLCheckError> TakeLastError(ZYNStatus iStatus);

    ZYNPLMMngtBLCheckError* Setup(const char* iFile, int iLine) override;
    ZYNError_var CloneSelf() const override;
    [[noreturn]] void raise_ptr() override;

    /// Names the proxy that the entries are about, and adds the tag if there is one. Only entries that are added
    /// afterwards carry the proxy's display name.
    ZYNStatus SetInstance(const ZYNIInstance_var& iInstance, const ZYNUnicodeString* iTag = nullptr);
    /// Fails when there is none.
    ZYNStatus GetInstance(ZYNIInstance_var& oInstance) const;
    bool IsAbout(const ZYNBaseUnknown* iProxy) const { return _instance && _instance->IsEqual(iProxy); }
    /// Whether the tags name that extension type or, without a type, the main one.
    ZYNStatus IsValidErrorForType(const ZYNIType_var& iType, bool& oValid) const;
    /// Whether a tag says which types the entries concern. Without one they concern the whole proxy.
    bool NamesAType() const { return !_tags.IsEmpty(); }

    ZYNStatus AddError(int iCode, const ZYNUnicodeString& iLabel, const ZYNUnicodeString& iReason);
    /// The same with the cause: the reason in words for edits that are gone, which invite no other try.
    ZYNStatus AddError(int iCode, const ZYNUnicodeString& iLabel, const ZYNUnicodeString& iReason,
                       const ZYNUnicodeString& iCause);
    /// Adds every entry of the other collector; fails without one.
    ZYNStatus AddError(const ZYNPLMMngtBLCheckError* iOther);
    /// Drops the entries. The proxy and the tags stay.
    ZYNStatus Reset();

    /// The entries as parallel lists. A label may end in "::DisplayName::" and the name of its object.
    ZYNStatus GetErrors(ZYNRawCollint& oCodes, ZYNListValZYNUnicodeString& oLabels,
                        ZYNListValZYNUnicodeString& oReasons) const;
    bool IsEmpty() const { return _entries.IsEmpty(); }
    /// Whether an entry has a code other than `kWarning`.
    bool HasError() const;

    /// The report for tooltips and boxes: the first eight entries, and how many more there are.
    ZYNStatus Format(ZYNUnicodeString& oText, FormatMode iMode) const;
    /// The report with its warnings.
    ZYNUnicodeString GetReport() const;
    /// The same with the causes, for edits that are gone.
    ZYNUnicodeString GetCauseReport() const;
    /// Why the error happened, in words that invite no other try: the message under its key followed by `.Cause`
    /// where the catalog of the store has one, and its message otherwise.
    static ZYNUnicodeString CauseOf(const ZYNError& iError);

    /// Adds a row for each entry to the panel, and shows it. `S_FALSE`, with nothing shown, when there is no entry.
    ZYNStatus DisplayErrors(ZYNPLMManagementErrorDlg* ioPanel) const;
    /// The same in a new panel of that style.
    ZYNStatus DisplayErrors(ZYNDlgStyle iStyle) const;
    /// The same with the causes, for a view that cannot read its objects again, where an invitation to refresh one
    /// could not be followed.
    ZYNStatus DisplayCauses(ZYNDlgStyle iStyle) const;

private:
    struct Entry
    {
        int code;
        ZYNUnicodeString label;
        ZYNUnicodeString reason;
        ZYNUnicodeString cause;
    };

    /// Words each entry by that member.
    ZYNStatus Display(ZYNPLMManagementErrorDlg& ioPanel, ZYNUnicodeString Entry::* iWords) const;
    ZYNStatus Format(ZYNUnicodeString& oText, FormatMode iMode, ZYNUnicodeString Entry::* iWords) const;

    ZYNList<Entry> _entries;
    ZYNIInstance_var _instance;
    ZYNListValZYNUnicodeString _tags;
};

using ZYNPLMMngtBLCheckError_var = ZYNHandle<ZYNPLMMngtBLCheckError>;
