#pragma once

#include "platform/plm/Space.h"

/// Asks again whether a shown object may be edited whenever it is redrawn, and notes the answer in its proxy.
class ZYNKWORedrawListener final : public ZYNPLMComponentRedrawListener
{
public:
    /// Each replaces the pair that it held; both may be empty.
    ZYNStatus SetReference(const ZYNIPLMComponent_var& iObject, const ZYNIInstance_var& iProxy);
    ZYNStatus SetInstance(const ZYNIPLMComponent_var& iObject, const ZYNIInstance_var& iProxy);

    /// Fails for a component that is neither of the two.
    ZYNStatus OnRedraw(const ZYNIPLMComponent_var& iComponent, const ZYNList<ZYNPLMComponentEvent>& iEvents) override;

    /// Whether both stand for one PLM object.
    static bool IsSameComponent(const ZYNIPLMComponent_var& iOne, const ZYNIPLMComponent_var& iOther);

private:
    ZYNIPLMComponent_var _pReferenceObject;
    ZYNIInstance_var _referenceProxy;
    ZYNIPLMComponent_var _pInstanceObject;
    ZYNIInstance_var _instanceProxy;
};
