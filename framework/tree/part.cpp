#include "framework/tree/part.h"

#include "framework/host/app.h"
#include "framework/host/window.h"
#include "framework/support/timer.h"
#include "framework/tree/effect.h"
#include "framework/tree/page.h"
#include "toolkit/sound/sound_manager.h"

namespace {

void UnloadPartSound(const CMoxResRef& sound) {
    if (sound.id == 0)
        return;
    if (CMoxSoundManager* manager = GetMoxApp().GetMedia().GetSoundManager())
        manager->Unload(sound.id, sound.module);
}

}  // namespace

CMoxPart::CMoxPart() = default;

CMoxPart::CMoxPart(const CMoxPartInfo& info) {
    Init(info);
}

CMoxPart::~CMoxPart() {
    if (CMoxWindow* window = GetPageWindow(); window && window->GetCapturePart() == this)
        window->ReleaseMouse(*this);
    ExpireWeakRefs();

    // The newest first, since a child's description may name an older one as its parent.
    while (!m_children.empty())
        m_children.pop_back();
    if (m_info)
        UnloadPartSounds();
}

void CMoxPart::Init(const CMoxPartInfo& info) {
    m_info = info.Clone();
    Attach();
}

void CMoxPart::Attach() {
    if (!m_page && GetParent())
        m_page = GetParent()->m_page;
    UpdateOrigin();
}

CMoxWindow* CMoxPart::GetPageWindow() const {
    return m_page ? m_page->GetHostWindow() : nullptr;
}

void CMoxPart::UpdateOrigin() {
    const POINT base = GetParent() ? GetParent()->m_origin : POINT{};
    m_origin = {base.x + m_info->rect.left, base.y + m_info->rect.top};
}

void CMoxPart::SetRect(const RECT& rect) {
    if (rect == m_info->rect)
        return;
    InvalidateTree();
    m_info->rect = rect;
    const WeakRef<CMoxPart> self{this};
    CMoxEvent{PN_NOTIFY, PNF_PARENTRECT}.BroadcastEvent(*this);
    if (self)
        Notify(PNF_RECTCHANGED);
}

void CMoxPart::Show(bool show) {
    if (show == m_visible)
        return;
    m_visible = show;
    if (NotifyAndSurvive(PNF_VISIBLE))
        InvalidateTree();
}

bool CMoxPart::IsVisibleInTree() const {
    return m_visible && (!GetParent() || GetParent()->IsVisibleInTree());
}

bool CMoxPart::IsEnabledInTree() const {
    return m_enabled && (!GetParent() || GetParent()->IsEnabledInTree());
}

bool CMoxPart::IsOnScreen() const {
    return m_page && m_page->IsCurrentPage();
}

bool CMoxPart::PtInPart(POINT point) const {
    return IsEnabledInTree() && IsVisibleInTree() && Contains(GetAbsoluteRect(), point);
}

CMoxPart* CMoxPart::PartFromPoint(POINT point) {
    if (!IsVisibleInTree() || !IsEnabledInTree())
        return nullptr;
    for (std::size_t left = m_children.size(); left > 0; --left) {
        if (CMoxPart* hit = m_children[left - 1]->PartFromPoint(point))
            return hit;
    }
    return PtInPart(point) ? this : nullptr;
}

void CMoxPart::PlayPartSound(PartSound slot) const {
    const CMoxResRef sound = m_info->GetSound(slot);
    if (sound.id == 0)
        return;
    if (CMoxSoundManager* manager = GetMoxApp().GetMedia().GetSoundManager())
        manager->Play(sound.id, sound.module);
}

void CMoxPart::UnloadPartSounds() const {
    for (const PartSound slot : {PartSound::Enter, PartSound::Leave, PartSound::Click})
        UnloadPartSound(m_info->GetSound(slot));
}
