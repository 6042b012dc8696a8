#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/state_machine.h"

namespace {

using Log = std::vector<std::string>;

constexpr CommandCode kUnknown{999};

class Machine : public CMoxStateMachine {
public:
    Machine(std::string name, Log& log) : m_name(std::move(name)), m_log(log) {}

    void OnNotify(CMoxNotifier& sender, int message, int parameter) override {
        Note("hears", message + parameter);
        CMoxStateMachine::OnNotify(sender, message, parameter);
    }

    Status HandleCommand(CommandCode code, CommandBlock& block) override {
        Note("gets", static_cast<int>(code));
        return Failed(answer) ? answer : CMoxStateMachine::HandleCommand(code, block);
    }

    Status EnterState(StateId state) override {
        Note("enters", state);
        return onEnter(state);
    }

    Status ExitState(StateId state) override {
        Note("leaves", state);
        return exitStatus;
    }

    Status RunState() override { return answer; }

    Status answer = StatusOk;
    Status exitStatus = StatusOk;
    std::function<Status(StateId)> onEnter = [](StateId) { return StatusOk; };

private:
    void Note(const char* what, int number) {
        m_log.push_back(m_name + ' ' + what + ' ' + std::to_string(number));
    }

    std::string m_name;
    Log& m_log;
};

class RootClasses : public testing::Test {
protected:
    Log Take() { return std::exchange(log, {}); }

    Log log;
    Machine a{"a", log};
    Machine b{"b", log};
    Machine c{"c", log};
    CommandBlock block;
};

TEST_F(RootClasses, TheOwnerHearsFirstAndThenEachListenerAsOftenAsItListens) {
    a.SetOwner(&c);
    b.ListenTo(a);
    b.ListenTo(a);
    a.NotifyListeners(10, 3);
    EXPECT_EQ(Take(), (Log{"c hears 13", "b hears 13", "b hears 13"}));

    a.SetOwner(nullptr);
    b.StopListening(a);
    b.SetOwner(&c);
    a.NotifyListeners(1, 0);
    EXPECT_EQ(Take(), (Log{"b hears 1", "c hears 1"}));
}

TEST_F(RootClasses, AnObjectThatEndsTakesItsLinksWithIt) {
    {
        Machine gone{"gone", log};
        gone.ListenTo(a);
        gone.ListenTo(a);
        b.ListenTo(gone);
    }
    c.ListenTo(a);
    a.NotifyListeners(1, 0);
    EXPECT_EQ(Take(), Log{"c hears 1"});
}

TEST_F(RootClasses, ACommandGoesToItsTargetOrToWhomTheIdNames) {
    a.SetOwner(&b);
    c.ListenTo(a);
    const struct {
        CMoxHandler* target;
        int id;
        Log expected;
    } cases[] = {
        {&c, -1, {"c gets -1"}},
        {nullptr, -1, {"b gets -1"}},
        {nullptr, 0, {"a gets -1"}},
        {nullptr, 1, {"c gets -1"}},
        {nullptr, 2, {}},
        {nullptr, -2, {}},
    };
    for (const auto& [target, id, expected] : cases) {
        EXPECT_EQ(a.SendCommand(target, id, CommandCode::None, block), StatusOk);
        EXPECT_EQ(Take(), expected) << id;
    }
}

TEST_F(RootClasses, AnUnknownCommandClimbsTheOwnersAndBringsBackTheirStatus) {
    a.SetOwner(&b);
    b.SetOwner(&c);
    EXPECT_EQ(a.HandleCommand(kUnknown, block), StatusOk);
    EXPECT_EQ(Take(), (Log{"a gets 999", "b gets 999", "c gets 999"}));

    c.answer = StatusDuplicate;
    EXPECT_EQ(a.HandleCommand(kUnknown, block), StatusDuplicate);
    EXPECT_EQ(c.Update(), StatusDuplicate);
    EXPECT_EQ(c.GetLastStatus(), StatusDuplicate);
}

TEST_F(RootClasses, AStateIsCurrentOnlyWhenLeavingAndEnteringHaveSucceeded) {
    const auto states = [this] {
        return std::vector<int>{a.GetPreviousState(), a.GetState(), a.GetNextState()};
    };
    EXPECT_EQ(a.SetState(5), StatusOk);
    EXPECT_EQ(Take(), (Log{"a leaves 0", "a enters 5"}));

    a.exitStatus = StatusNoMemory;
    EXPECT_EQ(a.SetState(6), StatusNoMemory);
    EXPECT_EQ(states(), (std::vector{0, 5, 5}));

    a.exitStatus = StatusOk;
    a.onEnter = [](StateId) { return StatusNoResource; };
    block.p0 = 7;
    EXPECT_EQ(a.HandleCommand(CommandCode::SetState, block), StatusOk);
    EXPECT_EQ(block.stateStatus, 4);
    EXPECT_EQ(states(), (std::vector{5, 5, 7}));
}

TEST_F(RootClasses, StatesThatSetOneAnotherWithoutEndFailAtOnce) {
    // Each level branches and drops the status, as a script's commands do.
    a.onEnter = [this](StateId state) {
        std::ignore = a.SetState(state + 1);
        std::ignore = a.SetState(state + 1);
        return StatusOk;
    };
    EXPECT_EQ(a.SetState(1), StatusUnsupported);
    EXPECT_EQ(a.GetState(), 0);
    EXPECT_EQ(b.SetState(1), StatusOk);
}

TEST_F(RootClasses, OnlyARectangleSetsTheRectangle) {
    block.p0 = 0x1234;
    EXPECT_EQ(a.HandleCommand(CommandCode::SetRect, block), StatusOk);
    EXPECT_FALSE(a.HasRect());

    block.rect = RECT{1, 2, 3, 4};
    EXPECT_EQ(a.HandleCommand(CommandCode::SetRect, block), StatusOk);
    EXPECT_EQ(a.GetRect(), (RECT{1, 2, 3, 4}));
    a.ResetRect();
    EXPECT_EQ(a.GetRect(), (RECT{0, -1, -1, 0}));
}

}  // namespace
