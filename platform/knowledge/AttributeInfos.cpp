/*
 * Packs an attribute's definition, its type and a table of labels into one constant block that
 * copies of the description share. Every constructor ends in the one that takes a definition,
 * which fills the block before publishing it, so the queries below only read. Labels are looked up
 * by a value's text, which lets values that are already texts be translated without their type.
 */
#include "platform/knowledge/AttributeInfos.h"

#include "platform/knowledge/UnitServices.h"

struct ZYNAttributeInfos::Shared
{
    ZYNAttributeDefinition definition;
    ZYNIType_var type;
    std::unordered_map<ZYNUnicodeString, ZYNUnicodeString, ZYNTextHash> labels; // by the value's text
};

ZYNAttributeInfos::ZYNAttributeInfos() : ZYNAttributeInfos(ZYNAttributeDefinition{}, nullptr) {}

// The definition names the element type, so a list of reals gives the type name of the reals with
// `multiValued` set.
ZYNAttributeInfos::ZYNAttributeInfos(const ZYNUnicodeString& iName, const ZYNIType_var& iType)
    : ZYNAttributeInfos({.name = iName,
                         .type = iType ? ElementTypeOf(iType)->Name() : ZYNUnicodeString(),
                         .multiValued = iType && iType->GetValueKind() == ZYNValueKind::List},
                        iType)
{}

ZYNAttributeInfos::ZYNAttributeInfos(ZYNAttributeDefinition iDefinition, const ZYNIType_var& iType)
{
    Shared shared{std::move(iDefinition), iType};
    // Values without a label stay out of the table and later translate to themselves. `emplace`
    // keeps the first entry when two values have the same text, such as 1 and "1".
    for (const auto& [value, label] : shared.definition.valueLabels)
        if (!label.IsEmpty())
            shared.labels.emplace(value.ToText(), label);
    _shared = std::make_shared<const Shared>(std::move(shared));
}

const ZYNAttributeDefinition& ZYNAttributeInfos::GetDefinition() const
{
    return _shared->definition;
}

const ZYNIType_var& ZYNAttributeInfos::Type() const
{
    return _shared->type;
}

const ZYNUnicodeString& ZYNAttributeInfos::GetNLSName() const
{
    const ZYNUnicodeString& displayName = GetDefinition().displayName;
    return displayName.IsEmpty() ? Name() : displayName;
}

const ZYNDatumList& ZYNAttributeInfos::GetAuthorizedValues(ZYNMask iMask) const
{
    const ZYNAttributeDefinition& definition = GetDefinition();
    const bool ownListForCreation = iMask == ZYNMask::Creation && !definition.creationValues.IsEmpty();
    return ownListForCreation ? definition.creationValues : definition.authorizedValues;
}

ZYNListValZYNUnicodeString ZYNAttributeInfos::RequireTranslationForValues() const
{
    ZYNListValZYNUnicodeString values;
    for (const ZYNValueLabel& labelled : GetDefinition().valueLabels)
        values.Append(labelled.value.ToText());
    return values;
}

ZYNListValZYNUnicodeString ZYNAttributeInfos::TranslateValues(const ZYNListValZYNUnicodeString& iValues) const
{
    // An empty result means that there are no labels. Otherwise positions match the input: with
    // only "1" labelled "Low", {"1", "2"} gives {"Low", "2"}.
    if (_shared->labels.empty())
        return {};

    ZYNListValZYNUnicodeString labels;
    for (const ZYNUnicodeString& value : iValues) {
        const auto found = _shared->labels.find(value);
        labels.Append(found == _shared->labels.end() ? value : found->second);
    }
    return labels;
}

ZYNIQynUnit_var ZYNAttributeInfos::GetCurrentUnitForManipulation(const ZYNBaseUnknown_var& iContext) const
{
    const ZYNIQynMagnitude_var magnitude = As<ZYNIQynMagnitude>(ElementTypeOf(Type()));
    if (!magnitude)
        return {};
    // The attribute's own unit comes first, so the context's scale is not even asked for when it
    // is found.
    if (ZYNIQynUnit_var own = magnitude->FindUnit(GetDefinition().unit))
        return own;
    if (const std::optional<ZYNQynScale> scale = ZYNGlobalFunctions2::GetScalesServices().GetObjectScale(iContext))
        return magnitude->GetCurrentUnit(*scale);
    return {};
}
