/*
 * Attribute rows are built on objects of several kinds and modes, and the cases check which editor
 * appears, when it is locked, what its lights show and which business logic a change sets off.
 * _object is what AddRow and Enter work on, so it has to be set before a row is added. A value is
 * changed either by Enter, as a user does, or by SetElsewhere, from outside the row, and the two
 * can have different effects. The journal tells them apart, and TakeJournal empties it for the
 * next step.
 */
#include "classic_frames/ZYNPLMDlgAttrObjectAttrFrame.h"
#include "core/Proxy.h"
#include "core/ZYNPLMAttributeUtilities.h"
#include "tests/classic_frames/RowFixture.h"

#include "platform/application/EditorPage.h"

#include <QLabel>

using testing::ElementsAre;
using testing::IsEmpty;
using Utilities = ZYNPLMAttributeUtilities;

namespace {

class AttributeRow : public RowTest
{
protected:
    // Stores a part, loads it and returns a watched volatile copy, so that changes show up in the
    // journal.
    ZYNIInstance_var NewPart(const char* iId, ZYNPLMValues iValues = {})
    {
        return Watch(Load(CreatePart(iId, std::move(iValues)))->CreateVolatileCopy({}, true));
    }

    // Light names are put together from label, then Mand or Identification, then the attribute's
    // name.
    ZYNString IconOf(std::string_view iLabel) const { return FindCommand<ZYNDialog>(*_window, iLabel)->GetIconName(); }

    ZYNPLMDlgAttrObjectAttrFrame& AddLabel(const char* iAttribute, bool iPasteOne = true)
    {
        // Copying covers these two attributes. The list ends with this call, so the frame must not
        // hold on to its address.
        const ZYNListValZYNUnicodeString names{"Notes", "Count"};
        return *new ZYNPLMDlgAttrObjectAttrFrame(_page, "Label", _object, iPasteOne, iAttribute, iAttribute,
                                                 ZYNDlgStyle::Compact, &names);
    }
};

} // namespace

TEST_F(AttributeRow, ABuildSaysWhyThereIsNoEditor)
{
    // The attribute is offered for Edition alone, which is what makes the Creation row below fail.
    _object = NewObject({.displayName = "Pretty", .masks = {ZYNMask::Edition}});
    const ZYNAttributeInfos infos = _object->FindAttribute("Value").value();
    const auto newRow = [this](const ZYNIInstance_var& iObject, const char* iAttribute, const char* iMode = "Edition") {
        return new ZYNPLMDlgAttributeFrame(_page, iObject, iAttribute, iMode);
    };

    ZYNUnicodeString name;
    // The infos describe Value while the row was made for Other, and this mismatch is an invalid
    // argument. An object of a type without that attribute, as in the next line, is a plain
    // failure.
    EXPECT_EQ(newRow(_object, "Other")->Build(name, infos, false), E_INVALIDARG);
    EXPECT_EQ(newRow(NewPart("bolt"), "Value")->Build(name, infos, false), E_FAIL);
    EXPECT_EQ(newRow(_object, "Value", "Creation")->BuildFromAttributeName(name), E_FAIL);
    RunUntilIdle();
    // None of the three failed builds may leave a field behind.
    EXPECT_FALSE(IsOnScreen("Value"));

    // A row without an object still builds and shows a message in place of an editor. Browse also
    // builds, although the mask names just Edition.
    EXPECT_EQ(newRow({}, "Value")->Build(name, infos, false), S_OK);
    EXPECT_EQ(newRow(_object, "Value", "Browse")->BuildFromAttributeName(name), S_OK);
    RunUntilIdle();
    EXPECT_EQ(TextOf("NoPLMObjectAssicatedEditor"), "No object is associated with this field.");
    EXPECT_EQ(name, "Pretty");
}

TEST_F(AttributeRow, ATemplatesAttributesAreNamedByTheirOwnCatalog)
{
    _object =
        Make<ZYNIInstance>(Define({.name = "Template",
                                   .package = "PLMNewTemplatesPackage",
                                   .attributes = {{.name = "V_Name"}, {.name = "Other", .displayName = "Unused"}}}));
    // The display name Unused must not be taken: an attribute that the catalog does not know falls
    // back to its bare name.
    for (const auto& [attribute, expected] : {std::pair("V_Name", "Template name"), {"Other", "Other"}}) {
        ZYNUnicodeString name;
        (new ZYNPLMDlgAttributeFrame(_page, _object, attribute, "Edition"))->BuildFromAttributeName(name);
        EXPECT_EQ(name, expected);
    }
}

TEST_F(AttributeRow, TheLightsLineUpAndFollowTheValue)
{
    _object = NewPart("bolt", {{"Length", 0.02}, {"Tags", ZYNDatumList{"a", "b"}}});
    for (const ZYNAttributeInfos& attribute : _object->Type()->ListAttributes(ZYNMask::Edition))
        AddRow(attribute.Name().CStr());
    SaveScreenshot(*_window->GetNative(), "classic-rows");

    EXPECT_EQ(IconOf("labelIdentificationName"), "I_PLMIdentify");
    // Count identifies nothing, but it gets a transparent icon in the light's place, so that its
    // field lines up with the one of Name.
    EXPECT_EQ(IconOf("labelIdentificationCount"), "I_EditTransparent");
    EXPECT_EQ(IconOf("labelMandName"), "I_GreenLightForEditProperties");
    // Emptying the mandatory Name turns its light red. Count is not mandatory and keeps its
    // transparent icon whatever its value.
    Enter("Name", "");
    Enter("Count", "2");
    EXPECT_EQ(IconOf("labelMandName"), "I_RedLight");
    EXPECT_EQ(IconOf("labelMandCount"), "I_EditTransparent");
    EXPECT_EQ(FindField("Name").width(), FindField("Count").width());

    // An empty list counts as no value, so the light is red until the list has an element. The
    // light must follow a change made outside the row just as it follows an edit.
    Show({.multiValued = true, .mandatory = true}, ZYNDatumList());
    EXPECT_EQ(IconOf("labelMandValue"), "I_RedLight");
    EXPECT_FALSE(IsOnScreen("labelIdentificationValue"));
    SetElsewhere(ZYNDatumList{"a"});
    EXPECT_EQ(IconOf("labelMandValue"), "I_GreenLightForEditProperties");
}

TEST_F(AttributeRow, EachModeRunsItsOwnShareOfBusinessLogic)
{
    struct Case
    {
        const char* mode;
        std::vector<std::string> afterEdit;
        // Whether a change made outside the row sets off the checks too.
        bool alsoAfterOtherChanges;
        // Whether an edit by the user leaves the attribute's name in kModifiedAttribute.
        bool recorded;
    };
    const std::string check = "CheckAttributesModification";
    const std::string display = "DisplayAttributesErrors";
    // With a Length of 0.5 and a Count of 2, TotalLength comes to 1, in Creation and Edition only.
    // EditionSE runs the checks without that computation, and the last two modes just write the
    // value.
    for (const Case& expected : std::vector<Case>{
             {"Creation", {"Count=2", "TotalLength=1", check, display}, true, false},
             {"Edition", {"Count=2", "TotalLength=1", check, display}, false, true},
             {"EditionSE", {"Count=2", check, display}, false, true},
             {"Browse", {"Count=2"}, false, false},
             {"CreationExt", {"Count=2"}, false, false},
         }) {
        SCOPED_TRACE(expected.mode);
        RemoveRows();
        // The mode serves as the id, which gives every round a part of its own.
        _object = NewPart(expected.mode, {{"Length", 0.5}});
        AddRow("Count", expected.mode);
        SetElsewhere(3, "Count");
        // The change itself makes one entry, Count=3, so more than one means that logic ran.
        // Taking the journal here also clears it for the edit below.
        EXPECT_EQ(TakeJournal().size() > 1, expected.alsoAfterOtherChanges);
        // A change from outside is never recorded as the user's, whatever the mode.
        EXPECT_FALSE(_object->GetValue(Internal::kModifiedAttribute));

        Enter("Count", "2");
        EXPECT_EQ(TakeJournal(), expected.afterEdit);
        EXPECT_EQ(TextOf(_object, Internal::kModifiedAttribute), expected.recorded ? "Count" : "");
    }
}

TEST_F(AttributeRow, ALiveRowIsReadOnlyAndHasNoLights)
{
    _object = NewPart("bolt");
    AddRow("Name", EditMode::kEditionLive);
    EXPECT_FALSE(IsEditable("Name"));
    // Name has both lights in an ordinary row, as the case on the lights shows; a live row leaves
    // them out but still follows the value.
    EXPECT_FALSE(IsOnScreen("labelMandName") || IsOnScreen("labelIdentificationName"));
    SetElsewhere("nut", "Name");
    EXPECT_EQ(TextOf("Name"), "nut");
}

TEST_F(AttributeRow, AnyReasonMakesItReadOnly)
{
    for (const char* reasons : {"", "AlreadyInSession", "LockUser", "NotEditableAlreadyInSession"}) {
        RemoveRows();
        _object = NewObject({});
        // The attribute is there in each round, and just its text decides: an empty one leaves the
        // field editable, and any of the others locks it.
        Utilities::AddAttribute(Internal::kAccessibility, reasons, _object);
        AddRow();
        EXPECT_EQ(IsEditable("Value"), *reasons == '\0') << reasons;
    }
}

TEST_F(AttributeRow, ItIsGreyedWhileItsValueIsReadOnly)
{
    // The two marks together lock the value for the row added without a mode, but not for one in
    // Creation.
    _object = NewObject({.type = "Integer", .controlledByModeler = true}, 1);
    Utilities::AddAttribute(Internal::kSilverObject, Internal::kYes, _object);
    AddRow("Value", EditMode::kCreation);
    EXPECT_TRUE(IsEditable("Value"));

    RemoveRows();
    AddRow();
    EXPECT_FALSE(IsEditable("Value"));
    // The row does not keep the lock for itself: once the parameter is writable again, the field
    // opens.
    Parameter().SetReadOnly(false);
    EXPECT_TRUE(IsEditable("Value"));
}

TEST_F(AttributeRow, InEditionEveryChangeMarksThePropertyPage)
{
    auto* const sheetPage = new ZYNEditorPage(_window, "1");
    // A container stands between the editor page and the row's page, so the row has to look
    // further up than its direct parent.
    _page->Reparent(new ZYNDlgContainer(sheetPage, "Inner"));
    _object = NewObject({});
    AddRow("Value", EditMode::kCreation);
    SetElsewhere("a");
    EXPECT_FALSE(sheetPage->IsModified());

    AddRow();
    // Both rows now see the change. As the Creation row left the page unmarked before, the mark
    // comes from the second row.
    SetElsewhere("b");
    EXPECT_TRUE(sheetPage->IsModified());
}

TEST_F(AttributeRow, TheConfidentialityFollowsTheSecurityLevel)
{
    _object = Watch(Make<ZYNIInstance>(
        Define({.name = "Secret", .attributes = {{.name = "V_confidentiality"}, {.name = "V_sec_level"}}})));
    // The row shows V_confidentiality, yet it is a change of V_sec_level that has to set off its
    // checks.
    ZYNPLMDlgAttributeFrame& row = AddRow("V_confidentiality", EditMode::kCreation);
    EXPECT_EQ(row.SubscribeParmEvents(), S_OK); // a second time, which must not double the checks
    SetElsewhere("1", "V_sec_level");
    EXPECT_THAT(TakeJournal(), ElementsAre("V_sec_level=1", "CheckAttributesModification", "DisplayAttributesErrors"));

    // One call ends the subscription although it was asked for twice; after it the journal holds
    // just the write.
    EXPECT_EQ(row.UnsubscribeParmEvents(), S_OK);
    SetElsewhere("2", "V_sec_level");
    EXPECT_THAT(TakeJournal(), ElementsAre("V_sec_level=2"));
}

TEST_F(AttributeRow, AnEditReachesTheCoupledProxyUntilThatOneIsEdited)
{
    // Both kinds of coupling are tied in both directions: the source names its target, and the
    // target names its source.
    for (const bool byApplication : {false, true}) {
        const char* const to = byApplication ? Internal::kIsCoupledRefOf : Internal::kCopyTo;
        const char* const from = byApplication ? Internal::kCoupledRef : Internal::kCopyFrom;
        Show({}, "a");
        const ZYNIInstance_var source = _object;
        const ZYNIInstance_var target = NewObject({.name = "V_Name"}, "old");
        Utilities::AddAttribute(to, target, source);
        Utilities::AddAttribute(from, source, target);

        Enter("Value", "b");
        EXPECT_EQ(TakeJournal().back(), "InitializeProxy");
        // In both rounds the target is initialized anew after the edit, but only the coupling by
        // the application clears its old text.
        EXPECT_EQ(TextOf(target, "V_Name"), byApplication ? "" : "old");

        _object = target;
        AddRow("V_Name");
        Enter("V_Name", "own");
        // An edit of the target itself removes the CopyFrom tie, while the application's reference
        // stays. In either case the source's next edit must leave the text own alone.
        EXPECT_EQ(bool(target->GetValue(from)), byApplication);
        Enter("Value", "c");
        EXPECT_EQ(TakeJournal().back(), "DisplayAttributesErrors");
        EXPECT_EQ(TextOf(target, "V_Name"), "own");
    }
}

TEST_F(AttributeRow, ALinkGetsTheParameterEditor)
{
    _object = NewObject({.type = "TestPart"});
    const auto linked = Make<ZYNIInstance>(TypeNamed("TestPart"), "bolt");
    // The link is made before the row is added, and the editor then shows the linked object's
    // name.
    Parameter().Link(linked);
    AddRow();
    EXPECT_EQ(TextOf("Value"), "bolt");
}

TEST_F(AttributeRow, TheLabelsMenuCopiesAndPastes)
{
    // The label is looked up at each use, because RemoveRows takes the earlier one away.
    const auto label = [] { return &Find<QLabel>("NLSAttributeNameLabel"); };
    _object = NewPart("bolt", {{"Notes", "copied"}, {"Count", 7}, {"Ratio", 0.5}});
    ZYNPLMDlgAttrObjectAttrFrame& first = AddLabel("Count");
    // Browse is not a mode for this menu: it is refused, and the label stays without one.
    EXPECT_EQ(first.SetMode("Browse"), E_INVALIDARG);
    RunUntilIdle();
    EXPECT_THAT(ContextMenuOf(*label()), IsEmpty());
    EXPECT_EQ(first.SetMode("Edition"), S_OK);
    // Nothing has been copied yet, so no paste is offered.
    EXPECT_THAT(ContextMenuOf(*label()), ElementsAre("Copy all attributes"));
    PickFromContextMenu(*label(), "Copy all attributes");

    RemoveRows();
    _object = NewPart("nut");
    AddLabel("Count").SetMode("Edition");
    AddRow("Notes");
    PickFromContextMenu(*label(), "Paste this attribute");
    // Pasting one attribute writes Count alone, though Notes was copied with it.
    EXPECT_THAT(TakeWrites(), ElementsAre("Count=7"));
    PickFromContextMenu(*label(), "Paste all attributes");
    EXPECT_EQ(TextOf("Notes"), "copied");
    // Ratio has a value on the bolt, but it is not among the names given to the label, so it was
    // never copied.
    EXPECT_FALSE(Value("Ratio").IsSet());

    RemoveRows();
    AddLabel("Count", /*iPasteOne=*/false).SetMode("Edition");
    RunUntilIdle();
    EXPECT_THAT(ContextMenuOf(*label()), ElementsAre("Copy all attributes", "Paste all attributes"));

    BlockingBoxes boxes;
    // The menu still offers the paste on a locked object; the refusal comes as a message after the
    // pick.
    Utilities::AddAttribute(Internal::kAccessibility, Reason::kLockUser, _object);
    PickFromContextMenu(*label(), "Paste all attributes");
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre("The attributes could not be pasted."));
}
