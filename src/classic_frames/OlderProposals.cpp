#include "classic_frames/OlderProposals.h"

#include "classic_frames/ZYNDlgTextDataPLMFrame.h"
#include "core/Switches.h"

namespace {

/// The first value decides for all.
ZYNDatumList NumbersAmong(const ZYNDatumList& iValues)
{
    const bool areNumbers = !iValues.IsEmpty() && (iValues[1].GetIf<int>() || iValues[1].GetIf<double>());
    return areNumbers ? ToData(ToNumbers(iValues)) : ZYNDatumList();
}

void ProposeNumbers(const ZYNPLMAttribute& iAttribute, ZYNIQynParm& ioValue)
{
    if (const ZYNDatumList authorized = NumbersAmong(iAttribute.GetAuthorizedValues().values); !authorized.IsEmpty())
        ioValue.SetChoices(authorized);
    if (const ZYNDatumList help = NumbersAmong(iAttribute.GetHelpValues());
        !help.IsEmpty() && Switch::DisableFixA0632889)
        ioValue.SetChoices(help);
}

/// A text that is itself proposed, say "2", is not taken for the number of another.
void SettleText(const ZYNDatumList& iProposed, ZYNIQynParm& ioValue, const ProposalRules& iRules)
{
    const ZYNUnicodeString text = ioValue.AsString();
    if (!iRules.writes || iProposed.Contains(ZYNDatum(text)))
        return;

    const int number = text.IsEmpty() && iRules.fillsEmpty ? 1 : text.ConvertToNum<int>().value_or(0);
    if (number >= 1 && number <= iProposed.Size())
        ioValue.Valuate(iProposed[number]);
}

void ProposeTexts(ZYNPLMAttribute& iAttribute, ZYNIQynParm& ioValue, const ProposalRules& iRules)
{
    ZYNListValZYNUnicodeString texts;
    ZYNListValZYNString ids;
    if (Succeeded(ZYNDlgTextDataPLMFrame::GetAuthorizedValues(&iAttribute, texts, ids))) {
        // What the parameter takes is stored as it is, so it never takes a label; its editor shows the labels.
        const ZYNDatumList authorized = ids.IsEmpty() ? ToData(texts) : ToData(ids);
        if (ids.IsEmpty() || iRules.restrictsToLabelled)
            ioValue.SetChoices(authorized, ids.IsEmpty() ? ZYNListValZYNUnicodeString() : texts);
        SettleText(authorized, ioValue, iRules);
    }
    if (Succeeded(ZYNDlgTextDataPLMFrame::GetHelpValues(&iAttribute, texts))) {
        if (Switch::DisableFixA0632889 && (iRules.replacesChoices || ioValue.GetChoices().IsEmpty()))
            ioValue.SetChoices(ToData(texts));
        SettleText(ToData(texts), ioValue, iRules);
    }
}

} // namespace

void ProposeValues(ZYNPLMAttribute& iAttribute, ZYNIQynParm& ioValue, const ProposalRules& iRules)
{
    ioValue.SetStep(1.0);
    const ZYNIType& type = *ioValue.Type();
    if (type.IsKindOf(ZYNParmDictionary::StringType()))
        ProposeTexts(iAttribute, ioValue, iRules);
    else if (type.IsKindOf(ZYNParmDictionary::RealType()) || type.IsKindOf(ZYNParmDictionary::IntegerType()))
        ProposeNumbers(iAttribute, ioValue);
}
