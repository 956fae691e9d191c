#pragma once

#include "platform/knowledge/Instance.h"

// The making of volatile instances. Each operation gives an empty handle for an empty type or instance.

class ZYNIQynExpressionFactory
{
public:
    /// An instance that adopts the given parameters as its attributes.
    static ZYNIInstance_var CreateInstance(const ZYNIType_var& iType, const ZYNUnicodeString& iName,
                                           const ZYNListValZYNIQynParm_var& iParameters = {});
};

/// The factories and the parameter dictionary have no state: their operations can also be called on the class.
class ZYNQynGlobalFunctions
{
public:
    /// Defines the built-in types now, rather than at their first use.
    static void InitializeLiteralsEnvironment();
    static ZYNParmDictionary GetParmDictionary() { return {}; }
    static ZYNIQynParmFactory GetVolatileFactory() { return {}; }
    static ZYNIQynExpressionFactory GetVolatileExpressionFactory() { return {}; }
};

class ZYNKwePLMCustomizationServices
{
public:
    /// See `ZYNIInstance::CreateVolatileCopy`.
    static ZYNIInstance_var CreateVolatileInstanceFromInstance(const ZYNIInstance_var& iInstance,
                                                               const ZYNIType_var& iType, bool iWithExtensions);
    static ZYNStatus ExtendProxyWithType(const ZYNIInstance_var& iProxy, const ZYNIType_var& iType);
};

/// What business rules run on.
class ZYNBRExecutionServices
{
public:
    /// The attribute in which a context holds the name of its operation.
    static constexpr const char* kOperationId = "OperationId";

    /// A copy without the extension types, of the given type or else of the instance's.
    static ZYNIInstance_var CreateVolatileCopy(const ZYNIInstance_var& iInstance, const ZYNIType_var& iType = {});
    /// An instance with every attribute unset.
    static ZYNIInstance_var CreateVolatileInstance(const ZYNIType_var& iType);
    /// A new instance whose attributes have their default values, or none. Its parameters may outlive it.
    static ZYNIInstance_var GetDefaultValues(const ZYNIType_var& iType);
    /// An instance that tells a rule about its occasion: the operation, and the parameters under their names.
    static ZYNIInstance_var CreateContext(const ZYNUnicodeString& iName, const ZYNUnicodeString& iOperation,
                                          const ZYNListValZYNIQynParm_var& iParameters);
};

class ZYNBRGlobalFunctions
{
public:
    static ZYNBRExecutionServices GetBRExecutionServicesLevel1() { return {}; }
};
