// A part that is a real child window of the page window. The window exists while the page is shown,
// and is moved, shown and hidden with the part. A subclass supplies it.
#pragma once

#include "framework/parts/window_part_info.h"
#include "framework/tree/part.h"

class CWnd;

class CMoxWindowPart : public CMoxPart {
public:
    explicit CMoxWindowPart(const CMoxWindowPartInfo& info) : CMoxPart(info) {}

    // Null while there is no window.
    HWND GetControlHandle() const;
    // In page coordinates.
    RECT GetControlRect() const;
    // Paints the window at once.
    void RedrawControl() const;

protected:
    // The object stays the subclass's own.
    void SetControl(CWnd& control) { m_control = &control; }

    bool CreateWindowControl();
    // Gives the control its window, as a hidden child of the page window.
    virtual bool CreateControl(const RECT& rect);
    virtual bool ApplyControlSettings();

    const MessageMap& GetMessageMap() const override;
    void OnActivate(CMoxEventContext& context);
    void OnShown(CMoxEventContext& context);
    void OnHiding(CMoxEventContext& context);
    void OnDeactivate(CMoxEventContext& context);
    void OnVisible(CMoxEventContext& context);
    void OnParentRect(CMoxEventContext& context);

private:
    const CMoxWindowPartInfo& Info() const { return InfoAs<CMoxWindowPartInfo>(); }
    void ShowControl(bool show) const;

    CWnd* m_control = nullptr;
};
