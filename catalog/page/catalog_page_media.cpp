// How the catalog layer plays and stops the intro, and a title's video and audio.
#include "catalog/page/catalog_page.h"
#include "catalog/page/media_helpers.h"
#include "framework/host/app.h"
#include "framework/parts/picture_part.h"
#include "framework/parts/video_part.h"
#include "platform/window/wait_cursor.h"

void CMoxCatalogPage::PlayIntroVideo() {
    if (!introVideo_)
        return;
    SuspendSound(true);
    if (!introVideo_->OpenVideo()) {
        StopIntroVideo();
        return;
    }
    UpdateMediaButtons(nullptr);
    ShowNavButtons(false);
    UpdateNow();
    introVideo_->Show(true);
    if (!introVideo_->PlayVideo())
        StopIntroVideo();
}

void CMoxCatalogPage::StopIntroVideo() {
    if (!introVideo_)
        return;
    introVideo_->CloseVideo();
    introVideo_->Show(false);
    SuspendSound(false);
    UpdateMediaButtons(currentTitle_);
    UpdateNavButtons();
}

void CMoxCatalogPage::PlayTitleVideo() {
    if (titleVideo_ && !(OpenTitleVideo() && titleVideo_->PlayVideo()))
        StopTitleVideo();
}

// The frame takes the picture's place first, since opening a video may take a while.
bool CMoxCatalogPage::OpenTitleVideo() {
    const CWaitCursor waiting;
    picture_->Show(false);
    titleVideo_->Show(true);
    UpdateNow();
    SuspendSound(true);
    if (!titleVideo_->OpenVideo())
        return false;
    if (titleVideo_->TestOptions(CMoxVideoInfo::kKeepOwnPalette))
        AdoptVideoPalette(*titleVideo_);
    titleVideo_->GetDevice().RealizeBackground();
    return true;
}

void CMoxCatalogPage::StopTitleVideo() {
    if (!titleVideo_ || !titleVideo_->IsVisibleInTree())
        return;
    titleVideo_->CloseVideo();
    // Black, so that the last frame does not show in wrong colours when the palette changes.
    titleVideo_->RedrawControl();
    if (titleVideo_->TestOptions(CMoxVideoInfo::kKeepOwnPalette))
        GetMoxApp().GetMedia().ResetPalette();
    titleVideo_->Show(false);
    picture_->Show(true);
    SuspendSound(false);
}

void CMoxCatalogPage::PlayTitleAudio() {
    if (!audioDevice_ || !currentTitle_)
        return;
    SuspendSound(true);
    if (!audioDevice_->Open(currentTitle_->GetAudioPath()) || !audioDevice_->Play())
        StopTitleAudio();
}

void CMoxCatalogPage::StopTitleAudio() {
    if (!audioDevice_)
        return;
    audioDevice_->Close(MCI_WAIT);
    audioDevice_->ClearError();
    SuspendSound(false);
}

void CMoxCatalogPage::StopAllMedia() {
    StopIntroVideo();
    StopTitleVideo();
    StopTitleAudio();
}
