#pragma once

#include "platform/plm/Component.h"

#include <unordered_map>

/// The application's dialog that copies objects. While a copy is being prepared, the values that users enter are
/// meant for the copies, and must not reach the originals.
class ZYNPLMCopyDlgMngt final : public ZYNService
{
public:
    enum class State {
        Closed,
        Active,
        Suspended, ///< The user has left the dialog for a while; the copy is still being prepared.
    };

    ZYNPLMCopyDlgMngt() : ZYNService(ZYNLayer::PLM) {}
    static ZYNPLMCopyDlgMngt& Get() { return ZYNRuntime::Get<ZYNPLMCopyDlgMngt>(); }

    static bool IsPLMCopyActive() { return Get().GetState() == State::Active; }
    State GetState() const { return _state; }
    /// Closing the dialog forgets the values.
    void SetState(State iState);

    /// The values that the object's copy is to have. One that the user cleared is there, unset.
    ZYNPLMValues GetValues(const ZYNPLMID& iOriginal) const;
    void SetValue(const ZYNPLMID& iOriginal, const ZYNString& iName, const ZYNDatum& iValue);

private:
    State _state = State::Closed;
    std::unordered_map<ZYNString, ZYNPLMValues, ZYNTextHash> _values;
};

/// Carries values between proxies and the copy dialog. The component cannot be created while the dialog is closed.
class ZYNIPLMCopyAttrEdition : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIPLMCopyAttrEdition);

    static constexpr const char* kComponentName = "ZYNPLMCopyAttrEdition";

    /// Gives the proxy the values that were kept for the object's copy.
    virtual void RestoreValues(const ZYNIInstance_var& ioProxy, const ZYNPLMID& iOriginal) = 0;
    /// Keeps the proxy's values, but for its dynamic attributes, for the object's copy.
    virtual void KeepValues(const ZYNIInstance_var& iProxy, const ZYNPLMID& iOriginal) = 0;
};

using ZYNIPLMCopyAttrEdition_var = ZYNHandle<ZYNIPLMCopyAttrEdition>;
