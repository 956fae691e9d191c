#pragma once

#include "host/Host.h"
#include "tests/support/Application.h"
#include "tests/support/Environment.h"

/// The real host in the test's own process, for a new user: the store and the preferences lie in a temporary folder.
/// `World::Stored` and `World::WriteAsOther` work on the running host's store.
class HostTest : public testing::Test
{
protected:
    /// Starts the host with those arguments, after ending the one that runs: `Start({"--select", "drum"});`
    HostWindow& Start(const ZYNListValZYNUnicodeString& iArguments = {});
    void Stop() { _host.reset(); }

    const TemporaryFolder& Home() const { return _home; }

    // A list is "ProductTree" or "SearchResults".

    /// Each row's cells with " | " between them, from top to bottom.
    static std::vector<std::string> RowsOf(std::string_view iList);
    /// The names of the rows that are selected.
    static std::vector<std::string> SelectedIn(std::string_view iList);
    /// Clicks the first row of that name. Throws when there is none.
    static void ClickRow(std::string_view iList, std::string_view iName, Qt::KeyboardModifiers iModifiers = {});

    /// Activates the window of that name and types into whatever has the focus, as a user does who types at once.
    /// Throws when nothing has it.
    static void TypeAtOnce(std::string_view iWindow, std::string_view iText);

private:
    TemporaryFolder _home;
    ScopedVariable _dataFolder{"XDG_DATA_HOME", (_home.Path() + "/data").CStr()};
    ScopedVariable _preferenceFolder{"XDG_CONFIG_HOME", (_home.Path() + "/config").CStr()};
    ScopedVariable _installPath{"ZYNInstallPath", nullptr};
    std::optional<Host> _host;
};
