/*
 * Wraps a JSON document in nodes that remember their file and place, so that a failed read can say
 * where it happened. An absent key gives a node without a value rather than an error: it has no
 * keys or items, and its own members are absent too. Readers of a text, a boolean or a count then
 * return their default, while AsName insists on a value.
 */
#include "host/DataNode.h"

#include "platform/system/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

using Json = nlohmann::json;

ZYNUnicodeString Quoted(std::string_view iText)
{
    return "\"" + ZYNUnicodeString(iText) + "\"";
}

DataNode::DataNode(std::shared_ptr<const Json> iValue, ZYNUnicodeString iFile, ZYNUnicodeString iPlace)
    : _value(std::move(iValue)), _file(std::move(iFile)), _place(std::move(iPlace))
{}

DataNode DataNode::Load(const ZYNUnicodeString& iFile)
{
    // Has no value; it only lends the file name to Fail.
    const DataNode file(nullptr, iFile, {});
    const std::optional<std::string> text = ZYNReadFile(ZYNFilePath(iFile));
    if (!text)
        file.Fail("the file does not exist or cannot be read");

    try {
        return {std::make_shared<const Json>(Json::parse(*text)), iFile, {}};
    } catch (const Json::exception& error) {
        // The parser names the line and the column, after an identifier that means nothing to users.
        file.Fail(ZYNUnicodeString(error.what()).After("] ").value_or(error.what()));
    }
}

DataNode DataNode::Child(const Json* iValue, ZYNUnicodeString iPlace) const
{
    // Points at the child but shares ownership of the whole document, so a node stays valid after
    // the root node is gone.
    return {std::shared_ptr<const Json>(_value, iValue), _file, std::move(iPlace)};
}

DataNode DataNode::operator[](std::string_view iKey) const
{
    if (_value && !_value->is_object())
        Fail("expected an object");
    // A key whose value is JSON null counts as present: AsText refuses it, while AsDatum reads it
    // as empty.
    const Json* const member = _value && _value->contains(iKey) ? &_value->at(iKey) : nullptr;
    // From "objects[2]" and "type" comes "objects[2].type"; at the root there is no dot.
    return Child(member, _place + (_place.IsEmpty() ? "" : ".") + iKey);
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> iKeys) const
{
    for (const ZYNUnicodeString& key : GetKeys())
        if (std::ranges::count(iKeys, key.View()) == 0)
            (*this)[key].Fail("unknown key; expected one of: " + Join(iKeys, ", "));
}

ZYNListValZYNUnicodeString DataNode::GetKeys() const
{
    if (!_value)
        return {};
    if (!_value->is_object())
        Fail("expected an object");

    ZYNListValZYNUnicodeString keys;
    // The library's default object type sorts its keys, so they come in that order, not in the
    // order of the file.
    for (const auto& member : _value->items())
        keys.Append(member.key());
    return keys;
}

std::vector<DataNode> DataNode::GetItems() const
{
    if (!_value)
        return {};
    if (!_value->is_array())
        Fail("expected a list");

    std::vector<DataNode> items;
    // The size is read before the item is added, so places count from [0].
    for (const Json& item : *_value)
        items.push_back(Child(&item, _place + "[" + std::to_string(items.size()) + "]"));
    return items;
}

ZYNUnicodeString DataNode::AsName() const
{
    const ZYNUnicodeString name = AsText();
    if (name.IsEmpty())
        Fail(_value ? "must not be empty" : "is missing");
    return name;
}

ZYNUnicodeString DataNode::AsText(const ZYNUnicodeString& iDefault) const
{
    if (_value && !_value->is_string())
        Fail("expected a text");
    return _value ? ZYNUnicodeString(_value->get<std::string>()) : iDefault;
}

bool DataNode::AsBoolean(bool iDefault) const
{
    if (_value && !_value->is_boolean())
        Fail("expected true or false");
    return _value ? _value->get<bool>() : iDefault;
}

int DataNode::AsCount(int iDefault) const
{
    // The parser stores whole numbers from 0 up as unsigned, so -1 and 2.0 fail here. The range
    // test then refuses 3000000000, which does not fit an int.
    if (_value && !(_value->is_number_unsigned() && std::in_range<int>(_value->get<std::uint64_t>())))
        Fail("expected a whole number, 0 or more");
    return _value ? _value->get<int>() : iDefault;
}

ZYNDatum DataNode::AsDatum() const
{
    if (!_value || _value->is_null())
        return {};
    if (!_value->is_array())
        return AsSingleDatum();

    ZYNDatumList items;
    // Lists go one level deep: a list or a null inside one fails.
    for (const DataNode& item : GetItems())
        items.Append(item.AsSingleDatum());
    return items;
}

ZYNDatum DataNode::AsSingleDatum() const
{
    if (_value->is_string())
        return AsText();
    if (_value->is_boolean())
        return AsBoolean();
    if (!_value->is_number())
        Fail("expected a text, a number, true or false");

    const ZYNDatum number = _value->get<double>();
    // 7 becomes an integer, while 7.5 and also 7.0 stay real.
    const std::optional<int> integer = _value->is_number_integer() ? number.ToInteger() : std::nullopt;
    return integer ? ZYNDatum(*integer) : number;
}

void DataNode::Fail(const ZYNUnicodeString& iProblem) const
{
    throw std::runtime_error((_file + ": " + (_place.IsEmpty() ? _place : _place + ": ") + iProblem).CStr());
}
