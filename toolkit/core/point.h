// A position or displacement in the toolkit and the engine, which name the vertical first.
#pragma once

struct Point {
    int v = 0;
    int h = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.v + b.v, a.h + b.h}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.v - b.v, a.h - b.h}; }
};
