// The base of everything that a page shows. Parts form a tree, draw in three passes, turn mouse
// messages into notifications, and handle events through their message maps.
//
//     CMoxTextInfo name{"NameText", this, {351, 338, 631, 362}};
//     name.style.SetFont(bold);
//     m_nameText = &AddChild<CMoxTextPart>(name);
#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "framework/tree/event.h"
#include "framework/tree/kept_cel.h"
#include "framework/tree/part_info.h"
#include "framework/tree/weak_ref.h"
#include "platform/win32/gdi_types.h"
#include "platform/window/cmd_target.h"

class CmfxTimer;
class CMoxCanvas;
class CMoxEffect;
class CMoxGraphic;
class CMoxPage;
class CMoxPart;
class CMoxWindow;

// What a repaint renews: the parts' foregrounds alone, or the fills beneath them too.
enum class Layers { Foreground, WithBackground };

using CMoxPartList = std::vector<std::unique_ptr<CMoxPart>>;

// Points and rectangles are in page coordinates, except for the description's.
class CMoxPart : public CCmdTarget, public WeakTarget {
public:
    explicit CMoxPart(const CMoxPartInfo& info);
    ~CMoxPart() override;

    // The tree. A later child lies above the earlier ones. Adding a child makes this part its
    // owner; its parent is whatever its description says.
    template <std::derived_from<CMoxPart> Part>
    Part& AddChild(std::unique_ptr<Part> child) {
        Part& added = *child;
        m_children.push_back(std::move(child));
        return added;
    }
    template <std::derived_from<CMoxPart> Part, typename... Arguments>
    requires std::constructible_from<Part, Arguments...> Part& AddChild(Arguments&&... arguments) {
        return AddChild(std::make_unique<Part>(std::forward<Arguments>(arguments)...));
    }

    const CMoxPartInfo& GetInfo() const { return *m_info; }
    CMoxPart* GetParent() const { return m_info->parent; }
    // Null outside any page's tree. A page is its own page.
    virtual CMoxPage* GetPage() const { return m_page.get(); }
    // Null while no window shows the page.
    CMoxWindow* GetPageWindow() const;

    // Geometry and state
    POINT GetOrigin() const { return m_origin; }
    RECT GetAbsoluteRect() const { return RectAt(m_origin, RectSize(m_info->rect)); }
    void SetRect(const RECT& rect);
    void Show(bool show);
    void Enable(bool enable) { m_enabled = enable; }
    bool IsVisible() const { return m_visible; }
    bool IsVisibleInTree() const;
    bool IsEnabledInTree() const;
    // Whether the page is its window's current one. During a switch no page is.
    bool IsOnScreen() const;

    virtual bool PtInPart(POINT point) const;
    virtual CMoxPart* PartFromPoint(POINT point);

    // Drawing
    void Invalidate(Layers layers = Layers::Foreground);
    void InvalidateArea(const RECT& rect, Layers layers = Layers::Foreground);
    void UpdateNow();
    void DrawBackgroundTree(CMoxCanvas& canvas, const RECT& clip);
    void DrawTree(CMoxCanvas& canvas, const RECT& clip);
    // Puts the image's top-left corner at `offset` from the origin. A null image draws nothing.
    void DrawImage(CMoxCanvas& canvas, const RECT& clip, CMoxGraphic* image,
                   POINT offset = {}) const;

    // The mouse. Without `test` the point counts as outside the part.
    void OnMouse(UINT message, POINT point, bool test);
    void CaptureMouse();
    void ReleaseMouse();
    void CancelMouse();
    void SetHot(bool inside);
    bool IsHot() const { return m_hot; }
    bool IsButtonDown() const { return m_buttonDown; }
    POINT GetPressPoint() const { return m_pressPoint; }
    POINT GetMousePoint() const { return m_mousePoint; }

    void PlayPartSound(PartSound slot) const;

    // Lets this part handle an event, and passes the event on as the context's mode then says.
    void DispatchEvent(CMoxEventContext& context);

    // Effects. The page window runs those of a page when it switches to it or away from it.
    void SetEffects(std::unique_ptr<CMoxEffect> show, std::unique_ptr<CMoxEffect> hide);
    bool HasEffects() const { return m_showEffect || m_hideEffect; }
    void ShowWithEffect(CMoxCanvas& target, CMoxCanvas& work);
    void HideWithEffect(CMoxCanvas& target, CMoxCanvas& work);

protected:
    // For a subclass that has work to do before it can describe itself. It must then call Init.
    CMoxPart();
    void Init(const CMoxPartInfo& info);

    // The part's own description, as the class that the constructor was given.
    template <std::derived_from<CMoxPartInfo> Info>
    Info& InfoAs() const {
        return dynamic_cast<Info&>(*m_info);
    }

    // Where the part may draw, and so what Invalidate renews: by default its rectangle. The three
    // passes run only where this meets `clip`, and whatever they draw outside either is cut off.
    virtual RECT GetDrawRect() const;
    virtual void DrawBackground(CMoxCanvas& canvas, const RECT& clip);
    virtual void Draw(CMoxCanvas& canvas, const RECT& clip);
    // Runs after the children have drawn.
    virtual void DrawOver(CMoxCanvas& canvas, const RECT& clip);

    // Sends a PN_NOTIFY event from this part.
    int Notify(UINT id);
    // False when a handler has deleted this part.
    [[nodiscard]] bool NotifyAndSurvive(UINT id);
    bool IsSourceOf(const CMoxEventContext& context) const { return context.source == this; }

    // True skips this part's message map; the event still travels on.
    virtual bool PreDispatch(CMoxEventContext& context);
    const MessageMap& GetMessageMap() const override;

    // A subclass's handler hides the one here, and calls it.
    void OnActivate(CMoxEventContext& context);
    void OnDeactivate(CMoxEventContext& context);
    void OnParentRect(CMoxEventContext& context);
    void OnEnter(CMoxEventContext& context);
    void OnLeave(CMoxEventContext& context);
    void OnClick(CMoxEventContext& context);
    void OnMouseMove(CMoxEventContext& context);
    void OnPress(CMoxEventContext& context);
    void OnRelease(CMoxEventContext& context);
    void OnDblClk(CMoxEventContext& context);

private:
    friend class CMoxPage;

    using Pass = void (CMoxPart::*)(CMoxCanvas&, const RECT&);

    void Attach();
    void UpdateOrigin();
    void InvalidateTree();
    void UnloadPartSounds() const;
    void DispatchToChildren(CMoxEventContext& context);
    void RunPass(Pass pass, CMoxCanvas& canvas, const RECT& clip);

    void TrackMove(POINT point, bool inside);
    void TrackPress(POINT point);
    void TrackRelease();
    void UpdateRepeatTimer();

    std::unique_ptr<CMoxPartInfo> m_info;
    WeakRef<CMoxPage> m_page;
    CMoxPartList m_children;
    POINT m_origin{};
    bool m_visible = true;
    bool m_enabled = true;
    KeptCel m_fillCel;

    bool m_hot = false;
    bool m_buttonDown = false;
    POINT m_pressPoint{};
    POINT m_mousePoint{};
    std::unique_ptr<CmfxTimer> m_repeatTimer;  // only while the button is held

    std::unique_ptr<CMoxEffect> m_showEffect;
    std::unique_ptr<CMoxEffect> m_hideEffect;
};
