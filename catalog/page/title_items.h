// The rows of the titles list: a title's name, or the thumbnails of one or two titles.
#pragma once

#include <string>

#include "catalog/titles/title.h"
#include "framework/tree/list_item.h"

// A row that holds two titles also knows which side of it is chosen. What is written here is the
// behaviour of a row that has no sides. Rectangles and points are in page coordinates.
class CMoxTitleItem : public CMoxListItem {
public:
    virtual const CMoxTitle* GetFirstTitle() const = 0;
    virtual std::string GetFirstName() const { return GetFirstTitle()->GetName(); }
    virtual std::string GetFirstGroupName() const { return GetFirstTitle()->GetGroupName(); }
    // Null while no side is chosen.
    virtual const CMoxTitle* GetSelectedTitle() const = 0;

    // Each of these chooses a side, and is false when the row has no such side.
    virtual bool SelectFirst() { return true; }
    virtual bool SelectLast() { return true; }
    virtual bool MoveLeft() { return false; }
    virtual bool MoveRight() { return false; }
    virtual bool HasTitle(const CMoxTitle* title) = 0;

    virtual void ClearSide() {}
    virtual void PickSide(const RECT& /*row*/, POINT /*point*/) {}
    // Whether a title lies at this point of the row.
    virtual bool HitTest(const RECT& /*row*/, POINT /*point*/) const { return true; }
};

class CMoxTitleTextItem : public CMoxTitleItem {
public:
    explicit CMoxTitleTextItem(const CMoxTitle& title) : m_title(title) {}

    void Draw(CMoxCanvas& canvas, const RECT& rect, bool selected) override;

    const CMoxTitle* GetFirstTitle() const override { return &m_title; }
    const CMoxTitle* GetSelectedTitle() const override { return &m_title; }
    bool HasTitle(const CMoxTitle* title) override { return title == &m_title; }

private:
    const CMoxTitle& m_title;
};

// A group entry fills the whole row; any other title takes half of it.
class CMoxTitlePairItem : public CMoxTitleItem {
public:
    explicit CMoxTitlePairItem(const CMoxTitle& left) : m_left(left) {}

    void SetRightTitle(const CMoxTitle& right) { m_right = &right; }

    void Draw(CMoxCanvas& canvas, const RECT& rect, bool selected) override;

    const CMoxTitle* GetFirstTitle() const override { return &m_left; }
    const CMoxTitle* GetSelectedTitle() const override;

    bool SelectFirst() override { return Choose(Side::Left); }
    bool SelectLast() override { return Choose(Side::Right) || Choose(Side::Left); }
    bool MoveLeft() override { return m_right && m_side == Side::Right && Choose(Side::Left); }
    bool MoveRight() override { return m_side == Side::Left && Choose(Side::Right); }
    bool HasTitle(const CMoxTitle* title) override;

    void ClearSide() override { m_side = Side::None; }
    void PickSide(const RECT& row, POINT point) override { m_side = SideAt(row, point); }
    bool HitTest(const RECT& row, POINT point) const override;

private:
    enum class Side { None, Left, Right };

    const CMoxTitle* TitleOn(Side side) const;
    Side SideAt(const RECT& row, POINT point) const;
    // False, and no change, when no title is on that side.
    bool Choose(Side side);

    const CMoxTitle& m_left;
    const CMoxTitle* m_right = nullptr;
    Side m_side = Side::None;
};
