#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "toolkit/core/ptr_array.h"

namespace {

class Letters : public CMoxPtrArray<char> {
public:
    explicit Letters(std::string_view text) {
        EXPECT_EQ(Init(0), StatusOk);
        for (const char letter : text)
            EXPECT_EQ(Append(letter), StatusOk);
    }

    std::string Text() const { return {begin(), end()}; }
};

}  // namespace

TEST(Array, ReordersByPositionAndByValue) {
    const struct {
        std::function<void(Letters&)> change;
        const char* expected;
    } cases[] = {
        {[](Letters& a) { a.Move(2, 5); }, "acdeb"},
        {[](Letters& a) { a.Move(5, 2); }, "aebcd"},
        {[](Letters& a) { a.Swap(1, 3); }, "cbade"},
        {[](Letters& a) { a.Store('v', 4); }, "abcve"},
        {[](Letters& a) { a.RemoveAt(2); }, "acde"},
        {[](Letters& a) { a.RemoveAt(9); }, "abcd"},
        {[](Letters& a) { a.Remove('x'); }, "abcde"},
        {[](Letters& a) { std::ignore = a.Prepend('v'); }, "vabcde"},
        {[](Letters& a) { std::ignore = a.InsertAt('v', 10); }, "abcdev"},
        {[](Letters& a) { std::ignore = a.InsertAfter('v', 'c'); }, "abcvde"},
        {[](Letters& a) { std::ignore = a.InsertAfter('v', 'x'); }, "avbcde"},
        {[](Letters& a) { a.MoveToFront('d'); }, "dabce"},
        {[](Letters& a) { a.MoveToBack('b'); }, "acdeb"},
        {[](Letters& a) { a.MoveUp('c'); }, "acbde"},
        {[](Letters& a) { a.MoveDown('c'); }, "abdce"},
        {[](Letters& a) { a.MoveUp('a'); }, "abcde"},
        {[](Letters& a) { a.MoveDown('e'); }, "abcde"},
        {[](Letters& a) { a.MoveDown('x'); }, "abcde"},
    };
    for (const auto& [change, expected] : cases) {
        Letters letters{"abcde"};
        change(letters);
        EXPECT_EQ(letters.Text(), expected);
    }
}

TEST(Array, FindsTheFirstMatchAndNothingOutsideItself) {
    const Letters letters{"abcb"};
    const auto compare = [](char key, char element) { return key - element; };
    EXPECT_EQ(letters.Find('b', compare), 2);
    EXPECT_EQ(letters.Find('x', compare), -1);
    EXPECT_EQ(letters.IndexOf('b'), 1);
    EXPECT_EQ(letters.PositionOf('x'), 0);
    EXPECT_EQ(letters.Last(), 'b');
    EXPECT_EQ(letters.GetAt(0), 0);
    EXPECT_EQ(letters.GetAt(5), 0);
}

TEST(Array, GrowsAndShrinksOneStepAtATime) {
    Letters letters{"abcdefg"};
    EXPECT_EQ(letters.GetCapacity(), 9);
    letters.RemoveAt(1);
    EXPECT_EQ(letters.GetCapacity(), 9);
    letters.RemoveAt(1);
    EXPECT_EQ(letters.GetCapacity(), 6);

    EXPECT_EQ(letters.SetCapacity(-1), StatusNoMemory);
    EXPECT_EQ(letters.Text(), "cdefg");
    letters.RemoveAll();
    EXPECT_EQ(letters.GetCapacity(), 0);
}

TEST(Array, AStepBelowOneLeavesAFullArrayAsItIs) {
    for (const int step : {0, -2}) {
        Letters letters{"abc"};
        letters.SetGrowBy(static_cast<std::int16_t>(step));
        EXPECT_EQ(letters.Append('d'), StatusNoMemory);
        EXPECT_EQ(letters.GetCapacity(), 3);
        EXPECT_EQ(letters.Text(), "abc");
    }
}

TEST(Array, RefusesChangesWhileLocked) {
    Letters letters{"ab"};
    EXPECT_FALSE(letters.SetLocked(true));
    EXPECT_EQ(letters.Append('c'), StatusRefused);
    letters.Remove('a');
    EXPECT_EQ(letters.Text(), "ab");
}
