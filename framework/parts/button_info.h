// Describes a CMoxButtonPart. The name is its caption.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/tree/event.h"
#include "framework/tree/part_info.h"

// What a click does.
enum class ButtonKind {
    Push,    // sends the click event
    Toggle,  // checks or unchecks the button
    Radio,   // checks the button
};

class CMoxButtonInfo : public CMoxPartInfo {
public:
    CMoxButtonInfo(std::string name, CMoxPart* parent, const RECT& rect, CMoxEvent click = {})
        : CMoxPartInfo(std::move(name), parent, rect), click(click) {
        mouseMode = MouseMode::Button;
    }

    std::unique_ptr<CMoxPartInfo> Clone() const override {
        return std::make_unique<CMoxButtonInfo>(*this);
    }
    std::unique_ptr<CMoxPart> CreatePart() const override;

    ButtonKind kind = ButtonKind::Push;
    CMoxEvent click;
};
