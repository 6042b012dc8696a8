#include "framework/parts/video_part.h"

#include <utility>

#include "framework/host/app.h"
#include "framework/host/window.h"

std::unique_ptr<CMoxPart> CMoxVideoInfo::CreatePart() const {
    return std::make_unique<CMoxVideoPart>(*this);
}

CMoxVideoPart::CMoxVideoPart(const CMoxVideoInfo& info) : CMoxWindowPart(info) {
    m_control.SetNotifyCallback([this](UINT command, UINT flags) { OnMciNotify(command, flags); });
    SetControl(m_control);
}

void CMoxVideoPart::SetVideoFile(std::string file) {
    CloseVideo();
    GetDevice().ClearError();
    Info().file = std::move(file);
    if (TestOptions(CMoxVideoInfo::kOpenOnActivation) && IsOnScreen())
        OpenVideo();
}

bool CMoxVideoPart::OpenVideo() {
    if (!m_control.Open(Info().file, MCI_WAIT))
        return false;
    return TestOptions(CMoxVideoInfo::kKeepOwnPalette) ||
           GetDevice().SetPalette(GetMoxApp().GetMedia().GetHPalette());
}

bool CMoxVideoPart::PlayVideo() {
    CmfxMCIVideo& device = GetDevice();
    return device.IsOpen() ? device.Play(MCI_NOTIFY) : !device.HasError();
}

bool CMoxVideoPart::StopVideo() {
    CmfxMCIVideo& device = GetDevice();
    if (device.IsOpen()) {
        // An earlier error would keep the command from being sent, and the video would play on.
        device.ClearError();
        device.Stop(MCI_WAIT);
        device.ClearError();
    }
    return !device.HasError();
}

bool CMoxVideoPart::RewindVideo() {
    CmfxMCIVideo& device = GetDevice();
    return device.IsOpen() ? device.SeekToStart(MCI_WAIT) : !device.HasError();
}

bool CMoxVideoPart::CloseVideo() {
    CmfxMCIVideo& device = GetDevice();
    if (device.IsOpen()) {
        device.Close(MCI_WAIT);
        device.ClearError();
    }
    return !device.HasError();
}

bool CMoxVideoPart::CreateControl(const RECT& rect) {
    const CMoxWindow* parent = GetPageWindow();
    return parent && m_control.Create(0, rect, *parent);
}

void CMoxVideoPart::OnMciNotify(UINT command, UINT /*flags*/) {
    if (command == MCI_PLAY)
        Notify(PNF_VIDEODONE);
}

const MessageMap& CMoxVideoPart::GetMessageMap() const {
    static const MessageMap map{
        CMoxWindowPart::GetMessageMap(),
        {
            On<&CMoxVideoPart::OnActivate>(PN_BROADCAST, PBC_ACTIVATE),
            On<&CMoxVideoPart::OnShown>(PN_BROADCAST, PBC_SHOWN),
            On<&CMoxVideoPart::OnHiding>(PN_BROADCAST, PBC_HIDING),
            On<&CMoxVideoPart::OnPress>(PN_NOTIFY, PNF_PRESS),
            On<&CMoxVideoPart::OnVisible>(PN_NOTIFY, PNF_VISIBLE),
            On<&CMoxVideoPart::OnVideoDone>(PN_NOTIFY, PNF_VIDEODONE),
        },
    };
    return map;
}

void CMoxVideoPart::OnActivate(CMoxEventContext& context) {
    CMoxWindowPart::OnActivate(context);
    if (TestOptions(CMoxVideoInfo::kOpenOnActivation))
        OpenVideo();
}

void CMoxVideoPart::OnShown(CMoxEventContext& context) {
    CMoxWindowPart::OnShown(context);
    if (IsVisible() && TestOptions(CMoxVideoInfo::kPlayWhenShown))
        PlayVideo();
}

// The video goes before the next page is drawn, so that it plays no frame over that.
void CMoxVideoPart::OnHiding(CMoxEventContext& context) {
    CloseVideo();
    CMoxWindowPart::OnDeactivate(context);
}

void CMoxVideoPart::OnPress(CMoxEventContext& context) {
    CMoxPart::OnPress(context);
    if (IsSourceOf(context) && TestOptions(CMoxVideoInfo::kStopOnPress))
        StopVideo();
}

void CMoxVideoPart::OnVisible(CMoxEventContext& context) {
    CMoxWindowPart::OnVisible(context);
    if (!IsSourceOf(context))
        return;
    if (!IsVisible())
        StopVideo();
    else if (TestOptions(CMoxVideoInfo::kPlayWhenShown))
        PlayVideo();
}

void CMoxVideoPart::OnVideoDone(CMoxEventContext& context) {
    if (!IsSourceOf(context))
        return;
    if (TestOptions(CMoxVideoInfo::kCloseAtEnd))
        CloseVideo();
    else if (TestOptions(CMoxVideoInfo::kRewindAtEnd))
        RewindVideo();
}
