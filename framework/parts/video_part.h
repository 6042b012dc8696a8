// A video in a window of its own, opened, played and closed as its description's options say. It
// sends PNF_VIDEODONE when a play has ended, for whatever reason.
#pragma once

#include <string>

#include "framework/parts/video_info.h"
#include "framework/parts/window_part.h"
#include "framework/video/mci_video_ctrl.h"

class CMoxVideoPart : public CMoxWindowPart {
public:
    explicit CMoxVideoPart(const CMoxVideoInfo& info);

    // Closes the old video, and forgets any error that it had.
    void SetVideoFile(std::string file);

    // Each tells whether the device is left without an error.
    bool OpenVideo();
    bool PlayVideo();
    bool StopVideo();
    bool RewindVideo();
    bool CloseVideo();

    bool TestOptions(unsigned mask) const { return Info().TestOptions(mask); }
    CmfxMCIVideo& GetDevice() { return m_control.GetDevice(); }
    const CmfxMCIVideo& GetDevice() const { return m_control.GetDevice(); }

protected:
    bool CreateControl(const RECT& rect) override;
    virtual void OnMciNotify(UINT command, UINT flags);

    const MessageMap& GetMessageMap() const override;
    void OnActivate(CMoxEventContext& context);
    void OnShown(CMoxEventContext& context);
    void OnHiding(CMoxEventContext& context);
    void OnPress(CMoxEventContext& context);
    void OnVisible(CMoxEventContext& context);
    void OnVideoDone(CMoxEventContext& context);

private:
    CMoxVideoInfo& Info() const { return InfoAs<CMoxVideoInfo>(); }

    CmfxMCIVideoCtrl m_control;
};
