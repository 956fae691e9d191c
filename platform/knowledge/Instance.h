#pragma once

#include "platform/knowledge/Dictionary.h"
#include "platform/knowledge/Parameter.h"

#include <unordered_map>

/// Hears what happens to the instances that it is added to. `E_NOTIMPL` says that a call was not handled.
class ZYNIInstanceListener : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIInstanceListener);

    /// The instance got an extension type.
    virtual ZYNStatus TypeChanged(const ZYNIInstance_var& /*iInstance*/) { return E_NOTIMPL; }
    /// The instance is being destroyed. It can still be read and written, but must not be kept.
    virtual ZYNStatus Removed(const ZYNIInstance_var& /*iInstance*/) { return E_NOTIMPL; }
    /// Its children changed.
    virtual ZYNStatus Modification(const ZYNIInstance_var& /*iInstance*/) { return E_NOTIMPL; }
    /// Not sent by this platform.
    virtual ZYNStatus Instanciated(const ZYNIInstance_var& /*iInstance*/, const ZYNUnicodeString& /*iName*/,
                                   const ZYNIValue_var& /*iValue*/)
    {
        return E_NOTIMPL;
    }
    /// An attribute was written, even if with the value that it had.
    virtual ZYNStatus AttributeChanged(const ZYNIInstance_var& /*iInstance*/, const ZYNUnicodeString& /*iName*/,
                                       const ZYNIValue_var& /*iValue*/)
    {
        return E_NOTIMPL;
    }
    /// A dynamic attribute was added, and has its value.
    virtual ZYNStatus AttributeAdded(const ZYNIInstance_var& /*iInstance*/, const ZYNUnicodeString& /*iName*/,
                                     const ZYNIValue_var& /*iValue*/)
    {
        return E_NOTIMPL;
    }
    virtual ZYNStatus AttributeRemoved(const ZYNIInstance_var& /*iInstance*/, const ZYNUnicodeString& /*iName*/)
    {
        return E_NOTIMPL;
    }
    /// Not sent: an attribute keeps its name, whatever its parameter is renamed to.
    virtual ZYNStatus AttributeRenamed(const ZYNIInstance_var& /*iInstance*/, const ZYNUnicodeString& /*iOldName*/,
                                       const ZYNUnicodeString& /*iNewName*/)
    {
        return E_NOTIMPL;
    }
    /// A function, the `ZYNIQynSignature` in `iEvent`, was run on the instance.
    virtual ZYNStatus SpecificEvent(const ZYNIInstance_var& /*iInstance*/, const ZYNBaseUnknown_var& /*iEvent*/,
                                    const ZYNListValZYNBaseUnknown_var& /*iArguments*/)
    {
        return E_NOTIMPL;
    }
};

using ZYNIInstanceListener_var = ZYNHandle<ZYNIInstanceListener>;

/// An attribute of an instance, and the type that it has it from: its own, or an extension type.
struct ZYNLocatedAttribute
{
    ZYNAttributeInfos infos;
    ZYNIType_var type;
};

/// An object with a parameter for each attribute of its type and extension types, and for each dynamic attribute.
/// `Make<ZYNIInstance>(type)` gives a volatile one, which lives in memory only, with every attribute unset.
class ZYNIInstance : public virtual ZYNIQynObject, public ZYNIAttributesDescription
{
    ZYN_DECLARE_CLASS(ZYNIInstance, ZYNBaseUnknown);

    /// The given parameters themselves become the attributes of their names; dynamic ones where the type has none.
    /// Only a stored object's parameter is copied instead.
    explicit ZYNIInstance(ZYNIType_var iType, ZYNUnicodeString iName = {},
                          const ZYNListValZYNIQynParm_var& iParameters = {});
    ~ZYNIInstance() override;

    ZYNIInstance(const ZYNIInstance&) = delete;
    ZYNIInstance& operator=(const ZYNIInstance&) = delete;

    const ZYNUnicodeString& Name() const { return _name; }
    /// Never empty.
    ZYNIType_var Type() const override { return _type; }
    /// False for an object whose values are stored.
    virtual bool IsVolatile() const { return true; }

    // Attributes, found by hash. An attribute keeps its parameter for as long as it exists.

    /// Empty when there is no such attribute.
    ZYNIQynParm_var GetValue(std::string_view iName) const;
    /// Copies the value into the attribute's parameter; an empty handle unsets it. Fails without the attribute.
    ZYNStatus SetValue(std::string_view iName, const ZYNIValue_var& iValue);
    ZYNStatus SetContent(std::string_view iName, const ZYNDatum& iValue);
    /// Tells the listeners of the attribute's value, as a write does.
    void NotifyValueChanged(std::string_view iName);

    /// Those of the type, then those of the extension types and the dynamic ones as they came.
    ZYNListValZYNAttributeInfos ListAttributes() const override { return _descriptions; }
    std::optional<ZYNAttributeInfos> FindAttribute(std::string_view iName) const override;
    std::optional<ZYNLocatedAttribute> LocateAttribute(std::string_view iName) const;

    /// Adds an attribute with a copy of the value, or sets the one that exists, and gives its parameter.
    /// Empty without a name or a type, or when the value does not fit.
    ZYNIQynParm_var AddDynamicAttribute(const ZYNUnicodeString& iName, const ZYNIType_var& iType,
                                        const ZYNIValue_var& iValue);
    /// Fails for an attribute that is not a dynamic one.
    ZYNStatus RemoveDynamicAttribute(const ZYNUnicodeString& iName);
    bool HasDynamicAttribute(std::string_view iName) const;

    /// Adds the type's attributes, unset, but for those whose names are taken. `S_FALSE` when it has the type.
    ZYNStatus AddExtensionType(const ZYNIType_var& iType);
    ZYNListValZYNIType_var ListExtensionTypes() const override { return _extensionTypes; }

    std::optional<ZYNQynScale> GetScale() const override { return _scale; }
    void SetScale(std::optional<ZYNQynScale> iScale) { _scale = iScale; }

    /// A volatile instance, of the given type or else of this one's, with the values, access and choices of the
    /// attributes that both have. It has none of the dynamic attributes, children and listeners.
    ZYNIInstance_var CreateVolatileCopy(const ZYNIType_var& iType, bool iWithExtensions) const;

    // Children, which the instance keeps alive. A child is there once.

    void AddChild(const ZYNIInstance_var& iChild);
    void RemoveChild(const ZYNIInstance_var& iChild);
    ZYNListValZYNIInstance_var GetChildren() const { return _children; }

    // Listeners, which the instance does not keep alive: they may hold it. A listener is there once.

    void AddListener(const ZYNIInstanceListener_var& iListener);
    void RemoveListener(const ZYNIInstanceListener_var& iListener);
    bool HasListener() const;
    /// Runs a function: each listener answers it. Gives the first failure among the answers that are not `E_NOTIMPL`.
    ZYNStatus Call(const ZYNIQynSignature_var& iFunction, const ZYNListValZYNBaseUnknown_var& iArguments = {});

protected:
    /// Asked before each write of an attribute that is not dynamic, with the value as it will be held. An object
    /// whose values are stored writes it through here; a failure refuses the write and is its result.
    virtual ZYNStatus AcceptWrite(const ZYNAttributeInfos& /*iAttribute*/, const ZYNDatum& /*iValue*/) { return S_OK; }
    /// Takes a stored value, without `AcceptWrite`, and announces it if it differs. One that no longer fits the
    /// attribute's type is kept as it is; one of an attribute that does not exist is ignored.
    void LoadValue(std::string_view iName, const ZYNDatum& iValue);

private:
    friend class ZYNIQynParm;

    struct Attribute
    {
        ZYNLocatedAttribute description;
        ZYNIQynParm_var parameter;
        bool dynamic;
    };

    const Attribute* Find(std::string_view iName) const;
    void AddAttributesOf(const ZYNIType_var& iType);
    void Insert(Attribute iAttribute);
    void AdoptParameter(const ZYNIQynParm_var& iParameter);
    void Own(ZYNIQynParm& ioParameter);
    void Disown(ZYNIQynParm& ioParameter) const;
    ZYNStatus AskToWrite(const ZYNIQynParm& iParameter, const ZYNDatum& iValue);
    template <class Message>
    void Tell(Message iMessage);

    ZYNIType_var _type;
    ZYNUnicodeString _name;
    std::unordered_map<ZYNUnicodeString, Attribute, ZYNTextHash, std::equal_to<>> _attributes;
    ZYNListValZYNAttributeInfos _descriptions;
    ZYNListValZYNIType_var _extensionTypes;
    std::optional<ZYNQynScale> _scale;
    ZYNListValZYNIInstance_var _children;
    ZYNList<ZYNWeakHandle<ZYNIInstanceListener>> _listeners;
};

/// Every instance offers these.
using ZYNIDynamicAttributes = ZYNIInstance;
using ZYNIChildrenAccess = ZYNIInstance;

/// Collects the children of an instance that are a `T`.
template <class T>
struct ZYNStdVisitor
{
    static ZYNList<ZYNHandle<T>> Collect(const ZYNIChildrenAccess& iParent)
    {
        ZYNList<ZYNHandle<T>> found;
        for (const ZYNIInstance_var& child : iParent.GetChildren())
            if (ZYNHandle<T> wanted = As<T>(child))
                found.Append(std::move(wanted));
        return found;
    }
};
