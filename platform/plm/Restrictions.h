#pragma once

#include "platform/plm/Component.h"

// What the application has decided about showing and editing an object. Each answer comes from its facts.

class ZYNPLMEditabilityServices
{
public:
    /// For each component, whether it may be edited. An empty one may not.
    static std::vector<bool> GetEditabilityStatus(const ZYNListPtrZYNIPLMComponent& iComponents);
};

class ZYNPLMLifeERObjectServices
{
public:
    /// Whether the object is managed as an entity or a relation, outside the product structure.
    static bool IsItEntiteRelation(const ZYNIPLMComponent& iComponent)
    {
        return iComponent.Is(ZYNPLMFact::kEntityRelation);
    }
};

class ZYNCfgFilterableWebServices
{
public:
    /// An answer for each instance, loaded or not; none at all when the store cannot tell of one of them.
    static std::vector<bool> InstancesBelongToFrozenEvolution(const ZYNListValZYNPLMID& iInstances);
};

class ZYNPLMRepCharacteristicServices
{
public:
    static bool IsOnceInstanciable(const ZYNIPLMComponent& iRepresentation)
    {
        return iRepresentation.Is(ZYNPLMFact::kOnceInstantiable);
    }
};

class ZYNPLMCommandTypeServices
{
public:
    /// Whether the object, or the instance of that occurrence of the navigator, is shown without an instance tab.
    static bool IsUnicornWithoutTab(const ZYNBaseUnknown_var& iObject);
};
