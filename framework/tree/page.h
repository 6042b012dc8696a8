// A page is the root part of one screen. A subclass builds its parts in its constructor, and
// handles the events that bubble up from them.
#pragma once

#include <memory>
#include <string>

#include "framework/tree/part.h"

// Describes a page that covers the application area.
class CMoxPageInfo : public CMoxPartInfo {
public:
    explicit CMoxPageInfo(std::string name, const CMoxFill& background = {});

    std::unique_ptr<CMoxPartInfo> Clone() const override;
    std::unique_ptr<CMoxPart> CreatePart() const override;

    void SetDefaultRect();
};

class CMoxPage : public CMoxPart {
public:
    explicit CMoxPage(const CMoxPartInfo& info);
    ~CMoxPage() override;

    // Set from before PBC_ACTIVATE until after PBC_DEACTIVATE.
    CMoxWindow* GetHostWindow() const { return m_hostWindow.get(); }
    bool IsCurrentPage() const;

protected:
    // To be followed by Init.
    CMoxPage();

private:
    friend class CMoxWindow;

    WeakRef<CMoxWindow> m_hostWindow;
};
