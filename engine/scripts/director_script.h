// The script of a director. Its rules watch the cast and the clock.
#pragma once

#include "engine/scripts/script.h"

class CMoxDirector;

class CMoxDirectorScript : public CMoxScript {
public:
    virtual Status Bind(int id, CMoxDirector* director);

protected:
    Status LoadData(int id) override;
    void PrepareRule(Rule& rule) override;
    bool TestRule(Rule& rule) override;
    Status DoAction(const Action& action, bool& goOn) override;

private:
    bool TestCast(int condition) const;

    CMoxDirector* m_director = nullptr;
};
