#include "catalog/page/media_helpers.h"

#include <tuple>

#include "framework/host/app.h"
#include "framework/parts/video_part.h"
#include "platform/win32/clock.h"
#include "toolkit/core/res_file.h"
#include "toolkit/core/resource_types.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/sound/sound_manager.h"

namespace {

CMoxSoundManager* SoundManager() {
    return GetMoxApp().GetMedia().GetSoundManager();
}

}  // namespace

void PlaySoundResource(const CMoxResRef& sound, bool wait) {
    CMoxSoundManager* manager = SoundManager();
    if (!manager || !sound.Exists(kResSound))
        return;
    manager->Play(sound.id, sound.module);
    if (wait)
        WaitSoundsDone();
}

void PlayRandomSound(const CMoxResRef& first, int count) {
    if (first.id != 0 && count > 0)
        PlaySoundResource({first.id + LOWORD(NowMs()) % count, first.module}, false);
}

void SuspendSound(bool suspend) {
    CMoxSoundManager* manager = SoundManager();
    if (!manager)
        return;
    manager->SetEnabled(!suspend);
    if (suspend) {
        manager->WaitForSilence();
        manager->ReleaseDigitalHandle();
    }
}

void WaitSoundsDone() {
    if (CMoxSoundManager* manager = SoundManager())
        manager->WaitForSilence();
}

void AdoptVideoPalette(CMoxVideoPart& video) {
    HPALETTE colors = video.GetDevice().GetPalette();
    if (!colors)
        return;
    CMoxPalette& palette = *GetMoxApp().GetMedia().GetPalette();
    palette.SetSystemPaletteUse(false, true, true);
    std::ignore = palette.CopyFrom(colors);
    // The frame realizes the new palette and repaints.
    if (const CWnd* main = AfxGetMainWnd())
        SendMessageA(main->Handle(), WM_QUERYNEWPALETTE, 0, 0);
}
