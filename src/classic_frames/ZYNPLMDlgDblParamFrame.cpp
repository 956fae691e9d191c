/*
 * Edits a real through one of three widgets. `BuildWidgets` picks the widget from the row's
 * access, the authorized values and whether there is a value yet, and `Show` carries the
 * attribute's number into it. Input comes back through `OnVerifyCB` for the plain field and
 * `OnModifyCB` for the spinner; the authorized-values editor is given the attribute itself and has
 * no callback here.
 */
#include "classic_frames/ZYNPLMDlgDblParamFrame.h"

ZYNPLMDlgDblParamFrame::ZYNPLMDlgDblParamFrame(const Setup& iSetup) : TypedFrame(ClassName(), iSetup)
{
    Start();
}

void ZYNPLMDlgDblParamFrame::BuildWidgets()
{
    if (!IsWritable()) {
        _editor = Add<ZYNDlgEditor>(Name(), ZYNDlgStyle::Real | ZYNDlgStyle::ReadOnly);
    } else if (const ZYNRawColldouble authorized = AuthorizedNumbers().values; !authorized.IsEmpty()) {
        BuildAuthorizedValuesEditor(authorized);
    } else if (IsCompact() || !IsValuated()) {
        _editor = Add<ZYNDlgEditor>(Name(), ZYNDlgStyle::Real);
        _editor->SetVerifyCallback([this](const ZYNUnicodeString& iText) { return OnVerifyCB(iText); });
        _editor->SetRefusalCallback(RefusalNotice(Typed::Number));
    } else {
        _spinner = Add<ZYNDlgSpinner>(Name());
        _spinner->SetRefusalCallback(RefusalNotice(Typed::Number));
        OnEdit(_spinner, ZYNDlgSpinner::kModified, &ZYNPLMDlgDblParamFrame::OnModifyCB);
    }
}

void ZYNPLMDlgDblParamFrame::BuildAuthorizedValuesEditor(const ZYNRawColldouble& iAuthorized)
{
    // Lists of this kind count from 1, and `BuildWidgets` comes here only with a list that has a
    // value.
    FillNewElement(iAuthorized[1]);
    _authorizedEditor.emplace(*this, Attribute(),
                              VolatileCopyEditor::Settings{.parameterName = "DoubleNewValue",
                                                           .options = ZYNParameterEditorOptions::Plain,
                                                           .authorized = iAuthorized});
}

void ZYNPLMDlgDblParamFrame::Show()
{
    const ZYNDatum number = Attribute().Number();
    if (_spinner)
        _spinner->SetValue(number.ToReal());
    else if (_editor)
        _editor->SetText(number.ToText());
    else
        _authorizedEditor->Show();
}

bool ZYNPLMDlgDblParamFrame::OnVerifyCB(const ZYNUnicodeString& iText)
{
    // Blank text skips the conversion, so "  " goes on to the write as an emptied field, while
    // "abc" fails it and leaves before anything is written.
    if (!iText.Strip().IsEmpty() && !iText.ConvertToNum<double>())
        return false;
    WriteNumber(iText);
    Refresh();
    return true;
}

void ZYNPLMDlgDblParamFrame::OnModifyCB()
{
    Attribute().WriteIfChanged(_spinner->GetValue());
}
