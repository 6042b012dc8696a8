#include "tests/support/framework/page_fixture.h"

#include <algorithm>
#include <utility>

namespace {

class CommandLogWindow : public CWnd {
public:
    explicit CommandLogWindow(std::vector<UINT>& commands) : m_commands(commands) {}

    bool OnCmdMsg(const Command& command) override {
        if (command.code == CN_COMMAND)
            m_commands.push_back(command.id);
        return true;
    }

private:
    std::vector<UINT>& m_commands;
};

}  // namespace

PageFixture::PageFixture() : page(MakePage("Page")) {
    const SIZE size = app.GetArea().size;
    CREATESTRUCTA cs{};
    cs.style = static_cast<LONG>(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
    cs.cx = size.cx;
    cs.cy = size.cy;
    auto main = std::make_unique<CommandLogWindow>(commands);
    EXPECT_TRUE(main->CreateEx(cs));
    EXPECT_TRUE(window.Create(size, *main, WS_VISIBLE | WS_CLIPCHILDREN));
    app.SetMainWnd(std::move(main));
    Pump();
}

std::unique_ptr<Probe<CMoxPage>> PageFixture::MakePage(const std::string& name,
                                                       const CMoxFill& fill) {
    auto made = std::make_unique<Probe<CMoxPage>>(CMoxPageInfo{name, fill});
    made->onEvent = [this](const CMoxEventContext& context) {
        if (std::ranges::find(unlogged, context.event) == unlogged.end())
            events.push_back(context.source->GetInfo().name + " " + EventName(context.event));
    };
    return made;
}

void PageFixture::ShowPage() {
    window.SetPage(page.get());
    events.clear();
}

Log PageFixture::TakeEvents() {
    return std::exchange(events, {});
}
