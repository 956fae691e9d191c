#pragma once

#include "platform/knowledge/Datum.h"

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <memory>
#include <vector>

/// A value in a JSON file that knows its place there. Whatever finds it to be other than expected throws
/// `std::runtime_error` with a message such as: `parts.json: types[2].parent: expected a text`.
class DataNode
{
public:
    /// The whole file.
    static DataNode Load(const ZYNUnicodeString& iFile);

    /// The member of an object. One that is not there is absent: it has no items and gives the defaults.
    DataNode operator[](std::string_view iKey) const;
    explicit operator bool() const { return _value != nullptr; }

    /// Catches a misspelt key, which would otherwise go unnoticed.
    void AllowOnly(std::initializer_list<std::string_view> iKeys) const;
    ZYNListValZYNUnicodeString GetKeys() const;
    std::vector<DataNode> GetItems() const;

    /// A text that is there and is not empty.
    ZYNUnicodeString AsName() const;
    ZYNUnicodeString AsText(const ZYNUnicodeString& iDefault = {}) const;
    bool AsBoolean(bool iDefault = false) const;
    /// A whole number that is not negative.
    int AsCount(int iDefault = 0) const;
    /// Any single value or a list of them; null is unset.
    ZYNDatum AsDatum() const;

    /// What the text stands for, among the choices.
    template <class T>
    T AsOneOf(std::initializer_list<std::pair<std::string_view, T>> iChoices) const
    {
        ZYNListValZYNUnicodeString names;
        for (const auto& [name, meaning] : iChoices) {
            if (AsText() == name)
                return meaning;
            names.Append(name);
        }
        Fail("expected one of: " + Join(names, ", "));
    }

    [[noreturn]] void Fail(const ZYNUnicodeString& iProblem) const;

private:
    DataNode(std::shared_ptr<const nlohmann::json> iValue, ZYNUnicodeString iFile, ZYNUnicodeString iPlace);

    DataNode Child(const nlohmann::json* iValue, ZYNUnicodeString iPlace) const;
    ZYNDatum AsSingleDatum() const;

    std::shared_ptr<const nlohmann::json> _value; // keeps the whole document alive
    ZYNUnicodeString _file;
    ZYNUnicodeString _place;
};

/// The text between double quotes, for a message.
ZYNUnicodeString Quoted(std::string_view iText);
