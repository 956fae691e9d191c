#pragma once

#include <type_traits>
#include <utility>

/// Gives a variable a value for the length of a scope: `const ScopedValue busy(_busy, true);`
template <class T>
class [[nodiscard]] ScopedValue
{
public:
    ScopedValue(T& ioVariable, std::type_identity_t<T> iValue)
        : _variable(ioVariable), _before(std::exchange(ioVariable, std::move(iValue)))
    {}
    ~ScopedValue() { _variable = std::move(_before); }

    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& _variable;
    T _before;
};
