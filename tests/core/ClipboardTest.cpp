#include "core/InternalAttributes.h"
#include "core/ZYNPLMAttributeUtilities.h"
#include "core/ZYNPLMFrameServices.h"
#include "core/editing/ClipboardActions.h"
#include "tests/support/Application.h"

namespace {

using Services = ZYNPLMFrameServices;
using Names = ZYNListValZYNUnicodeString;

class Clipboard : public ApplicationTest
{
protected:
    static ZYNIInstance_var NewProxy(const char* iType, const ZYNPLMValues& iValues = {})
    {
        const ZYNIInstance_var proxy = Make<ZYNIInstance>(TypeNamed(iType));
        if (proxy->Type()->IsKindOf("TestPart"))
            proxy->AddExtensionType(TypeNamed("TestCoating"));
        for (const auto& [name, value] : iValues)
            EXPECT_EQ(proxy->SetContent(name, value), S_OK) << name;
        return proxy;
    }

    /// The attributes that have a value.
    static ZYNPLMValues ValuesOf(const ZYNIInstance_var& iProxy)
    {
        ZYNPLMValues values;
        for (const ZYNAttributeInfos& attribute : iProxy->ListAttributes())
            if (const ZYNIQynParm_var value = iProxy->GetValue(attribute.Name()); value->IsSet())
                values[attribute.Name()] = value->Content();
        return values;
    }

    const ZYNPLMValues _values = {{"Name", "bolt"}, {"Count", 3}, {"Tags", ZYNDatumList{"a", "b"}}, {"Colour", "red"}};
    ZYNIInstance_var _source = NewProxy("TestPart", _values);
    ZYNIInstance_var _target = NewProxy("TestPart");
};

} // namespace

TEST_F(Clipboard, PastesTheValuesAsTheyWereCopiedExtensionsAndEmptyOnesIncluded)
{
    _target->SetContent("Notes", "goes");
    ASSERT_EQ(Services::CopyProxy(_source, "Edition", nullptr), S_OK);
    _source->SetContent("Name", "later");

    EXPECT_EQ(Services::PasteAttributes(_target, "Edition", nullptr), S_OK);
    EXPECT_EQ(ValuesOf(_target), _values);
}

TEST_F(Clipboard, PastesOnlyWhatWasBothCopiedAndAskedFor)
{
    const Names copied = {"Name", "Count"};
    const Names asked = {"Count", "Colour"};
    const Names none;
    Services::CopyProxy(_source, "Edition", &copied);

    Services::PasteAttributes(_target, "Edition", &none);
    EXPECT_EQ(ValuesOf(_target), ZYNPLMValues());
    Services::PasteAttributes(_target, "Edition", &asked);
    EXPECT_EQ(ValuesOf(_target), (ZYNPLMValues{{"Count", 3}}));

    Services::CopyProxy(_source, "Edition", &none);
    Services::PasteAttributes(_target, "Edition", nullptr);
    EXPECT_EQ(ValuesOf(_target), _values);
}

TEST_F(Clipboard, LeavesAloneWhatUsersMayNotEditInThatMode)
{
    Define({.name = "Bolt",
            .attributes = {{.name = "Free"},
                           {.name = "Flagged"},
                           {.name = "Barred"},
                           {.name = "Fixed", .writable = false},
                           {.name = "Once", .masks = {ZYNMask::Creation}}}});
    const ZYNPLMValues values = {{"Free", "x"}, {"Flagged", "x"}, {"Barred", "x"}, {"Fixed", "x"}, {"Once", "x"}};
    Services::CopyProxy(NewProxy("Bolt", values), "Creation", nullptr);
    const ZYNIInstance_var bolt = NewProxy("Bolt");
    bolt->GetValue("Flagged")->SetReadOnly(true);
    bolt->GetValue("Barred")->SetUserAccess(ZYNUserAccess::ReadOnly);
    bolt->GetValue("Fixed")->SetReadOnly(false);
    bolt->GetValue("Fixed")->SetUserAccess(ZYNUserAccess::ReadWrite);

    Services::PasteAttributes(bolt, "Edition", nullptr);
    EXPECT_EQ(ValuesOf(bolt), (ZYNPLMValues{{"Free", "x"}}));
    Services::PasteAttributes(bolt, "Creation", nullptr);
    EXPECT_EQ(ValuesOf(bolt), (ZYNPLMValues{{"Free", "x"}, {"Once", "x"}}));

    // The copy decides what is offered, not the target.
    const Names editableInCopy = {"Unknown", "Flagged"};
    const Names fixedInCopy = {"Unknown", "Fixed"};
    EXPECT_TRUE(Services::PasteAttributesAvailable(bolt, &editableInCopy));
    EXPECT_FALSE(Services::PasteAttributesAvailable(bolt, &fixedInCopy));
}

TEST_F(Clipboard, AnObjectThatMayNotBeEditedTakesNothing)
{
    Services::CopyProxy(_source, "Edition", nullptr);
    ZYNPLMAttributeUtilities::AddAttribute(Internal::kAccessibility, ZYNUnicodeString(Reason::kLockUser), _target);
    const ZYNPLMValues before = ValuesOf(_target);

    EXPECT_EQ(Services::PasteAttributes(_target, "Edition", nullptr), E_FAIL);
    EXPECT_EQ(ValuesOf(_target), before);
}

TEST_F(Clipboard, InstancesOfBothKindsShareASlotOfTheirOwn)
{
    const ZYNIInstance_var shapeInstance = NewProxy("TestShapeInstance");
    Services::CopyProxy(NewProxy("TestInstance", {{"Label", "left"}, {"Position", 2}}), "Edition", nullptr);
    EXPECT_FALSE(Services::PasteAttributesAvailable(_target, nullptr));
    EXPECT_EQ(Services::PasteAttributes(_target, "Edition", nullptr), E_FAIL);
    Services::CopyProxy(_source, "Edition", nullptr);

    EXPECT_EQ(Services::PasteAttributes(shapeInstance, "Edition", nullptr), S_OK);
    EXPECT_EQ(Services::PasteAttributes(_target, "Edition", nullptr), S_OK);
    EXPECT_EQ(ValuesOf(shapeInstance), (ZYNPLMValues{{"Label", "left"}}));
    EXPECT_EQ(ValuesOf(_target), _values);
}

TEST_F(Clipboard, ARefusedCopyAndTheEndOfTheSessionLeaveItEmpty)
{
    EXPECT_EQ(Services::CopyProxy(_source, "Browse", nullptr), E_INVALIDARG);
    EXPECT_EQ(Services::CopyProxy(nullptr, "Edition", nullptr), E_INVALIDARG);
    EXPECT_FALSE(Services::PasteAttributesAvailable(_target, nullptr));

    Services::CopyProxy(_source, "Edition", nullptr);
    EXPECT_TRUE(Services::PasteAttributesAvailable(_target, nullptr));
    EXPECT_EQ(Services::PasteAttributes(_target, "Browse", nullptr), E_INVALIDARG);
    EXPECT_EQ(Services::PasteAttributes(nullptr, "Edition", nullptr), E_INVALIDARG);

    Session().End();
    EXPECT_FALSE(Services::PasteAttributesAvailable(_target, nullptr));
}

TEST_F(Clipboard, ALabelOfNoGroupCopiesAndPastesEveryAttribute)
{
    ClipboardActions(_source, "Name", nullptr).CopyAll(EditMode::kEdition);
    const ClipboardActions target(_target, "Name", nullptr);
    ASSERT_TRUE(target.CanPasteAll());
    target.PasteAll(EditMode::kEdition);
    EXPECT_EQ(ValuesOf(_target), _values);
}
