/*
 * Holds the declared dialogs and lays one out as a grid of labels and editors. `ListDialogs` picks
 * the dialogs that suit an object and a context, `EmbedDialog` wraps one in an empty frame, and
 * `Build` must then be called on that frame to create its widgets. The editors come from a
 * component that is instantiated by its late type, anew for each attribute.
 */
#include "platform/application/KnowledgeDialogs.h"

#include "platform/dialogs/Controls.h"
#include "platform/knowledge/AttributeServices.h"
#include "platform/modeler/Module.h"

namespace {

constexpr int kLabelColumn = 0;
constexpr int kEditorColumn = 1;

// A null object matches no dialog.
bool IsForTypeOf(const ZYNIKwdRunDialog& iDialog, const ZYNIInstance_var& iObject)
{
    return iObject && iObject->Type()->IsKindOf(iDialog.GetDefinition().type);
}

} // namespace

ZYNKwdEmbeddedFrame::ZYNKwdEmbeddedFrame(ZYNDialog* iParent, const ZYNIKwdRunFrame& iDialog, ZYNIInstance_var iObject,
                                         ZYNString iContext)
    : ZYNDlgFrame(iParent, iDialog.GetName(), ZYNDlgStyle::PageFrame),
      _attributes(iDialog.GetDefinition().attributes),
      _object(std::move(iObject)),
      _context(std::move(iContext))
{}

void ZYNKwdEmbeddedFrame::Build()
{
    SetGridColumnResizable(kEditorColumn);
    int row = 0;
    for (const ZYNUnicodeString& attribute : _attributes) {
        auto* const label = new ZYNDlgLabel(this, attribute + "Label");
        label->SetTitle(ZYNQynObjectAttrReadServices::GetAttributeNLSNameFromObject(_object, attribute));
        label->PlaceAt(row, kLabelColumn, ZYNDlgJustify::Caption);
        // Without an editor the label still keeps its row, so a missing component leaves a form of
        // labels alone.
        if (ZYNDlgFrame* const editor = BuildEditor(attribute))
            editor->PlaceAt(row, kEditorColumn, ZYNDlgJustify::FillWidth);
        ++row;
    }
}

ZYNDlgFrame* ZYNKwdEmbeddedFrame::BuildEditor(const ZYNUnicodeString& iAttribute)
{
    ZYNHandle<ZYNIKwdPLMAttrEditFrame> builder;
    if (Failed(ZYNInstantiateComponent(ZYNIKwdPLMAttrEditFrame::kLateType, builder)))
        return nullptr;

    ZYNDlgFrame* editor = nullptr;
    // `Init` tells the builder which attribute of which object to edit, so it comes before
    // `BuildFrame`.
    builder->Init(iAttribute, _object, _context);
    builder->BuildFrame(this, editor);
    return editor;
}

ZYNIKwdDialogDictionary& ZYNIKwdDialogDictionary::Get()
{
    return ZYNRuntime::Get<ZYNIKwdDialogDictionary>();
}

void ZYNIKwdDialogDictionary::DefineDialog(ZYNKwdDialogDefinition iDefinition)
{
    _dialogs.Append(Make<ZYNIKwdRunDialog>(std::move(iDefinition)));
}

ZYNListValZYNBaseUnknown_var ZYNIKwdDialogDictionary::ListDialogs(const ZYNIInstance_var& iObject,
                                                                  std::string_view iContext) const
{
    ZYNListValZYNBaseUnknown_var dialogs;
    for (const ZYNHandle<ZYNIKwdRunDialog>& dialog : _dialogs) {
        const ZYNString& context = dialog->GetDefinition().context;
        // A dialog for "WRITE" is listed for "WRITE" but not for "CREATE"; one with an empty
        // context is listed for both.
        if (IsForTypeOf(*dialog, iObject) && (context.IsEmpty() || context == iContext))
            dialogs.Append(dialog);
    }
    return dialogs;
}

ZYNKwdEmbeddedFrame* ZYNIKwdDialogDictionary::EmbedDialog(const ZYNHandle<ZYNIKwdRunFrame>& iDialog, ZYNDialog* iParent,
                                                          const ZYNIInstance_var& iObject, const ZYNString& iContext)
{
    // The type is tested here too, since the caller may hand in a dialog that `ListDialogs` didn't
    // pick for this object. The context isn't tested, only passed on to the editors.
    if (!iDialog || !IsForTypeOf(*iDialog, iObject))
        return nullptr;
    return new ZYNKwdEmbeddedFrame(iParent, *iDialog, iObject, iContext);
}
