// The resources that define the two kinds of cast member that can be loaded: props and actors.
#pragma once

#include "platform/formats/byte_reader.h"
#include "toolkit/core/status.h"

// Where on one axis of the box a member may be put.
struct AxisRange {
    int min = 0;
    int max = 0;
    bool inPixels = false;      // else in percent of the box
    bool fromTemplate = false;  // the template's coordinate holds, and the range does not
};

struct RangeDefinition {
    int spriteId = 0;
    AxisRange v{};
    AxisRange h{};
    int depthOffset = 0;
    int layer = 0;
    bool startsActive = false;
};

struct ActorDefinition {
    int spriteId = 0;
    int scriptId = 0;
    int firstSequenceId = 0;
    int sequenceCount = 0;
    int childrenId = 0;      // a cast list; 0 for none
    int contactTableId = 0;  // 0 for none
    bool canFlipHorizontally = false;
    bool canFlipVertically = false;
    bool mirroredAtLoad = false;
    int layer = 0;
    int depthOffset = 0;
    bool startsActive = false;

    // Where the actor enters, and which way it faces then.
    AxisRange v{};
    AxisRange h{};
    bool directionFromTemplate = false;
    bool firstVFromTemplate = false;
    bool firstHFromTemplate = false;
    bool firstDirectionFromTemplate = false;
};

Status ReadRangeDefinition(ByteView bytes, RangeDefinition& definition);
Status ReadActorDefinition(ByteView bytes, ActorDefinition& definition);
