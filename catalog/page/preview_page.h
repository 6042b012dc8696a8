// The catalog's one page, and the top of its three layers. It reads the catalog, adds the order
// text, the credits and the quit button, sounds a click for each new title, and makes the video
// button blink when it has been overlooked for a while.
#pragma once

#include <cstdint>
#include <memory>

#include "catalog/page/browse_page.h"

class CMoxPreviewPage : public CMoxBrowsePage {
public:
    explicit CMoxPreviewPage(CMoxAppDoc& document);
    ~CMoxPreviewPage() override;

    // Also leaves no category chosen.
    void Reset() override;

    void StartBlink();
    void StopBlink();
    void OnBlinkTick();

protected:
    void DrawOver(CMoxCanvas& canvas, const RECT& clip) override;
    const MessageMap& GetMessageMap() const override;

private:
    void AddOrderText();
    void AddButtons();
    void InvalidateBlink();

    void OnActivate(CMoxEventContext& context);
    void OnHiding();
    void OnVideoDone(CMoxEventContext& context);
    void OnTitleSelected();
    void OnVideo();
    void OnCredits();
    void OnStopMedia() { StopAllMedia(); }
    void OnAppExit();

    // These two exist only while the blink is armed.
    std::unique_ptr<CmfxTimer> m_blinkTimer;
    std::unique_ptr<CMoxGraphic> m_blinkCel;
    std::uint32_t m_blinkStart = 0;
    bool m_blinkOn = false;

    bool m_catalogLoaded = false;
    bool m_quitting = false;
};
