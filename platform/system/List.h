#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

[[noreturn]] void ZYNThrowIndexError(int iPosition, int iSize);

/// A list that counts from 1. Copies share their elements until one of them is written.
/// A position out of range throws `std::out_of_range`.
template <class T>
class ZYNList
{
public:
    using value_type = T;
    using const_iterator = const T*;

    ZYNList() = default;
    ZYNList(std::initializer_list<T> iItems) : _items(std::make_shared<Items>(iItems)) {}
    ZYNList(int iCount, const T& iItem) : _items(std::make_shared<Items>(static_cast<std::size_t>(iCount), iItem)) {}

    int Size() const { return static_cast<int>(size()); }
    bool IsEmpty() const { return size() == 0; }
    const T& operator[](int iPosition) const { return begin()[IndexOf(iPosition, Size())]; }

    /// The position of the first element equal to the given one; 0 when there is none.
    template <class Sought>
    int Locate(const Sought& iItem) const
    {
        for (const T& item : *this)
            if (item == iItem)
                return static_cast<int>(&item - begin()) + 1;
        return 0;
    }

    template <class Sought>
    bool Contains(const Sought& iItem) const
    {
        return Locate(iItem) != 0;
    }

    void Append(T iItem) { Writable().push_back(std::move(iItem)); }

    void AppendAll(ZYNList iOthers)
    {
        Items& items = Writable();
        items.insert(items.end(), iOthers.begin(), iOthers.end());
    }

    void Set(int iPosition, T iItem) { *At(iPosition, Size()) = std::move(iItem); }

    /// Gives the element that position, which may be one past the last.
    void InsertAt(int iPosition, T iItem)
    {
        const auto place = At(iPosition, Size() + 1);
        _items->insert(place, std::move(iItem));
    }

    void RemovePosition(int iPosition)
    {
        const auto place = At(iPosition, Size());
        _items->erase(place);
    }

    /// Removes the first element equal to the given one, if there is one.
    void RemoveValue(const T& iItem)
    {
        if (const int position = Locate(iItem))
            RemovePosition(position);
    }

    template <class Predicate>
    void RemoveIf(Predicate iGoes)
    {
        std::erase_if(Writable(), iGoes);
    }

    /// Keeps the first of equal elements, and gives the number of those that went.
    int RemoveDuplicates()
    {
        ZYNList kept;
        for (const T& item : *this)
            if (!kept.Contains(item))
                kept.Append(item);
        const int removed = Size() - kept.Size();
        *this = std::move(kept);
        return removed;
    }

    void RemoveAll() { _items.reset(); }

    const T* begin() const { return _items ? _items->data() : nullptr; }
    const T* end() const { return begin() + size(); }
    std::size_t size() const { return _items ? _items->size() : 0; }

    friend bool operator==(const ZYNList& iLeft, const ZYNList& iRight)
    {
        return iLeft.IsEmpty() || iRight.IsEmpty() ? iLeft.size() == iRight.size() : *iLeft._items == *iRight._items;
    }

private:
    using Items = std::vector<T>;

    static int IndexOf(int iPosition, int iLast)
    {
        if (iPosition < 1 || iPosition > iLast)
            ZYNThrowIndexError(iPosition, iLast);
        return iPosition - 1;
    }

    auto At(int iPosition, int iLast) { return Writable().begin() + IndexOf(iPosition, iLast); }

    Items& Writable()
    {
        if (_items.use_count() != 1)
            _items = std::make_shared<Items>(begin(), end());
        return *_items;
    }

    std::shared_ptr<Items> _items;
};

using ZYNRawCollint = ZYNList<int>;
using ZYNRawColldouble = ZYNList<double>;
