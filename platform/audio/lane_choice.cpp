#include "platform/audio/lane_choice.h"

#include <algorithm>

namespace {

bool Within(const std::optional<std::uint64_t>& since, std::uint64_t spanMs, std::uint64_t nowMs) {
    return since && nowMs - *since < spanMs;
}

bool Takes(const LaneView& lane, std::uint64_t nowMs) {
    return !lane.paused && !Within(lane.refusedMs, kRefusedMs, nowMs);
}

bool PlaysAtOnce(const LaneView& lane) {
    return lane.queued == 0 && !lane.holdsOther;
}

bool Starting(const LaneView& lane, std::uint64_t nowMs) {
    return (lane.queued == 0 && lane.playsOther) ||
           (lane.queued > 0 && Within(lane.setOffMs, kSettleMs, nowMs));
}

}  // namespace

std::size_t ChooseLane(std::span<const LaneView> lanes, std::uint64_t nowMs) {
    const auto takes = [nowMs](const LaneView& lane) { return Takes(lane, nowMs); };
    const bool starting = std::ranges::any_of(
        lanes, [&](const LaneView& lane) { return takes(lane) && Starting(lane, nowMs); });
    std::optional<std::size_t> chosen;
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
        const LaneView& view = lanes[lane];
        if (!takes(view))
            continue;
        if (PlaysAtOnce(view)) {
            if (!starting)
                return lane;
            continue;
        }
        if (!chosen || view.queued < lanes[*chosen].queued)
            chosen = lane;
    }
    // A lane that is starting takes sounds and does not play them at once, so one was chosen
    // unless no lane takes any.
    return chosen.value_or(0);
}
