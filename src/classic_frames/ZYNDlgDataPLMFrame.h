#pragma once

#include "core/Export.h"

#include "platform/dialogs/Frames.h"
#include "platform/knowledge/Parameter.h"

/// What the data frames of the older rows have in common. Each is bound straight to a parameter: it writes the user's
/// edit there, and is greyed when users may not change it. Without a parameter it stays empty.
class ZYN_EXPORT ZYNDlgDataPLMFrame : public ZYNDlgFrame
{
    ZYN_DECLARE_CLASS(ZYNDlgDataPLMFrame, ZYNDlgFrame);

    /// Greys the frame once the parameter's user access is read-only.
    virtual void OnUserAccesChangeCB();
    /// A frame that its owner has greyed stays so, whatever becomes of the parameter's access.
    void SetSensitivity(ZYNDlgSensitivity iSensitivity) override;

protected:
    /// The frame is named after its class and the given name.
    ZYNDlgDataPLMFrame(ZYNDialog* iParent, const char* iClassName, const ZYNUnicodeString& iName,
                       ZYNIQynParm* iParameter);

    void GreyUnlessEditable();
    /// Fails once the parameter is closed to users: greying the frame finishes the edit in it.
    ZYNStatus Write(const ZYNDatum& iValue);

    const ZYNIQynParm_var _parm;

private:
    bool _greyedByOwner = false;
};
