#pragma once

#include "platform/system/String.h"

#include <initializer_list>
#include <optional>

/// Sets an environment variable, or unsets it with null, for the length of a scope.
class [[nodiscard]] ScopedVariable
{
public:
    explicit ScopedVariable(const char* iName, const char* iValue = "1");
    ~ScopedVariable();

    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* _name;
    std::optional<ZYNUnicodeString> _before;
};

/// Runs the current test again in a process that starts with the given "NAME=value" assignments, and fails the
/// test unless it ran there and passed. Answers false in that process, which goes on with the test's body.
bool RanInProcessWith(std::initializer_list<const char*> iAssignments);

/// Opens a test of switches that are read at load: `WITH_SWITCHES("ForceWritableAttr=1");`
#define WITH_SWITCHES(...)                                                                                             \
    if (RanInProcessWith({__VA_ARGS__}))                                                                               \
    return

/// A new folder that is removed with all that it holds.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const ZYNUnicodeString& Path() const { return _path; }
    /// Writes a file, and the folders that lead to it; gives its full path.
    ZYNUnicodeString Write(std::string_view iRelativePath, std::string_view iContent) const;

private:
    ZYNUnicodeString _path;
};
