#include "framework/parts/video_info.h"
#include "framework/tree/part.h"
#include "tests/support/framework/app_fixture.h"

namespace {

using Descriptions = AppFixture;

TEST_F(Descriptions, APartKeepsAWholeCopyOfItsOwn) {
    CMoxVideoInfo info{"Video", nullptr, {1, 2, 3, 4}};
    info.SetOptions(0b111, true);
    info.SetOptions(0b010, false);
    info.SetSound(PartSound::Click, {7, 2});
    const CMoxPart part{info};
    info.SetOptions(0b111, false);

    const auto& kept = dynamic_cast<const CMoxVideoInfo&>(part.GetInfo());
    EXPECT_TRUE(kept.TestOptions(0b101));
    EXPECT_FALSE(kept.TestOptions(0b011));
    EXPECT_EQ(kept.GetSound(PartSound::Click), (CMoxResRef{7, 2}));
}

TEST_F(Descriptions, ASoundSlotThatDoesNotExistStaysEmpty) {
    CMoxPartInfo info{"Part", nullptr, {}};
    info.SetSound(static_cast<PartSound>(3), {7});
    for (int slot = -1; slot <= 3; ++slot)
        EXPECT_EQ(info.GetSound(static_cast<PartSound>(slot)), (CMoxResRef{0, -1}));
}

}  // namespace
