/*
 * Writes preferences through the repository named "Test" and reads them back, often after the
 * runtime has been ended and started again on the same folder. Some tests go round the repository
 * and write user/Test.ini themselves, as another program or a damaged disk file would.
 * Repository() opens anew at each call, so no reference is kept across a Restart.
 */
#include "platform/system/Preferences.h"

#include "tests/support/Environment.h"

#include "platform/system/Files.h"
#include "platform/system/Runtime.h"

#include <gmock/gmock.h>

#include <climits>

namespace {

class Preferences : public testing::Test
{
protected:
    Preferences() { Restart(); }

    void Restart()
    {
        // The first test never calls Save, so its values must have reached the folder by the time
        // the next runtime reads it.
        _runtime.reset();
        _runtime.emplace(ZYNRuntime::Settings{.preferenceFolder = _folder.Path() + "/user"});
    }

    static ZYNPreferenceRepository& Repository() { return *ZYNPreferenceRepository::Open("Test"); }

    // Declared before the runtime and so destroyed after it: the runtime still has its folder
    // while it ends.
    TemporaryFolder _folder;
    std::optional<ZYNRuntime> _runtime;
};

} // namespace

TEST_F(Preferences, EveryKeyAndValueComesBackAfterARestartWithoutASave)
{
    // Each text serves as key and as value, so two keys that fell together, such as "a/b" and
    // "A/B" or "a/b" and "a%2Fb", would show up as a wrong text.
    const ZYNListValZYNUnicodeString texts = {"a/b", "a//b",       "a\\b",          "a%2Fb", "/",      "A/B",
                                              " x ", "@Invalid()", "é🔩\n\"q\", ;", "[s]=#", "General"};
    const ZYNRawCollint integers = {INT_MIN, 0, INT_MAX};
    const ZYNRawCollfloat floats = {0.1F, -1e-25F, 3e38F};
    for (const ZYNUnicodeString& text : texts)
        Repository().Write(text, text);
    Repository().Write("no text", ZYNUnicodeString());
    Repository().Write("no integers", ZYNRawCollint());
    Repository().Write("integers", integers);
    // The later write changes the kind of the value too, so reading "floats" as text finds
    // nothing, not "replaced".
    Repository().Write("floats", ZYNUnicodeString("replaced"));
    Repository().Write("floats", floats);

    Restart();
    for (const ZYNUnicodeString& text : texts)
        EXPECT_EQ(Repository().Read<ZYNUnicodeString>(text), text);
    // An empty value is stored as such and differs from a missing key, which gives no value.
    EXPECT_EQ(Repository().Read<ZYNUnicodeString>("no text"), "");
    EXPECT_EQ(Repository().Read<ZYNRawCollint>("no integers"), ZYNRawCollint());
    EXPECT_EQ(Repository().Read<ZYNRawCollint>("integers"), integers);
    EXPECT_EQ(Repository().Read<ZYNRawCollfloat>("floats"), floats);
    EXPECT_FALSE(Repository().Read<ZYNUnicodeString>("floats"));
    EXPECT_FALSE(Repository().Read<ZYNUnicodeString>("missing"));
}

TEST_F(Preferences, ASaveKeepsWhatAnotherProgramWroteMeanwhile)
{
    Repository().Write("mine", ZYNRawCollint{1});
    // "mine" has not been saved yet when this file appears, so Save has to merge the two.
    const ZYNFilePath file(_folder.Write("user/Test.ini", "[General]\ntheirs=integers, 2\n"));

    EXPECT_EQ(Repository().Save(), S_OK);
    EXPECT_EQ(ZYNReadFile(file), "[General]\nmine=integers, 1\ntheirs=integers, 2\n");
    // With nothing new to write, a save succeeds with S_FALSE instead of S_OK.
    EXPECT_EQ(Repository().Save(), S_FALSE);
}

TEST_F(Preferences, ADamagedLineCostsOnlyItsOwnValue)
{
    // Only the last line is well formed. "bad" names a known kind but holds no number, and it can
    // be written anew afterwards.
    _folder.Write("user/Test.ini", "nonsense\nbad=integers, x\nodd=colour, 1\nnone=\ngood=integers, 7\n");

    EXPECT_FALSE(Repository().Read<ZYNRawCollint>("bad"));
    EXPECT_EQ(Repository().Read<ZYNRawCollint>("good"), ZYNRawCollint{7});
    Repository().Write("bad", ZYNRawCollint{8});
    EXPECT_EQ(Repository().Save(), S_OK);

    Restart();
    EXPECT_EQ(Repository().Read<ZYNRawCollint>("bad"), ZYNRawCollint{8});
}

TEST_F(Preferences, WhatCannotBeOpenedOrSavedSaysSo)
{
    Repository().Write("key", ZYNRawCollint{1});
    // This turns Test.ini into a folder, so no file can be saved under that name, nor opened after
    // the restart.
    _folder.Write("user/Test.ini/in the way", "");
    EXPECT_EQ(Repository().Save(), E_FAIL);

    Restart();
    // The other names are refused for their form: one is empty and two lead out of the preference
    // folder.
    for (const char* name : {"Test", "", "../Outside", "..\\Outside"})
        EXPECT_FALSE(ZYNPreferenceRepository::Open(name)) << name;
}
