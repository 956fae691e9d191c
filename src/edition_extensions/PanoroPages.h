#pragma once

#include "platform/application/PanoroPage.h"
#include "platform/dialogs/Dialog.h"
#include "platform/plm/Component.h"

#include <vector>

/// Shows a component and its extensions, read-only, with the classic editors.
class PanoroAttributesPage : public ZYNIPanoroPropertyTabPage
{
public:
    ZYNStatus SetContainer(ZYNDialog* iContainer) override;
    /// Succeeds also when the object leads to nothing that this page shows. The editors of the object shown before
    /// leave the container; without a new object they stay.
    ZYNStatus SetObject(const ZYNBaseUnknown_var& iObject) override;

private:
    virtual ZYNIPLMComponent_var ComponentOf(const ZYNBaseUnknown_var& iObject) const = 0;

    void Show(const ZYNIPLMComponent_var& iComponent) const;
    /// Keeps what the container has gained.
    void NoteShownSince(const std::vector<ZYNDialog*>& iBefore);
    void RemoveShown();

    ZYNWeakHandle<ZYNDialog> _container;
    ZYNBaseUnknown_var _object;
    /// What the page has added to the container for the object that it holds.
    std::vector<ZYNWeakHandle<ZYNDialog>> _shown;
};

class ZYNEPanoroPropertyInstanceAttributesTabPage final : public PanoroAttributesPage
{
    ZYN_DECLARE_CLASS(ZYNEPanoroPropertyInstanceAttributesTabPage, ZYNBaseUnknown);

    static constexpr const char* kLateType = "PropertyInstanceAttributesPanoroTabPage";

private:
    ZYNIPLMComponent_var ComponentOf(const ZYNBaseUnknown_var& iObject) const override;
};

class ZYNEPanoroPropertyReferenceAttributesTabPage final : public PanoroAttributesPage
{
    ZYN_DECLARE_CLASS(ZYNEPanoroPropertyReferenceAttributesTabPage, ZYNBaseUnknown);

    static constexpr const char* kLateType = "PropertyReferenceAttributesPanoroTabPage";

private:
    ZYNIPLMComponent_var ComponentOf(const ZYNBaseUnknown_var& iObject) const override;
};
