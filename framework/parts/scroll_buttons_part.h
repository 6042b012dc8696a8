// A parent for buttons that scroll some other part. The scroll commands that bubble up to it go to
// that part and no further.
#pragma once

#include <string>

#include "framework/parts/scroll_buttons_info.h"
#include "framework/tree/part.h"

class CMoxScrollButtonsPart : public CMoxPart {
public:
    explicit CMoxScrollButtonsPart(const CMoxScrollButtonsInfo& info) : CMoxPart(info) {}

    // For the button that sends this command. Empty for any but the six scroll commands.
    static std::string GetCaption(UINT command);

    // Without a target, or once it is deleted, the commands bubble on.
    void SetTarget(CMoxPart* target) { m_target = target; }

protected:
    const MessageMap& GetMessageMap() const override;
    void OnScroll(CMoxEventContext& context);

private:
    WeakRef<CMoxPart> m_target;
};
