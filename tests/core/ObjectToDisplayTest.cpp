/*
 * Checks, through the static calls of ZYNPLMFrameServices, how a selection path is turned into a
 * reference and an instance to show, and what follows for loading and for the choice of editors.
 * The small structs stand in for path elements of other views, and the fixture's world holds bolt
 * below frame through bolt.1, and body below bolt. Most path cases run through Shown, which folds
 * both results into one text that a table can compare. The tests on FrameUtilities need a running
 * application with a viewer instead of that world.
 */
#include "core/ZYNPLMFrameServices.h"
#include "tests/support/Application.h"
#include "tests/support/Environment.h"
#include "tests/support/ViewNode.h"

#include "platform/application/Layout.h"
#include "platform/application/RootProperties.h"
#include "platform/plm/PathElement.h"
#include "platform/plm/Selectables.h"
#include "platform/plm/Space.h"
#include "platform/screen/Images.h"

namespace {

// What the application's other views put into a path.

/// An element that is known by its kind alone.
struct Feature : ZYNBaseUnknown
{
    // The kind is kept as a view and not copied, so the text given here must outlive the element.
    // The string literals passed in this test do.
    explicit Feature(std::string_view iKind = "Face") : kind(iKind) {}
    bool IsAKindOf(std::string_view iKind) const override { return iKind == kind; }

    std::string_view kind;
};

// Only the interface matters. In the table, a path of frame, a publication, bolt and body shows
// frame, so what lies behind a published element does not count.
struct Publication : PLMIPublication
{};

// Reports a found object in one of two ways. For a navigator object GetObjectDescription is set
// and GetComponentObject is null; for the others it is the reverse. GetComponent returns the found
// object in both cases, or null for an empty result.
struct SearchResult : ZYNISearchObject, ZYNIOmbComponentObject
{
    explicit SearchResult(ZYNIPLMComponent_var iFound) : found(std::move(iFound)) {}
    ZYNHandle<ZYNIOmbComponentObject> GetComponentObject() override { return GetObjectDescription() ? nullptr : this; }
    ZYNIQELNavObjDesc_var GetObjectDescription() override { return As<ZYNIQELNavObjDesc>(found); }
    ZYNIPLMComponent_var GetComponent() override { return found; }

    ZYNIPLMComponent_var found;
};

// An instance that comes from neither the store nor the navigator. Its reference is whatever it
// was given, null included; with a null one the id "foreign" turns up on both sides of the shown
// text.
struct ForeignInstance : ZYNIPLMComponent, ZYNIPrdObject
{
    explicit ForeignInstance(ZYNBaseUnknown_var iReference) : reference(std::move(iReference)) {}
    const ZYNPLMID& GetPLMID() const override { return id; }
    ZYNBaseUnknown_var GetReferenceObject() override { return reference; }

    ZYNPLMID id{"foreign", ZYNPLMTypeId::Named("TestInstance")};
    ZYNBaseUnknown_var reference;
};

// The given editor comes second in the list, so code that looked at the first entry alone would
// miss it.
struct Properties : ZYNIRootProperties
{
    explicit Properties(const char* iEditor) : editors{"ZYNImmQELPreviewProperties", iEditor} {}
    ZYNListValZYNString ListEditors() override { return editors; }
    void EditorsClosed() override {}

    ZYNListValZYNString editors;
};

class ObjectToDisplay : public WorldTest
{
protected:
    ObjectToDisplay()
    {
        CreateInstance("bolt.1", CreatePart("frame"), CreatePart("bolt"));
        CreateShape("body", "bolt");
    }

    /// "reference/instance", by their ids.
    static ZYNString Shown(const ZYNListValZYNBaseUnknown_var& iPath)
    {
        // Both handles start null, and one that stays null adds an empty key. So "/" means that
        // nothing is shown, and "bolt/" that there is a reference without an instance.
        ZYNBaseUnknown_var reference;
        ZYNBaseUnknown_var instance;
        const auto path = Make<ZYNPathElement>(iPath);
        // S_OK is expected for each path, also for one that leads to no object: finding nothing is
        // not a failure.
        EXPECT_EQ(ZYNPLMFrameServices::GetObjectToDisplay(path.Get(), InOut(reference), InOut(instance)), S_OK);
        return ZYNComponentId(reference).GetPLMID().GetKey() + "/" + ZYNComponentId(instance).GetPLMID().GetKey();
    }

    // Loads the object in order to ask for its level. Loading alone does not complete an object
    // that is loaded on demand, so the question does not spoil the answer.
    static bool IsComplete(std::string_view iId)
    {
        return ZYNPLMComponentServicesProtected::GetCompletionLevel(Load(iId)) == ZYNPLMCompletionLevel::Complete;
    }
};

TEST_F(ObjectToDisplay, FollowsFromTheKindOfWhatIsSelected)
{
    const auto frame = Occurrence("frame");
    const auto bolt = Occurrence("bolt.1");
    // Lists count from 1, so this is the first representation occurrence of bolt.
    const auto body = bolt->ListRepOccurrences()[1];
    const auto face = Make<Feature>();
    const auto port = Make<Feature>("ZYNRFLPLMPortOccurrence");
    const auto connection = Make<Feature>("ZYNRFLPLMConnectionOccurrence");
    const auto found = [](const ZYNIPLMComponent_var& iComponent) { return Make<SearchResult>(iComponent); };

    // Each path runs from the root to the selected element, and the first column is only the label
    // of a failure. A trailing element without an object falls back on what precedes it: frame,
    // bolt, face gives "bolt/bolt.1". The kind of that predecessor matters too, since the loaded
    // instance bolt.1 followed by a face gives "bolt/" alone.
    const struct
    {
        const char* selected;
        ZYNListValZYNBaseUnknown_var path;
        const char* shown;
    } cases[] = {
        {"nothing", {}, "/"},
        {"no object", {face}, "/"},
        {"a navigator instance", {Navigate("bolt.1")}, "bolt/bolt.1"},
        {"a navigator reference", {Navigate("bolt")}, "bolt/"},
        {"a root", {frame}, "frame/"},
        {"an occurrence", {frame, bolt}, "bolt/bolt.1"},
        {"a representation", {frame, bolt, body}, "body/body.1"},
        {"one on its own", {Make<ZYNIPLMNavRepOccurrence>(body->GetRepReference())}, "body/"},
        {"a face of it", {frame, bolt, body, face}, "body/body.1"},
        {"a feature of an occurrence", {frame, bolt, face}, "bolt/bolt.1"},
        {"a feature of an instance", {Load("bolt.1"), face}, "bolt/"},
        {"a representation instance", {Load("body.1")}, "body/"},
        {"a port", {Navigate("bolt.1"), port}, "bolt/bolt.1"},
        {"a connection", {Make<ViewNode>("bolt", "bolt.1"), connection}, "bolt/bolt.1"},
        {"a port of nothing", {port}, "/"},
        {"something published", {frame, Make<Publication>(), bolt, body}, "frame/"},
        {"a found reference", {frame, found(Load("bolt"))}, "bolt/"},
        {"a found instance", {found(Load("bolt.1"))}, "bolt/bolt.1"},
        {"a found representation instance", {found(Load("body.1"))}, "body/body.1"},
        {"a found foreign instance", {found(Make<ForeignInstance>(Load("bolt")))}, "bolt/foreign"},
        {"a found instance of nothing", {found(Make<ForeignInstance>(nullptr))}, "foreign/foreign"},
        {"a found navigator reference", {found(Navigate("frame"))}, "frame/"},
        {"a found navigator instance", {found(Navigate("bolt.1"))}, "bolt/"},
        {"an empty result", {frame, found(nullptr)}, "frame/"},
        {"a node of a view", {Make<ViewNode>("bolt", "bolt.1")}, "bolt/bolt.1"},
        {"a node below an object", {frame, Make<ViewNode>("bolt", "bolt.1")}, "frame/"},
    };
    for (const auto& [selected, path, shown] : cases)
        EXPECT_EQ(Shown(path), shown) << selected;

    // The same path gave "bolt/bolt.1" in the table. The fact takes the instance away and leaves
    // the reference, so it has to be set after the table has run.
    SetFact("bolt.1", ZYNPLMFact::kWithoutInstanceTab);
    EXPECT_EQ(Shown({Navigate("bolt.1")}), "bolt/");

    // Both pointers start at a real object, which shows that a null path clears the two results
    // and does not merely leave them untouched.
    ZYNBaseUnknown* reference = face.Get();
    ZYNBaseUnknown* instance = face.Get();
    EXPECT_EQ(ZYNPLMFrameServices::GetObjectToDisplay(nullptr, reference, instance), S_OK);
    EXPECT_FALSE(reference || instance);
}

// Asking what to display has a side effect: the reference and the instance that are found through
// an occurrence get loaded completely. The root, which is only the context here, stays as it was.
TEST_F(ObjectToDisplay, IsLoadedCompletelyWhenItIsPartOfAnOccurrence)
{
    for (const char* id : {"frame", "bolt", "bolt.1"})
        SetFact(id, ZYNPLMFact::kLoadedOnDemand);
    Load("frame");
    // Another user's newer value makes the completion visible: the last check finds it on bolt
    // once the object is complete.
    WriteAsOther("bolt", {{"Notes", "newer"}});

    // The result is ignored, as only the loading counts. A reference on its own belongs to no
    // occurrence and must stay incomplete.
    Shown({Load("bolt")});
    EXPECT_FALSE(IsComplete("bolt"));

    Shown({Occurrence("frame"), Occurrence("bolt.1")});
    EXPECT_TRUE(IsComplete("bolt") && IsComplete("bolt.1"));
    EXPECT_FALSE(IsComplete("frame"));
    EXPECT_EQ(Load("bolt")->GetValue("Notes")->Content(), "newer");
}

// The two lists belong together by position, so their sizes must agree: one element against none
// fails. Null entries and navigator objects are passed over with success, and the navigator's bolt
// does not complete the loaded one.
TEST_F(ObjectToDisplay, CompletionFailsForUnevenListsAndForAnObjectThatLeftTheSession)
{
    SetFact("bolt", ZYNPLMFact::kLoadedOnDemand);
    const ZYNIPLMComponent_var bolt = Load("bolt");
    EXPECT_EQ(ZYNPLMFrameServices::CompleteElements({bolt}, {}), E_FAIL);
    EXPECT_EQ(ZYNPLMFrameServices::CompleteElements({nullptr, Navigate("bolt")}, {nullptr, nullptr}), S_OK);
    EXPECT_FALSE(IsComplete("bolt"));

    // The handle still holds bolt, but its session is over, so the same object that could be
    // completed before now makes the call fail.
    Session().End();
    EXPECT_EQ(ZYNPLMFrameServices::CompleteElements({bolt}, {nullptr}), E_FAIL);
}

// Builds a path with two root properties, of which the second lies nearer to the selected end. The
// outer one lists the reference editor in any case, so an answer taken from the wrong one shows.
// The feature at the end makes sure that the search has to walk back from the last element.
ZYNPathElement_var PathWithEditor(const char* iEditor)
{
    return Make<ZYNPathElement>(ZYNListValZYNBaseUnknown_var{Make<Properties>("ZYNImmReferencePropertiesEditor"),
                                                             Make<Properties>(iEditor), Make<Feature>()});
}

TEST_F(ObjectToDisplay, ShowsAGenericEditorWhenTheNearestRootPropertiesListIt)
{
    // Here the outer properties list the reference editor and the nearer ones the instance editor.
    // Only the instance question may be answered with true, because the outer list is not
    // consulted.
    const ZYNPathElement_var instance = PathWithEditor("ZYNImmInstancePropertiesEditor");
    const ZYNPathElement_var reference = PathWithEditor("ZYNImmReferencePropertiesEditor");
    EXPECT_TRUE(ZYNPLMFrameServices::IsInstancePropertiesGenericImplActivated(instance.Get()));
    EXPECT_FALSE(ZYNPLMFrameServices::IsReferencePropertiesGenericImplActivated(instance.Get()));
    EXPECT_FALSE(ZYNPLMFrameServices::IsInstancePropertiesGenericImplActivated(reference.Get()));
    EXPECT_TRUE(ZYNPLMFrameServices::IsReferencePropertiesGenericImplActivated(reference.Get()));

    // Without a path, or without root properties in it, there is no list to look into and the
    // answer is false.
    EXPECT_FALSE(ZYNPLMFrameServices::IsInstancePropertiesGenericImplActivated(nullptr));
    EXPECT_FALSE(
        ZYNPLMFrameServices::IsInstancePropertiesGenericImplActivated(Make<ZYNPathElement>(Make<Feature>()).Get()));
}

TEST_F(ObjectToDisplay, ShowsNoGenericEditorOnceTheyAreSwitchedOff)
{
    // This path is answered with true in the test above, so the switch alone accounts for the
    // change.
    WITH_SWITCHES("DEACTIVATE_PROPERTIES_ADAPTOR=1");
    const ZYNPathElement_var path = PathWithEditor("ZYNImmInstancePropertiesEditor");
    EXPECT_FALSE(ZYNPLMFrameServices::IsInstancePropertiesGenericImplActivated(path.Get()));
}

using FrameUtilities = ApplicationTest;

TEST_F(FrameUtilities, TheTransparencySuitsTheViewersBackground)
{
    constexpr int kAboveLight = 75;
    constexpr int kAboveDark = 175;
    // The background is set before each question, because the answer is taken from the viewer that
    // is current at that moment.
    const auto above = [](const ZYNColor& iBackground) {
        ZYNVizViewer::GetCurrentViewer()->SetBackgroundColor(iBackground);
        return ZYNPLMFrameServices::GetTransparency();
    };
    EXPECT_EQ(above({1, 1, 1}), kAboveLight);
    // With full red and no blue, the limit lies between a green of 129 and one of 130 out of 255:
    // 130 still counts as light and gives 75, 129 gives 175.
    EXPECT_EQ(above({1, 130 / 255.0, 0}), kAboveLight);
    EXPECT_EQ(above({1, 129 / 255.0, 0}), kAboveDark);
    EXPECT_EQ(above({0, 0, 0}), kAboveDark);

    // This comes last, since the lambda above needs a current viewer. Once the window is closed
    // there is no background to judge, and the value for a light one is returned.
    ZYNWindowLayout& layout = Frame().GetCurrentLayout();
    layout.CloseWindow(*layout.GetCurrentWindow());
    EXPECT_EQ(ZYNPLMFrameServices::GetTransparency(), kAboveLight) << "without a viewer";
}

TEST_F(FrameUtilities, AnImageIsLoadedByItsIconsName)
{
    // The extension in the request does not decide which file is read: I_Part.png is answered with
    // the image of I_Part.svg. A name without an icon yields null.
    const ZYNPixelImage_var image = Adopt(ZYNPLMFrameServices::LoadImageW(ZYNFilePath("I_Part.png")));
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->GetPath().EndsWith("I_Part.svg"));
    EXPECT_FALSE(ZYNPLMFrameServices::LoadImageW(ZYNFilePath("I_NoSuchIcon.png")));
}

TEST_F(FrameUtilities, KnowTheMultiLineAttributeAndTheTemplateTypes)
{
    // One variable serves all the calls, and the expected answers alternate, so a call that forgot
    // to write its result would be noticed.
    bool answer = false;
    ZYNPLMFrameServices::IsMultiLine("description", answer);
    EXPECT_TRUE(answer);
    // The attribute's name is compared with regard to case.
    ZYNPLMFrameServices::IsMultiLine("Description", answer);
    EXPECT_FALSE(answer);

    ZYNPLMFrameServices::IsAPLMTemplateType(Define({.name = "Blank", .package = "PLMNewTemplatesPackage"}), answer);
    EXPECT_TRUE(answer);
    // The package of the type itself decides. Derived has a template type as its parent but no
    // template package of its own, and so is not one.
    ZYNPLMFrameServices::IsAPLMTemplateType(Define({.name = "Derived", .parent = "Blank"}), answer);
    EXPECT_FALSE(answer);
    EXPECT_EQ(ZYNPLMFrameServices::IsAPLMTemplateType(nullptr, answer), E_INVALIDARG);
}

} // namespace
