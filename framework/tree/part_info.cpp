#include "framework/tree/part_info.h"

#include <utility>

#include "framework/tree/part.h"

CMoxPartInfo::CMoxPartInfo(std::string name, CMoxPart* parent, const RECT& rect)
    : name(std::move(name)), parent(parent), rect(rect) {}

std::unique_ptr<CMoxPartInfo> CMoxPartInfo::Clone() const {
    return std::make_unique<CMoxPartInfo>(*this);
}

std::unique_ptr<CMoxPart> CMoxPartInfo::CreatePart() const {
    return std::make_unique<CMoxPart>(*this);
}

CMoxResRef CMoxPartInfo::GetSound(PartSound slot) const {
    const auto index = static_cast<std::size_t>(slot);
    return index < m_sounds.size() ? m_sounds[index] : CMoxResRef{};
}

void CMoxPartInfo::SetSound(PartSound slot, const CMoxResRef& sound) {
    if (const auto index = static_cast<std::size_t>(slot); index < m_sounds.size())
        m_sounds[index] = sound;
}
