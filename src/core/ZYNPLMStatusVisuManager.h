#pragma once

#include "platform/knowledge/Instance.h"
#include "platform/modeler/Command.h"

/// The record of one status light: the widget, what it stands for, and its icons.
class ZYNPLMStatusVisuManager : public ZYNBaseUnknown
{
    ZYN_DECLARE_CLASS(ZYNPLMStatusVisuManager, ZYNBaseUnknown);

    struct Icons
    {
        ZYNString ready = "I_GreenLightForEditProperties";
        ZYNString error = "I_RedLight";
        ZYNString finalisationFailed = "I_YellowLight";
        ZYNString nothingToCommit = "I_GreenLightForEditProperties";
    };

    /// An empty icon name keeps the one that the record has. Fails without a proxy or a widget.
    ZYNStatus SetStatusVisu(const ZYNIInstance_var& iProxy, ZYNCommand* iWidget, const ZYNString& iReady,
                            const ZYNString& iError, const ZYNString& iFinalisationFailed,
                            const ZYNString& iNothingToCommit, const ZYNIType_var& iType);

    /// The widget comes without a reference of its own.
    ZYNStatus GetStatusVisu(ZYNIInstance_var& oProxy, ZYNCommand*& oWidget, ZYNString& oReady, ZYNString& oError,
                            ZYNString& oFinalisationFailed, ZYNString& oNothingToCommit) const;
    ZYNStatus GetStatusVisu(ZYNIInstance_var& oProxy, ZYNCommand*& oWidget, ZYNString& oReady, ZYNString& oError,
                            ZYNString& oFinalisationFailed, ZYNString& oNothingToCommit, ZYNIType_var& oType) const;

    const ZYNIInstance_var& GetProxy() const { return _proxy; }
    ZYNCommand* GetWidget() const { return _widget.Get(); }
    const Icons& GetIcons() const { return _icons; }
    /// Whether the light stands for that type of the proxy or, without a type, for the proxy in any way.
    bool StandsFor(const ZYNIInstance_var& iProxy, const ZYNIType_var& iType) const;

private:
    ZYNIInstance_var _proxy;
    ZYNIType_var _type; // empty for the whole proxy
    ZYNCommand_var _widget;
    Icons _icons;
};

using ZYNPLMStatusVisuManager_var = ZYNHandle<ZYNPLMStatusVisuManager>;
