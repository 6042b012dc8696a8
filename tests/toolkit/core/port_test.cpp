#include "toolkit/core/port.h"

#include <gtest/gtest.h>

#include "platform/win32/scopes.h"

TEST(Port, ScopesNestAndABorrowedPortIsNeverDeleted) {
    ASSERT_EQ(CreateCurrentPort(), StatusOk);
    const WindowDC screen;
    CMoxPort port{screen.get()};
    {
        const PortScope scope{port};
        EXPECT_EQ(SetCurrentPort(nullptr), &port);
        EXPECT_EQ(GetCurrentPortDC(), nullptr);
    }
    CMoxPort* const created = SetCurrentPort(&port);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(GetCurrentPortDC(), screen.get());

    DeleteCurrentPort();
    EXPECT_EQ(GetCurrentPort(), nullptr);
    EXPECT_EQ(port.GetHDC(), screen.get());
    SetCurrentPort(created);
    DeleteCurrentPort();
}
