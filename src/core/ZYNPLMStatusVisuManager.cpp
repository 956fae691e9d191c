#include "core/ZYNPLMStatusVisuManager.h"

namespace {

void ReplaceUnlessEmpty(ZYNString& ioName, const ZYNString& iNewName)
{
    if (!iNewName.IsEmpty())
        ioName = iNewName;
}

} // namespace

ZYNStatus ZYNPLMStatusVisuManager::SetStatusVisu(const ZYNIInstance_var& iProxy, ZYNCommand* iWidget,
                                                 const ZYNString& iReady, const ZYNString& iError,
                                                 const ZYNString& iFinalisationFailed,
                                                 const ZYNString& iNothingToCommit, const ZYNIType_var& iType)
{
    if (!iProxy || !iWidget)
        return E_FAIL;

    ReplaceUnlessEmpty(_icons.ready, iReady);
    ReplaceUnlessEmpty(_icons.error, iError);
    ReplaceUnlessEmpty(_icons.finalisationFailed, iFinalisationFailed);
    ReplaceUnlessEmpty(_icons.nothingToCommit, iNothingToCommit);
    _proxy = iProxy;
    _type = iType;
    _widget = iWidget;
    return S_OK;
}

ZYNStatus ZYNPLMStatusVisuManager::GetStatusVisu(ZYNIInstance_var& oProxy, ZYNCommand*& oWidget, ZYNString& oReady,
                                                 ZYNString& oError, ZYNString& oFinalisationFailed,
                                                 ZYNString& oNothingToCommit) const
{
    oProxy = _proxy;
    oWidget = _widget.Get();
    oReady = _icons.ready;
    oError = _icons.error;
    oFinalisationFailed = _icons.finalisationFailed;
    oNothingToCommit = _icons.nothingToCommit;
    return S_OK;
}

ZYNStatus ZYNPLMStatusVisuManager::GetStatusVisu(ZYNIInstance_var& oProxy, ZYNCommand*& oWidget, ZYNString& oReady,
                                                 ZYNString& oError, ZYNString& oFinalisationFailed,
                                                 ZYNString& oNothingToCommit, ZYNIType_var& oType) const
{
    oType = _type;
    return GetStatusVisu(oProxy, oWidget, oReady, oError, oFinalisationFailed, oNothingToCommit);
}

bool ZYNPLMStatusVisuManager::StandsFor(const ZYNIInstance_var& iProxy, const ZYNIType_var& iType) const
{
    return _proxy == iProxy && (!iType || (_type && _type->Name() == iType->Name()));
}
