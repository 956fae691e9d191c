#include "core/ZYNPLMFrameServices.h"

#include "platform/plm/PathElement.h"
#include "platform/plm/Restrictions.h"
#include "platform/plm/Selectables.h"
#include "platform/plm/Space.h"

namespace {

/// The components whose attributes are shown. What is no component leaves its place empty.
struct Shown
{
    Shown() = default;
    explicit Shown(const ZYNBaseUnknown_var& iReference, const ZYNBaseUnknown_var& iInstance = {})
        : reference(As<ZYNIPLMComponent>(iReference)), instance(As<ZYNIPLMComponent>(iInstance))
    {}

    ZYNIPLMComponent_var reference;
    ZYNIPLMComponent_var instance;
};

Shown ShownFor(const ZYNIPLMNavOccurrence& iOccurrence)
{
    const ZYNIPLMNavInstance_var& instance = iOccurrence.GetInstance();
    return Shown(instance ? instance->GetReference() : iOccurrence.GetReference(), instance);
}

Shown ShownFor(const ZYNIPLMNavRepOccurrence& iOccurrence)
{
    const ZYNIPLMNavRepInstance_var& instance = iOccurrence.GetRepInstance();
    return Shown(instance ? instance->GetRepReference() : iOccurrence.GetRepReference(), instance);
}

/// What an in-session instance of either kind is an instance of; nothing for any other component.
std::optional<ZYNBaseUnknown_var> ReferenceOf(const ZYNIPLMComponent_var& iComponent)
{
    if (const auto instance = As<ZYNIPLMNavInstance>(iComponent))
        return instance->GetReference();
    if (const auto instance = As<ZYNIPLMNavRepInstance>(iComponent))
        return instance->GetRepReference();
    return std::nullopt;
}

Shown ShownForFoundComponent(const ZYNIPLMComponent_var& iComponent)
{
    const std::optional<ZYNPLMCoreKind> kind = iComponent->GetCoreKind();
    if (!kind) {
        const auto instance = As<ZYNIPLMNavInstance>(iComponent);
        return instance ? Shown(instance->GetReference(), instance) : Shown(iComponent);
    }
    if (kind != ZYNPLMCoreKind::Instance && kind != ZYNPLMCoreKind::RepInstance)
        return Shown(iComponent);

    ZYNBaseUnknown_var reference = ReferenceOf(iComponent).value_or(nullptr);
    if (const auto product = As<ZYNIPrdObject>(iComponent); product && !reference)
        reference = product->GetReferenceObject();
    return reference ? Shown(reference, iComponent) : Shown(iComponent, iComponent);
}

/// Nothing for a result that leads to no object.
std::optional<Shown> ShownForSearchResult(ZYNISearchObject& iResult)
{
    if (const auto found = iResult.GetComponentObject())
        if (const ZYNIPLMComponent_var component = found->GetComponent())
            return ShownForFoundComponent(component);

    const ZYNIQELNavObjDesc_var object = iResult.GetObjectDescription();
    if (!object)
        return std::nullopt;
    const auto product = As<ZYNIImmObjectProd>(object);
    const Shown shown(product ? product->GetReference() : nullptr);
    return shown.reference ? shown : Shown(object);
}

std::optional<Shown> ShownForElement(const ZYNBaseUnknown_var& iElement)
{
    if (const auto occurrence = As<ZYNIImmOccurrenceNavigate>(iElement)) {
        const bool hidesInstance = ZYNPLMCommandTypeServices::IsUnicornWithoutTab(iElement);
        return Shown(occurrence->GetReference(), hidesInstance ? nullptr : occurrence->GetInstance());
    }
    if (const auto occurrence = As<ZYNIPLMNavOccurrence>(iElement))
        return ShownFor(*occurrence);
    if (const auto occurrence = As<ZYNIPLMNavRepOccurrence>(iElement))
        return ShownFor(*occurrence);
    if (const auto result = As<ZYNISearchObject>(iElement))
        return ShownForSearchResult(*result);
    return std::nullopt;
}

std::optional<Shown> ShownAlongPath(const ZYNPathElement& iPath)
{
    if (const auto occurrence = iPath.SearchObject<ZYNIPLMNavRepOccurrence>())
        return ShownFor(*occurrence);
    if (const auto occurrence = iPath.SearchObject<ZYNIPLMNavOccurrence>())
        return ShownFor(*occurrence);
    if (const auto component = iPath.SearchObject<ZYNIPLMComponent>())
        return Shown(ReferenceOf(component).value_or(component));
    return std::nullopt;
}

/// The leaf; for a port or a connection, the element that owns it.
ZYNBaseUnknown_var SelectedElement(ZYNPathElement& ioPath)
{
    ioPath.InitToLeafElement();
    const ZYNBaseUnknown_var leaf = ioPath.NextFatherElement();
    const bool standsForOwner =
        leaf && (leaf->IsAKindOf("ZYNRFLPLMPortOccurrence") || leaf->IsAKindOf("ZYNRFLPLMConnectionOccurrence"));
    return standsForOwner ? ioPath.NextFatherElement() : leaf;
}

Shown ShownFor(ZYNPathElement& ioPath)
{
    const ZYNBaseUnknown_var element = SelectedElement(ioPath);
    if (!element)
        return {};
    if (const std::optional<Shown> shown = ShownForElement(element))
        return *shown;
    if (const std::optional<Shown> shown = ShownAlongPath(ioPath))
        return *shown;
    const auto node = As<ZYNIImmQELPLMObjectUI>(element);
    return node ? Shown(node->GetReferenceObject(), node->GetInstanceObject()) : Shown();
}

} // namespace

ZYNStatus ZYNPLMFrameServices::GetObjectToDisplay(ZYNPathElement* iPath, ZYNBaseUnknown*& oReference,
                                                  ZYNBaseUnknown*& oInstance)
{
    oReference = oInstance = nullptr;
    if (!iPath)
        return S_OK;

    const ZYNPathElement_var toPublication = iPath->GetSubPath<PLMIPublication>();
    ZYNPathElement& path = toPublication ? *toPublication : *iPath;
    Shown shown = ShownFor(path);
    if (const auto occurrence = path.SearchObject<ZYNIPLMNavOccurrence>())
        CompleteElements({shown.reference, shown.instance}, {occurrence, occurrence});

    oReference = shown.reference.Detach();
    oInstance = shown.instance.Detach();
    return S_OK;
}

ZYNStatus ZYNPLMFrameServices::CompleteElements(const ZYNListValZYNIPLMComponent_var& iComponents,
                                                const ZYNListPtrZYNIPLMNavOccurrence& iOccurrences)
{
    if (iComponents.Size() != iOccurrences.Size())
        return E_FAIL;

    const ZYNPLMExtendedNavigationUnlocker unlocker;
    ZYNPLMSceneCompletionQuery query{.level = ZYNPLMCompletionLevel::Complete,
                                     .profile = ZYNPLMSceneCompletionQuery::kUpgrade};
    for (int position = 1; position <= iComponents.Size(); ++position) {
        const auto level = ZYNPLMComponentServicesProtected::GetCompletionLevel(iComponents[position]);
        if (!level || level == ZYNPLMCompletionLevel::Complete)
            continue;
        query.objects.Append(iComponents[position]->GetPLMID());
        if (iOccurrences[position])
            query.occurrences.Append(iOccurrences[position]);
    }
    return query.objects.IsEmpty() ? S_OK : ZYNPLMSceneCompletionServices::SwitchAndRefresh(query);
}
