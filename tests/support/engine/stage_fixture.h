// A stage of 640 x 480 with a palette, on a clock that the test drives.
//
//   AddSprite(resources, 1, {Shape({"RG"})});
//   LoadResources();
//   const auto sprite = stage.CreateSpriteFromResource(1);
#pragma once

#include "engine/stage/stage.h"
#include "tests/support/engine/engine_resources.h"
#include "tests/support/manual_clock.h"
#include "tests/support/toolkit/canvas_pixels.h"
#include "tests/support/toolkit/toolkit_fixture.h"
#include "toolkit/core/ticks.h"
#include "toolkit/graphics/palette.h"

class StageFixture : public ToolkitFixture {
protected:
    // The palette starts with the colours of the pictures' letters, in the order of DibOf.
    StageFixture();

    void AdvanceTicks(int ticks) { clock.Advance(ticks * kMsPerTick); }

    // Filled with the colour of one letter.
    std::unique_ptr<CMoxCanvas> MakeCanvas(const RECT& rect, char letter = 'K',
                                           CanvasFlags flags = CanvasFlags::Offscreen);

    // At (0, 0), and as large as the picture that it shows.
    std::unique_ptr<CMoxCanvas> CanvasOf(const Picture& picture);

    // How the cel looks on black; no rows for no cel.
    Picture LookOf(CMoxGraphic* cel);

    ManualClock clock;
    CMoxPalette palette;
    CMoxStage stage;
};
