#include "platform/audio/lane_choice.h"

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

}  // namespace

std::size_t ChooseLane(std::span<const LaneView> lanes, std::uint64_t nowMs) {
    std::optional<std::size_t> chosen;
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
        const LaneView& view = lanes[lane];
        if (!Takes(view, nowMs))
            continue;
        if (PlaysAtOnce(view))
            return lane;
        if (!chosen || view.queued < lanes[*chosen].queued)
            chosen = lane;
    }
    return chosen.value_or(0);
}
