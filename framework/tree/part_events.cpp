// How events reach a part and travel on from it, and what every part does with them.
#include "framework/tree/part.h"

const MessageMap& CMoxPart::GetMessageMap() const {
    static const MessageMap map{
        CCmdTarget::GetMessageMap(),
        {
            On<&CMoxPart::OnActivate>(PN_BROADCAST, PBC_ACTIVATE),
            On<&CMoxPart::OnDeactivate>(PN_BROADCAST, PBC_DEACTIVATE),
            On<&CMoxPart::OnParentRect>(PN_NOTIFY, PNF_PARENTRECT),
            On<&CMoxPart::OnEnter>(PN_NOTIFY, PNF_ENTER),
            On<&CMoxPart::OnLeave>(PN_NOTIFY, PNF_LEAVE),
            On<&CMoxPart::OnClick>(PN_NOTIFY, PNF_CLICK),
        },
    };
    return map;
}

int CMoxPart::Notify(UINT id) {
    return CMoxEvent{PN_NOTIFY, id}.SendEvent(*this);
}

bool CMoxPart::NotifyAndSurvive(UINT id) {
    const WeakRef<CMoxPart> self{this};
    Notify(id);
    return static_cast<bool>(self);
}

bool CMoxPart::PreDispatch(CMoxEventContext&) {
    return false;
}

void CMoxPart::DispatchEvent(CMoxEventContext& context) {
    const WeakRef<CMoxPart> self{this};
    if (!PreDispatch(context))
        CCmdTarget::OnCmdMsg({context.event.id, context.event.code, &context});
    if (!self)
        return;

    if (context.mode == EventMode::Broadcast)
        DispatchToChildren(context);
    else if (context.mode == EventMode::Bubble && GetParent())
        GetParent()->DispatchEvent(context);
}

// By position, since a handler may add children. Those it adds do not get the event.
void CMoxPart::DispatchToChildren(CMoxEventContext& context) {
    const WeakRef<CMoxPart> self{this};
    for (std::size_t left = m_children.size(); left > 0 && self; --left)
        m_children[left - 1]->DispatchEvent(context);
}

void CMoxPart::OnActivate(CMoxEventContext&) {}

void CMoxPart::OnDeactivate(CMoxEventContext&) {
    m_hot = false;
    m_fillCel.Release();
}

void CMoxPart::OnParentRect(CMoxEventContext&) {
    UpdateOrigin();
    Invalidate(Layers::WithBackground);
}

void CMoxPart::OnEnter(CMoxEventContext& context) {
    if (IsSourceOf(context))
        PlayPartSound(PartSound::Enter);
}

void CMoxPart::OnLeave(CMoxEventContext& context) {
    if (IsSourceOf(context))
        PlayPartSound(PartSound::Leave);
}

void CMoxPart::OnClick(CMoxEventContext& context) {
    if (IsSourceOf(context))
        PlayPartSound(PartSound::Click);
}

void CMoxPart::OnMouseMove(CMoxEventContext&) {}

void CMoxPart::OnPress(CMoxEventContext&) {}

void CMoxPart::OnRelease(CMoxEventContext&) {}

void CMoxPart::OnDblClk(CMoxEventContext&) {}
