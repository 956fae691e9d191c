#include "tests/support/Environment.h"

#include "platform/knowledge/Unit.h"
#include "platform/system/Files.h"
#include "platform/system/MsgCatalog.h"
#include "platform/system/Runtime.h"
#include "platform/system/Time.h"

#include <gmock/gmock.h>

#include <clocale>

using testing::ElementsAre;

TEST(List, CountsFromOneAndCopiesAreIndependent)
{
    const ZYNListValZYNString original = {"a", "b"};
    ZYNListValZYNString copy = original;
    EXPECT_EQ(copy.begin(), original.begin()); // shared until written
    copy.InsertAt(3, "c");
    copy.Set(1, "z");
    copy.RemoveValue("b");
    copy.AppendAll(copy);

    EXPECT_THAT(original, ElementsAre("a", "b"));
    EXPECT_THAT(copy, ElementsAre("z", "c", "z", "c"));
    EXPECT_EQ(original.Locate("b"), 2);
    EXPECT_EQ(original.Locate("c"), 0);
    EXPECT_THROW(original[0], std::out_of_range);
    EXPECT_THROW(copy.RemovePosition(5), std::out_of_range);
}

TEST(String, CountsCharactersAndCopiesAreIndependent)
{
    const ZYNUnicodeString original = "é🔩x";
    ZYNUnicodeString copy = original;
    EXPECT_EQ(copy.CStr(), original.CStr()); // shared until written
    EXPECT_NE(copy.Compare("é🔩x"), 0);
    EXPECT_EQ(copy.Compare("é🔩"), 0);
    copy += copy;
    copy += copy;

    EXPECT_EQ(original.GetLengthInChar(), 3);
    EXPECT_EQ(copy.GetLengthInChar(), 12);
    EXPECT_EQ(original.SubString(1, 1), "🔩");
    EXPECT_EQ(original.ToUpper(), ZYNString("É🔩X"));
    EXPECT_THAT(ZYNToken("@a@@b@").GetRemainingTokens("@"), ElementsAre("a", "b"));
    ZYNToken token("a;;b");
    EXPECT_EQ(token.GetNextToken(";"), "a");
    EXPECT_EQ(token.GetNextToken(";"), "b");
    EXPECT_EQ(token.GetNextToken(";"), "");
    EXPECT_THAT(ZYNUnicodeString(";a;;").Split(";"), ElementsAre("", "a", "", ""));
}

TEST(String, NumbersComeBackExactlyAndOnlyNumbersAreRead)
{
    for (const double number : {0.1 + 0.2, 1e-25, -1.5e300, 100000.0, 0.0})
        EXPECT_EQ(ZYNUnicodeString::BuildFromNum(number).ConvertToNum<double>(), number);
    EXPECT_EQ(ZYNUnicodeString::BuildFromNum(100000.0), "100000");
    EXPECT_EQ(ZYNUnicodeString(" +12 ").ConvertToNum<int>(), 12);

    for (const ZYNUnicodeString text : {"", "1,5", "1.5x", "inf", "nan", "1e999", "+-1"})
        EXPECT_FALSE(text.ConvertToNum<double>()) << text;
    EXPECT_FALSE(ZYNUnicodeString("2147483648").ConvertToNum<int>());
}

TEST(String, NumbersAreReadAndWrittenTheSameUnderADecimalComma)
{
    WITH_SWITCHES("LOCPATH=" BRINDLEMARK_LOCALES, "LC_ALL=de_DE.UTF-8");
    ASSERT_TRUE(std::setlocale(LC_ALL, ""));
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    EXPECT_EQ(ZYNUnicodeString::BuildFromNum(0.1 + 0.2).ConvertToNum<double>(), 0.1 + 0.2);
    EXPECT_EQ(ZYNUnicodeString::BuildFromNum(1.5), "1.5");
    EXPECT_FALSE(ZYNUnicodeString("1,5").ConvertToNum<double>());
    EXPECT_EQ(Make<ZYNIQynUnit>("mm", 1, 1000)->Show(0.0125), "12.5 mm");
    const ZYNTime time = ZYNTime::Parse("2024-05-01 10:30:00").value();
    EXPECT_EQ(time.ConvertToString(time.GetExactFormat()), "2024-05-01 10:30:00");
}

TEST(Time, ReadsWhatItWritesAndRefusesDaysThatDoNotExist)
{
    for (const char* text : {"2024-05-01", "2100-12-31 23:59:58", "1912-04-15 02:20:00"}) {
        const ZYNTime time = ZYNTime::Parse(text).value();
        EXPECT_EQ(time.ConvertToString(time.GetExactFormat()), text);
    }
    EXPECT_EQ(ZYNTime::Parse("2024-05-01", {.hour = 12}), ZYNTime::Parse("2024-05-01 12:00"));

    for (const char* text : {"", "2023-02-29", "2024-05", "2024-05-01 24:00", "2024-05-01 noon", "2024-05-01 1:2 3"})
        EXPECT_FALSE(ZYNTime::Parse(text)) << text;
}

TEST(Catalog, FillsInParametersOnceAndStaysInsideItsFolder)
{
    const TemporaryFolder folder;
    folder.Write("resources/catalogs/Test.msg", "# Note = \"no\"\nA.Key = \"{2} = \\\"{1}\\\"\\n\"\r\n");
    folder.Write("resources/Outside.msg", "Key = \"found\"");
    const ScopedVariable path("ZYNInstallPath", folder.Path().CStr());
    const ZYNRuntime runtime;

    EXPECT_EQ(ZYNMsgCatalog::BuildMessage("Test", "A.Key", {"one", "{1}"}), "{1} = \"one\"\n");
    EXPECT_EQ(ZYNMsgCatalog::BuildMessage("Test", "# Note", {}, "default"), "default");
    EXPECT_EQ(ZYNMsgCatalog::BuildMessage("..\\Outside", "Key"), "");
}

TEST(Files, BackslashSeparatesAndAFolderIsNoFile)
{
    const TemporaryFolder folder;
    folder.Write("a/b.txt", "content");

    EXPECT_EQ(ZYNReadFile(ZYNFilePath(folder.Path() + "\\a\\b.txt")), "content");
    EXPECT_FALSE(ZYNReadFile(ZYNFilePath(folder.Path() + "/a")));
}
