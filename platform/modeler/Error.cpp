#include "platform/modeler/Error.h"

#include "platform/system/MsgCatalog.h"
#include "platform/system/Runtime.h"

namespace {

struct LastErrorSlot final : ZYNService
{
    LastErrorSlot() : ZYNService(ZYNLayer::Modeler) {}

    // An error may hold objects of any layer.
    void Stop() override { error = nullptr; }

    ZYNError_var error;
};

} // namespace

ZYNError::ZYNError(unsigned iId, ZYNString iKey, ZYNString iCatalog)
    : _id(iId), _key(std::move(iKey)), _catalog(std::move(iCatalog))
{}

ZYNError::ZYNError(ZYNString iKey, ZYNString iCatalog, ZYNListValZYNUnicodeString iParameters)
    : _key(std::move(iKey)), _catalog(std::move(iCatalog)), _parameters(std::move(iParameters))
{}

ZYNError* ZYNError::Setup(const char* iFile, int iLine)
{
    _file = iFile;
    _line = iLine;
    return this;
}

ZYNUnicodeString ZYNError::GetNLSMessage() const
{
    return BuildMessage("", _parameters);
}

ZYNUnicodeString ZYNError::GetNLSDiagnostic() const
{
    return BuildMessage(".Diagnostic", _diagnostics);
}

ZYNUnicodeString ZYNError::BuildMessage(std::string_view iKeySuffix,
                                        const ZYNListValZYNUnicodeString& iParameters) const
{
    for (const ZYNErrorDescription& row : GetErrorTable())
        if (_key.IsEmpty() && row.id == _id)
            return ZYNMsgCatalog::BuildMessage(row.catalog, ZYNString(row.key) + iKeySuffix, iParameters);
    return ZYNMsgCatalog::BuildMessage(_catalog, _key + iKeySuffix, iParameters);
}

void ZYNError::raise() const
{
    throw ZYNErrorException(CloneSelf());
}

void ZYNError::raise_ptr()
{
    throw this;
}

ZYNStatus ZYNError::GetReturn(ZYNErrorType iType, const ZYNError_var& iError, std::source_location iPlace)
{
    iError->Setup(iPlace.file_name(), static_cast<int>(iPlace.line()))->SetInformationOnErrorType(iType);
    ZYNRuntime::Get<LastErrorSlot>().error = iError;
    return E_FAIL;
}

ZYNError_var ZYNError::ZYNGetLastError(ZYNStatus iStatus)
{
    return Failed(iStatus) ? ZYNRuntime::Get<LastErrorSlot>().error : nullptr;
}

void ZYNError::ZYNCleanLastError()
{
    ZYNRuntime::Get<LastErrorSlot>().error = nullptr;
}

ZYNErrorException::ZYNErrorException(ZYNError_var iError)
    : std::runtime_error(iError->GetNLSMessage().CStr()), _error(std::move(iError))
{}
