/*
 * Runs an embedded knowledge dialog against a stub editor and checks the resulting window.
 * EchoingEditor is registered through kKinds and kEditors under the attribute editor's late type,
 * so building the dialog goes through Init and then BuildFrame for Pitch and Head. Each editor
 * shows the context and value it was handed, which lets the test read the hand-over back from the
 * labels on screen.
 */
#include "platform/application/KnowledgeDialogs.h"

#include "tests/support/Application.h"

#include "platform/dialogs/Controls.h"
#include "platform/dialogs/Windows.h"
#include "platform/modeler/Module.h"

#include <QLabel>

namespace {

/// Shows what it was handed, where a library would put an editor.
class EchoingEditor final : public ZYNIKwdPLMAttrEditFrame
{
public:
    void Init(const ZYNUnicodeString& iAttribute, const ZYNBaseUnknown_var& iObject,
              const ZYNUnicodeString& iContext) override
    {
        _attribute = iAttribute;
        _text = iContext + " " + As<ZYNIInstance>(iObject)->GetValue(iAttribute)->AsString();
    }

    void BuildFrame(ZYNDialog* iParent, ZYNDlgFrame*& oFrame) override
    {
        // The frame takes the suffixed name so that the bare attribute name stays free for the
        // label, which the test looks up as "Pitch" and "Head".
        oFrame = new ZYNDlgFrame(iParent, _attribute + "Frame", ZYNDlgStyle::PlainFrame);
        (new ZYNDlgLabel(oFrame, _attribute))->SetTitle(_text);
    }

private:
    ZYNUnicodeString _attribute;
    ZYNUnicodeString _text;
};

constexpr std::string_view kKinds[] = {ZYNIKwdPLMAttrEditFrame::kLateType};
const ZYNRegistrationEntry kEditors[] = {
    ZYNEntry::LateType{ZYNIKwdPLMAttrEditFrame::kLateType},
    ZYNEntry::Extension{ZYNIKwdPLMAttrEditFrame::ClassName(), kKinds, &ZYNEntry::New<EchoingEditor>},
};

using KnowledgeDialogs = ApplicationTest;

} // namespace

TEST_F(KnowledgeDialogs, AnEmbeddedDialogHasALabelAndAnEditorForEachAttributeOfAnObjectOfItsType)
{
    // The editors have to be registered before EmbedDialog and Build need them.
    const ZYNModule editors("Editors", kEditors);
    Define({.name = "Bolt", .attributes = {{.name = "Pitch", .displayName = "Thread pitch"}, {.name = "Head"}}});
    const ZYNIInstance_var bolt = Navigate(Create({.type = "Bolt", .values = {{"Pitch", "fine"}, {"Head", "hex"}}}));
    ZYNIKwdDialogDictionary& dictionary = ZYNIKwdDialogDictionary::Get();
    dictionary.DefineDialog({.name = "Thread", .type = "Bolt", .context = "WRITE", .attributes = {"Pitch", "Head"}});
    const auto dialog = As<ZYNIKwdRunFrame>(dictionary.ListDialogs(bolt, "WRITE")[1]);
    auto* const window = new ZYNDlgDialog(nullptr, "Window");

    // A Part is not a Bolt, so the same dialog and context give no frame for it.
    EXPECT_FALSE(dictionary.EmbedDialog(dialog, window, Navigate(CreatePart("part")), "WRITE"));
    dictionary.EmbedDialog(dialog, window, bolt, "WRITE")->Build();
    window->SetShown(true);
    RunUntilIdle();
    SaveScreenshot(Find("Window"), "knowledge-dialog");

    EXPECT_EQ(TextOf(Find<QLabel>("PitchLabel")), "Thread pitch");
    EXPECT_EQ(TextOf(Find<QLabel>("Pitch")), "WRITE fine");
    EXPECT_EQ(TextOf(Find<QLabel>("Head")), "WRITE hex");
    // Checks the layout: the editor lies right of its label, and the second attribute lies below
    // the first.
    EXPECT_GT(Find("Pitch").x(), Find("PitchLabel").geometry().right());
    EXPECT_GT(Find("Head").y(), Find("Pitch").y());
}
