#include "engine/scripts/script.h"

#include <algorithm>
#include <utility>

#include "engine/core/nesting.h"
#include "engine/core/random.h"
#include "engine/stage/load_record.h"

namespace {

// The first situation when the weights do not reach the draw.
int DrawWeighted(const std::vector<WeightedChoice>& choices) {
    const int draw = RandomPercent();
    int sum = 0;
    for (const auto& [situation, percent] : choices) {
        sum += percent;
        if (sum >= draw)
            return situation;
    }
    return kFirstSituation;
}

int BoundOfDraw(int bound, int situationCount) {
    if (bound == Rule::kLastSituation || bound > situationCount)
        bound = situationCount;
    return std::max<int>(bound, kFirstSituation);
}

bool IsJump(const Action& action) {
    return action.target == CMoxHandler::kToSelf && action.code == CommandCode::SetState;
}

}  // namespace

Status CMoxScript::Bind(int id) {
    if (const Status status = LoadData(id); Failed(status))
        return status;
    SelectBehaviour(1);
    return StatusOk;
}

Status CMoxScript::LoadResourceOfType(int type, int id) {
    ScriptRecord record;
    if (const Status status = LoadRecord(type, id, ReadScriptRecord, record); Failed(status))
        return status;
    m_behaviours = std::move(record);
    m_behaviour = nullptr;
    m_situation = nullptr;
    return StatusOk;
}

void CMoxScript::SelectBehaviour(int number) {
    if (number >= 1 && number <= GetBehaviourCount())
        m_behaviour = &m_behaviours[number - 1];
}

int CMoxScript::SituationCount() const {
    return m_behaviour ? static_cast<int>(m_behaviour->size()) : 0;
}

void CMoxScript::EnterSituation(int number) {
    if (number < kFirstSituation || number > SituationCount())
        return;
    m_situation = &(*m_behaviour)[number - 1];
    m_situationNumber = number;
    PrepareRules();
}

void CMoxScript::PrepareRules() {
    for (Rule& rule : m_situation->rules)
        PrepareRule(rule);
    AfterPrepare();
}

void CMoxScript::ArmRule(int number) {
    if (!m_situation || number < 1 || number > std::ssize(m_situation->rules))
        return;
    Rule& rule = m_situation->rules[number - 1];
    if (static_cast<ActorRule>(rule.type) == ActorRule::Armed)
        rule.p1 = 1;
}

Status CMoxScript::RunEntryActions() {
    return RunActions(&Situation::entryActions);
}

Status CMoxScript::RunTickActions() {
    return RunActions(&Situation::tickActions);
}

Status CMoxScript::RunExitActions() {
    return RunActions(&Situation::exitActions);
}

Status CMoxScript::RunActions(const std::vector<Action> Situation::*list) {
    if (!m_situation)
        return StatusOk;

    const Nesting nesting;
    bool goOn = true;
    for (const Action& action : m_situation->*list) {
        if (!goOn || nesting.RanAway())
            break;
        if (list == &Situation::tickActions && IsJump(action)) {
            m_jump = LowHalf(action.p0);
            break;
        }
        if (const Status status = DoAction(action, goOn); Failed(status))
            return status;
    }
    return nesting.RanAway() ? StatusUnsupported : StatusOk;
}

bool CMoxScript::HasNumberForPointer(CommandCode code, const CommandBlock& block) {
    switch (code) {
    case CommandCode::SetRect:
        return block.p0 != 0;
    case CommandCode::UpdateDepth:
    case CommandCode::TakeDepthOf:
    case CommandCode::Approach:
    case CommandCode::TestContact:
    case CommandCode::Relayer:
    case CommandCode::ActorReport:
        return block.p1 != 0;
    default:
        return false;
    }
}

bool CMoxScript::TestResult(const Action& action, int result) {
    switch (action.test) {
    case ResultTest::WhileDifferent:
        return result != action.value;
    case ResultTest::WhileEqual:
        return result == action.value;
    case ResultTest::WhileGreater:
        return result > action.value;
    case ResultTest::WhileLess:
        return result < action.value;
    case ResultTest::ArmRuleWhenEqual:
        if (result == action.value)
            ArmRule(action.ruleToArm);
        return true;
    default:
        return true;
    }
}

bool CMoxScript::CheckRules() {
    if (m_jump) {
        m_nextSituation = *m_jump;
        m_jump.reset();
        return true;
    }
    if (!m_situation)
        return false;
    for (Rule& rule : m_situation->rules) {
        if (TestRule(rule)) {
            ChooseNext(rule);
            return true;
        }
    }
    return false;
}

// A rule whose `next` means nothing leaves the last choice standing.
void CMoxScript::ChooseNext(const Rule& rule) {
    if (rule.next >= Rule::kWeightedChoice)
        m_nextSituation = static_cast<StateId>(SituationAfter(rule));
}

int CMoxScript::SituationAfter(const Rule& rule) const {
    const int count = SituationCount();
    switch (rule.next) {
    case Rule::kWeightedChoice:
        return DrawWeighted(rule.choices);
    case Rule::kRandomInRange:
        return RandomInRange(BoundOfDraw(rule.range[0], count), BoundOfDraw(rule.range[1], count));
    case Rule::kFollowing:
        return m_situationNumber < count ? m_situationNumber + 1 : kFirstSituation;
    default:
        return rule.next;
    }
}
