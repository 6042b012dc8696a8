// The resource that lists the members of a cast, or the children of an actor.
#pragma once

#include <vector>

#include "engine/formats/object_template.h"
#include "toolkit/core/status.h"

using CastList = std::vector<ObjectTemplate>;

Status ReadCastList(ByteView bytes, CastList& list);
