#include "core/editing/ListSummary.h"

#include "core/editing/ProposedTexts.h"

#include "platform/dialogs/Date.h"

namespace {

ProposedTexts LabelsOf(const EditedAttribute& iAttribute, const ZYNIType_var& iElementType)
{
    const auto [values, labels] = ZYNQynObjectAttrReadUIServices::GetAuthorizedValuesWithMasks(
        iAttribute.Object(), iAttribute.Name(), iElementType, ZYNMask::Creation);
    return {ProposedTexts::Kind::AuthorizedValues, values, labels};
}

} // namespace

ListSummary::ListSummary(const EditedAttribute& iAttribute, Texts iTexts)
{
    const ZYNIList_var list = As<ZYNIList>(iAttribute.Parameter());
    if (!list)
        return;

    const ZYNIType_var type = list->GetElementType();
    const ProposedTexts labels = LabelsOf(iAttribute, type);
    const ZYNIQynUnit_var unit = iAttribute.Infos().GetCurrentUnitForManipulation();
    const bool labelled = iTexts == Texts::Labelled;

    const auto textOf = [&](const ZYNDatum& iItem) -> ZYNUnicodeString {
        switch (type->GetValueKind()) {
        case ZYNValueKind::Enumeration: return labelled ? type->Show(iItem, {}) : iItem.ToText();
        case ZYNValueKind::Text: return labelled ? labels.LabelOf(iItem.ToText()) : iItem.ToText();
        case ZYNValueKind::Integer: return labels.LabelOf(iItem.ToText());
        case ZYNValueKind::Dimension: return type->Show(iItem, unit);
        case ZYNValueKind::Date:
            if (const std::optional<ZYNTime> time = iItem.ToTime())
                return time->ConvertToString(ZYNImmDateCombo::DateFormatString());
            [[fallthrough]];
        default: return iItem.ToText();
        }
    };
    for (const ZYNDatum& item : list->GetItems())
        _items.Append(textOf(item));
}

ZYNUnicodeString ListSummary::Enclose(std::string_view iBefore, std::string_view iAfter) const
{
    ZYNUnicodeString text;
    for (const ZYNUnicodeString& item : _items) {
        text += iBefore;
        text += item;
        text += iAfter;
    }
    return text;
}
