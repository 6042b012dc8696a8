#include <typeindex>

#include "engine/sprites/sprite.h"
#include "tests/support/engine/plugin_folder.h"
#include "tests/support/engine/stage_fixture.h"
#include "toolkit/cels/cel.h"
#include "toolkit/cels/dib_section_cel.h"
#include "toolkit/core/port.h"
#include "toolkit/core/res_file.h"

namespace {

using Factories = StageFixture;

std::type_index ClassOf(const std::unique_ptr<CMoxGraphic>& image) {
    const CMoxGraphic* object = image.get();
    return object ? typeid(*object) : typeid(void);
}

TEST_F(Factories, MakeCanvasesInTheStagesPaletteAndFormat) {
    const RECT rect{10, 20, 14, 22};
    stage.SetDisplayFormat({.bitsPerPixel = 16});
    std::unique_ptr<CMoxCanvas> canvas;

    ASSERT_EQ(stage.CreateDefaultCanvas(rect, canvas), StatusOk);
    EXPECT_EQ(canvas->GetRect(), rect);
    EXPECT_EQ(canvas->GetPalette(), &palette);
    EXPECT_EQ(canvas->GetPort()->GetBits(), nullptr);

    ASSERT_EQ(stage.CreateCanvas(rect, CanvasFlags::Dib, canvas), StatusOk);
    EXPECT_EQ(canvas->GetPort()->GetBitmapInfo()->bmiHeader.biBitCount, 16);

    EXPECT_EQ(stage.CreateCanvas({}, CanvasFlags::Dib, canvas), StatusNoMemory);
    EXPECT_EQ(canvas, nullptr);
}

TEST_F(Factories, MakeTheClassThatACelsKindNames) {
    const struct {
        CelKind kind;
        std::type_index byDescriptor, byKind;
    } cases[] = {
        {CelKind::PackedDib, typeid(CMoxPackedDibCel), typeid(CMoxPackedDibCel)},
        {CelKind::Bitmap, typeid(CMoxCel), typeid(CMoxCel)},
        {CelKind::Compressed, typeid(CMoxCompressedCel), typeid(CMoxCompressedCel)},
        {CelKind::RawDib, typeid(CMoxRawDibCel), typeid(CMoxRawDibCel)},
        {CelKind::DibSection, typeid(CMoxDibSectionCel), typeid(void)},
        {CelKind{7}, typeid(void), typeid(void)},
    };
    for (const auto& row : cases)
        AddCel(resources, static_cast<int>(row.kind), {.image = DibOf({"RG"}), .kind = row.kind});
    LoadResources();
    ASSERT_EQ(stage.CreateUnpacker(), StatusOk);

    for (const auto& [kind, byDescriptor, byKind] : cases) {
        const int id = static_cast<int>(kind);
        EXPECT_EQ(ClassOf(stage.LoadCelDescriptor(id, kCurrentModule)), byDescriptor) << id;
        EXPECT_EQ(ClassOf(stage.CreateImageByKind({kind, id}, {}, nullptr)), byKind) << id;
    }
    EXPECT_EQ(stage.LoadCelDescriptor(1, kCurrentModule), nullptr);
    EXPECT_EQ(stage.CreateImageByKind({CelKind::Bitmap, 1}, {}, nullptr), nullptr);

    stage.SetForcedCelKind(CelKind::PackedDib);
    stage.SetOption(StageOption::ForceCelKind, 1);
    EXPECT_EQ(ClassOf(stage.CreateImageByKind({CelKind::Bitmap, 136}, {}, nullptr)),
              typeid(CMoxPackedDibCel));
}

TEST_F(Factories, MakeASpriteFromItsRecord) {
    AddSprite(
        resources, 1, NumberedCels(3),
        {.moveInterval = 4, .frameInterval = 5, .parameter = 6, .playMode = PlayMode::Backward});
    LoadResources();

    const auto sprite = stage.CreateSpriteFromResource(1);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetMoveInterval(), 4);
    EXPECT_EQ(sprite->GetFrameInterval(), 5);
    EXPECT_EQ(sprite->GetParameter(), 6);
    EXPECT_EQ(sprite->GetCelExtent(), (RECT{0, 0, 3, 1}));
    sprite->NextFrame();
    EXPECT_EQ(sprite->GetFrame(), 2);
}

TEST_F(Factories, TakeASpritesKindFromItsRecordUnlessOneIsForced) {
    AddSprite(resources, 1, NumberedCels(1), {.kind = SpriteKind::Record});
    AddSprite(resources, 2, NumberedCels(1), {.kind = SpriteKind::Perspective});
    AddSprite(resources, 3, NumberedCels(1), {.kind = SpriteKind{135}});
    LoadResources();
    stage.SetForcedSpriteKind(SpriteKind::Perspective);

    EXPECT_EQ(stage.CreateSpriteFromResource(1)->GetKind(), SpriteKind::Plain);
    EXPECT_EQ(stage.CreateSpriteFromResource(2)->GetKind(), SpriteKind::Perspective);
    EXPECT_EQ(stage.CreateSpriteFromResource(3), nullptr);
    stage.SetOption(StageOption::ForceSpriteKind, 1);
    EXPECT_EQ(stage.CreateSpriteFromResource(3)->GetKind(), SpriteKind::Perspective);

    std::unique_ptr<CMoxSprite> empty;
    ASSERT_EQ(LoadSpriteOfRecord(1, empty), StatusOk);
    EXPECT_EQ(empty->GetCelList(), nullptr);
    EXPECT_EQ(LoadSpriteOfRecord(2, empty), StatusUnsupported);
    EXPECT_EQ(empty, nullptr);
}

TEST_F(Factories, MakeNothingFromMissingOrBrokenRecords) {
    AddCelList(resources, 1, NumberedCels(1));
    resources.Add(kResCelList, 2, Encode(CelListRecord{.celIds = {100, 999}}));
    resources.Add(kResCelList, 3, Bytes{}.I32(0).I16(0, 5));
    for (const int id : {2, 3, 4})
        resources.Add(kResSprite, id, Encode(SpriteRecord{.celListId = id}));
    LoadResources();
    ASSERT_EQ(stage.CreateCelCache(), StatusOk);

    for (const auto& [id, status] :
         {std::pair{2, StatusNoMemory}, {3, StatusUnsupported}, {4, StatusNoResource}}) {
        std::unique_ptr<CMoxCelList> list;
        EXPECT_EQ(stage.CreateCelList(id, nullptr, list), status) << id;
        EXPECT_EQ(list, nullptr) << id;
        EXPECT_EQ(stage.LoadSharedCelList(id, list), status) << id;
        for (const bool share : {false, true}) {
            stage.SetShareCels(share);
            EXPECT_EQ(stage.CreateSpriteFromResource(id), nullptr) << id;
        }
    }
    EXPECT_EQ(stage.CreateSpriteFromResource(5), nullptr);
}

TEST_F(Factories, PreferSharingToTheFixedListAndThatToANewOne) {
    AddSprite(resources, 1, NumberedCels(2));
    AddCelList(resources, 2, {Shape({"G"})});
    LoadResources();
    const auto fixed = stage.CreateCelListById(2);
    const auto bothWays = [&] {
        std::unique_ptr<CMoxSprite> second;
        EXPECT_EQ(stage.CreateSpriteFromCelList({}, 1, nullptr, second), StatusOk);
        return std::pair{stage.CreateSpriteFromResource(1), std::move(second)};
    };
    stage.SetFixedCelList(fixed.get());
    stage.SetShareCels(true);
    {
        const auto [a, b] = bothWays();
        EXPECT_NE(a->GetCel(), b->GetCel()) << "there is no cache to share through";
    }
    stage.SetOption(StageOption::UseFixedCelList, 1);
    {
        const auto [a, b] = bothWays();
        EXPECT_EQ(a->GetCelList(), fixed.get());
        EXPECT_EQ(b->GetCelList(), fixed.get());
    }
    EXPECT_EQ(LookOf(fixed->GetCel(0)), Picture{"G"});
    ASSERT_EQ(stage.CreateCelCache(), StatusOk);
    const auto [a, b] = bothWays();
    EXPECT_EQ(a->GetCel(), b->GetCel());
    EXPECT_EQ(LookOf(a->GetCel()), Picture{"R"});
}

TEST_F(Factories, MakeASpriteOfOneCel) {
    AddCel(resources, 9, Shape({"RG"}));
    LoadResources();
    const auto cel = [&] { return stage.LoadCelDescriptor(9, kCurrentModule); };
    std::unique_ptr<CMoxSprite> sprite;

    ASSERT_EQ(stage.CreateSpriteFromCelId({}, 9, kKindOfDescriptor, sprite), StatusOk);
    EXPECT_EQ(LookOf(sprite->GetCel()), Picture{"RG"});
    EXPECT_EQ(sprite->GetCelList()->GetCelKind(), CelKind::Bitmap);
    EXPECT_EQ(sprite->GetCelList()->GetDrawMode().mode, 1);
    EXPECT_EQ(sprite->GetMoveInterval(), 10);

    ASSERT_EQ(stage.CreateSpriteFromCel({}, cel(), sprite), StatusOk);
    EXPECT_EQ(LookOf(sprite->GetCel()), Picture{"RG"});
    ASSERT_EQ(stage.CreateSpriteFromCelEx({}, cel(), sprite, false), StatusOk);
    EXPECT_FALSE(sprite->GetCelList()->GetLoadedFlag());

    EXPECT_EQ(stage.CreateSpriteFromCel(SpriteKind{1}, cel(), sprite), StatusUnsupported);
    EXPECT_EQ(sprite, nullptr);
    EXPECT_EQ(stage.CreateSpriteFromCelEx({}, nullptr, sprite, true), StatusUnsupported);
    EXPECT_EQ(stage.CreateSpriteFromCelId({}, 8, kKindOfDescriptor, sprite), StatusNoMemory);
}

TEST_F(Factories, ShareACelApartFromTheCelListOfTheSameId) {
    AddCel(resources, 9, Shape({"G"}));
    AddSprite(resources, 9, {Shape({"R"})});
    LoadResources();
    ASSERT_EQ(stage.CreateCelCache(), StatusOk);
    stage.SetShareCels(true);

    const auto ofList = stage.CreateSpriteFromResource(9);
    std::unique_ptr<CMoxSprite> ofCel[2];
    for (auto& sprite : ofCel)
        ASSERT_EQ(stage.CreateSpriteFromCelId({}, 9, kKindOfDescriptor, sprite), StatusOk);
    EXPECT_EQ(LookOf(ofList->GetCel()), Picture{"R"});
    EXPECT_EQ(LookOf(ofCel[0]->GetCel()), Picture{"G"});
    EXPECT_EQ(ofCel[0]->GetCel(), ofCel[1]->GetCel());
}

// Modules 1 and 2 each hold cel list 1, with cel 100 in a colour of their own.
class FactoriesWithModules : public StageFixture {
protected:
    FactoriesWithModules() {
        for (const auto& [id, colour] : {std::pair{1, "R"}, {2, "G"}}) {
            ResourceLibrary library;
            AddCelList(library, 1, {Shape({colour})});
            SavePlugin(library, files.Path(std::string{colour} + ".DLL"), id);
        }
        EXPECT_EQ(folder.Scan(), StatusOk);
        stage.SetModuleFolder(&folder);
    }

    TempFolder files;
    PluginFolder folder{files.Path()};
};

TEST_F(FactoriesWithModules, LoadImagesFromAModuleAndGoBackToTheCurrentOne) {
    ASSERT_EQ(folder.Select(1), StatusOk);
    EXPECT_EQ(LookOf(stage.LoadCelDescriptor(100, 2).get()), Picture{"G"});
    EXPECT_EQ(LookOf(stage.LoadCelDescriptor(100, kCurrentModule).get()), Picture{"R"});
    EXPECT_EQ(stage.LoadCelDescriptor(100, 3), nullptr);

    std::unique_ptr<CMoxGraphic> image;
    EXPECT_EQ(stage.CreateImageInModule({CelKind::Bitmap, 100, 2}, nullptr, image), StatusOk);
    EXPECT_EQ(LookOf(image.get()), Picture{"G"});
    EXPECT_EQ(stage.CreateImageInModule({CelKind::Bitmap, 100, 3}, nullptr, image),
              StatusUnsupported);
    EXPECT_EQ(image, nullptr);
    EXPECT_EQ(stage.CreateImageInModule({CelKind::Bitmap, 100, -1}, nullptr, image), StatusNoMemory)
        << "the program has no such cel";
    EXPECT_EQ(CurrentResModule(), folder.GetInstance(1));
}

TEST_F(FactoriesWithModules, ShareCelListsOnlyWithinAModule) {
    std::unique_ptr<CMoxCelList> red;
    EXPECT_EQ(stage.CreateSharedCelList(1, nullptr, red), StatusUnsupported);
    ASSERT_EQ(stage.CreateCelCache(), StatusOk);
    stage.SetShareCels(true);

    ASSERT_EQ(folder.Select(1), StatusOk);
    red = stage.CreateCelListById(1);
    ASSERT_EQ(folder.Select(2), StatusOk);
    const auto green = stage.CreateCelListById(1);
    EXPECT_EQ(LookOf(red->GetCel(0)), Picture{"R"});
    EXPECT_EQ(LookOf(green->GetCel(0)), Picture{"G"});

    // Loading from another module leaves the first current, though the folder chose the other last.
    ASSERT_TRUE(stage.LoadCelDescriptor(100, 1));
    EXPECT_EQ(stage.CreateCelListById(1)->GetCel(0), green->GetCel(0));
}

}  // namespace
