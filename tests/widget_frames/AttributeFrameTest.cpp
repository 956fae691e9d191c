/*
 * Builds single attribute rows and whole shown pages over the proxy of one part, and checks which
 * modes give an editor, which changes run the business logic, and how coupled proxies follow each
 * other. The row helper destroys its previous row before it builds the next, so a test can walk
 * through several modes on one grid. Edits are typed on the screen with the helpers of the base
 * class, and their effects are read back from the screen, from the boxes that opened, or from a
 * rule that the test puts in place.
 */
#include "core/Proxy.h"
#include "tests/widget_frames/RowsFixture.h"
#include "widget_frames/ZYNPLMVidDlgAttributeFrame.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AttributeFrame : public RowsFixture
{
protected:
    /// Builds a row by itself, in place of the one before. Gives the status and the display name.
    std::pair<ZYNStatus, ZYNUnicodeString> BuildRow(const ZYNIInstance_var& iObject, const char* iAttribute,
                                                    const char* iMode = EditMode::kEdition)
    {
        if (_row)
            _row->Destroy();
        _row = new ZYNPLMVidDlgAttributeFrame(_grid, iObject, iAttribute, iMode);
        _grid->SetConstraints(_row, {});
        // `Build` writes the name only when it builds an editor. The marker tells a name that was
        // left alone from one that was set to nothing.
        ZYNUnicodeString displayName = "untouched";
        const ZYNStatus status = _row->Build(displayName);
        RunUntilIdle();
        return {status, displayName};
    }

    ZYNPLMVidDlgAttributeFrame* _row = nullptr;
    ZYNIInstance_var _bolt = ProxyOf(CreatePart("bolt", {{"Length", 0.5}}));
};

} // namespace

TEST_F(AttributeFrame, BuildsAnEditorForWhatTheModeLists)
{
    const ZYNIInstance_var sample =
        Sample({{.name = "Late", .displayName = "Later on", .masks = {ZYNMask::Edition}}, {.name = "Secret"}});
    sample->GetValue("Secret")->SetHidden(true);
    // S_OK with nothing built means that the mode leaves the attribute out, or that there is no
    // object. A hidden or unknown attribute is a failure instead. Late has the Edition mask alone,
    // yet Browse and EditionLive build it too; only Creation does not.
    const struct
    {
        ZYNIInstance_var object;
        const char* attribute;
        const char* mode;
        ZYNStatus status;
        bool built;
    } cases[] = {
        {sample, "Late", "Edition", S_OK, true},      {sample, "Late", "Browse", S_OK, true},
        {sample, "Late", "Creation", S_OK, false},    {sample, "Late", "EditionLive", S_OK, true},
        {sample, "Secret", "Edition", E_FAIL, false}, {sample, "Absent", "Edition", E_FAIL, false},
        {nullptr, "Late", "Edition", S_OK, false},
    };
    for (const auto& [object, attribute, mode, status, built] : cases) {
        SCOPED_TRACE(std::string(attribute) + " in " + mode);
        EXPECT_THAT(BuildRow(object, attribute, mode), testing::Pair(status, built ? "Later on" : "untouched"));
        EXPECT_EQ(IsOnScreen(attribute), built);
    }
}

TEST_F(AttributeFrame, AnEditIsPropagatedAndChecked)
{
    Show(_bolt);
    Enter("Count", "4");
    // 4 * 0.5 m is 2 m, shown in millimetres.
    EXPECT_EQ(TextOf("TotalLength"), "2000 mm");
    EXPECT_THAT(_boxes.TakeTexts(), testing::IsEmpty());

    Enter("Count", "-1");
    EXPECT_THAT(_boxes.TakeTexts(), ElementsAre(HasSubstr(kNegativeCount)));
}

TEST_F(AttributeFrame, WhichChangesRunBusinessLogicDependsOnTheMode)
{
    std::vector<ZYNUnicodeString> propagated;
    // This takes the place of the rule that computes TotalLength, so the list records the runs and
    // nothing else reacts to Count.
    Logic("TestPart").propagation = [&](ZYNPLMRuleRun& ioRun) {
        propagated.push_back(ioRun.GetText("EditAttributeId"));
    };
    // Edition runs the propagation for the user's edit alone, Creation also for a change made on
    // the object itself, EditionLive for neither.
    const struct
    {
        const char* mode;
        std::size_t afterEdit;
        std::size_t afterOtherChange;
    } cases[] = {{"Edition", 1, 0}, {"Creation", 1, 1}, {"EditionLive", 0, 0}};

    for (const auto& [mode, afterEdit, afterOtherChange] : cases) {
        BuildRow(_bolt, "Count", mode);
        EXPECT_EQ(_row->SubscribeParmEvents(), S_OK);
        Enter("Count", "2");
        // `std::exchange` empties the list, so that the runs of the edit are not counted again for
        // the change that follows.
        EXPECT_EQ(std::exchange(propagated, {}), std::vector<ZYNUnicodeString>(afterEdit, "Count")) << mode;
        _bolt->SetContent("Count", 3);
        EXPECT_EQ(std::exchange(propagated, {}).size(), afterOtherChange) << mode;
    }

    BuildRow(_bolt, "Count");
    // No subscription comes before this on the new row, and the call succeeds all the same.
    EXPECT_EQ(_row->UnsubscribeParmEvents(), S_OK);
    Enter("Count", "4");
    EXPECT_THAT(propagated, testing::IsEmpty());
}

TEST_F(AttributeFrame, ACoupledProxyFollowsItsSourceUntilItIsEditedItself)
{
    const ZYNIInstance_var copy = ProxyOf(CreatePart("copy"));
    DeclareEvents(copy, {Event::InitializeProxy});
    // The coupling is held at both ends: the source has the copy under kCopyTo, and the copy has
    // the source under kCopyFrom.
    ZYNPLMAttributeUtilities::AddAttribute(Internal::kCopyTo, copy, _bolt);
    ZYNPLMAttributeUtilities::AddAttribute(Internal::kCopyFrom, _bolt, copy);

    Show(_bolt);
    Enter("Notes", "from the source");
    EXPECT_EQ(TextOf(copy, "Notes"), "from the source");
    // Initialising a TestPart would fill Serial, so an empty one shows that the event declared on
    // the copy did not run for the source.
    EXPECT_FALSE(Value("Serial").IsSet()) << "the source is not initialised";

    Show(copy);
    Enter("Notes", "its own");
    // An edit of the copy removes both ends, so a later edit of the source no longer reaches it.
    EXPECT_FALSE(copy->GetValue(Internal::kCopyFrom));
    EXPECT_FALSE(_bolt->GetValue(Internal::kCopyTo));
}
