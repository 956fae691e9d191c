#pragma once

#include "platform/knowledge/Instance.h"
#include "platform/plm/Errors.h"
#include "platform/plm/Metadata.h"

#include <functional>
#include <map>

/// Attributes and what is wrong with each, position by position.
struct ZYNPLMFindings
{
    ZYNListValZYNString attributes;
    ZYNListValZYNUnicodeString messages;

    /// There is at least one, and each has its message.
    bool AreUsable() const { return !attributes.IsEmpty() && attributes.Size() == messages.Size(); }
};

/// What rules found. It is the last error after a valuation that found anything, warnings alone included, and
/// after any other rule that found errors.
class PLMBLAttributesValuationError : public ZYNError
{
    ZYN_DECLARE_CLASS(PLMBLAttributesValuationError, ZYNError);

    PLMBLAttributesValuationError(ZYNPLMFindings iErrors, ZYNPLMFindings iWarnings);

    const ZYNPLMFindings& GetErrors() const { return _errors; }
    const ZYNPLMFindings& GetWarnings() const { return _warnings; }
    ZYNError_var CloneSelf() const override { return Make<PLMBLAttributesValuationError>(*this); }

private:
    ZYNPLMFindings _errors;
    ZYNPLMFindings _warnings;
};

/// What a rule works with: the object, the occasion, and the way to report.
class ZYNPLMRuleRun
{
public:
    ZYNPLMRuleRun(ZYNIInstance_var iObject, ZYNIInstance_var iContext)
        : _object(std::move(iObject)), _context(std::move(iContext))
    {}

    const ZYNIInstance_var& Object() const { return _object; }
    /// Unset when the object has no such attribute.
    ZYNDatum Get(std::string_view iAttribute) const;
    /// Writes the value only if it differs, so that running a rule again modifies nothing.
    ZYNStatus Set(std::string_view iAttribute, const ZYNDatum& iValue);

    /// A parameter of the occasion, such as "CopyFrom" or "CoupledRef"; empty when it has none of that name.
    ZYNIQynParm_var GetParameter(std::string_view iName) const;
    /// The same as a text, such as "OperationId" and "IdString" in an initialisation, or "EditAttributeId" in
    /// a propagation.
    ZYNUnicodeString GetText(std::string_view iName) const;

    void AddError(const ZYNString& iAttribute, const ZYNUnicodeString& iMessage);
    /// Only a valuation reports its warnings.
    void AddWarning(const ZYNString& iAttribute, const ZYNUnicodeString& iMessage);
    /// Fails as a whole, with a plain error that has no lists.
    void Fail(const ZYNUnicodeString& iMessage) { _failure = iMessage; }

    /// `S_OK`, or the failure with its error in the last-error slot.
    ZYNStatus Conclude(bool iWithWarnings);

private:
    ZYNIInstance_var _object;
    ZYNIInstance_var _context;
    ZYNPLMFindings _errors;
    ZYNPLMFindings _warnings;
    std::optional<ZYNUnicodeString> _failure;
};

using ZYNPLMRule = std::function<void(ZYNPLMRuleRun&)>;

/// The rules of a type, any of which may be missing. They also run on objects of the types below it, before those
/// types' own, and on objects that it extends.
struct ZYNPLMLogic
{
    /// Gives a new object its first values.
    ZYNPLMRule initialization;
    /// Checks the values, after every edit.
    ZYNPLMRule valuation;
    /// Derives values from others, when the object is shown and after every edit.
    ZYNPLMRule propagation;
    /// The last word before a commit.
    ZYNPLMRule finalization;
};

enum class PLMBLAccessId { IdentificationInitialization = 1, Valuation = 2, Propagation = 3, Finalization = 6 };

// The accesses. Each call gives `S_OK`, also where no rule is registered, or a failure with its error in the
// last-error slot; `E_INVALIDARG` for an empty object.

struct PLMIBLIdentificationInitialization
{
    static constexpr PLMBLAccessId kAccessId = PLMBLAccessId::IdentificationInitialization;
    /// The context names the operation.
    ZYNStatus Initialize(const ZYNIInstance_var& iContext, const ZYNIInstance_var& iObject) const;
};

struct PLMIBLAttributesValuation
{
    static constexpr PLMBLAccessId kAccessId = PLMBLAccessId::Valuation;
    ZYNStatus Check(const ZYNIInstance_var& iObject) const;
};

struct PLMIBLAttributesPropagation
{
    static constexpr PLMBLAccessId kAccessId = PLMBLAccessId::Propagation;
    /// Runs the rules of the given extension type, or without one those of the object's own type.
    ZYNStatus Propagate(const ZYNIInstance_var& iContext, const ZYNIInstance_var& iObject,
                        const ZYNIType_var& iType) const;
};

struct PLMIBLAttributesFinalize
{
    static constexpr PLMBLAccessId kAccessId = PLMBLAccessId::Finalization;
    ZYNStatus Finalize(const ZYNIInstance_var& iObject) const;
};

/// The rules that the application registered.
class PLMBusinessLogicManager final : public ZYNService
{
public:
    PLMBusinessLogicManager() : ZYNService(ZYNLayer::PLM) {}
    static PLMBusinessLogicManager& Get();

    /// The rules of the type of that name, to fill in: `GetLogic("Bolt").valuation = [](ZYNPLMRuleRun& ioRun) {};`
    ZYNPLMLogic& GetLogic(const ZYNString& iType) { return _logic[iType]; }

    /// `GetBusinessLogicAccess<PLMIBLAttributesValuation>().Check(proxy)`
    template <class Access>
    static Access GetBusinessLogicAccess()
    {
        return {};
    }

    /// Runs that rule of each of the types, and of the types above them, once.
    ZYNStatus Run(PLMBLAccessId iRule, const ZYNListValZYNIType_var& iTypes, ZYNPLMRuleRun iRun) const;

    // A rule may hold objects of any layer.
    void Stop() override { _logic.clear(); }

private:
    std::map<ZYNString, ZYNPLMLogic, std::less<>> _logic;
};

class ZYNPLMNewUILevel
{
public:
    /// Whether new objects are initialised by `ZYNQynPLMNavServices::InitializeProxyWithBusinessLogic`.
    static bool NewPLMNewUI();
};

/// The occasion of an initialisation.
struct ZYNBRExtraParameters
{
    ZYNUnicodeString operation;
    ZYNListValZYNIQynParm_var parameters;
};

class ZYNQynPLMNavServices
{
public:
    /// A volatile instance that adopts the given parameters; its other attributes are unset. Empty without a type.
    static ZYNIInstance_var CreatePLMProxyFromTypeAndEnvironment(const ZYNIType_var& iType,
                                                                 const ZYNListValZYNIQynParm_var& iParameters = {});
    /// Runs the same rules as `PLMIBLIdentificationInitialization`.
    static ZYNStatus InitializeProxyWithBusinessLogic(const ZYNIInstance_var& iProxy,
                                                      const ZYNBRExtraParameters& iOccasion);
};

/// To whom an attribute is exposed.
enum class ZYNPLMExposition { Code = 0, Users = 1 };

class ZYNPLMMngtBLServices
{
public:
    static ZYNUnicodeString GetPrefixAndSuffix();
    /// `E_FAIL` for an attribute that is not exposed that far; `E_INVALIDARG` for none.
    static ZYNStatus IsValidExposition(const ZYNPLMAttribute_var& iAttribute, ZYNPLMExposition iExposition);

    // Names and values go position by position; those that are no attribute of the type, or no parameter, are
    // skipped. Each gives an empty handle without a type, or for lists of different lengths.

    /// A volatile instance that adopts the parameters.
    static ZYNIInstance_var CreateInstance(const ZYNPLMType_var& iType, const ZYNListValZYNString& iNames,
                                           const ZYNListValZYNBaseUnknown_var& iValues);
    /// A volatile instance with copies of them.
    static ZYNIInstance_var CreateInstanceRepresentingAttributes(const ZYNPLMType_var& iType,
                                                                 const ZYNListValZYNString& iNames,
                                                                 const ZYNListValZYNBaseUnknown_var& iValues);
};
