// A button drawn with cels, and shaped by their masks or by a mask bitmap. It holds them only while
// its page is shown. Without a first cel it is drawn as a plain button.
#pragma once

#include <array>
#include <initializer_list>
#include <memory>

#include "framework/parts/button_part.h"
#include "framework/parts/cel_button_info.h"
#include "platform/win32/handles.h"

class CMoxCelButtonPart : public CMoxButtonPart {
public:
    explicit CMoxCelButtonPart(const CMoxCelButtonInfo& info);
    ~CMoxCelButtonPart() override;

    bool PtInPart(POINT point) const override;

    // The cel that shows the button's state, or the one that stands in for it. May be null.
    CMoxGraphic* GetStateCel() const;

protected:
    RECT GetDrawRect() const override;
    void Draw(CMoxCanvas& canvas, const RECT& clip) override;

    const MessageMap& GetMessageMap() const override;
    void OnActivate(CMoxEventContext& context);
    void OnDeactivate(CMoxEventContext& context);

private:
    // In the order of their ids.
    enum Slot { kNormal, kChecked, kHot, kPressed, kOverlay, kSlotCount };

    const CMoxCelButtonInfo& Info() const { return InfoAs<CMoxCelButtonInfo>(); }

    void LoadCels();
    void ReleaseCels();
    void LoadMaskBitmap();
    void FreeMaskBitmap() { m_maskBitmap.reset(); }

    // The first of these that is loaded, or else the normal cel.
    CMoxGraphic* PreferCel(std::initializer_list<Slot> slots) const;
    bool HitsShape(POINT offset) const;

    std::array<std::unique_ptr<CMoxGraphic>, kSlotCount> m_cels;
    UniqueBitmap m_maskBitmap;
};
