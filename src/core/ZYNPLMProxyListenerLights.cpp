/*
 * Draws, for each proxy, a light on a button or dialog that tells whether its changes can be
 * committed and why not. AddAssociatedStatusVisu ties a proxy and an optional type to a widget in
 * _lights and draws it at once; later updates look the light up there. An update gathers the
 * proxies that share the widget, then lets an accessibility refusal win over errors in _findings,
 * and errors over the list of pending changes. The result goes to the widget as a commit tag, an
 * icon and a help text.
 */
#include "core/Switches.h"
#include "core/ZYNPLMProxyListener.h"

#include "platform/dialogs/Dialog.h"
#include "platform/knowledge/AttributeServices.h"
#include "platform/plm/Services.h"
#include "platform/plm/Session.h"
#include "platform/system/MsgCatalog.h"
#include "platform/widgets/Buttons.h"

#include <algorithm>

namespace {

ZYNUnicodeString Text(std::string_view iKey)
{
    return ZYNMsgCatalog::BuildMessage(kCheckCatalog, iKey);
}

/// The text of an accessibility reason or, where several are joined, a line for each.
ZYNUnicodeString Explain(const ZYNUnicodeString& iReasons)
{
    // The whole string is tried as a message key first; only when that gives no text is it
    // searched for the known reasons.
    if (ZYNUnicodeString text = Text(iReasons); !text.IsEmpty())
        return text;

    ZYNListValZYNUnicodeString lines;
    // Lines follow the order of Reason::kAll, not that of the joined string, and reasons that are
    // not in kAll are left out.
    for (const char* reason : Reason::kAll)
        if (iReasons.Contains(reason))
            lines.Append(Text(reason));
    return Join(lines, "\n");
}

/// The display names of what is modified or, before the first change, of what is being typed.
ZYNListValZYNUnicodeString ListPendingChanges(const ZYNListValZYNIInstance_var& iProxies)
{
    ZYNListValZYNUnicodeString labels;
    for (const ZYNIInstance_var& proxy : iProxies) {
        ZYNListValZYNString names = ZYNPLMProxyListener::ModifiedAttributesOf(proxy);
        // The attribute being typed counts only for a proxy with no modified attribute, so it is
        // not listed beside its own modified entry.
        if (names.IsEmpty() && proxy->GetValue(Internal::kAttributeBeingEdited))
            names.Append(TextOf(proxy, Internal::kAttributeBeingEdited));
        for (const ZYNString& name : names)
            labels.Append(ZYNQynObjectAttrReadServices::GetAttributeNLSNameFromObject(proxy, name));
    }
    return labels;
}

// "Ready.png" becomes "ReadyWithWarning.png"; a name without ".png" comes back unchanged.
ZYNString WithWarning(const ZYNUnicodeString& iIcon)
{
    constexpr std::string_view kExtension = ".png";
    const std::optional<ZYNUnicodeString> rest = iIcon.After(kExtension);
    return rest ? iIcon.Before(kExtension) + "WithWarning" + kExtension + *rest : iIcon;
}

/// Whether the widget is destroyed or is about to be, on its own or with an ancestor.
bool IsLeaving(const ZYNCommand* iWidget)
{
    // Climbs from father to father, since a widget may not be marked itself while its window is
    // already going. The null father at the top ends the climb with false.
    return iWidget && (iWidget->IsDestroyed() || iWidget->IsDestructionRequested() || IsLeaving(iWidget->GetFather()));
}

} // namespace

ZYNStatus ZYNPLMProxyListener::AddAssociatedStatusVisu(const ZYNIInstance_var& iProxy, const ZYNIType_var& iType,
                                                       ZYNCommand* iWidget, const ZYNString& iReady,
                                                       const ZYNString& iError, const ZYNString& iFinalisationFailed,
                                                       const ZYNString& iNothingToCommit)
{
    if (!iProxy || !iWidget)
        return E_INVALIDARG;

    // Only the first light of a proxy is drawn: one that has left the screen must not stand before its successor.
    _lights.RemoveIf([&](const ZYNPLMStatusVisuManager_var& iLight) {
        return iLight->GetProxy() == iProxy && IsLeaving(iLight->GetWidget());
    });

    // On the same widget, a light is reused only if it stands for this proxy and type. On another
    // widget it is reused only under _replaceLights, where the proxy alone must match, and it then
    // moves to the new widget and type.
    const auto known = std::ranges::find_if(_lights, [&](const ZYNPLMStatusVisuManager_var& iLight) {
        return iLight->GetWidget() == iWidget ? iLight->StandsFor(iProxy, iType)
                                              : _replaceLights && iLight->GetProxy() == iProxy;
    });
    // Settled before Append, which changes the list that the iterator points into.
    const bool isNew = known == _lights.end();
    const ZYNPLMStatusVisuManager_var light = isNew ? Make<ZYNPLMStatusVisuManager>() : *known;
    // A light already on this widget keeps the icons it was first given; those passed now are
    // ignored.
    if (light->GetWidget() != iWidget)
        light->SetStatusVisu(iProxy, iWidget, iReady, iError, iFinalisationFailed, iNothingToCommit, iType);
    if (isNew)
        _lights.Append(light);
    return UpdateAssociatedStatusVisu(iProxy, iType);
}

ZYNStatus ZYNPLMProxyListener::AddAssociatedStatusVisu(const ZYNIInstance_var& iProxy, ZYNCommand* iWidget,
                                                       const ZYNString& iReady, const ZYNString& iError,
                                                       const ZYNString& iFinalisationFailed,
                                                       const ZYNString& iNothingToCommit)
{
    return AddAssociatedStatusVisu(iProxy, ZYNIType_var(), iWidget, iReady, iError, iFinalisationFailed,
                                   iNothingToCommit);
}

ZYNStatus ZYNPLMProxyListener::GetAssociatedStatusVisu(const ZYNIInstance_var& iProxy, ZYNCommand*& ioWidget) const
{
    if (!iProxy)
        return E_INVALIDARG;
    // With no light for the proxy, ioWidget keeps the caller's value and the status is still S_OK,
    // so the caller should set it beforehand.
    if (const ZYNPLMStatusVisuManager_var light = FindLight(iProxy, {}))
        ioWidget = light->GetWidget();
    return S_OK;
}

ZYNStatus ZYNPLMProxyListener::GetIconStatus(const ZYNIInstance_var& iProxy, ZYNString& oStatus) const
{
    if (!iProxy)
        return E_INVALIDARG;

    oStatus = "OK";
    // An error sticks once found: a warning, an error and another warning give "Warning", "Error"
    // and still "Error". Types and accessibility play no part here.
    for (const ZYNPLMMngtBLCheckError_var& found : _findings)
        if (found->IsAbout(iProxy.Get()) && oStatus != "Error")
            oStatus = found->HasError() ? "Error" : "Warning";
    return S_OK;
}

// What a light has to say

/// The proxy's first light and, during a creation, those of its extension types.
void ZYNPLMProxyListener::UpdateLights(const ZYNIInstance_var& iProxy) const
{
    UpdateAssociatedStatusVisu(iProxy);
    // With _singleErrorDisplay, findings are not sorted by type, so the lights of the extension
    // types are left alone.
    if (_creation && !_singleErrorDisplay)
        for (const ZYNIType_var& type : ZYNQynObjectAttrReadUIServices::ListApplicativeExtensionTypesForUI(iProxy))
            UpdateAssociatedStatusVisu(iProxy, type);
}

// Having no light is not a failure: a proxy may be checked and committed without one.
ZYNStatus ZYNPLMProxyListener::UpdateAssociatedStatusVisu(const ZYNIInstance_var& iProxy, const ZYNIType_var& iType,
                                                          Visibility iVisibility) const
{
    if (!iProxy)
        return E_INVALIDARG;
    const ZYNPLMStatusVisuManager_var light = FindLight(iProxy, iType);
    if (!light)
        return S_OK;

    // The widget can show one state only, so it must speak for all the proxies behind it;
    // otherwise the last one drawn would hide a refusal of another.
    const ZYNListValZYNIInstance_var proxies = ProxiesShownBy(*light);
    if (const ZYNUnicodeString reasons = FindRefusal(proxies); !reasons.IsEmpty())
        DrawRefusal(*light, Explain(reasons));
    else if (const Reports reports = ReportOn(proxies, iType); !reports.errors.IsEmpty())
        DrawRefusal(*light, reports.errors + reports.warnings);
    else
        DrawPendingChanges(*light, proxies, reports.warnings, iVisibility);
    return S_OK;
}

ZYNPLMStatusVisuManager_var ZYNPLMProxyListener::FindLight(const ZYNIInstance_var& iProxy,
                                                           const ZYNIType_var& iType) const
{
    // The first match wins, so the order of _lights matters when several lights stand for the same
    // proxy and type.
    const auto light = std::ranges::find_if(_lights, [&](const auto& iOne) { return iOne->StandsFor(iProxy, iType); });
    return light == _lights.end() ? nullptr : *light;
}

/// The light's own proxy, then the others that share its widget.
ZYNListValZYNIInstance_var ZYNPLMProxyListener::ProxiesShownBy(const ZYNPLMStatusVisuManager& iLight) const
{
    // Starts with the light's own proxy, so the list is never empty. A proxy with several lights
    // on the widget, one for each type say, is listed once.
    ZYNListValZYNIInstance_var proxies = {iLight.GetProxy()};
    for (const ZYNPLMStatusVisuManager_var& other : _lights)
        if (other->GetWidget() == iLight.GetWidget() && !proxies.Contains(other->GetProxy()))
            proxies.Append(other->GetProxy());
    return proxies;
}

/// The accessibility reasons for which the proxies may not be committed; empty when they may.
ZYNUnicodeString ZYNPLMProxyListener::FindRefusal(const ZYNListValZYNIInstance_var& iProxies) const
{
    // Here a single accessible proxy lifts the refusal. When all are inaccessible, the last one
    // gives the reason; lists count from 1, so its position is the size, and the list must not be
    // empty.
    if (_oneAccessibleSuffices)
        return std::ranges::all_of(iProxies, IsInaccessible)
                   ? TextOf(iProxies[iProxies.Size()], Internal::kAccessibility)
                   : ZYNUnicodeString();

    // Otherwise one inaccessible proxy is enough to refuse, and the first of them gives the
    // reasons.
    const auto refused = std::ranges::find_if(iProxies, IsInaccessible);
    if (refused == iProxies.end())
        return {};
    const ZYNUnicodeString reasons = TextOf(*refused, Internal::kAccessibility);
    // Reasons held in _noKOReasons do not count as a refusal, and the light goes on to errors and
    // pending changes.
    return _noKOReasons.Contains(reasons) ? ZYNUnicodeString() : reasons;
}

ZYNPLMProxyListener::Reports ZYNPLMProxyListener::ReportOn(const ZYNListValZYNIInstance_var& iProxies,
                                                           const ZYNIType_var& iType) const
{
    Reports reports;
    for (const ZYNPLMMngtBLCheckError_var& found : _findings) {
        // A refused commit and the warnings of a check name no type: they concern every light of the proxy.
        bool concernsType = true;
        // A finding that names types is asked whether it concerns this one; under
        // _singleErrorDisplay the question is skipped and it counts for each type.
        if (!_singleErrorDisplay && found->NamesAType())
            found->IsValidErrorForType(iType, concernsType);
        // A finding goes whole to one side: if it holds an error, any warnings in its report land
        // among the errors too.
        if (concernsType && std::ranges::any_of(iProxies, [&](const auto& iOne) { return found->IsAbout(iOne.Get()); }))
            (found->HasError() ? reports.errors : reports.warnings) += found->GetReport();
    }
    return reports;
}

// Drawing it

void ZYNPLMProxyListener::DrawRefusal(const ZYNPLMStatusVisuManager& iLight, const ZYNUnicodeString& iWhy)
{
    // The tag, the icon and the text are set together, so that the widget does not refuse with the
    // look or help of an earlier state.
    SetCommitStatus(iLight.GetWidget(), kCommitRefused);
    SetIcon(iLight.GetWidget(), iLight.GetIcons().error, false, Visibility::ByIcon);
    SetMessage(iLight.GetWidget(), iWhy);
}

void ZYNPLMProxyListener::DrawPendingChanges(const ZYNPLMStatusVisuManager& iLight,
                                             const ZYNListValZYNIInstance_var& iProxies,
                                             const ZYNUnicodeString& iWarnings, Visibility iVisibility) const
{
    constexpr std::string_view kIndentedLine = "\n   ";
    const ZYNPLMStatusVisuManager::Icons& icons = iLight.GetIcons();
    // For a sheet editor call no changes are listed, so the light looks as if there were nothing
    // to commit.
    const auto changes = _sheetEditorCall ? ZYNListValZYNUnicodeString() : ListPendingChanges(iProxies);

    ZYNString icon = icons.nothingToCommit;
    ZYNUnicodeString tooltip = Text(_copyContext ? "NoAttributeToSave" : "NoAttributeToCommit");
    if (!changes.IsEmpty()) {
        // _finaliseOK belongs to the listener, not to the proxy, so the icon reflects the latest
        // finalisation it ran.
        icon = _finaliseOK ? icons.ready : icons.finalisationFailed;
        // Join puts the separator only between names, hence the extra one in front: the title is
        // followed by "\n   Name\n   Mass", one indented line for each.
        tooltip = Text(_copyContext ? "ListofAttributesToSave" : "ListofAttributesToCommit") + kIndentedLine +
                  Join(changes, kIndentedLine);
    }
    if (!iWarnings.IsEmpty())
        tooltip += "\n" + iWarnings;

    // Set even when nothing is pending; the icon and the text alone make that difference.
    SetCommitStatus(iLight.GetWidget(), kCommitAllowed);
    SetIcon(iLight.GetWidget(), icon, !iWarnings.IsEmpty(), iVisibility);
    SetMessage(iLight.GetWidget(), tooltip);
}

ZYNStatus ZYNPLMProxyListener::SetIcon(ZYNCommand* ioWidget, const ZYNString& iIcon, bool iWithWarning,
                                       Visibility iVisibility)
{
    if (!ioWidget)
        return E_INVALIDARG;

    if (const auto dialog = As<ZYNDialog>(ioWidget)) {
        // A dialog takes the plain icon: neither the warning mark nor the visibility applies to
        // it.
        dialog->SetIconName(iIcon);
    } else if (const auto button = As<ZYNVidCtlButton>(ioWidget)) {
        button->SetIcon(iWithWarning ? WithWarning(iIcon) : iIcon);
        // Must follow SetIcon, because ByIcon decides from the icon that the button has now.
        SetVisibility(*button, iVisibility);
    }
    return S_OK;
}

void ZYNPLMProxyListener::SetVisibility(ZYNVidCtlButton& ioButton, Visibility iVisibility)
{
    // Leaves the flag alone and sends no notification.
    if (iVisibility == Visibility::Unchanged)
        return;

    // Only ByIcon can hide the button, and only while it carries the icon for nothing to commit;
    // the other modes that get this far show it.
    const bool shown = iVisibility != Visibility::ByIcon || ioButton.GetIcon() != kNothingToCommitIcon;
    // Goes through hidden first, so that a button already visible is really switched on again by
    // the next line.
    if (iVisibility == Visibility::ShownAnew)
        ioButton.SetVisibleFlag(false);
    ioButton.SetVisibleFlag(shown);
    // Sent on each call that gets this far, even if the visibility is the same as before.
    if (Switch::ActivateModalBehaviorInAttributes)
        ZYNPLMGenericServices::GetModalEventManager().DispatchCallbacks(ZYNPLMModalNotif(shown));
}

ZYNStatus ZYNPLMProxyListener::SetMessage(ZYNCommand* ioWidget, const ZYNUnicodeString& iText)
{
    if (!ioWidget)
        return E_INVALIDARG;

    // The same text becomes the short help of a dialog or the tooltip of a button; another kind of
    // widget is left as it is, with S_OK.
    if (const auto dialog = As<ZYNDialog>(ioWidget))
        dialog->SetShortHelp(iText);
    else if (const auto button = As<ZYNVidCtlButton>(ioWidget))
        button->SetTooltip(iText);
    return S_OK;
}

ZYNStatus ZYNPLMProxyListener::SetCommitStatus(ZYNCommand* ioWidget, const ZYNString& iTag)
{
    if (!ioWidget)
        return E_INVALIDARG;

    // The tag is kept as the button's name, so the name must not be relied on to identify the
    // button. A dialog keeps its own name.
    if (As<ZYNVidCtlButton>(ioWidget))
        ioWidget->SetName(iTag);
    return S_OK;
}
