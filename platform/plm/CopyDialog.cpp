/*
 * Keeps the values entered for copies in a map, by the original's key and then by attribute name,
 * and registers a component that moves them between this map and proxies. The component has no
 * state of its own: each call goes to the one dialog manager, so what one component kept another
 * can restore until the state is set to Closed.
 */
#include "platform/plm/CopyDialog.h"

#include "platform/modeler/Module.h"

namespace {

class ZYNPLMCopyAttrEdition final : public ZYNIPLMCopyAttrEdition
{
    ZYN_DECLARE_CLASS(ZYNPLMCopyAttrEdition, ZYNBaseUnknown);

    static ZYNBaseUnknown* Create()
    {
        // Suspended passes as well as Active, so a component can be created while
        // IsPLMCopyActive() answers false.
        const bool isClosed = ZYNPLMCopyDlgMngt::Get().GetState() == ZYNPLMCopyDlgMngt::State::Closed;
        return isClosed ? nullptr : new ZYNPLMCopyAttrEdition;
    }

    void RestoreValues(const ZYNIInstance_var& ioProxy, const ZYNPLMID& iOriginal) override
    {
        // The loop runs over a copy of the kept values. An original with none yields an empty set,
        // and the proxy stays as it is.
        for (const auto& [name, value] : ZYNPLMCopyDlgMngt::Get().GetValues(iOriginal))
            ioProxy->SetContent(name, value);
    }

    void KeepValues(const ZYNIInstance_var& iProxy, const ZYNPLMID& iOriginal) override
    {
        for (const ZYNAttributeInfos& attribute : iProxy->ListAttributes())
            if (const ZYNUnicodeString& name = attribute.Name(); !iProxy->HasDynamicAttribute(name))
                ZYNPLMCopyDlgMngt::Get().SetValue(iOriginal, name, iProxy->GetValue(name)->Content());
    }
};

constexpr ZYNRegistrationEntry kTable[] = {
    ZYNEntry::Component{ZYNIPLMCopyAttrEdition::kComponentName, &ZYNPLMCopyAttrEdition::Create},
};

const ZYNModule kModule("ZYNPLMCopy", kTable);

} // namespace

void ZYNPLMCopyDlgMngt::SetState(State iState)
{
    _state = iState;
    // Moving between Active and Suspended must leave the values alone, or a user who comes back to
    // the dialog would lose them.
    if (_state == State::Closed)
        _values.clear();
}

ZYNPLMValues ZYNPLMCopyDlgMngt::GetValues(const ZYNPLMID& iOriginal) const
{
    const auto found = _values.find(iOriginal.GetKey());
    return found == _values.end() ? ZYNPLMValues() : found->second;
}

void ZYNPLMCopyDlgMngt::SetValue(const ZYNPLMID& iOriginal, const ZYNString& iName, const ZYNDatum& iValue)
{
    _values[iOriginal.GetKey()][iName] = iValue;
}
