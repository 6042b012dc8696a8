#include "engine/scripts/actor_script.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "engine/cast/actor.h"
#include "engine/core/random.h"
#include "toolkit/core/ticks.h"

namespace {

int DrawDistance(const Rule& rule, int boxLength) {
    constexpr int kWholeBox = 100;
    const int draw = RandomInRange(rule.p2, rule.p1);
    return rule.p3 == 1 ? PercentOf(std::clamp(draw, 0, kWholeBox), boxLength) : draw;
}

// Percentages are of the height only for the edges that are named top and bottom.
int EdgeDistance(const Rule& rule, const RECT& box) {
    if (rule.p3 == 0)
        return rule.p2;
    const auto edge = static_cast<Edge>(rule.p1);
    const bool ofHeight = edge == Edge::Top || edge == Edge::Bottom || edge == Edge::TopOrBottom;
    return PercentOf(rule.p2, ofHeight ? RectHeight(box) : RectWidth(box));
}

}  // namespace

Status CMoxActorScript::Bind(int id, CMoxActor* actor) {
    if (!actor)
        return StatusUnsupported;
    m_actor = actor;
    m_box = actor->GetBox();
    return CMoxScript::Bind(id);
}

Status CMoxActorScript::LoadData(int id) {
    return LoadResourceOfType(kResActorScript, id);
}

void CMoxActorScript::MarkStart() {
    if (m_actor)
        m_start = m_actor->GetPosition();
}

void CMoxActorScript::PrepareRule(Rule& rule) {
    rule.gateOpensAt = rule.gate;
    switch (static_cast<ActorRule>(rule.type)) {
    case ActorRule::Wait:
        rule.deadline = RandomTimeAhead({rule.p2, rule.p1});
        break;
    case ActorRule::HorizontalDistance:
        rule.amount = DrawDistance(rule, RectWidth(m_box));
        break;
    case ActorRule::VerticalDistance:
        rule.amount = DrawDistance(rule, RectHeight(m_box));
        break;
    case ActorRule::FrameEvents:
        rule.amount = RandomInRange(rule.p2, rule.p1);
        break;
    case ActorRule::NearEdge:
        rule.amount = EdgeDistance(rule, m_box);
        break;
    default:
        break;
    }
}

bool CMoxActorScript::TestRule(Rule& rule) {
    if (!PassesGate(rule))
        return false;
    switch (static_cast<ActorRule>(rule.type)) {
    case ActorRule::Always:
        return true;
    case ActorRule::AnyFrameEvent:
        return m_actor->GetFrameEvents() >= 1;
    case ActorRule::Wait:
        return TimeDifference(Ticks(), rule.deadline) > 0;
    case ActorRule::HorizontalDistance:
        return std::abs(m_actor->GetPosition().h - m_start.h) >= rule.amount;
    case ActorRule::VerticalDistance:
        return std::abs(m_actor->GetPosition().v - m_start.v) >= rule.amount;
    case ActorRule::FrameEvents:
        return m_actor->GetFrameEvents() >= rule.amount;
    case ActorRule::NearEdge:
        return IsNear(static_cast<Edge>(rule.p1), rule.amount);
    case ActorRule::Signal:
        return TakeSignal(rule);
    case ActorRule::OffStage:
        return !m_actor->IsOnStage();
    case ActorRule::Contact:
        return Meets(rule.p1);
    default:
        return false;
    }
}

bool CMoxActorScript::PassesGate(Rule& rule) const {
    if (rule.gate == Rule::kWhileMoving)
        return m_actor->SequenceMoved();
    if (rule.gate <= 0)
        return true;
    if (m_actor->GetFrameEvents() < rule.gateOpensAt)
        return false;
    rule.gateOpensAt = m_actor->GetFrameEvents() + rule.gate;
    return true;
}

bool CMoxActorScript::IsNear(Edge edge, int distance) const {
    const Point position = m_actor->GetPosition();
    const bool left = position.h - m_box.left < distance;
    const bool right = m_box.right - position.h < distance;
    const bool top = position.v - m_box.top < distance;
    const bool bottom = m_box.bottom - position.v < distance;
    const bool facesRight = m_actor->GetHorizontalFacing() > 0;
    const bool facesDown = m_actor->GetVerticalFacing() > 0;

    switch (edge) {
    case Edge::Any:
        return left || right || top || bottom;
    case Edge::Left:
        return left;
    case Edge::Top:
        return top;
    case Edge::Right:
        return right;
    case Edge::Bottom:
        return bottom;
    case Edge::LeftOrRight:
        return left || right;
    case Edge::TopOrBottom:
        return top || bottom;
    case Edge::BehindHorizontally:
        return facesRight ? left : right;
    case Edge::BehindVertically:
        return facesDown ? top : bottom;
    case Edge::AheadHorizontally:
        return facesRight ? right : left;
    case Edge::AheadVertically:
        return facesDown ? bottom : top;
    }
    return false;
}

bool CMoxActorScript::TakeSignal(const Rule& rule) {
    const RECT signal = m_actor->GetRect();
    if (!m_actor->HasRect() || signal != RECT{rule.p1, rule.p2, rule.p3, signal.bottom})
        return false;
    m_actor->ResetRect();
    return true;
}

bool CMoxActorScript::Meets(int entry) {
    CommandBlock block{.p0 = entry, .object = m_actor};
    std::ignore =
        m_actor->SendCommand(nullptr, CMoxHandler::kToOwner, CommandCode::TestContact, block);
    m_actor->SetContactPartner(block.result != 0 ? block.object : nullptr);
    return block.result != 0;
}
