/*
 * Builds trees of proxies for a plate with two shapes and follows them through generation, reuse,
 * commit, a failing store and release. Below the proxy of a reference stand those of its
 * representation instances, and below each of these the proxy of the shape it refers to. Generate
 * and Complete pass the fixture's listener in and out, so the proxies of one test share it. That
 * listener records modified attributes and commits them, while TurnCommit remembers a tree in case
 * the store cannot keep it.
 */
#include "core/TurnCommit.h"
#include "core/ZYNPLMFrameServices.h"
#include "core/ZYNPLMProxyListener.h"
#include "tests/support/Environment.h"
#include "tests/support/World.h"

#include "platform/knowledge/AttributeServices.h"

#include <algorithm>
#include <optional>

namespace {

class ProxyTree : public WorldTest
{
protected:
    ProxyTree()
    {
        CreatePart("plate");
        CreateShape("body", "plate");
        CreateShape("holes", "plate");
    }

    // Without children only the proxy of the component itself is made. The tests use that to hand
    // over single proxies which Complete has to join.
    ZYNIInstance_var Generate(const ZYNIPLMComponent_var& iComponent, bool iWithChildren = true)
    {
        ZYNIInstance_var proxy;
        ZYNPLMFrameServices::GenerateProxyFromComponent(iComponent, ModeCode::Edition, proxy, InOut(_listener), nullptr,
                                                        true, iWithChildren, true, true);
        return proxy;
    }

    // Components and proxies belong together by position. The positions of the proxies that found
    // their place below another one are reported in _consumed.
    ZYNStatus Complete(const ZYNListPtrZYNIPLMComponent& iComponents, const ZYNListValZYNIInstance_var& iProxies)
    {
        return ZYNPLMFrameServices::CompleteProxyForNavigation(iComponents, iProxies, ModeCode::Edition,
                                                               InOut(_listener), &_consumed);
    }

    static ZYNIInstance_var Linked(const ZYNIInstance_var& iProxy, const char* iAttribute)
    {
        return ZYNQynObjectAttrReadServices::GetValueAsInstance(iProxy, iAttribute);
    }

    /// What the proxies below one stand for: "child(grandchild()) child()".
    static ZYNUnicodeString Outline(const ZYNIInstance_var& iProxy)
    {
        ZYNListValZYNUnicodeString children;
        for (const ZYNIInstance_var& child : iProxy->GetChildren())
            children.Append(ZYNComponentId(Linked(child, Internal::kIsProxyOf)).GetPLMID().GetKey() + "(" +
                            Outline(child) + ")");
        return Join(children, " ");
    }

    // The probe is itself a change. An attribute that is already marked would give true even
    // without a listener, so each probe needs one that has not been modified before.
    static bool IsListenedTo(const ZYNIInstance_var& iProxy, const char* iAttribute)
    {
        iProxy->SetContent(iAttribute, "changed");
        return ZYNPLMProxyListener::ModifiedAttributesOf(iProxy).Contains(iAttribute);
    }

    ZYNHandle<ZYNPLMProxyListener> _listener;
    ZYNRawCollint _consumed;
};

TEST_F(ProxyTree, HoldsTheRepresentationsThatBelongToTheReferenceAlone)
{
    // Two things that must stay out of the tree: a shape that may be instantiated more than once,
    // and an instance of a part, which is not a representation.
    SetFact(CreateShape("shared", "plate"), ZYNPLMFact::kOnceInstantiable, false);
    CreateInstance("bolt.1", "plate", CreatePart("bolt"));
    // The type Timing lies below a maker-delivered type of representations. Its instance does
    // belong to the tree and comes after the shapes.
    Define({.name = "MOXTimeAnalysisRepReference", .parent = ZYNPLMTypeName::kRepReference, .makerDelivered = true});
    Define({.name = "Timing", .parent = "MOXTimeAnalysisRepReference"});
    Create({.id = "timing", .type = "Timing"});
    Create({.id = "timing.1", .type = "TestShapeInstance", .owner = "plate", .reference = "timing"});

    // An object of the navigator gets no children even when they are asked for.
    EXPECT_EQ(Outline(Generate(Navigate("plate"))), "");
    EXPECT_EQ(Outline(Generate(Load("plate"), false)), "");
    const ZYNIInstance_var root = Generate(Load("plate"));
    ASSERT_EQ(Outline(root), "body.1(body()) holes.1(holes()) timing.1(timing())");

    const ZYNIInstance_var instance = root->GetChildren()[1];
    const ZYNIInstance_var shape = instance->GetChildren()[1];
    // The links run both ways: the instance names its shape, and the shape names the root that
    // aggregates it.
    EXPECT_EQ(Linked(instance, ZYNQynPLMDefinitions::ComputedAttribute_Reference), shape);
    EXPECT_EQ(Linked(shape, ZYNQynPLMDefinitions::ComputedAttribute_AggregatingReference), root);
    // Filling in the proxies while the tree is built must not count as a modification by the user.
    for (const ZYNIInstance_var& proxy : {root, instance, shape})
        EXPECT_TRUE(ZYNPLMProxyListener::ModifiedAttributesOf(proxy).IsEmpty());
}

TEST_F(ProxyTree, ReusesTheProxiesThatTheCallerHas)
{
    // The order is mixed and has a gap on purpose: 1 is holes, 2 nothing, 3 the plate and 4
    // body.1. Matching has to go by the object and not by its position.
    const ZYNListValZYNIInstance_var proxies{Generate(Load("holes")), nullptr, Generate(Load("plate"), false),
                                             Generate(Load("body.1"))};
    ASSERT_EQ(Complete({Load("holes"), nullptr, Load("plate"), Load("body.1")}, proxies), S_OK);

    ASSERT_EQ(Outline(proxies[3]), "body.1(body()) holes.1(holes())");
    // The instance body.1 is the caller's own proxy. For holes.1 there was none, so a new one is
    // made, and below it hangs the caller's proxy of holes.
    EXPECT_EQ(proxies[3]->GetChildren()[1], proxies[4]);
    EXPECT_EQ(proxies[3]->GetChildren()[2]->GetChildren()[1], proxies[1]);
    // In the order of the tree: the proxy at 4 is used for the first branch and the one at 1 below
    // the second.
    EXPECT_EQ(_consumed, (ZYNRawCollint{4, 1}));
}

TEST_F(ProxyTree, GoesOnPastAnObjectWithoutAProxy)
{
    const ZYNIInstance_var root = Generate(Load("plate"), false);
    EXPECT_EQ(Complete({Load("plate")}, {nullptr}), S_OK);
    // Here body.1 is named but has no proxy. Its branch is left out and not generated anew, while
    // holes.1, which was not named, is generated.
    EXPECT_EQ(Complete({Load("plate"), Load("body.1")}, {root, nullptr}), S_OK);
    EXPECT_EQ(Outline(root), "holes.1(holes())");

    EXPECT_EQ(Complete({}, {}), E_INVALIDARG);
    EXPECT_EQ(Complete({Load("plate")}, {}), E_INVALIDARG);
}

TEST_F(ProxyTree, LosesItsListenerButForTheBranchesThatAreLeftAlone)
{
    const ZYNIInstance_var root = Generate(Load("plate"));
    const ZYNIInstance_var body = root->GetChildren()[1];
    const ZYNIInstance_var holes = root->GetChildren()[2];
    const ZYNListValZYNIInstance_var leftAlone{holes};
    // A branch that is left alone keeps the listener at all its levels: the instance holes.1 and
    // also the shape below it.
    EXPECT_EQ(ZYNPLMFrameServices::RemoveListenner(root, _listener.Get(), &leftAlone), S_OK);

    EXPECT_FALSE(IsListenedTo(root, "Notes"));
    EXPECT_FALSE(IsListenedTo(body, "Label"));
    EXPECT_FALSE(IsListenedTo(body->GetChildren()[1], "Title"));
    EXPECT_TRUE(IsListenedTo(holes, "Label"));
    EXPECT_TRUE(IsListenedTo(holes->GetChildren()[1], "Title"));

    EXPECT_EQ(ZYNPLMFrameServices::RemoveListenner(nullptr, _listener.Get()), E_INVALIDARG);
    EXPECT_EQ(ZYNPLMFrameServices::RemoveListenner(root, nullptr), E_INVALIDARG);
}

TEST_F(ProxyTree, ATreeThatTheStoreCannotKeepIsModifiedAgainAllOver)
{
    const TemporaryFolder folder;
    // This store replaces the world of the fixture, so the plate and its shape have to be created
    // again in it.
    OpenStoreIn(folder.Path());
    CreatePart("plate");
    CreateShape("body", "plate");
    RunPending();
    // Taken before the change, to prove at the end that nothing of the failed commit reached the
    // store.
    const ZYNDatum title = Stored("body", "Title");
    const ZYNIInstance_var root = Generate(Load("plate"));
    const ZYNIInstance_var shape = root->GetChildren()[1]->GetChildren()[1];
    root->SetContent("Notes", "thin");
    shape->SetContent("Title", "outer");

    TurnCommit turn;
    // Has to come before CommitProxy, which clears the lists of modified attributes. Afterwards
    // there would be nothing left to restore from.
    turn.Remember(*_listener, root, Load("plate"));
    ASSERT_EQ(_listener->CommitProxy(root, {Load("plate")}), S_OK);
    ASSERT_TRUE(ZYNPLMProxyListener::ModifiedAttributesOf(shape).IsEmpty());
    {
        // The disk is full for the commit and the pending work alone. The scope ends before the
        // store is read again.
        const FullDisk full;
        EXPECT_TRUE(turn.Commit());
        RunPending();
    }
    // Each proxy gets back its own modified attribute, so the next commit would write both again.
    EXPECT_EQ(ZYNPLMProxyListener::ModifiedAttributesOf(root), ZYNListValZYNString{"Notes"});
    EXPECT_EQ(ZYNPLMProxyListener::ModifiedAttributesOf(shape), ZYNListValZYNString{"Title"});
    EXPECT_EQ(Stored("body", "Title"), title);
}

/// A box of the root's rule commits the child's write; another user then commits the child's object, and the store
/// fails the root's write.
TEST_F(ProxyTree, AChildThatABoxKeptBeforeTheStoreFailedIsNotWrittenAgain)
{
    const TemporaryFolder folder;
    const ZYNUnicodeString path = OpenStoreIn(folder.Path());
    CreatePart("plate");
    CreateShape("body", "plate");
    RunPending();
    const ZYNPLMAuthoringObject_var plate = Load("plate");
    const ZYNIInstance_var root = Generate(plate);
    const ZYNIInstance_var shape = root->GetChildren()[1]->GetChildren()[1];
    root->SetContent("Notes", "thin");
    shape->SetContent("Title", "outer");
    // Optional, because the rule fills the disk in the middle of a commit, and the lambda below
    // has to free it again afterwards.
    std::optional<FullDisk> full;
    bool isFirst = true;
    Logic("TestPart").finalization = [&](ZYNPLMRuleRun&) {
        // The rule acts in the first commit only. In the second it returns at once, so that one
        // meets neither a box nor a full disk.
        if (!std::exchange(isFirst, false))
            return;
        {
            // Opened and closed at once; that is enough for the child's write to be committed on
            // its own.
            const ZYNMainLoop::BlockingScope box;
        }
        // The order makes the case: the other user's title lands on top of the child's committed
        // write, and only then does the disk fill up, so that the root's write alone is lost.
        WriteAsOtherIn(path, "body", {{"Title", "theirs"}});
        full.emplace();
    };
    const auto commit = [&] {
        TurnCommit turn;
        turn.Remember(*_listener, root, plate);
        _listener->CommitProxy(root, {plate});
        const ZYNError_var unkept = turn.Commit();
        // The disk is freed before the pending work runs, and before the next commit.
        full.reset();
        RunPending();
        return unkept;
    };

    EXPECT_TRUE(commit());
    // The title did reach the store, so it must not be marked again. Only the notes of the root
    // are still to be written.
    EXPECT_TRUE(ZYNPLMProxyListener::ModifiedAttributesOf(shape).IsEmpty());
    EXPECT_EQ(ZYNPLMProxyListener::ModifiedAttributesOf(root), ZYNListValZYNString{"Notes"});
    EXPECT_FALSE(commit());
    // If the second commit wrote the child again, "outer" would replace the other user's title
    // here.
    EXPECT_EQ(Stored("body", "Title"), "theirs");
    EXPECT_EQ(Stored("plate", "Notes"), "thin");
}

TEST_F(ProxyTree, LeavesNothingAliveOnceDetachedAndDropped)
{
    WriteAsOther("plate", {{"Count", -1}}); // a finding, by which the listener holds the root
    ZYNIInstance_var root = Generate(Load("plate"));
    // Weak handles do not keep what they watch alive. With two shapes there are six: the root, the
    // listener, and an instance and a shape for each branch.
    std::vector<ZYNWeakHandle<ZYNBaseUnknown>> watched{root.Get(), _listener.Get()};
    for (const ZYNIInstance_var& child : root->GetChildren())
        watched.insert(watched.end(), {child.Get(), child->GetChildren()[1].Get()});
    // Kept to look at after the detachment, which has to undo the links below the children too and
    // not only those of the root.
    ZYNIInstance_var kept = root->GetChildren()[1];

    ZYNPLMFrameServices::RemoveListenner(root, _listener.Get());
    EXPECT_EQ(ZYNPLMFrameServices::DetachProxy(root), S_OK);
    EXPECT_TRUE(root->GetChildren().IsEmpty());
    EXPECT_TRUE(kept->GetChildren().IsEmpty());

    // These were the test's last strong handles. Anything still alive now is held by a cycle or by
    // a list that was not cleared.
    root = kept = nullptr;
    _listener = nullptr;
    EXPECT_EQ(std::ranges::count_if(watched, [](const auto& iObject) { return bool(iObject); }), 0);
    EXPECT_EQ(ZYNPLMFrameServices::DetachProxy(root), E_INVALIDARG);
}

} // namespace
