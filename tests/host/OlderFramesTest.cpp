#include "tests/host/HostFixture.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// The parameter is a variable that brings the older frames back.
class OlderFramesTest : public HostTest, public testing::WithParamInterface<const char*>
{
protected:
    static ZYNListValZYNString StoredIds() { return World::Session().GetStore().ListObjects().value; }

    ScopedVariable _older{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Variables, OlderFramesTest,
                         testing::Values("ForceOldFrame", "PLM_BL_Init", "DisableHZT2PLMFrameUI",
                                         "ForceOldAttributeEdition"),
                         [](const auto& iInfo) { return iInfo.param; });

} // namespace

TEST_P(OlderFramesTest, NewCreatesAnObject)
{
    Start();
    BlockingBoxes boxes;
    const int count = StoredIds().Size();
    Click("New");
    Choose("NewType", "Part");
    QWidget& dialog = Find("NewObjectDialog");
    SaveScreenshot(dialog, std::string("older-new-") + GetParam());
    EXPECT_THAT(boxes.TakeTexts(), IsEmpty());

    Click(FindField("OK", &dialog));
    EXPECT_THAT(ShownErrors(), Contains(HasSubstr("Name")));
    EXPECT_EQ(StoredIds().Size(), count);

    Enter("zoneBatchSize", "12");
    Type("zoneName", "Washer");
    Click(FindField("OK", &dialog));
    EXPECT_FALSE(IsOnScreen("NewObjectDialog"));
    EXPECT_THAT(RowsOf("SearchResults"), Contains("Washer | Part | A.1 | In work"));

    ASSERT_EQ(StoredIds().Size(), count + 1);
    const ZYNString id = StoredIds()[count + 1];
    EXPECT_EQ(World::Stored(id, "BatchSize"), 12);
    EXPECT_EQ(World::Stored(id, "Material"), "S235");
    EXPECT_EQ(World::Stored(id, "Process"), "machined");
    EXPECT_FALSE(World::Stored(id, "Length").IsSet());
}
