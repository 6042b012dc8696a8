// A borrowed cast member that may be deleted at any time: the reference then reads as null.
#pragma once

#include <memory>

class CMoxCastMember;

class MemberRef {
public:
    MemberRef() = default;
    explicit MemberRef(const CMoxCastMember* member);

    CMoxCastMember* get() const { return m_cell ? *m_cell : nullptr; }

private:
    std::shared_ptr<CMoxCastMember* const> m_cell;
};
