#include "widget_frames/ZYNKWOPropManager.h"

#include "platform/plm/NavigatorServices.h"
#include "platform/screen/Screen.h"

#include <algorithm>

void ZYNKWOPropManager::OnObjectsChanged(const ZYNPLMObjectsNotif& iNotification)
{
    if (_refreshRequired || _committing)
        return;

    ZYNListValZYNBaseUnknown_var shownObjects;
    for (const Shown& shown : _shownObjects)
        shownObjects.Append(shown.object);
    _refreshRequired = std::ranges::any_of(iNotification.ListComponents(), [&](const ZYNIPLMComponent_var& iChanged) {
        return ZYNPLMQELNavServices::Locate(shownObjects, iChanged) != 0;
    });
    if (_refreshRequired)
        MarkStale();
}

void ZYNKWOPropManager::OnAttributeModified(const ZYNPLMObjectsNotif& iNotification)
{
    // A commit of this process in another view has reached the proxies shown, which now hold what the store holds.
    ZYNListPtrZYNIPLMComponent changed = iNotification.ListComponents();
    changed.RemoveIf([&](const ZYNIPLMComponent_var& iChanged) {
        return std::ranges::any_of(_shownObjects, [&](const Shown& iShown) {
            return ZYNPLMQELNavServices::Locate({iShown.object}, iChanged) != 0 && !IsOvertaken(iShown);
        });
    });
    OnObjectsChanged(ZYNPLMObjectsNotif(std::move(changed)));
}

bool ZYNKWOPropManager::IsOvertaken(const Shown& iShown)
{
    const ZYNPLMCEStamp read = StampOf(iShown.proxy);
    const ZYNResult<ZYNPLMRecord> stored = ZYNPLMSession::Get().GetStore().Read(iShown.object->GetPLMID().GetKey());
    return read.IsValid() && stored && stored.value.stamp != read;
}

void ZYNKWOPropManager::MarkStale()
{
    if (_committing)
        return;

    ZYNScreen::FinishEdit();
    // The next check or redraw would turn the light green again, and the commit would overwrite the change.
    if (_pProxyListener)
        _pProxyListener->ReleaseLights();
    _toolbar->MarkStale();
    _pScrollable->SetEnabled(false);
}

void ZYNKWOPropManager::OnModalChange(const ZYNPLMModalNotif& iNotification)
{
    if (_pDialog)
        _pDialog->SetModalFlag(iNotification.getModal());
}
