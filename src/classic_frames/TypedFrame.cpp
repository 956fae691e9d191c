#include "classic_frames/TypedFrame.h"

#include "classic_frames/ZYNPLMDlgAttributeFrame.h"
#include "classic_frames/ZYNPLMDlgMVADataPanel.h"

using UIServices = ZYNQynObjectAttrReadUIServices;

TypedFrame::TypedFrame(const char* iClassName, const Setup& iSetup)
    : ZYNDlgFrame(&iSetup.row, iClassName + iSetup.infos.Name(), ZYNDlgStyle::PlainFrame),
      _setup(iSetup),
      _attribute(iSetup.object, iSetup.infos, &iSetup.row.GetInternalWriteFlag())
{}

void TypedFrame::Start()
{
    if (!_attribute.Parameter())
        return;

    SetGridColumnResizable(0);
    BuildWidgets();
    Show();
    AddCallback(_attribute.Parameter()->GetEvents(), ZYNIParmEvents::kValueChanged, &TypedFrame::OnValueChangeCB);
}

void TypedFrame::Rebuild()
{
    DiscardFields(*this);
    BuildWidgets();
    Show();
}

ZYNStatus TypedFrame::Refresh()
{
    if (!_attribute.Parameter())
        return E_FAIL;
    Show();
    return S_OK;
}

void TypedFrame::OnValueChangeCB()
{
    if (_attribute.IsChangedFromOutside())
        Refresh();
}

ZYNDlgCombo* TypedFrame::AddListingCombo(ZYNDlgStyle iStyle, const ZYNListValZYNUnicodeString& iLines,
                                         const ZYNUnicodeString& iFirstLine, std::string_view iHeadingKey)
{
    auto* const combo = Add<ZYNDlgCombo>(Name(), iStyle);
    combo->SetVisibleTextWidth(kFieldWidth);
    ListInCombo(*combo, iLines, iFirstLine, iHeadingKey);
    return combo;
}

ZYNDlgRefusal::Callback TypedFrame::RefusalNotice(Typed iMeant)
{
    return [this, iMeant](const ZYNUnicodeString& iText) {
        // A value of a list has no name of its own that the user knows.
        const auto* const values = dynamic_cast<const ZYNPLMDlgMVADataPanel*>(GetFatherWindow());
        if (const ZYNUnicodeString title = values ? values->TitleOfValue(Name()) : ZYNUnicodeString(); !title.IsEmpty())
            TellNotStored(this, title, iMeant, iText);
        else
            TellNotStored(this, Attribute(), iMeant, iText);
    };
}

bool TypedFrame::IsWritable() const
{
    return EditedAttribute::IsWritable(_setup.infos.IsWritable() && !IsReadOnlyStyle());
}

void TypedFrame::WriteNumber(const ZYNUnicodeString& iText) const
{
    const bool emptied = iText.Strip().IsEmpty();
    const std::optional<double> number = emptied ? 0.0 : iText.ConvertToNum<double>();
    if (number && (!emptied || _attribute.IsSet()))
        _attribute.WriteIfChanged(_attribute.Parameter()->Type()->Convert(*number).value_or(*number));
}

ZYNUnicodeString TypedFrame::SourceName() const
{
    return _setup.valuesSource ? _setup.sourceName.value_or(ZYNUnicodeString()) : Name();
}

std::optional<ZYNAttributeInfos> TypedFrame::FindSourceInfos() const
{
    return ZYNQynSharedServices::FindAttributeFromNameAndObject(SourceName(), Source());
}

ZYNAuthorizedValues<ZYNUnicodeString> TypedFrame::AuthorizedTexts() const
{
    return UIServices::GetAuthorizedValuesWithMasks(Source(), SourceName(), _setup.type, Mask());
}

ZYNAuthorizedValues<double> TypedFrame::AuthorizedNumbers() const
{
    return UIServices::GetAuthorizedValuesWithMasksAsDouble(Source(), SourceName(), _setup.type, Mask());
}

void TypedFrame::FillNewElement(const ZYNDatum& iValue) const
{
    if (_setup.valuesSource && !_attribute.IsSet())
        _attribute.Parameter()->Valuate(iValue);
}
