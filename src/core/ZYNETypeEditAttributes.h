#pragma once

#include "platform/application/TypeEditAttributes.h"
#include "platform/plm/SetupData.h"
#include "platform/plm/WorkContext.h"

/// The table of custom dialogs and the attribute clipboard. There is one for each PLM session. The table is read
/// from the setup data on first use, and again after a change of discipline or security context, or at every
/// request while "CUSTO_LAYOUT_DYNAMIC" begins with 1.
class ZYNETypeEditAttributes final : public ZYNITypeEditAttributes,
                                     public PLMIPosChangeCurrentDisciplineListener,
                                     private ZYNEventSubscriber
{
    ZYN_DECLARE_CLASS(ZYNETypeEditAttributes, ZYNBaseUnknown);

    /// The creation function: hands out a reference to the session's one component.
    static ZYNBaseUnknown* Create();
    ~ZYNETypeEditAttributes() override { Reset(); }

    ZYNStatus BuildTable(ZYNListValZYNUnicodeString& oTypes) override;
    ZYNStatus GetCustoDialog(const ZYNUnicodeString& iKey, ZYNUnicodeString& oDialog) override;

    ZYNStatus SetCopiedAttributes(const ZYNIInstance_var& iCopy, const ZYNListValZYNUnicodeString* iNames) override;
    ZYNStatus SetCopiedInstanceAttributes(const ZYNIInstance_var& iCopy,
                                          const ZYNListValZYNUnicodeString* iNames) override;
    ZYNStatus GetCopiedAttributes(ZYNIInstance_var& oCopy, ZYNListValZYNUnicodeString& oNames) const override;
    ZYNStatus GetCopiedInstanceAttributes(ZYNIInstance_var& oCopy, ZYNListValZYNUnicodeString& oNames) const override;

    ZYNStatus OnCurrentDisciplineChanged() override;

    /// Drops the table, which the next request builds anew. The clipboard stays.
    void Reset();

private:
    struct Slot
    {
        ZYNStatus Set(const ZYNIInstance_var& iCopy, const ZYNListValZYNUnicodeString* iNames);
        ZYNStatus Get(ZYNIInstance_var& oCopy, ZYNListValZYNUnicodeString& oNames) const;

        ZYNIInstance_var copy;
        ZYNListValZYNUnicodeString names;
    };

    void FollowWorkContext();
    void DropFinder();
    void LoadReferredObjects() const;
    void ReadResources();

    ZYNISetupDataFinder_var _finder; // held exactly while the table is built
    std::unordered_map<ZYNUnicodeString, ZYNUnicodeString, ZYNTextHash> _dialogs;
    ZYNListValZYNUnicodeString _types;
    bool _followsWorkContext = false;
    Slot _instanceSlot;
    Slot _otherSlot;
};

/// Has the function called when the PLM session ends. Fails when there is no session.
ZYNStatus ZYNPLMRegisterSessionExitCallback(void (*iCleanUp)());
