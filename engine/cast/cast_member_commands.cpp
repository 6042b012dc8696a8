// The commands that every cast member knows.
#include <tuple>

#include "engine/cast/cast_member.h"
#include "engine/core/random.h"

namespace {

constexpr int kRelativeBlend = -1;
constexpr int kKeepFrame = -1;

// The commands that only set something of the sprite.
bool CommandSprite(CMoxSprite& sprite, CommandCode code, const CommandBlock& block) {
    switch (code) {
    case CommandCode::MoveBy:
    case CommandCode::MoveBy2:
    case CommandCode::MoveByPercent:
        sprite.MoveBy(block.p0hi(), block.p0lo());
        return true;
    case CommandCode::SetFrame:
        sprite.SetFrame(block.p0);
        return true;
    case CommandCode::SetPlayMode:
        sprite.SetPlayMode(static_cast<PlayMode>(block.p0));
        return true;
    case CommandCode::SetFrameRange:
        sprite.SetFrameRange(block.p0hi(), block.p0lo(), block.p1);
        return true;
    case CommandCode::SetFrameInterval:
        sprite.SetFrameInterval(block.p0);
        return true;
    case CommandCode::SetMoveInterval:
        sprite.SetMoveInterval(block.p0);
        return true;
    case CommandCode::Flip:
        std::ignore = sprite.Flip(static_cast<FlipAxes>(block.p0lo()));
        return true;
    case CommandCode::SetBlend:
        sprite.SetBlend(block.p0 == kRelativeBlend ? sprite.GetBlendLevel() + block.p1lo()
                                                   : block.p0);
        return true;
    default:
        return false;
    }
}

}  // namespace

Status CMoxCastMember::HandleCommand(CommandCode code, CommandBlock& block) {
    if ((m_sprite && CommandSprite(*m_sprite, code, block)) || Obey(code, block) ||
        Answer(code, block))
        return StatusOk;
    return CMoxStateMachine::HandleCommand(code, block);
}

bool CMoxCastMember::Obey(CommandCode code, const CommandBlock& block) {
    switch (code) {
    case CommandCode::Idle:
    case CommandCode::Idle2:
    case CommandCode::Idle3:
        return true;
    case CommandCode::Update:
        std::ignore = Update();
        return true;
    case CommandCode::Show:
        Show(false);
        return true;
    case CommandCode::Hide:
        Hide(false);
        return true;
    case CommandCode::MoveTo:
    case CommandCode::MoveTo2:
        MoveInBox(block.p0hi(), block.p0lo());
        return true;
    case CommandCode::TurnHorizontally:
        Turn(FlipAxes::Horizontal, static_cast<TurnKind>(block.p0), true);
        return true;
    case CommandCode::TurnVertically:
        Turn(FlipAxes::Vertical, static_cast<TurnKind>(block.p0), true);
        return true;
    case CommandCode::SetLayer:
        SetLayer(block.p0);
        return true;
    case CommandCode::Align:
        if (block.p1lo() != kKeepFrame)
            m_sprite->SetFrame(block.p1lo());
        Align(static_cast<Side>(block.p0), block.p1hi() != 0);
        return true;
    default:
        return false;
    }
}

bool CMoxCastMember::Answer(CommandCode code, CommandBlock& block) {
    const auto answer = [&block](int result) {
        block.result = result;
        return true;
    };

    switch (code) {
    case CommandCode::NextFrame:
        return answer(CountLoop(m_sprite->NextFrame()));
    case CommandCode::Animate:
        return answer(CountLoop(m_sprite->Update()));
    case CommandCode::GetBounds: {
        const RECT bounds = m_sprite->GetBounds();
        block.p0 = bounds.left;
        block.p1 = bounds.top;
        block.stateStatus = bounds.bottom;
        return answer(bounds.right);
    }
    case CommandCode::GetPosition:
        block.stateStatus = m_sprite->GetPosition().h;
        return answer(m_sprite->GetPosition().v);
    case CommandCode::GetFrame:
        return answer(m_sprite->GetFrame());
    case CommandCode::IsMoveDue:
        return answer(m_sprite->IsMoveDue());
    case CommandCode::IsFrameDue:
        return answer(m_sprite->IsFrameDue());
    case CommandCode::GetHorizontalFacing:
        return answer(m_horizontalFacing);
    case CommandCode::GetVerticalFacing:
        return answer(m_verticalFacing);
    case CommandCode::IsVisible:
        return answer(m_sprite->IsVisible());
    case CommandCode::IsOnStage:
        return answer(IsOnStage());
    case CommandCode::IsLeftOfCentre:
        return answer(CentreOf(m_box).x > CentreOf(GetBounds()).x);
    case CommandCode::IsAboveCentre:
        return answer(CentreOf(m_box).y > CentreOf(GetBounds()).y);
    case CommandCode::GetDefinitionId:
        return answer(m_definitionId);
    case CommandCode::HasChild:
        return answer(GetChild(block.p0) != nullptr);
    case CommandCode::Random:
        return answer(RandomInRange(block.p0lo(), block.p0hi()));
    default:
        return false;
    }
}

bool CMoxCastMember::CountLoop(bool completed) {
    if (completed)
        CountFrameEvent();
    return completed;
}

void CMoxCastMember::MoveInBox(int h, int v) {
    if (!m_sprite)
        return;
    const Point position = m_sprite->GetPosition();
    m_sprite->MoveTo(h == kKeepCoordinate ? position.h : m_box.left + h,
                     v == kKeepCoordinate ? position.v : m_box.top + v);
}
