#include "platform/audio/lane_choice.h"

#include <algorithm>

namespace {

bool Within(const std::optional<std::uint64_t>& since, std::uint64_t spanMs, std::uint64_t nowMs) {
    return since && nowMs - *since < spanMs;
}

bool Takes(const LaneView& lane, std::uint64_t nowMs) {
    return !lane.paused && !Within(lane.refusedMs, kRefusedMs, nowMs);
}

bool Plays(const LaneView& lane) {
    return !lane.paused && (lane.queued > 0 || lane.playsOther);
}

bool Free(const LaneView& lane, std::uint64_t nowMs) {
    return Takes(lane, nowMs) && lane.queued == 0 && !lane.holdsOther;
}

}  // namespace

std::size_t ChooseLane(std::span<const LaneView> lanes, std::uint64_t nowMs) {
    if (static_cast<std::size_t>(std::ranges::count_if(lanes, Plays)) < kPlayingLanes) {
        const auto free =
            std::ranges::find_if(lanes, [=](const LaneView& lane) { return Free(lane, nowMs); });
        return static_cast<std::size_t>(free - lanes.begin());
    }
    std::optional<std::size_t> chosen;
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
        const LaneView& view = lanes[lane];
        if (Takes(view, nowMs) && Plays(view) && (!chosen || view.queued < lanes[*chosen].queued))
            chosen = lane;
    }
    return chosen.value_or(lanes.size());
}
