// Describes a CMoxVideoPart.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/parts/window_part_info.h"

class CMoxVideoInfo : public CMoxWindowPartInfo {
public:
    // Options
    static constexpr unsigned kOpenOnActivation = 0x0001;
    static constexpr unsigned kPlayWhenShown = 0x0002;
    static constexpr unsigned kRewindAtEnd = 0x0004;
    static constexpr unsigned kCloseAtEnd = 0x0008;
    static constexpr unsigned kStopOnPress = 0x0080;
    static constexpr unsigned kKeepOwnPalette = 0x8000;

    CMoxVideoInfo(std::string name, CMoxPart* parent, const RECT& rect, std::string file = {})
        : CMoxWindowPartInfo(std::move(name), parent, rect), file(std::move(file)) {}

    std::unique_ptr<CMoxPartInfo> Clone() const override {
        return std::make_unique<CMoxVideoInfo>(*this);
    }
    std::unique_ptr<CMoxPart> CreatePart() const override;

    // Whether all the options in the mask are set.
    bool TestOptions(unsigned mask) const { return (m_options & mask) == mask; }
    void SetOptions(unsigned mask, bool on) {
        m_options = on ? m_options | mask : m_options & ~mask;
    }

    std::string file;

private:
    unsigned m_options = 0;
};
