/*
 * Checks the kernel that the rest of the platform stands on: registration of modules, event
 * dispatch, the tree of commands, delayed destruction and the last error. The fixture's runtime
 * lives for one test, so what a test registers or reports does not reach the next. The tests pull
 * the ground away mid-action, by unloading a module, destroying a subscriber or holding a
 * destroyed command, and then look at what is left.
 */
#include "platform/modeler/Command.h"
#include "platform/modeler/Error.h"
#include "platform/modeler/MainLoop.h"
#include "platform/modeler/Module.h"

#include <gmock/gmock.h>

#include <dlfcn.h>
#include <filesystem>

using testing::ElementsAre;

namespace {

constexpr ZYNEvent kPing{"Ping"};

class ITool : public virtual ZYNBaseUnknown
{
    ZYN_DECLARE_INTERFACE(ITool);
    virtual ZYNString Owner() const = 0;
};

class Tool final : public ITool
{
    ZYNString Owner() const override { return GetImpl()->IsA(); }
};

class Modeler : public testing::Test
{
    ZYNRuntime _runtime;
};

} // namespace

TEST_F(Modeler, AnExtensionServesItsKindsWhileItsModuleIsLoaded)
{
    // The extended object is a ZYNInputError while the list says ZYNError, so an extension must
    // also serve the kinds derived from those it names.
    static constexpr std::string_view kKinds[] = {"Late", "ZYNError"};
    const ZYNRegistrationEntry table[] = {ZYNEntry::LateType{"Late"},
                                          ZYNEntry::Extension{ITool::ClassName(), kKinds, ZYNEntry::New<Tool>}};
    // Made before the module is loaded and kept after it is gone, so the same object has to gain
    // the extension and lose it again.
    const auto error = Make<ZYNInputError>("Key", "Catalog");
    {
        const ZYNModule module("Test", table);
        // Declared after the module, hence released before the module's table is withdrawn.
        ZYNHandle<ITool> late;
        ASSERT_EQ(ZYNInstantiateComponent("Late", late), S_OK);
        EXPECT_EQ(late->Owner(), "Late");
        // The way back from an extension leads to the very object it extends, not to a copy.
        EXPECT_EQ(As<ZYNInputError>(As<ITool>(error)), error);
        EXPECT_FALSE(As<ITool>(Make<ZYNNotification>()));
    }
    EXPECT_FALSE(As<ITool>(error));
    // A call through an empty handle throws instead of reading through null.
    EXPECT_THROW(As<ITool>(error)->Owner(), std::logic_error);
}

TEST_F(Modeler, TheLibraryRegistersOnLoadAndLeavesNothingBehind)
{
    // Found from the real place of the executable, so the test does not depend on the working
    // directory.
    const auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../lib/libBrindlemark.so";
    void* const library = dlopen(path.c_str(), RTLD_NOW);
    ASSERT_TRUE(library) << dlerror();
    EXPECT_TRUE(ZYNDictionary::FindModule("Brindlemark"));

    dlclose(library);
    EXPECT_FALSE(ZYNDictionary::FindModule("Brindlemark"));
}

TEST_F(Modeler, DispatchSurvivesCallbacksThatSubscribeAndDestroy)
{
    auto publisher = std::make_unique<ZYNCallbackManager>();
    auto first = std::make_unique<ZYNEventSubscriber>();
    auto second = std::make_unique<ZYNEventSubscriber>();
    ZYNEventSubscriber third;
    ZYNListValZYNString calls;

    // The running callback destroys its own subscriber, then still uses its captures, so dispatch
    // must keep the callable alive until it returns. The second subscriber is gone before its turn
    // and the third came too late for this round, which leaves "first" alone.
    first->AddCallback(*publisher, kPing, [&] {
        third.AddCallback(*publisher, kPing, [&] { calls.Append("late"); });
        first.reset();
        second.reset();
        calls.Append("first");
    });
    second->AddCallback(*publisher, kPing, [&] { calls.Append("second"); });
    publisher->DispatchCallbacks(kPing);
    EXPECT_THAT(calls, ElementsAre("first"));

    // "late" is already subscribed from the first round and runs first. The next callback destroys
    // the publisher under the running dispatch, which must then stop before "after the end".
    third.AddCallback(*publisher, kPing, [&] { publisher.reset(); });
    third.AddCallback(*publisher, kPing, [&] { calls.Append("after the end"); });
    publisher->DispatchCallbacks(kPing);
    EXPECT_THAT(calls, ElementsAre("first", "late"));
}

TEST_F(Modeler, NotificationsTravelUpTheTree)
{
    auto* const root = new ZYNCommand(nullptr, "root");
    auto* const leaf = new ZYNCommand(new ZYNCommand(root, "branch"), "leaf");
    ZYNListValZYNString calls;
    root->AddAnalyseNotificationCB(nullptr, kPing, [&] { calls.Append("from anywhere"); });
    // Registered last but heard first: a callback bound to a sender comes before one for any
    // sender, given as null.
    root->AddAnalyseNotificationCB(leaf, kPing, [&] { calls.Append("from the leaf"); });

    leaf->Notify(kPing);
    EXPECT_THAT(calls, ElementsAre("from the leaf", "from anywhere"));
    // The leaf already hangs below the root, so this would close a cycle and is refused.
    EXPECT_FALSE(root->SetFather(leaf));
}

TEST_F(Modeler, DelayedDestructionWaitsForBlockingBoxesAndLeavesHeldCommandsInert)
{
    auto* const root = new ZYNCommand(nullptr, "root");
    const ZYNWeakHandle watched(root);
    // The strong handle keeps the command's memory past its destruction; the weak one on its
    // father only watches.
    const ZYNCommand_var held = new ZYNCommand(root, "held");
    ZYNEventSubscriber observer;
    int heard = 0;
    observer.AddCallback(held->GetCallbackManager(), ZYNCommand::Delete(), [&] { ++heard; });
    observer.AddCallback(held->GetCallbackManager(), kPing, [&] { ++heard; });

    root->RequestDelayedDestruction();
    // The command is now due twice, by itself and as a child of the root, yet its deletion must be
    // told once. The ping after it must not be heard, so the count ends at 1.
    held->RequestDelayedDestruction();
    {
        const ZYNMainLoop::BlockingScope box;
        ZYNMainLoop::Get().RunPending();
        EXPECT_TRUE(watched);
    }
    ZYNMainLoop::Get().RunPending();
    held->Notify(kPing);

    EXPECT_FALSE(watched);
    EXPECT_TRUE(held->IsDestroyed());
    EXPECT_EQ(held->GetFather(), nullptr);
    EXPECT_EQ(heard, 1);
}

TEST_F(Modeler, TheLastErrorKnowsWhereItWasReported)
{
    // The expected line is counted from the check below, so the distance between the two
    // statements has to stay as it is.
    const ZYNStatus status = ZYNError::GetReturn(ZYNErrorType::Critical, Make<ZYNError>("Key", "Catalog"));

    EXPECT_EQ(ZYNError::ZYNGetLastError(status)->GetSourceLine(), __LINE__ - 2);
    EXPECT_FALSE(ZYNError::ZYNGetLastError(S_OK));
    ZYNError::ZYNCleanLastError();
    EXPECT_FALSE(ZYNError::ZYNGetLastError(status));
}
