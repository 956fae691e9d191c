#include <gtest/gtest.h>

#include <cstdlib>

/// Fontconfig never frees the configuration that Qt has it read for the first text.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so";
}

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
