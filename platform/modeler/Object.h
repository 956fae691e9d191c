#pragma once

#include "platform/system/List.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

/// What the object modeler knows of a class: its name and its base.
struct ZYNMetaClass
{
    const char* name;
    const ZYNMetaClass& (*base)();

    bool IsAKindOf(std::string_view iName) const { return iName == name || (base && base().IsAKindOf(iName)); }
};

/// Gives a class its meta-class. It opens the class's body and leaves it `public`.
#define ZYN_DECLARE_CLASS(Class, Base)                                                                                 \
public:                                                                                                                \
    static constexpr const char* ClassName()                                                                           \
    {                                                                                                                  \
        return #Class;                                                                                                 \
    }                                                                                                                  \
    static const ZYNMetaClass& MetaObject()                                                                            \
    {                                                                                                                  \
        static constexpr ZYNMetaClass meta{#Class, &Base::MetaObject};                                                 \
        return meta;                                                                                                   \
    }                                                                                                                  \
    const ZYNMetaClass& GetMetaObject() const override                                                                 \
    {                                                                                                                  \
        return MetaObject();                                                                                           \
    }                                                                                                                  \
    static_assert(true)

/// Names an interface: an abstract class that derives virtually from `ZYNBaseUnknown` or from another interface.
#define ZYN_DECLARE_INTERFACE(Interface)                                                                               \
public:                                                                                                                \
    static constexpr const char* ClassName()                                                                           \
    {                                                                                                                  \
        return #Interface;                                                                                             \
    }                                                                                                                  \
    static_assert(true)

/// The counted base of every component. An object is born with one reference, which `Make` hands to a handle.
class ZYNBaseUnknown
{
public:
    ZYNBaseUnknown() = default;
    /// A copy is a new object, with a count of its own.
    ZYNBaseUnknown(const ZYNBaseUnknown&) {}
    ZYNBaseUnknown& operator=(const ZYNBaseUnknown&) { return *this; }
    virtual ~ZYNBaseUnknown();

    void AddRef() const { ++_references; }
    void Release() const;

    static const ZYNMetaClass& MetaObject();
    virtual const ZYNMetaClass& GetMetaObject() const { return MetaObject(); }
    virtual const char* IsA() const { return GetMetaObject().name; }
    virtual bool IsAKindOf(std::string_view iKind) const { return GetMetaObject().IsAKindOf(iKind); }

    /// The object that this one extends; itself, when it is no extension.
    ZYNBaseUnknown* GetImpl() { return _extended ? _extended : this; }
    const ZYNBaseUnknown* GetImpl() const { return _extended ? _extended : this; }
    bool IsEqual(const ZYNBaseUnknown* iOther) const { return iOther && GetImpl() == iOther->GetImpl(); }

protected:
    /// From now on every weak handle to this object is empty.
    void Expire() const;

private:
    template <class>
    friend class ZYNWeakHandle;
    friend class ZYNDictionary;

    std::weak_ptr<void> GetLife() const;

    mutable int _references = 1;
    mutable bool _expired = false;
    mutable std::shared_ptr<void> _life; // made for the first weak handle
    ZYNBaseUnknown* _extended = nullptr; // counted
};

/// Using an empty handle throws `std::logic_error`.
[[noreturn]] void ThrowErrorNullVar();

/// A counted reference, or none. Every type whose name ends in _var is one.
template <class T>
class ZYNHandle
{
public:
    ZYNHandle() = default;
    ZYNHandle(std::nullptr_t) {}
    /// Adds a reference of its own; `Adopt` takes one over.
    ZYNHandle(T* iObject) : _object(iObject)
    {
        if (_object)
            _object->AddRef();
    }
    ZYNHandle(const ZYNHandle& iOther) : ZYNHandle(iOther._object) {}
    ZYNHandle(ZYNHandle&& iOther) noexcept : _object(iOther.Detach()) {}
    template <class Derived>
        requires std::convertible_to<Derived*, T*>
    ZYNHandle(const ZYNHandle<Derived>& iOther) : ZYNHandle(iOther.Get())
    {}

    ~ZYNHandle()
    {
        if (_object)
            _object->Release();
    }

    ZYNHandle& operator=(ZYNHandle iOther) noexcept
    {
        std::swap(_object, iOther._object);
        return *this;
    }

    explicit operator bool() const { return _object != nullptr; }
    T* Get() const { return _object; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!_object)
            ThrowErrorNullVar();
        return *_object;
    }

    /// Hands the reference out, for a signature that passes it as a plain pointer.
    [[nodiscard]] T* Detach() { return std::exchange(_object, nullptr); }

    bool operator==(const ZYNHandle&) const = default;
    bool operator==(const T* iObject) const { return _object == iObject; }
    bool operator==(std::nullptr_t) const { return !_object; }

private:
    template <class U>
    friend ZYNHandle<U> Adopt(U*);

    T* _object = nullptr;
};

using ZYNBaseUnknown_var = ZYNHandle<ZYNBaseUnknown>;
using ZYNListValZYNBaseUnknown_var = ZYNList<ZYNBaseUnknown_var>;
/// Pointer lists count their elements, as value lists do.
using ZYNListPtrZYNBaseUnknown = ZYNList<ZYNBaseUnknown_var>;

/// Takes over the reference that came with a plain pointer.
template <class T>
[[nodiscard]] ZYNHandle<T> Adopt(T* iObject)
{
    ZYNHandle<T> handle;
    handle._object = iObject;
    return handle;
}

template <class T, class... Arguments>
[[nodiscard]] ZYNHandle<T> Make(Arguments&&... iArguments)
{
    return Adopt(new T(std::forward<Arguments>(iArguments)...));
}

/// Lends a handle to a `T*&` argument that may be given a reference, and adopts what the call leaves there:
/// `GenerateProxy(type, mode, proxy, InOut(_listener), nullptr);`
template <class T>
class [[nodiscard]] InOut
{
public:
    explicit InOut(ZYNHandle<T>& ioHandle) : _handle(ioHandle), _pointer(ioHandle.Get()) {}
    ~InOut()
    {
        if (_pointer != _handle.Get())
            _handle = Adopt(_pointer);
    }

    InOut(const InOut&) = delete;
    InOut& operator=(const InOut&) = delete;

    operator T*&() { return _pointer; }

private:
    ZYNHandle<T>& _handle;
    T* _pointer;
};

/// Knows an object without keeping it: empty once the object is gone or, for a command, destroyed.
template <class T>
class ZYNWeakHandle
{
public:
    ZYNWeakHandle() = default;
    ZYNWeakHandle(T* iObject) : _object(iObject)
    {
        if (iObject)
            _life = iObject->GetLife();
    }

    T* Get() const { return _life.expired() ? nullptr : _object; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const
    {
        if (!Get())
            ThrowErrorNullVar();
        return _object;
    }

private:
    T* _object = nullptr;
    std::weak_ptr<void> _life;
};

/// A new extension that gives the object the named interface, when a loaded module registers one.
ZYNBaseUnknown_var ZYNCreateExtension(ZYNBaseUnknown& iObject, std::string_view iInterface);

/// The interface query: the object as a `T`, be it itself, the object that it extends or an extension of
/// that. Empty when the object is null or offers no `T`.
template <class T>
ZYNHandle<T> As(ZYNBaseUnknown* iObject)
{
    if (!iObject)
        return {};
    if (T* const itself = dynamic_cast<T*>(iObject))
        return itself;
    if (iObject->GetImpl() != iObject)
        return As<T>(iObject->GetImpl());
    if constexpr (std::is_abstract_v<T> && requires { T::ClassName(); })
        return dynamic_cast<T*>(ZYNCreateExtension(*iObject, T::ClassName()).Get());
    return {};
}

template <class T, class From>
ZYNHandle<T> As(const ZYNHandle<From>& iObject)
{
    return As<T>(iObject.Get());
}
