#pragma once

#include "platform/knowledge/Parameter.h"

#include <optional>

// What sites wrote before there were business rules, to give a new object its first values. The platform only states
// the contracts: a site that still has such code registers it in a module of its own.

class PLMPSIAttrInfos
{
public:
    explicit PLMPSIAttrInfos(ZYNString iName) : _name(std::move(iName)) {}

    const ZYNString& GetName() const { return _name; }

private:
    ZYNString _name;
};

/// An attribute, and the value that it is to start with.
class PLMPSIAttrValuation
{
public:
    PLMPSIAttrValuation(PLMPSIAttrInfos iAttribute, ZYNIValue_var iValue)
        : _attribute(std::move(iAttribute)), _value(std::move(iValue))
    {}

    const PLMPSIAttrInfos& GetPrdAttrInfos() const { return _attribute; }
    /// Empty when the exit could not make one.
    const ZYNIValue_var& GetPrdAttrValue() const { return _value; }

private:
    PLMPSIAttrInfos _attribute;
    ZYNIValue_var _value;
};

using ZYNListValPLMPSIAttrValuation = ZYNList<PLMPSIAttrValuation>;

class PLMIPSIUEAttrPrevaluation : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(PLMIPSIUEAttrPrevaluation);

    virtual ZYNListValPLMPSIAttrValuation Prevaluate(const ZYNString& iEnvironment) = 0;
};

class PLMIPSIUEIdentificationSet : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(PLMIPSIUEIdentificationSet);

    /// The attribute that identifies the object, if the exit knows of one.
    virtual std::optional<PLMPSIAttrInfos> GetIdentifier() = 0;
    virtual std::optional<PLMPSIAttrValuation> Identify(const PLMPSIAttrInfos& iIdentifier,
                                                        const ZYNString& iEnvironment) = 0;
};

class PLMIPSIUserExitProvider : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(PLMIPSIUserExitProvider);

    /// The exit with the interface of that name for a type in an environment; empty when there is none.
    virtual ZYNBaseUnknown_var GetUserExit(std::string_view iInterface, const ZYNString& iTypeName,
                                           const ZYNString& iEnvironment) = 0;
};

using PLMIPSIUserExitProvider_var = ZYNHandle<PLMIPSIUserExitProvider>;
