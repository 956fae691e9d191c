#include "tests/host/HostFixture.h"

#include "platform/dialogs/Dialog.h"

#include <gmock/gmock.h>

#include <filesystem>

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

namespace {

class NewObjectTest : public HostTest
{
protected:
    static QWidget& Dialog() { return Find("NewObjectDialog"); }
    static void PressButton(std::string_view iName) { Click(FindField(iName, &Dialog())); }
    static ZYNListValZYNString StoredIds() { return World::Session().GetStore().ListObjects().value; }
    /// The text of that attribute of the object that was stored last.
    static std::string LastStored(std::string_view iAttribute)
    {
        const ZYNListValZYNString ids = StoredIds();
        return World::Stored(ids[ids.Size()], iAttribute).ToText().CStr();
    }

    static ZYNString LightOf(const std::string& iAttribute)
    {
        return FindCommand<ZYNDialog>(*ZYNGetMainWindow(), "labelMand" + iAttribute)->GetIconName();
    }
};

} // namespace

TEST_F(NewObjectTest, OKIsRefusedWithTheReasonsUntilTheObjectIsComplete)
{
    Start();
    BlockingBoxes boxes;
    const ZYNListValZYNString before = StoredIds();
    Click("New");
    Choose("NewType", "Part");
    SaveScreenshot(Dialog(), "new-object");
    EXPECT_EQ(TextOf("BatchSize"), "50");
    EXPECT_THAT(TextOf("PartNumber"), testing::StartsWith("HW-"));
    EXPECT_FALSE(IsEditable("PartNumber"));
    EXPECT_EQ(LightOf("Name"), "I_RedLight");

    PressButton("OK");
    SaveScreenshot(Find("PLMLockErrorPanel"), "new-object-refused");
    EXPECT_THAT(ShownErrors(), Contains(AllOf(HasSubstr("Name"), HasSubstr("mandatory"))));

    Enter("Name", "Washer");
    EXPECT_EQ(LightOf("Name"), "I_GreenLightForEditProperties");
    Click("PurchasedYes");
    Enter("Supplier", "");
    PressButton("OK");
    EXPECT_THAT(ShownErrors(), ElementsAre(HasSubstr("Supplier")));
    EXPECT_EQ(StoredIds(), before);

    const std::string partNumber = TextOf("PartNumber");
    Type("Supplier", "Acme");
    PressButton("OK");
    EXPECT_FALSE(IsOnScreen("NewObjectDialog"));
    EXPECT_THAT(ShownErrors(), IsEmpty());
    EXPECT_THAT(SelectedIn("SearchResults"), ElementsAre("Washer"));
    EXPECT_THAT(RowsOf("SearchResults"), Contains("Washer | Part | A.1 | In work"));

    const ZYNListValZYNString after = StoredIds();
    ASSERT_EQ(after.Size(), before.Size() + 1);
    ZYNPLMValues stored = World::Record(after[after.Size()]).values;
    EXPECT_EQ(stored["Supplier"], "Acme");
    EXPECT_EQ(stored["BatchSize"], 50);
    EXPECT_EQ(stored["PartNumber"].ToText(), partNumber);

    Click("Attributes");
    EXPECT_EQ(TextOf("PartNumber"), partNumber);
}

TEST_F(NewObjectTest, ACreationThatTheStoreCannotKeepIsRefusedWithWhatWasTyped)
{
    Start();
    BlockingBoxes boxes;
    const ZYNListValZYNString before = StoredIds();
    Click("New");
    Choose("NewType", "Part");
    Enter("Name", "Washer");
    {
        const FullDisk full;
        PressButton("OK");
    }
    EXPECT_THAT(ShownErrors(), ElementsAre(HasSubstr("I/O error")));
    EXPECT_TRUE(IsOnScreen("NewObjectDialog"));
    EXPECT_EQ(TextOf("Name"), "Washer");
    EXPECT_EQ(StoredIds(), before);
    EXPECT_THAT(RowsOf("SearchResults"), Not(Contains(HasSubstr("Washer"))));
    EXPECT_THAT(SelectedIn("SearchResults"), IsEmpty());

    PressButton("OK");
    EXPECT_FALSE(IsOnScreen("NewObjectDialog"));
    EXPECT_THAT(SelectedIn("SearchResults"), ElementsAre("Washer"));
    EXPECT_EQ(StoredIds().Size(), before.Size() + 1);
}

TEST_F(NewObjectTest, APartNumberThatAnotherHostGaveMeanwhileMakesWayForAFreeOneThatTheUserIsToldOf)
{
    const ZYNUnicodeString store = Home().Path() + "/store.db";
    Start({"--store", store});
    BlockingBoxes boxes;
    const auto createAsOther = [&](const std::string& iPartNumber) {
        const ZYNPLMRecord part{.type = "Part", .values = {{"Name", "Bracket"}, {"PartNumber", iPartNumber.c_str()}}};
        ZYNPLMStore::Open(store).Require()->Create({part}).Require();
    };

    // Another host stores a part with the number that the dialog shows, and one with the next.
    Click("New");
    Choose("NewType", "Part");
    Enter("Name", "Washer");
    const std::string shown = TextOf("PartNumber");
    const int next = std::stoi(shown.substr(shown.find('-') + 1)) + 1;
    createAsOther(shown);
    createAsOther("HW-" + std::to_string(next));
    PressButton("OK");
    EXPECT_FALSE(IsOnScreen("NewObjectDialog"));
    EXPECT_EQ(LastStored("Name"), "Washer");
    const std::string given = LastStored("PartNumber");
    EXPECT_EQ(given, "HW-" + std::to_string(next + 1));
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre(AllOf(HasSubstr(shown), HasSubstr(given))));
    EXPECT_THAT(SelectedIn("SearchResults"), ElementsAre("Washer"));

    // One that is still free at OK is stored as shown, without a word.
    Click("New");
    Choose("NewType", "Part");
    Enter("Name", "Spacer");
    const std::string free = TextOf("PartNumber");
    PressButton("OK");
    EXPECT_EQ(LastStored("Name"), "Spacer");
    EXPECT_EQ(LastStored("PartNumber"), free);
    EXPECT_NE(free, given);
    EXPECT_THAT(boxes.TakeTexts(), IsEmpty());
}

namespace {

/// Where users may type the part number of a new object.
struct TypedPartNumber
{
    const char* name;
    /// The data file; the sample where it is empty.
    std::string data;
    /// The type to create; the first one where it is null.
    const char* type;
    bool forcedWritable;

    friend void PrintTo(const TypedPartNumber& iCase, std::ostream* oStream) { *oStream << iCase.name; }
};

class TypedPartNumberTest : public NewObjectTest, public testing::WithParamInterface<TypedPartNumber>
{};

const TypedPartNumber kTypedPartNumbers[] = {
    {"TheDataFileLetsUsersTypeIt",
     R"({"types": [{"name": "Plate", "parent": "QELReference", "rules": "item", "attributes": [
        {"name": "Name", "mandatory": true, "identifier": true}, {"name": "PartNumber"}]}],
        "objects": [{"id": "base", "type": "Plate", "values": {"Name": "Base plate", "PartNumber": "HW-0100"}}]})",
     nullptr, false},
    // The sample's part numbers are read-only, and the rules give them.
    {"ForceWritableAttr", "", "Part", true},
};

} // namespace

TEST_P(TypedPartNumberTest, APartNumberThatTheUserTypedAndAnotherObjectHasIsRefusedWithWhatWasTyped)
{
    if (GetParam().forcedWritable) {
        WITH_SWITCHES("ForceWritableAttr=1");
    }
    if (GetParam().data.empty())
        Start();
    else
        Start({"--data", Home().Write("data.json", GetParam().data)});
    BlockingBoxes boxes;
    const ZYNListValZYNString before = StoredIds();
    Click("New");
    if (GetParam().type)
        Choose("NewType", GetParam().type);
    Enter("Name", "Shim");
    ASSERT_TRUE(IsEditable("PartNumber"));
    Enter("PartNumber", "HW-0100");
    PressButton("OK");
    const std::string nextFree = "HW-" + std::to_string(1000 + before.Size());
    EXPECT_THAT(ShownErrors(),
                ElementsAre(HasSubstr("Another object has the part number HW-0100. The next free one is " + nextFree)));
    EXPECT_THAT(boxes.TakeTexts(), IsEmpty());
    EXPECT_TRUE(IsOnScreen("NewObjectDialog"));
    EXPECT_EQ(TextOf("Name"), "Shim");
    EXPECT_EQ(TextOf("PartNumber"), "HW-0100");
    EXPECT_EQ(StoredIds(), before);

    Enter("PartNumber", "HW-0101-B");
    PressButton("OK");
    EXPECT_FALSE(IsOnScreen("NewObjectDialog"));
    EXPECT_EQ(LastStored("Name"), "Shim");
    EXPECT_EQ(LastStored("PartNumber"), "HW-0101-B");
    EXPECT_THAT(boxes.TakeTexts(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Typed, TypedPartNumberTest, testing::ValuesIn(kTypedPartNumbers),
                         [](const testing::TestParamInfo<TypedPartNumber>& iCase) { return iCase.param.name; });

TEST_F(NewObjectTest, CancelCreatesNothing)
{
    Start({"--open", "new:Assembly"});
    BlockingBoxes boxes;
    const ZYNListValZYNString before = StoredIds();
    EXPECT_EQ(TextOf("NewType"), "Assembly");
    Enter("Name", "Hoist");

    Click("New");
    EXPECT_EQ(TextOf("Name"), "Hoist");
    PressButton("Cancel");
    EXPECT_FALSE(IsOnScreen("NewObjectDialog"));
    EXPECT_EQ(StoredIds(), before);
}

TEST_F(NewObjectTest, WhatIsTypedAtOnceGoesIntoTheFirstFieldThatCanBeChanged)
{
    // Opened by the button, and by the option with a type that the dialog does not start with.
    for (const ZYNListValZYNUnicodeString& arguments :
         {ZYNListValZYNUnicodeString{}, ZYNListValZYNUnicodeString{"--open", "new:Part"}}) {
        Start(arguments);
        if (arguments.IsEmpty())
            Click("New");
        TypeAtOnce("NewObjectDialog", "Winch");
        EXPECT_EQ(TextOf("Name"), "Winch") << arguments.Size();
    }

    // A user who goes through the types with the arrow keys stays in the combo.
    Focus(Find("NewType"));
    Choose("NewType", "Assembly");
    EXPECT_EQ(Dialog().focusWidget(), &Find("NewType"));
}

TEST_F(NewObjectTest, AnObjectWhoseInitialisationFailedCannotBeCreated)
{
    Start();
    World::Session().SetFact(ZYNSessionFact::kOlderCreation, true);
    World::Logic("Shape").initialization = [](ZYNPLMRuleRun& ioRun) { ioRun.Fail("No numbers are left."); };
    Click("New");
    Choose("NewType", "3D shape");
    EXPECT_THAT(TextOf(Find("ErrorLabel")), HasSubstr("No numbers are left."));
    EXPECT_FALSE(IsEditable(FindField("OK", &Dialog())));
    EXPECT_GT(Find("Attributes", &Dialog()).y(), Find("NewType").geometry().bottom());
}

TEST_F(NewObjectTest, WhatCannotBeOpenedIsRefusedBeforeAStoreIsMade)
{
    const ZYNUnicodeString store = Home().Path() + "/store.db";
    for (const char* what : {"door", "new:", "new:Anvil", "new:Placement", "new:Coating"})
        EXPECT_THAT([&] { Start({"--store", store, "--open", what}); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("--open: ")));
    EXPECT_FALSE(std::filesystem::exists(store.View()));
}
