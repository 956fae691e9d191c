/*
 * Runs the checks on a proxy and keeps each collector they produce in _findings, the list that the
 * queries and displays further down read. GetError copies the matching findings into one new
 * collector, GetCheckStatus turns that into a status and the last error, and the display methods
 * take that error back to show it. Finalize also records in _finalised which proxies passed, and a
 * later check that finds errors strikes them off again.
 */
#include "core/ZYNPLMFrameServices.h"
#include "core/ZYNPLMProxyListener.h"

#include "platform/application/ErrorPanel.h"
#include "platform/application/Frame.h"
#include "platform/system/MsgCatalog.h"

#include <algorithm>

namespace {

// Without a main window the text is dropped silently.
void ShowCheckResult(const ZYNUnicodeString& iText)
{
    if (ZYNDlgDocument* const window = ZYNGetMainWindow())
        ZYNDlgNotify::Display(window, "Notif", ZYNDlgStyle::Notice, iText,
                              ZYNMsgCatalog::BuildMessage("ZYNDlgDataPLMFrame", "CheckError"));
}

} // namespace

// Running the checks. Each takes the place of all that was known about its proxy.

ZYNStatus ZYNPLMProxyListener::CheckModification(const ZYNIInstance_var& iProxy)
{
    if (!iProxy)
        return E_INVALIDARG;

    // Warnings leave an earlier finalisation valid; an error voids it, so the next commit
    // finalises the proxy again. The caller gets S_OK either way and must ask GetCheckStatus for
    // the outcome.
    if (const ZYNPLMMngtBLCheckError_var found = Check(iProxy, false); found && found->HasError())
        ForgetFinalisation(iProxy);
    return S_OK;
}

ZYNStatus ZYNPLMProxyListener::Finalize(const ZYNIInstance_var& iProxy)
{
    if (!iProxy)
        return E_INVALIDARG;

    // Comes before the check, so that a failed run leaves the proxy unfinalised and a repeated
    // success does not list it twice.
    ForgetFinalisation(iProxy);
    const ZYNPLMMngtBLCheckError_var found = Check(iProxy, true);
    // Stricter than the entry in _finalised: with warnings alone the proxy counts as finalised,
    // yet the flag turns false. There is one flag for the whole listener, so it tells of the
    // latest Finalize only.
    _finaliseOK = !found;
    if (!found || !found->HasError())
        _finalised.Append(iProxy.Get());
    return S_OK;
}

ZYNPLMMngtBLCheckError_var ZYNPLMProxyListener::Check(const ZYNIInstance_var& iProxy, bool iFinalise)
{
    // Without this, findings of the previous run would pile up beside the new ones.
    CleanError(iProxy);
    const ZYNStatus status = ZYNPLMFrameServices::CheckProxy(_mode, iProxy, iFinalise, _withExtensions || _creation);
    ZYNPLMMngtBLCheckError_var found = ZYNPLMMngtBLCheckError::TakeLastError(status);
    if (found)
        _findings.Append(found);
    return found;
}

bool ZYNPLMProxyListener::IsFinalised(const ZYNIInstance_var& iProxy) const
{
    return std::ranges::any_of(_finalised, [&](const auto& iOne) { return iProxy == iOne.Get(); });
}

void ZYNPLMProxyListener::ForgetFinalisation(const ZYNIInstance_var& iProxy)
{
    // Entries that have become empty are swept out on the same pass.
    _finalised.RemoveIf([&](const auto& iOne) { return !iOne || iProxy == iOne.Get(); });
}

// What they found

ZYNStatus ZYNPLMProxyListener::CleanError(const ZYNIInstance_var& iProxy)
{
    // A collector may hold the last reference to its proxy, whose end is reported here: the copy puts that off.
    const auto before = _findings;
    // A null proxy matches each finding and so empties the list, which the commit of several
    // proxies relies on.
    _findings.RemoveIf([&](const ZYNPLMMngtBLCheckError_var& iOne) { return !iProxy || iOne->IsAbout(iProxy.Get()); });
    return S_OK;
}

/// Leaves the argument empty when the listener keeps no finding at all.
ZYNStatus ZYNPLMProxyListener::GetError(ZYNPLMMngtBLCheckError_var& oCollector,
                                        const ZYNListPtrZYNBaseUnknown* iProxies) const
{
    // A collector that is already filled is refused rather than added to.
    if (oCollector)
        return E_FAIL;
    if (_findings.IsEmpty())
        return S_OK;

    // From here the caller gets a collector even if no finding is about the given proxies; it is
    // then empty, which differs from getting none. A null list of proxies lets each finding
    // through.
    oCollector = Make<ZYNPLMMngtBLCheckError>("Error", kCheckCatalog);
    for (const ZYNPLMMngtBLCheckError_var& kept : _findings)
        if (!iProxies || std::ranges::any_of(*iProxies, [&](const auto& iOne) { return kept->IsAbout(iOne.Get()); }))
            oCollector->AddError(kept.Get());
    return S_OK;
}

ZYNStatus ZYNPLMProxyListener::GetCheckStatus(bool iRaise, const ZYNListPtrZYNBaseUnknown* iProxies) const
{
    ZYNPLMMngtBLCheckError_var gathered;
    GetError(gathered, iProxies);
    // With iRaise, warnings are enough to give a failure, and so is an empty collector; without
    // it, only an error is.
    if (!gathered || !(iRaise || gathered->HasError()))
        return S_OK;
    return gathered->BecomeLastError();
}

ZYNStatus ZYNPLMProxyListener::GetCheckStatusOf(const ZYNIInstance_var& iProxy) const
{
    const ZYNListPtrZYNBaseUnknown alone = {iProxy};
    return GetCheckStatus(false, &alone);
}

ZYNStatus ZYNPLMProxyListener::GetErrors(const ZYNIInstance_var& iProxy,
                                         const ZYNListValZYNBaseUnknown_var& iArguments) const
{
    if (!iProxy || iArguments.Size() != 1)
        return E_INVALIDARG;

    // Children come first, and the first failure ends the walk: later siblings and the parent then
    // add nothing to the collector.
    for (const ZYNIInstance_var& child : iProxy->GetChildren())
        if (const ZYNStatus status = GetErrors(child, iArguments); Failed(status))
            return status;

    const ZYNPLMMngtBLCheckError_var collector = As<ZYNPLMMngtBLCheckError>(iArguments[1]);
    if (!collector)
        return S_OK;
    // A proxy with mere warnings succeeds here, so its warnings do not reach the collector.
    const ZYNStatus status = GetCheckStatusOf(iProxy);
    if (Failed(status))
        collector->AddError(As<ZYNPLMMngtBLCheckError>(ZYNError::ZYNGetLastError(status)).Get());
    return status;
}

ZYNStatus ZYNPLMProxyListener::DisplayEasyWarning(const ZYNListPtrZYNBaseUnknown* iProxies)
{
    const ZYNStatus status = GetCheckStatus(true, iProxies);
    const ZYNPLMMngtBLCheckError_var gathered = ZYNPLMMngtBLCheckError::TakeLastError(status);

    // Noted before the box opens: anything may happen under it, even the end of this listener.
    const bool displayedBefore = std::exchange(_findingsDisplayed, Failed(status));
    // A clean result is announced only after a call that failed: findings, then none, then none
    // gives a report, "NoErrorDetected", then silence. From here on only locals are used, since
    // the listener may be gone once a box has opened.
    if (gathered && !gathered->IsEmpty())
        ShowCheckResult(gathered->GetReport());
    else if (!gathered && displayedBefore)
        ShowCheckResult(ZYNMsgCatalog::BuildMessage(kCheckCatalog, "NoErrorDetected"));
    return status;
}

ZYNStatus ZYNPLMProxyListener::DisplayError(const ZYNListPtrZYNBaseUnknown* iProxies)
{
    // Warnings alone open no panel, as iRaise is false.
    const auto gathered = ZYNPLMMngtBLCheckError::TakeLastError(GetCheckStatus(false, iProxies));
    if (!gathered || gathered->IsEmpty())
        return S_OK;

    auto* const panel = new ZYNPLMManagementErrorDlg(ZYNGetMainWindow(), "PLMLockErrorPanel", ZYNDlgStyle::SizeGrip);
    gathered->DisplayErrors(panel);
    // Remembered through a weak handle, so CloseErrorPanels can pass over a panel that has gone in
    // the meantime.
    _errorPanels.Append(panel);
    return S_OK;
}

ZYNStatus ZYNPLMProxyListener::DisplayCauses() const
{
    if (const auto gathered = ZYNPLMMngtBLCheckError::TakeLastError(GetCheckStatus()))
        gathered->DisplayCauses(ZYNDlgStyle::SizeGrip);
    return S_OK;
}

void ZYNPLMProxyListener::CloseErrorPanels()
{
    // Discarded alone, it would stay on the screen until control is back in the main loop, under the box that tells
    // what became of the edits.
    for (const ZYNWeakHandle<ZYNPLMManagementErrorDlg>& panel : std::exchange(_errorPanels, {}))
        if (panel) {
            panel->SetVisibility(ZYNDlgVisibility::Hidden);
            panel->Discard();
        }
}
