#pragma once

#include "platform/dialogs/Frames.h"
#include "platform/knowledge/Instance.h"

// Knowledge dialogs: forms that a customer declares for a type, in place of the plain list of its attributes.

/// A dialog as the application defines it:
/// `{.name = "BoltThread", .type = "Bolt", .context = "WRITE", .attributes = {"Pitch", "Length"}}`.
struct ZYNKwdDialogDefinition
{
    /// Also the name of its catalog, whose message "Title" is its title.
    ZYNString name;
    /// It serves the objects of that type and of the types below it.
    ZYNUnicodeString type;
    /// "CREATE" or "WRITE"; without one it serves in every context.
    ZYNString context;
    /// One row for each.
    ZYNListValZYNUnicodeString attributes;
};

class ZYNIKwdRunDialog : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_CLASS(ZYNIKwdRunDialog, ZYNBaseUnknown);

    explicit ZYNIKwdRunDialog(ZYNKwdDialogDefinition iDefinition) : _definition(std::move(iDefinition)) {}

    const ZYNKwdDialogDefinition& GetDefinition() const { return _definition; }
    const ZYNString& GetName() const { return _definition.name; }

private:
    ZYNKwdDialogDefinition _definition;
};

/// Every dialog can be embedded in a frame.
using ZYNIKwdRunFrame = ZYNIKwdRunDialog;

/// The editor of one attribute in a dialog, which a library provides as an extension of the late type.
class ZYNIKwdPLMAttrEditFrame : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ZYNIKwdPLMAttrEditFrame);

    static constexpr const char* kLateType = "ZYNKwdPLMAttrEditFrame";

    virtual void Init(const ZYNUnicodeString& iAttribute, const ZYNBaseUnknown_var& iObject,
                      const ZYNUnicodeString& iContext) = 0;
    /// The parent owns the frame.
    virtual void BuildFrame(ZYNDialog* iParent, ZYNDlgFrame*& oFrame) = 0;
};

/// A dialog for one object, inside a window of the classic toolkit. It is named after the dialog.
class ZYNKwdEmbeddedFrame : public ZYNDlgFrame
{
    ZYN_DECLARE_CLASS(ZYNKwdEmbeddedFrame, ZYNDlgFrame);

    ZYNKwdEmbeddedFrame(ZYNDialog* iParent, const ZYNIKwdRunFrame& iDialog, ZYNIInstance_var iObject,
                        ZYNString iContext);

    /// Gives each attribute its label, named like it with "Label" appended, and its editor.
    void Build();

private:
    ZYNDlgFrame* BuildEditor(const ZYNUnicodeString& iAttribute);

    ZYNListValZYNUnicodeString _attributes;
    ZYNIInstance_var _object;
    ZYNString _context;
};

/// The dialogs of the runtime's types.
class ZYNIKwdDialogDictionary final : public ZYNService
{
public:
    ZYNIKwdDialogDictionary() : ZYNService(ZYNLayer::Application) {}
    static ZYNIKwdDialogDictionary& Get();

    void DefineDialog(ZYNKwdDialogDefinition iDefinition);
    /// The `ZYNIKwdRunDialog`s that serve the object in that context, in the order of their definition.
    ZYNListValZYNBaseUnknown_var ListDialogs(const ZYNIInstance_var& iObject, std::string_view iContext) const;

    /// A frame that is yet to be built, owned by the parent. Null without a dialog, or for an object that is not
    /// of its type.
    static ZYNKwdEmbeddedFrame* EmbedDialog(const ZYNHandle<ZYNIKwdRunFrame>& iDialog, ZYNDialog* iParent,
                                            const ZYNIInstance_var& iObject, const ZYNString& iContext);

private:
    ZYNList<ZYNHandle<ZYNIKwdRunDialog>> _dialogs;
};
