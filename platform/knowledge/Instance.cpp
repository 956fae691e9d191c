#include "platform/knowledge/Instance.h"

#include <algorithm>

namespace {

ZYNIQynParm_var CreateParameter(const ZYNAttributeInfos& iAttribute)
{
    ZYNIQynParm_var parameter = ZYNIQynParmFactory::CreateLiteral(iAttribute.Type(), iAttribute.Name());
    if (!iAttribute.IsWritable()) {
        parameter->SetUserAccess(ZYNUserAccess::ReadOnly);
        parameter->SetReadOnly(true);
    }
    if (!iAttribute.GetDefinition().unit.IsEmpty())
        parameter->SetDisplayUnit(iAttribute.GetCurrentUnitForManipulation());
    return parameter;
}

bool Holds(const ZYNList<ZYNWeakHandle<ZYNIInstanceListener>>& iListeners, const ZYNIInstanceListener_var& iListener)
{
    return std::ranges::any_of(iListeners, [&](const auto& iOne) { return iListener == iOne.Get(); });
}

} // namespace

/// Listeners may add and remove listeners meanwhile, and drop the last handle to this instance.
template <class Message>
void ZYNIInstance::Tell(Message iMessage)
{
    const ZYNIInstance_var self(this);
    for (const auto listeners = _listeners; const auto& known : listeners)
        if (const ZYNIInstanceListener_var listener = known.Get(); listener && Holds(_listeners, listener))
            iMessage(*listener, self);
}

ZYNIInstance::ZYNIInstance(ZYNIType_var iType, ZYNUnicodeString iName, const ZYNListValZYNIQynParm_var& iParameters)
    : _type(std::move(iType)), _name(std::move(iName))
{
    AddAttributesOf(_type);
    for (const ZYNIQynParm_var& parameter : iParameters) {
        if (!parameter)
            continue;
        // A stored object must keep its own, or its writes would no longer reach the store.
        const bool isStored = parameter->_owner && !parameter->_owner->IsVolatile();
        AdoptParameter(isStored ? ZYNIQynParmFactory::Copy(parameter) : parameter);
    }
}

ZYNIInstance::~ZYNIInstance()
{
    Tell([](ZYNIInstanceListener& ioListener, const ZYNIInstance_var& iSelf) { ioListener.Removed(iSelf); });
    for (const auto& [name, attribute] : _attributes)
        Disown(*attribute.parameter);
}

ZYNIQynParm_var ZYNIInstance::GetValue(std::string_view iName) const
{
    const Attribute* attribute = Find(iName);
    return attribute ? attribute->parameter : nullptr;
}

ZYNStatus ZYNIInstance::SetValue(std::string_view iName, const ZYNIValue_var& iValue)
{
    const ZYNIQynParm_var parameter = GetValue(iName);
    return parameter ? parameter->ValuateFrom(iValue) : E_FAIL;
}

ZYNStatus ZYNIInstance::SetContent(std::string_view iName, const ZYNDatum& iValue)
{
    const ZYNIQynParm_var parameter = GetValue(iName);
    return parameter ? parameter->Valuate(iValue) : E_FAIL;
}

void ZYNIInstance::LoadValue(std::string_view iName, const ZYNDatum& iValue)
{
    const ZYNIQynParm_var parameter = GetValue(iName);
    if (parameter && parameter->Keep(parameter->Type()->Convert(iValue).value_or(iValue), nullptr))
        parameter->Announce(true);
}

ZYNStatus ZYNIInstance::AskToWrite(const ZYNIQynParm& iParameter, const ZYNDatum& iValue)
{
    const Attribute* attribute = Find(iParameter._attributeName);
    if (!attribute || attribute->dynamic)
        return S_OK;
    const ZYNIInstance_var alive(this);
    return AcceptWrite(attribute->description.infos, iValue);
}

void ZYNIInstance::NotifyValueChanged(std::string_view iName)
{
    const Attribute* attribute = _listeners.IsEmpty() ? nullptr : Find(iName);
    if (!attribute)
        return;
    Tell([name = attribute->description.infos.Name(), value = attribute->parameter](ZYNIInstanceListener& ioListener,
                                                                                    const ZYNIInstance_var& iSelf) {
        ioListener.AttributeChanged(iSelf, name, value);
    });
}

std::optional<ZYNAttributeInfos> ZYNIInstance::FindAttribute(std::string_view iName) const
{
    const Attribute* attribute = Find(iName);
    return attribute ? std::optional(attribute->description.infos) : std::nullopt;
}

std::optional<ZYNLocatedAttribute> ZYNIInstance::LocateAttribute(std::string_view iName) const
{
    const Attribute* attribute = Find(iName);
    return attribute ? std::optional(attribute->description) : std::nullopt;
}

ZYNIQynParm_var ZYNIInstance::AddDynamicAttribute(const ZYNUnicodeString& iName, const ZYNIType_var& iType,
                                                  const ZYNIValue_var& iValue)
{
    if (iName.IsEmpty() || !iType)
        return {};

    const ZYNIQynParm_var existing = GetValue(iName);
    const ZYNIQynParm_var parameter = existing ? existing : ZYNIQynParmFactory::CreateLiteral(iType, iName);
    if (Failed(parameter->ValuateFrom(iValue)))
        return {};
    if (existing)
        return existing;

    AdoptParameter(parameter);
    parameter->Keep(parameter->Content(), parameter->AsInstance()); // now as an attribute's link
    Tell([&](ZYNIInstanceListener& ioListener, const ZYNIInstance_var& iSelf) {
        ioListener.AttributeAdded(iSelf, iName, parameter);
    });
    return parameter;
}

ZYNStatus ZYNIInstance::RemoveDynamicAttribute(const ZYNUnicodeString& iName)
{
    if (!HasDynamicAttribute(iName))
        return E_FAIL;

    const auto removed = _attributes.extract(iName);
    Disown(*removed.mapped().parameter);
    _descriptions.RemoveIf([&](const ZYNAttributeInfos& iOne) { return iOne.Name() == removed.key(); });
    Tell([&](ZYNIInstanceListener& ioListener, const ZYNIInstance_var& iSelf) {
        ioListener.AttributeRemoved(iSelf, removed.key());
    });
    return S_OK;
}

bool ZYNIInstance::HasDynamicAttribute(std::string_view iName) const
{
    const Attribute* attribute = Find(iName);
    return attribute && attribute->dynamic;
}

ZYNStatus ZYNIInstance::AddExtensionType(const ZYNIType_var& iType)
{
    if (!iType)
        return E_INVALIDARG;
    const auto isIt = [&](const ZYNIType_var& iOne) { return iOne->Name() == iType->Name(); };
    if (isIt(_type) || std::ranges::any_of(_extensionTypes, isIt))
        return S_FALSE;

    _extensionTypes.Append(iType);
    AddAttributesOf(iType);
    Tell([](ZYNIInstanceListener& ioListener, const ZYNIInstance_var& iSelf) { ioListener.TypeChanged(iSelf); });
    return S_OK;
}

ZYNIInstance_var ZYNIInstance::CreateVolatileCopy(const ZYNIType_var& iType, bool iWithExtensions) const
{
    ZYNIInstance_var copy = Make<ZYNIInstance>(iType ? iType : _type, _name);
    copy->SetScale(GetScale());
    if (iWithExtensions)
        for (const ZYNIType_var& extension : _extensionTypes)
            copy->AddExtensionType(extension);

    for (const auto& [name, attribute] : copy->_attributes) {
        const ZYNIQynParm_var original = GetValue(name);
        if (original && Succeeded(attribute.parameter->ValuateFrom(original)))
            attribute.parameter->_presentation = original->_presentation;
    }
    return copy;
}

void ZYNIInstance::AddChild(const ZYNIInstance_var& iChild)
{
    if (!iChild || iChild == this || _children.Contains(iChild))
        return;
    _children.Append(iChild);
    Tell([](ZYNIInstanceListener& ioListener, const ZYNIInstance_var& iSelf) { ioListener.Modification(iSelf); });
}

void ZYNIInstance::RemoveChild(const ZYNIInstance_var& iChild)
{
    const ZYNIInstance_var child = iChild; // its listeners hear of its end once it is out of the list
    if (!_children.Contains(child))
        return;
    _children.RemoveValue(child);
    Tell([](ZYNIInstanceListener& ioListener, const ZYNIInstance_var& iSelf) { ioListener.Modification(iSelf); });
}

void ZYNIInstance::AddListener(const ZYNIInstanceListener_var& iListener)
{
    if (!iListener || Holds(_listeners, iListener))
        return;
    _listeners.RemoveIf([](const auto& iOne) { return !iOne; });
    _listeners.Append(iListener.Get());
}

void ZYNIInstance::RemoveListener(const ZYNIInstanceListener_var& iListener)
{
    _listeners.RemoveIf([&](const auto& iOne) { return iListener == iOne.Get(); });
}

bool ZYNIInstance::HasListener() const
{
    return std::ranges::any_of(_listeners, [](const auto& iOne) { return iOne.Get() != nullptr; });
}

ZYNStatus ZYNIInstance::Call(const ZYNIQynSignature_var& iFunction, const ZYNListValZYNBaseUnknown_var& iArguments)
{
    if (!iFunction)
        return E_INVALIDARG;

    ZYNStatus result = S_OK;
    Tell([&](ZYNIInstanceListener& ioListener, const ZYNIInstance_var& iSelf) {
        const ZYNStatus answer = ioListener.SpecificEvent(iSelf, iFunction, iArguments);
        if (Succeeded(result) && answer != E_NOTIMPL)
            result = answer;
    });
    return result;
}

const ZYNIInstance::Attribute* ZYNIInstance::Find(std::string_view iName) const
{
    const auto found = _attributes.find(iName);
    return found == _attributes.end() ? nullptr : &found->second;
}

void ZYNIInstance::AddAttributesOf(const ZYNIType_var& iType)
{
    const ZYNListValZYNAttributeInfos attributes = iType->ListAttributes();
    _attributes.reserve(_attributes.size() + attributes.size());
    for (const ZYNAttributeInfos& attribute : attributes)
        if (!Find(attribute.Name()))
            Insert({.description = {attribute, iType}, .parameter = CreateParameter(attribute), .dynamic = false});
}

void ZYNIInstance::Insert(Attribute iAttribute)
{
    const ZYNAttributeInfos infos = iAttribute.description.infos;
    Own(*iAttribute.parameter);
    _attributes.emplace(infos.Name(), std::move(iAttribute));
    _descriptions.Append(infos);
}

void ZYNIInstance::AdoptParameter(const ZYNIQynParm_var& iParameter)
{
    const auto found = _attributes.find(iParameter->Name());
    if (found == _attributes.end()) {
        const ZYNAttributeInfos infos(iParameter->Name(), iParameter->Type());
        Insert({.description = {infos, _type}, .parameter = iParameter, .dynamic = true});
        return;
    }
    Disown(*std::exchange(found->second.parameter, iParameter));
    Own(*iParameter);
}

void ZYNIInstance::Own(ZYNIQynParm& ioParameter)
{
    ioParameter._owner = this;
    ioParameter._attributeName = ioParameter.Name();
}

void ZYNIInstance::Disown(ZYNIQynParm& ioParameter) const
{
    // A later instance may have adopted it.
    if (ioParameter._owner == this)
        ioParameter._owner = nullptr;
}
