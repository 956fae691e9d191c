#include "core/editing/ProposedTexts.h"

#include "core/Proxy.h"
#include "core/ZYNPLMFrameServices.h"

ProposedTexts::ProposedTexts(Kind iKind, ZYNListValZYNUnicodeString iValues, ZYNListValZYNUnicodeString iLabels)
    : _kind(iValues.IsEmpty() ? Kind::None : iKind), _values(std::move(iValues)), _labels(std::move(iLabels))
{
    if (RemoveMarker(kHelpMarker))
        _kind = Kind::HelpValues;
    else
        RemoveMarker(kAuthorizedMarker);
}

bool ProposedTexts::RemoveMarker(std::string_view iMarker)
{
    const int position = _values.Locate(iMarker);
    if (position == 0)
        return false;

    _values.RemovePosition(position);
    if (position <= _labels.Size())
        _labels.RemovePosition(position);
    return true;
}

ProposedTexts ProposedTexts::For(const EditedAttribute& iAttribute,
                                 const ZYNAuthorizedValues<ZYNUnicodeString>& iAuthorized)
{
    ZYNListValZYNUnicodeString help = iAttribute.Infos().GetHelpValues();
    ZYNAuthorizedValues<ZYNUnicodeString> authorized = iAuthorized;
    if (iAttribute.Infos().IsComputed()) {
        help = {};
        authorized = {ZYNQynObjectAttrReadUIServices::GetAuthorizedValues(iAttribute.Object(), iAttribute.Name())};
    }

    if (help.IsEmpty() && !authorized.values.IsEmpty())
        return {Kind::AuthorizedValues, authorized.values, authorized.labels};
    if (const auto marked = MarkedOn(iAttribute.Parameter(), kHelpMarker); !marked.IsEmpty())
        return {Kind::HelpValues, marked};
    if (const auto marked = MarkedOn(iAttribute.Parameter(), kAuthorizedMarker); !marked.IsEmpty())
        return {Kind::AuthorizedValues, marked};
    return {Kind::HelpValues, help};
}

ZYNListValZYNUnicodeString ProposedTexts::MarkedOn(const ZYNIQynParm_var& iParameter, std::string_view iMarker)
{
    ZYNListValZYNUnicodeString texts = iParameter ? iParameter->GetChoiceTexts() : ZYNListValZYNUnicodeString();
    if (texts.Locate(iMarker) != 1)
        return {};
    texts.RemovePosition(1);
    return texts;
}

ZYNListValZYNUnicodeString ProposedTexts::LinesWithStored(const EditedAttribute& iAttribute) const
{
    ZYNListValZYNUnicodeString lines = Lines();
    if (!iAttribute.IsSet())
        lines.Append(kBlankLine);
    else if (const ZYNUnicodeString stored = LabelOf(iAttribute.Parameter()->AsString()); !lines.Contains(stored))
        lines.Append(stored);
    return lines;
}

ZYNUnicodeString ProposedTexts::Translate(const ZYNUnicodeString& iText, const ZYNListValZYNUnicodeString& iFrom,
                                          const ZYNListValZYNUnicodeString& iTo)
{
    const int position = iFrom.Locate(iText);
    return position != 0 && position <= iTo.Size() ? iTo[position] : iText;
}

bool IsLongText(const ZYNAttributeInfos& iInfos)
{
    return iInfos.GetMaxLength() != 0 && iInfos.GetMaxLength() % kTextBlockLength == 0;
}

bool NeedsSeveralLines(const EditedAttribute& iAttribute)
{
    if (IsLongText(iAttribute.Infos()))
        return true;

    bool byName = false;
    ZYNPLMFrameServices::IsMultiLine(iAttribute.Name(), byName);
    return byName || iAttribute.Infos().IsMultiline() || TextOf(iAttribute.Object(), iAttribute.Name()).Contains("\n");
}
