// The codes of the engine's commands, as scripts store them. Beside each stands what it reads from
// its command block; "->" says what it leaves in the block's result.
#pragma once

#include <cstdint>

// Any other number is a command too: it climbs the chain of owners, for whoever knows it.
enum class CommandCode : std::int16_t {
    // Every state machine.
    None = -1,
    SetState = 0,  // p0; the outcome goes to stateStatus
    SetRect = 1,   // rect

    // Cast members. Codes that end in a number do what the one without does.
    Update = 100,
    Idle = 101,
    Idle2 = 102,
    Show = 103,
    Hide = 104,
    MoveTo = 105,  // h and v in p0, from the corner of the box
    MoveBy = 106,  // h and v in p0
    SetFrame = 107,
    NextFrame = 108,  // -> whether the loop limit was reached
    Animate = 109,    // NextFrame, when the frame is due
    Idle3 = 110,
    MoveTo2 = 111,
    MoveBy2 = 112,
    GetBounds = 113,    // fills all four numbers
    GetPosition = 114,  // -> v, with h in stateStatus
    GetFrame = 115,
    IsMoveDue = 116,
    IsFrameDue = 117,
    SetPlayMode = 118,
    SetFrameRange = 119,  // first and last in p0, loops in p1
    SetFrameInterval = 120,
    SetMoveInterval = 121,
    Flip = 122,
    TurnHorizontally = 123,
    TurnVertically = 124,
    SetBlend = 125,  // the level in p0, or -1 there and a change in the low half of p1
    GetHorizontalFacing = 126,
    GetVerticalFacing = 127,
    SetLayer = 128,
    IsVisible = 129,
    IsOnStage = 130,
    IsLeftOfCentre = 131,
    IsAboveCentre = 132,
    MoveByPercent = 133,  // MoveBy, which an actor's script gives in percent of the box
    Align = 134,          // the side in p0; whether to follow the facing, and a frame, in p1
    GetDefinitionId = 135,
    HasChild = 136,
    Random = 137,  // both bounds in p0

    // Actors.
    SelectSequence = 200,
    StepSequence = 201,  // -> whether the run is complete
    PlaySound = 202,     // module and id in p0, channel and flags in p1
    UpdateDepth = 203,   // the layer plus 100, or 0, in the high half of p0; object
    SetLeaveWhenOffStage = 204,
    SendActorEvent = 205,  // object; goes to the owner as ActorEvent, with p0 as it is
    ActorRequest = 206,    // goes to the owner with the actor as its object
    Beep = 208,
    SequenceMoved = 209,
    TakeDepthOf = 210,  // object
    Counter = 211,      // p0 1 adds p1, p0 2 sets p1 -> the counter
    Approach = 212,     // gap and step in p0; object
    MarkStart = 213,
    MovedToFrame = 214,
    LoopSound = 215,  // on or off, and id, in p0; the interval in the high half of p1

    // The director. Single values stand in the high half of p0.
    TestContact = 301,  // the entry in the low half of p0; object -> a hit, the partner in object
    SetContactChecks = 303,
    SetAutoRefill = 304,
    Reset = 305,
    LoadCast = 306,  // id and whether in slices in p0; auto refill and contact checks in p1
    ContinueLoad = 307,
    UpdateActive = 308,
    SetMaxActive = 309,
    FillCast = 310,
    Relayer = 311,  // object; with its children when the low half of p0 is 0
    IsDone = 312,
    EndLoad = 313,

    // For a program's own owner of actors. Each carries an object.
    ActorEvent = 401,
    ActorReport = 402,
};
