// A cast of the sprite engine, over the stage's backdrop if it has one. The cast plays on the whole
// stage, and the part shows what falls in its rectangle. It exists only while its page is shown,
// and moves only while the page window ticks.
#pragma once

#include <memory>

#include "framework/parts/director_info.h"
#include "framework/tree/part.h"

class CMoxDirector;

class CMoxDirectorPart : public CMoxPart {
public:
    explicit CMoxDirectorPart(const CMoxDirectorInfo& info);
    ~CMoxDirectorPart() override;

    // Null while the page is not shown.
    CMoxDirector* GetDirector() const { return m_director.get(); }

protected:
    void Draw(CMoxCanvas& canvas, const RECT& clip) override;

    const MessageMap& GetMessageMap() const override;
    void OnActivate(CMoxEventContext& context);
    void OnDeactivate(CMoxEventContext& context);
    void OnTick(CMoxEventContext& context);
    void OnTickDone(CMoxEventContext& context);

private:
    void CreateDirector();

    std::unique_ptr<CMoxDirector> m_director;
};
