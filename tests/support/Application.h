#pragma once

#include "tests/support/Screen.h"
#include "tests/support/World.h"

#include "platform/application/ErrorPanel.h"
#include "platform/application/Frame.h"

/// The `World` in an application frame whose main window is on the screen. Derive a test's fixture from
/// `ApplicationTest`. Each selection runs the main loop until it is idle again.
class Application : public World
{
public:
    explicit Application(ZYNRuntime::Settings iSettings = {});

    static ZYNApplicationFrame& Frame() { return *ZYNApplicationFrame::GetFrame(); }
    static ZYNCSO& Selection() { return *ZYNGetCurrentSelection(); }

    /// Selects the objects, each as a path of its own; nothing, without any.
    static void SelectAll(const ZYNListValZYNBaseUnknown_var& iObjects);
    static void Select(const ZYNBaseUnknown_var& iObject) { SelectAll({iObject}); }
    static void SelectNothing() { SelectAll({}); }
    /// As in the search results: a navigator object.
    static void SelectResult(std::string_view iId) { Select(Navigate(iId)); }
    /// As in the product tree: the occurrence of a reference or of an instance, loaded in the session.
    static void SelectInTree(std::string_view iId) { Select(Occurrence(iId)); }
};

class ApplicationTest : public testing::Test, public Application
{};

/// The rows of the error panels on the screen, each as "object: message diagnostic", after "Warning: " for a warning.
std::vector<std::string> ShownErrors();
