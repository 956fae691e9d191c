/*
 * Checks how display preferences are written to and read from three repositories: hidden
 * attributes with their order, collapsed expanders, and the size of windows. Names are stored as
 * one text in which a percent sign ends each name, under a key made of the type and its
 * applicative extensions. The tests write raw values into the repositories to see what the
 * functions make of missing, odd or damaged ones. The runtime keeps its preferences in a temporary
 * folder, so each test starts with none.
 */
#include "widget_frames/DisplayPreferences.h"

#include "tests/support/Environment.h"

#include "platform/system/Files.h"
#include "platform/system/Preferences.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace DisplayPreferences;
using testing::ElementsAre;

namespace {

class DisplayPreferencesTest : public testing::Test
{
protected:
    static ZYNPreferenceRepository& Hidden() { return *ZYNPreferenceRepository::Open("HiddenAttrEditProperties"); }
    static ZYNPreferenceRepository& Expanders() { return *ZYNPreferenceRepository::Open("HiddenExpanderAttributes"); }
    static ZYNPreferenceRepository& Windows() { return *ZYNPreferenceRepository::Open("AttrFilterVIDDialogBox"); }
    static auto Stored(const char* iKey) { return Hidden().Read<ZYNUnicodeString>(iKey); }

    static ZYNIType_var Define(const char* iName, ZYNExtensionKind iKind = ZYNExtensionKind::None)
    {
        return ZYNGlobalFunctions::GetTypeDictionary().DefineType({.name = iName, .extension = iKind});
    }

    bool IsSaved() const
    {
        // Reads the file itself, so a value that is only held in memory does not count as saved.
        return ZYNReadFile(ZYNFilePath(_folder.Path() + "/HiddenAttrEditProperties.ini")).has_value();
    }

    // The order matters: the runtime is given the folder's path, and the type of `_bolt` needs the
    // runtime. In reverse, the runtime ends before its folder is removed.
    TemporaryFolder _folder;
    ZYNRuntime _runtime{{.preferenceFolder = _folder.Path()}};
    ZYNIInstance_var _bolt = Make<ZYNIInstance>(Define("Bolt"));
};

} // namespace

TEST_F(DisplayPreferencesTest, HidingAddsTheWholeNameOnce)
{
    // "empty" marks a list that hides nothing, so the first name replaces it. "A%B" gets its
    // missing sign before D is added. In "AD%DB%" D is only part of longer names and is added; in
    // "D%A" it is there as a whole, and the text stays untouched.
    const std::pair<const char*, const char*> cases[] = {
        {"", "D%"}, {"empty", "D%"}, {"A%B%", "A%B%D%"}, {"A%B", "A%B%D%"}, {"AD%DB%", "AD%DB%D%"}, {"D%A", "D%A"},
    };
    for (const auto& [before, after] : cases) {
        Hidden().Write("Bolt", ZYNUnicodeString(before));
        HideAttribute(_bolt, "D");
        EXPECT_EQ(Stored("Bolt"), after) << before;
    }
    EXPECT_TRUE(IsSaved());
}

TEST_F(DisplayPreferencesTest, AnExtendedObjectIsHiddenUnderTheKeyThatPagesReadToo)
{
    _bolt->AddExtensionType(Define("Costs", ZYNExtensionKind::Applicative));
    _bolt->AddExtensionType(Define("Unseen", ZYNExtensionKind::Technical));
    _bolt->AddExtensionType(Define("Audit", ZYNExtensionKind::Applicative));
    // Costs and Audit are applicative and make up the key in the order they were added; the
    // technical Unseen is left out.
    Hidden().Write("BoltCostsAudit", ZYNUnicodeString("Price%"));

    HideAttribute(_bolt, "Pitch");

    // Hiding writes under the bare type, while reading the extended key gives the names of both,
    // its own first.
    EXPECT_EQ(Stored("Bolt"), "Pitch%");
    EXPECT_THAT(ReadHiddenNames(TypeKeyOf(_bolt)), ElementsAre("Price", "Pitch"));
    // The second argument replaces the type, but the extensions still come from the object.
    EXPECT_EQ(TypeKeyOf(_bolt, Define("Screw")), "ScrewCostsAudit");
    EXPECT_EQ(TypeKeyOf(nullptr), "");
}

TEST_F(DisplayPreferencesTest, AFilterReplacesItsDefaultEvenWhenItHidesNothing)
{
    EXPECT_THAT(ReadFilter(kHiddenAttributes, "Bolt", "A%B%").hidden, ElementsAre("A", "B"));

    WriteFilter(kHiddenAttributes, "Bolt", {.hidden = {"B", "C"}});
    EXPECT_EQ(Stored("Bolt"), "B%C%");
    // An order that is empty writes no key of its own.
    EXPECT_FALSE(Stored("BoltOrder"));
    EXPECT_TRUE(IsSaved());

    WriteFilter(kHiddenAttributes, "Bolt", {.order = {"C", "A"}});
    // With no hidden names the filter stores the marker "empty", which keeps the default "A%B%"
    // from coming back. The empty order leaves the stored one as it was.
    WriteFilter(kHiddenAttributes, "Bolt", {});
    const Filter filter = ReadFilter(kHiddenAttributes, "Bolt", "A%B%");
    EXPECT_THAT(filter.hidden, ElementsAre());
    EXPECT_THAT(filter.order, ElementsAre("C", "A"));
    EXPECT_EQ(Stored("BoltOrder"), "C%A%");
    // Read as plain names, the marker comes out like any other.
    EXPECT_THAT(ReadHiddenNames("Bolt"), ElementsAre("empty"));
}

TEST_F(DisplayPreferencesTest, ARepositoryThatCannotBeOpenedHidesNothing)
{
    // A file below that path makes the path a folder, so no repository can be opened there.
    _folder.Write("HiddenAttrEditProperties.ini/in the way", "");

    HideAttribute(_bolt, "A");
    WriteFilter(kHiddenAttributes, "Bolt", {.hidden = {"B"}});

    EXPECT_THAT(ReadHiddenNames("Bolt"), ElementsAre());
    EXPECT_THAT(ReadFilter(kHiddenAttributes, "Bolt", "A%").hidden, ElementsAre());
}

TEST_F(DisplayPreferencesTest, OnlyAChangeOfAnExpanderIsWritten)
{
    SetExpanderCollapsed("Key", false);
    // A missing key already means expanded, so nothing is written. After a collapse, expanding is
    // a change and is stored as 0.
    EXPECT_FALSE(Expanders().Read<ZYNRawCollint>("Key"));
    SetExpanderCollapsed("Key", true);
    EXPECT_EQ(Expanders().Read<ZYNRawCollint>("Key"), ZYNRawCollint{1});
    EXPECT_TRUE(IsExpanderCollapsed("Key"));
    SetExpanderCollapsed("Key", false);
    EXPECT_EQ(Expanders().Read<ZYNRawCollint>("Key"), ZYNRawCollint{0});

    // Only the figure 1 means collapsed.
    Expanders().Write("Key", ZYNRawCollint{2});
    EXPECT_FALSE(IsExpanderCollapsed("Key"));
}

TEST_F(DisplayPreferencesTest, AWindowComesBackOnlyFromItsOwnVersionAndWithAUsableSize)
{
    // The file of the windows keeps a fixed number of figures for each, under the version that wrote them.
    constexpr int kGeometryLength = 13;
    constexpr int kLaterVersion = 2;

    WriteWindow("Box", {320, 240}, true);
    EXPECT_EQ(ReadWindow("Box").size, (Window::Size{320, 240}));
    EXPECT_TRUE(ReadWindow("Box").extracted);
    EXPECT_EQ(Windows().Read<ZYNRawCollfloat>("Box.float").value().Size(), kGeometryLength);

    // One figure too few, no number, a size beyond any screen and a negative width: each gives no
    // size rather than a wrong one.
    for (const ZYNRawCollfloat& damaged : {ZYNRawCollfloat{320}, {NAN, 240}, {320, 1e30F}, {-320, 240}}) {
        Windows().Write("Box.float", damaged);
        EXPECT_FALSE(ReadWindow("Box").size);
    }

    // A good entry again, so that the version is the only thing wrong with it.
    WriteWindow("Box", {320, 240}, true);
    Windows().Write("Box.version", ZYNRawCollint{kLaterVersion});
    EXPECT_FALSE(ReadWindow("Box").size);
    EXPECT_FALSE(ReadWindow("Box").extracted);
}
