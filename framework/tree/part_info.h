// The description that a part is made from. A description is a value: fill one in, make a part from
// it, and the part keeps a copy of its own for life. Each class of part has its class of
// description.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/tree/fill.h"
#include "framework/tree/res_ref.h"
#include "platform/win32/win32.h"

class CMoxPart;

// When a part sends PNF_CLICK.
enum class MouseMode {
    Plain,         // never
    ClickOnPress,  // on the press, which also counts as the release
    AutoRepeat,    // on the press, and again and again while the button is held over the part
    Button,        // on a release over the part that was pressed
};

enum class PartSound { Enter, Leave, Click };

class CMoxPartInfo {
public:
    CMoxPartInfo(std::string name, CMoxPart* parent, const RECT& rect);
    virtual ~CMoxPartInfo() = default;

    // A subclass overrides both.
    virtual std::unique_ptr<CMoxPartInfo> Clone() const;
    virtual std::unique_ptr<CMoxPart> CreatePart() const;

    CMoxResRef GetSound(PartSound slot) const;
    void SetSound(PartSound slot, const CMoxResRef& sound);

    std::string name;
    CMoxPart* parent;  // where events bubble to; it need not be the part's owner
    RECT rect;         // relative to the parent
    CMoxFill fill;
    MouseMode mouseMode = MouseMode::Plain;

private:
    std::array<CMoxResRef, 3> m_sounds;
};
