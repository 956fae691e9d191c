#include "core/ZYNPLMFrameServices.h"
#include "core/ZYNPLMProxyListener.h"

#include "platform/knowledge/AttributeServices.h"
#include "platform/knowledge/TypeServices.h"
#include "platform/plm/Restrictions.h"

namespace {

/// Whether the representation's attributes are edited together with those of the reference that aggregates it.
bool BelongsToItsOwner(const ZYNIPLMNavRepReference_var& iRepresentation)
{
    if (ZYNPLMRepCharacteristicServices::IsOnceInstanciable(*iRepresentation))
        return true;
    const ZYNIType_var type = ZYNQynObjectTypeAccessProtectedServices::GetFirstKQType(iRepresentation);
    return type && type->Name() == "MOXTimeAnalysisRepReference";
}

void Link(const ZYNIInstance_var& ioFrom, const char* iAttribute, const char* iType, const ZYNIInstance_var& iTo)
{
    ioFrom->AddDynamicAttribute(iAttribute, ZYNQynPLMNavPublicServices::RetrieveKnowledgeType(iType),
                                ZYNIQynParmFactory::CreateInstanceParameter(iTo));
}

/// Grows trees from the proxies that the caller has, and from new ones for the objects that it has none of.
struct TreeBuilder
{
    const ZYNListPtrZYNIPLMComponent& components;
    const ZYNListValZYNIInstance_var& proxies;
    ModeCode mode;
    ZYNPLMProxyListener*& listener;
    ZYNRawCollint* consumed;

    void AddRepresentations(const ZYNIPLMNavReference& iReference, const ZYNIInstance_var& ioRoot) const
    {
        for (const ZYNPLMAuthoringObject_var& entity : iReference.ListChildren(ZYNPLMCoreKind::RepInstance))
            if (const auto instance = As<ZYNIPLMNavRepInstance>(entity))
                AddRepresentation(instance, ioRoot);
    }

    void AddRepresentation(const ZYNIPLMNavRepInstance_var& iInstance, const ZYNIInstance_var& ioRoot) const
    {
        const ZYNIPLMNavRepReference_var representation = iInstance->GetRepReference();
        if (!representation || !BelongsToItsOwner(representation))
            return;

        const ZYNIInstance_var instanceProxy = AddChild(iInstance, ioRoot);
        const ZYNIInstance_var representationProxy = instanceProxy ? AddChild(representation, instanceProxy) : nullptr;
        if (!representationProxy)
            return;
        Link(instanceProxy, ZYNQynPLMDefinitions::ComputedAttribute_Reference, ZYNPLMTypeName::kRepReference,
             representationProxy);
        Link(representationProxy, ZYNQynPLMDefinitions::ComputedAttribute_AggregatingReference,
             ZYNPLMTypeName::kReference, ioRoot);
    }

    /// Gives the object's proxy; none when there is none, or it cannot tell which object it stands for.
    ZYNIInstance_var AddChild(const ZYNPLMAuthoringObject_var& iObject, const ZYNIInstance_var& ioParent) const
    {
        const ZYNIInstance_var child = FindOrGenerate(iObject);
        if (Failed(ZYNQynObjectAttrReadUIServices::AddDynamicAttributeOnProxy(
                child, Internal::kIsProxyOf, ZYNIQynParmFactory::CreateInstanceParameter(iObject))))
            return {};
        ioParent->AddChild(child);
        return child;
    }

    ZYNIInstance_var FindOrGenerate(const ZYNIPLMComponent_var& iComponent) const
    {
        for (int position = 1; position <= components.Size(); ++position) {
            if (!components[position] || components[position]->GetPLMID() != iComponent->GetPLMID())
                continue;
            if (consumed)
                consumed->Append(position);
            return proxies[position];
        }

        ZYNIInstance_var proxy;
        ZYNPLMFrameServices::GenerateProxyFromComponent(iComponent, mode, proxy, listener, nullptr,
                                                        /*iNotInSession=*/true, /*iCompleteNavigation=*/false,
                                                        /*iRunCheck=*/false, /*iWithExtensions=*/false);
        return proxy;
    }
};

} // namespace

ZYNStatus ZYNPLMFrameServices::CompleteProxyForNavigation(const ZYNListPtrZYNIPLMComponent& iComponents,
                                                          const ZYNListValZYNIInstance_var& iProxies, ModeCode iMode,
                                                          ZYNPLMProxyListener*& ioListener, ZYNRawCollint* ioConsumed)
{
    if (iComponents.IsEmpty() || iComponents.Size() != iProxies.Size())
        return E_INVALIDARG;
    if (As<ZYNIQELNavObjDesc>(iComponents[1]))
        return S_OK;

    const TreeBuilder builder{iComponents, iProxies, iMode, ioListener, ioConsumed};
    for (int position = 1; position <= iComponents.Size(); ++position)
        if (const auto reference = As<ZYNIPLMNavReference>(iComponents[position]); reference && iProxies[position])
            builder.AddRepresentations(*reference, iProxies[position]);
    return S_OK;
}

ZYNStatus ZYNPLMFrameServices::DetachProxy(const ZYNIInstance_var& iProxy)
{
    if (!iProxy)
        return E_INVALIDARG;

    const ZYNListValZYNIInstance_var children = ZYNStdVisitor<ZYNIInstance>::Collect(*iProxy);
    for (const ZYNIInstance_var& child : children)
        iProxy->RemoveChild(child);
    for (const ZYNIInstance_var& child : children)
        DetachProxy(child);
    return S_OK;
}

ZYNStatus ZYNPLMFrameServices::RemoveListenner(const ZYNIInstance_var& iProxy, ZYNPLMProxyListener* iListener,
                                               const ZYNListValZYNIInstance_var* iLeftAlone)
{
    if (!iProxy || !iListener)
        return E_INVALIDARG;

    for (const ZYNIInstance_var& child : ZYNStdVisitor<ZYNIInstance>::Collect(*iProxy))
        if (!iLeftAlone || !iLeftAlone->Contains(child))
            RemoveListenner(child, iListener);
    iProxy->RemoveListener(iListener);
    return S_OK;
}
