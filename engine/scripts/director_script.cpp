#include "engine/scripts/director_script.h"

#include <algorithm>

#include "engine/cast/director.h"
#include "engine/core/random.h"
#include "toolkit/core/ticks.h"

Status CMoxDirectorScript::Bind(int id, CMoxDirector* director) {
    m_director = director;
    return director ? CMoxScript::Bind(id) : StatusUnsupported;
}

Status CMoxDirectorScript::LoadData(int id) {
    return LoadResourceOfType(kResDirectorScript, id);
}

void CMoxDirectorScript::PrepareRule(Rule& rule) {
    const auto type = static_cast<DirectorRule>(rule.type);
    if (type == DirectorRule::Wait)
        rule.deadline = RandomTimeAhead({rule.p2, rule.p1});
    else if (type == DirectorRule::Loaded)
        rule.deadline = Ticks() + rule.p1;
}

bool CMoxDirectorScript::TestRule(Rule& rule) {
    switch (static_cast<DirectorRule>(rule.type)) {
    case DirectorRule::Always:
        return true;
    case DirectorRule::Cast:
        return TestCast(rule.p1);
    case DirectorRule::Wait:
        return TimeDifference(Ticks(), rule.deadline) >= 0;
    case DirectorRule::Loaded:
        return m_director->IsDone() && TimeDifference(Ticks(), rule.deadline) > 0;
    }
    return false;
}

bool CMoxDirectorScript::TestCast(int condition) const {
    if (condition == kNoneActive)
        return m_director->GetActiveList().IsEmpty();
    return std::ranges::any_of(m_director->GetWaitingList(), [=](const CMoxCastMember* member) {
        return condition == kAnyWaiting || member->GetDefinitionId() == condition;
    });
}

Status CMoxDirectorScript::DoAction(const Action& action, bool& goOn) {
    CommandBlock block{.p0 = action.p0, .p1 = action.p1};
    if (HasNumberForPointer(action.code, block))
        return StatusUnsupported;

    const Status status = action.target == CMoxHandler::kToSelf
                              ? m_director->HandleCommand(action.code, block)
                              : m_director->SendCommand(nullptr, action.target, action.code, block);
    if (!Failed(status))
        goOn = TestResult(action, block.result);
    return status;
}
