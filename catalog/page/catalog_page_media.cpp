// How the catalog layer plays and stops the intro, and a title's video and audio.
#include "catalog/page/catalog_page.h"
#include "catalog/page/media_helpers.h"
#include "framework/host/app.h"
#include "framework/parts/picture_part.h"
#include "framework/parts/video_part.h"
#include "platform/window/wait_cursor.h"

void CMoxCatalogPage::PlayIntroVideo() {
    if (!m_introVideo)
        return;
    SuspendSound(true);
    if (!m_introVideo->OpenVideo()) {
        StopIntroVideo();
        return;
    }
    UpdateMediaButtons(nullptr);
    ShowNavButtons(false);
    UpdateNow();
    m_introVideo->Show(true);
    if (!m_introVideo->PlayVideo())
        StopIntroVideo();
}

void CMoxCatalogPage::StopIntroVideo() {
    if (!m_introVideo)
        return;
    m_introVideo->CloseVideo();
    m_introVideo->Show(false);
    SuspendSound(false);
    UpdateMediaButtons(m_currentTitle);
    UpdateNavButtons();
}

void CMoxCatalogPage::PlayTitleVideo() {
    if (m_titleVideo && !(OpenTitleVideo() && m_titleVideo->PlayVideo()))
        StopTitleVideo();
}

// The frame takes the picture's place first, since opening a video may take a while.
bool CMoxCatalogPage::OpenTitleVideo() {
    const CWaitCursor waiting;
    m_picture->Show(false);
    m_titleVideo->Show(true);
    UpdateNow();
    SuspendSound(true);
    if (!m_titleVideo->OpenVideo())
        return false;
    if (m_titleVideo->TestOptions(CMoxVideoInfo::kKeepOwnPalette))
        AdoptVideoPalette(*m_titleVideo);
    m_titleVideo->GetDevice().RealizeBackground();
    return true;
}

void CMoxCatalogPage::StopTitleVideo() {
    if (!m_titleVideo || !m_titleVideo->IsVisibleInTree())
        return;
    m_titleVideo->CloseVideo();
    // Black, so that the last frame does not show in wrong colours when the palette changes.
    m_titleVideo->RedrawControl();
    if (m_titleVideo->TestOptions(CMoxVideoInfo::kKeepOwnPalette))
        GetMoxApp().GetMedia().ResetPalette();
    m_titleVideo->Show(false);
    m_picture->Show(true);
    SuspendSound(false);
}

void CMoxCatalogPage::PlayTitleAudio() {
    if (!m_audioDevice || !m_currentTitle)
        return;
    SuspendSound(true);
    if (!m_audioDevice->Open(m_currentTitle->GetAudioPath()) || !m_audioDevice->Play())
        StopTitleAudio();
}

void CMoxCatalogPage::StopTitleAudio() {
    if (!m_audioDevice)
        return;
    m_audioDevice->Close(MCI_WAIT);
    m_audioDevice->ClearError();
    SuspendSound(false);
}

void CMoxCatalogPage::StopAllMedia() {
    StopIntroVideo();
    StopTitleVideo();
    StopTitleAudio();
}
