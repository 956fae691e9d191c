#pragma once

#include "platform/modeler/Object.h"
#include "platform/system/Status.h"
#include "platform/system/String.h"

#include <source_location>
#include <span>
#include <stdexcept>

class ZYNError;
using ZYNError_var = ZYNHandle<ZYNError>;
using ZYNListPtrZYNError = ZYNList<ZYNError_var>;

/// How grave an error is.
enum class ZYNErrorType { Critical = 2, Warning = 3 };

/// A row of an error class's own table, which gives the identifiers their messages.
struct ZYNErrorDescription
{
    unsigned id;
    const char* key;
    const char* catalog;
};

/// Says why something failed, in a message of a catalog. Errors travel through the last-error slot.
class ZYNError : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_CLASS(ZYNError, ZYNBaseUnknown);

    explicit ZYNError(unsigned iId, ZYNString iKey = {}, ZYNString iCatalog = {});
    ZYNError(ZYNString iKey, ZYNString iCatalog, ZYNListValZYNUnicodeString iParameters = {});

    /// Notes where in the sources the error was reported.
    virtual ZYNError* Setup(const char* iFile, int iLine);
    const ZYNString& GetSourceFile() const { return _file; }
    int GetSourceLine() const { return _line; }

    const ZYNString& GetKey() const { return _key; }

    /// The message of the key, with the parameters filled in.
    ZYNUnicodeString GetNLSMessage() const;
    const ZYNListValZYNUnicodeString& GetNLSParameters() const { return _parameters; }
    void SetNLSParameters(ZYNListValZYNUnicodeString iParameters) { _parameters = std::move(iParameters); }

    /// The details: the message of the key followed by ".Diagnostic", with parameters of its own.
    ZYNUnicodeString GetNLSDiagnostic() const;
    void SetNLSDiagnosticParams(ZYNListValZYNUnicodeString iParameters) { _diagnostics = std::move(iParameters); }

    ZYNErrorType GetInformationOnErrorType() const { return _type; }
    void SetInformationOnErrorType(ZYNErrorType iType) { _type = iType; }

    /// The messages of errors that were built from an identifier alone.
    virtual std::span<const ZYNErrorDescription> GetErrorTable() const { return {}; }
    virtual ZYNError_var CloneSelf() const { return Make<ZYNError>(*this); }
    /// Throws a copy, as a `ZYNErrorException`.
    [[noreturn]] virtual void raise() const;
    /// Throws the pointer to this object.
    [[noreturn]] virtual void raise_ptr();

    /// Puts the error into the last-error slot, with the place of the call, and gives the failure to return.
    static ZYNStatus GetReturn(ZYNErrorType iType, const ZYNError_var& iError,
                               std::source_location iPlace = std::source_location::current());
    /// The error behind a failure, which stays in the slot; none for a success.
    static ZYNError_var ZYNGetLastError(ZYNStatus iStatus);
    static void ZYNCleanLastError();

private:
    ZYNUnicodeString BuildMessage(std::string_view iKeySuffix, const ZYNListValZYNUnicodeString& iParameters) const;

    unsigned _id = 0;
    ZYNString _key;
    ZYNString _catalog;
    ZYNListValZYNUnicodeString _parameters;
    ZYNListValZYNUnicodeString _diagnostics;
    ZYNErrorType _type = ZYNErrorType::Critical;
    ZYNString _file;
    int _line = 0;
};

/// An error in what the user entered.
class ZYNInputError : public ZYNError
{
    ZYN_DECLARE_CLASS(ZYNInputError, ZYNError);

    using ZYNError::ZYNError;
    ZYNError_var CloneSelf() const override { return Make<ZYNInputError>(*this); }
};

/// An error that was raised.
class ZYNErrorException : public std::runtime_error
{
public:
    explicit ZYNErrorException(ZYNError_var iError);

    const ZYNError_var& GetError() const { return _error; }

private:
    ZYNError_var _error;
};
