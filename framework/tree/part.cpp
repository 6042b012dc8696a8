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
    while (!children_.empty())
        children_.pop_back();
    if (info_)
        UnloadPartSounds();
}

void CMoxPart::Init(const CMoxPartInfo& info) {
    info_ = info.Clone();
    Attach();
}

void CMoxPart::Attach() {
    if (!page_ && GetParent())
        page_ = GetParent()->page_;
    UpdateOrigin();
}

CMoxWindow* CMoxPart::GetPageWindow() const {
    return page_ ? page_->GetHostWindow() : nullptr;
}

void CMoxPart::UpdateOrigin() {
    const POINT base = GetParent() ? GetParent()->origin_ : POINT{};
    origin_ = {base.x + info_->rect.left, base.y + info_->rect.top};
}

void CMoxPart::SetRect(const RECT& rect) {
    if (rect == info_->rect)
        return;
    InvalidateTree();
    info_->rect = rect;
    const WeakRef<CMoxPart> self{this};
    CMoxEvent{PN_NOTIFY, PNF_PARENTRECT}.BroadcastEvent(*this);
    if (self)
        Notify(PNF_RECTCHANGED);
}

void CMoxPart::Show(bool show) {
    if (show == visible_)
        return;
    visible_ = show;
    if (NotifyAndSurvive(PNF_VISIBLE))
        InvalidateTree();
}

bool CMoxPart::IsVisibleInTree() const {
    return visible_ && (!GetParent() || GetParent()->IsVisibleInTree());
}

bool CMoxPart::IsEnabledInTree() const {
    return enabled_ && (!GetParent() || GetParent()->IsEnabledInTree());
}

bool CMoxPart::IsOnScreen() const {
    return page_ && page_->IsCurrentPage();
}

bool CMoxPart::PtInPart(POINT point) const {
    return IsEnabledInTree() && IsVisibleInTree() && Contains(GetAbsoluteRect(), point);
}

CMoxPart* CMoxPart::PartFromPoint(POINT point) {
    if (!IsVisibleInTree() || !IsEnabledInTree())
        return nullptr;
    for (std::size_t left = children_.size(); left > 0; --left) {
        if (CMoxPart* hit = children_[left - 1]->PartFromPoint(point))
            return hit;
    }
    return PtInPart(point) ? this : nullptr;
}

void CMoxPart::PlayPartSound(PartSound slot) const {
    const CMoxResRef sound = info_->GetSound(slot);
    if (sound.id == 0)
        return;
    if (CMoxSoundManager* manager = GetMoxApp().GetMedia().GetSoundManager())
        manager->Play(sound.id, sound.module);
}

void CMoxPart::UnloadPartSounds() const {
    for (const PartSound slot : {PartSound::Enter, PartSound::Leave, PartSound::Click})
        UnloadPartSound(info_->GetSound(slot));
}
