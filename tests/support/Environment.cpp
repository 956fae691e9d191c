/*
 * Gives tests surroundings that they can change without harm to the next test: environment
 * variables, a second process and folders on disk. The scoped classes make their change in the
 * constructor and undo it in the destructor. RanInProcessWith starts the same program again
 * through "env", and the two processes meet only in the exit status and in a marker file inside a
 * TemporaryFolder.
 */
#include "tests/support/Environment.h"

#include "platform/system/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void SetVariable(const char* iName, const char* iValue)
{
    if (iValue)
        setenv(iName, iValue, /*overwrite=*/1);
    else
        unsetenv(iName);
}

} // namespace

// The old value is read in the initializer list, before the body overwrites it. Only the pointer
// to the name is kept, so the name must outlive the object.
ScopedVariable::ScopedVariable(const char* iName, const char* iValue) : _name(iName), _before(ZYNGetEnv(iName))
{
    SetVariable(iName, iValue);
}

ScopedVariable::~ScopedVariable()
{
    SetVariable(_name, _before ? _before->CStr() : nullptr);
}

bool RanInProcessWith(std::initializer_list<const char*> iAssignments)
{
    // It names a file for the second process to leave: a filter that selects no test would pass unseen.
    constexpr const char* kRestarted = "BRINDLEMARK_TEST_RESTARTED";
    // Only the second process has this variable. It leaves the marker file and returns false, so
    // that it does not start a third.
    if (const std::optional<ZYNUnicodeString> ran = ZYNGetEnv(kRestarted)) {
        std::ofstream(std::string(ran->View())) << "ran";
        return false;
    }

    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    const std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    const TemporaryFolder folder;
    const std::string ran = std::string(folder.Path().View()) + "/ran";
    const std::string restarted = std::string(kRestarted) + "=" + ran;
    std::vector<const char*> command = {"env", restarted.c_str()};
    command.insert(command.end(), iAssignments);
    command.insert(command.end(), {program.c_str(), filter.c_str(), "--gtest_brief=1", nullptr});

    pid_t child = 0;
    // Not zero from the start, so a spawn that fails also fails the test.
    int status = -1;
    if (posix_spawnp(&child, "env", nullptr, nullptr, const_cast<char**>(command.data()), environ) == 0)
        waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "the test failed in the process that had the switches set";
    EXPECT_TRUE(std::filesystem::exists(ran)) << "the test did not run in the process that had the switches set";
    return true;
}

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "brindlemark-XXXXXX";
    // mkdtemp replaces the six X's in place, so from here on the pattern is the folder's real
    // path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code remove_all reports failure without a filesystem exception, which must not
    // leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path.View(), ignored);
}

ZYNUnicodeString TemporaryFolder::Write(std::string_view iRelativePath, std::string_view iContent) const
{
    const std::filesystem::path path = std::filesystem::path(_path.View()) / iRelativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << iContent;
    return path.string();
}
