// Sums samples into blocks of output. It knows nothing of devices or threads.
//
// Each sample plays on one of a few lanes, and a device of its own plays each lane. A device that
// plays keeps many blocks queued, lest it run dry on a busy machine, and a sound that joined it
// would be heard only after all of those. So a sound that starts goes, where it may, to a lane
// whose device has nothing queued, and the sounds that play already go on untouched on theirs. And
// a sound whose lane's queue holds nothing of another that goes on can be stopped at once, by its
// device alone.
#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <span>
#include <vector>

#include "platform/audio/sample.h"

class Mixer {
public:
    using Lane = std::size_t;

    // With the first lane alone.
    Mixer(const PcmFormat& output, std::size_t capacity) : m_output(output), m_capacity(capacity) {}

    const PcmFormat& Output() const { return m_output; }

    // The samples that it holds at most; no more lanes than these are ever needed.
    std::size_t Capacity() const { return m_capacity; }

    std::size_t LaneCount() const { return m_unheard.size(); }

    // Has at least so many lanes.
    void Widen(std::size_t lanes);

    // Null when the mixer has all the samples that it can hold. A new sample is on the first lane.
    AudioSample* Allocate();

    // Does nothing with a sample of another mixer.
    void Release(const AudioSample* sample);

    bool Holds(const AudioSample* sample) const;

    // Puts a sample on a lane, where it plays from its next block on. The library chooses the lane;
    // one beyond the last leaves the sample where it is.
    void Place(const AudioSample* sample, Lane lane);

    // Where the sample plays. The first lane for a sample of another mixer.
    Lane LaneOf(const AudioSample* sample) const;

    bool AnyPlaying(Lane lane) const;
    bool PlaysOther(Lane lane, const AudioSample* sample) const;

    // Whether no sample but this one plays on the lane, or is stopped there to go on later.
    bool Alone(Lane lane, const AudioSample* sample) const;

    // Whether the lane's device may drop what it holds as the sample ends: no other sample plays on
    // the lane, and its blocks that have not been heard hold nothing of another that is to go on.
    bool MayDrop(Lane lane, const AudioSample* sample) const;

    // Whether the lane's device may pause as the sample stops: no other sample plays on the lane,
    // and its blocks that have not been heard hold nothing of another, which would be heard
    // whenever the device went on.
    bool MayHold(Lane lane, const AudioSample* sample) const;

    // Ends every sample of the lane, and forgets its blocks that have not been heard.
    void Abandon(Lane lane);

    // Forgets the lane's blocks that have not been heard: its device dropped them.
    void Forget(Lane lane) { m_unheard[lane].clear(); }

    // Fills a block of whole frames with what comes next on the lane. Sums too loud for the output
    // are clipped.
    void Mix(Lane lane, std::span<std::uint8_t> block);

    // Tells that the lane's oldest block not yet heard has been played.
    void OnBlockHeard(Lane lane);

    // Puts every sample of a lane on another. Only while the lane that they leave has no blocks
    // that have not been heard.
    void Move(Lane from, Lane to);

    // Puts every sample on the first lane. Only while no lane has blocks that have not been heard.
    void Gather();

private:
    struct Placed {
        explicit Placed(const PcmFormat& output) : sample(output) {}

        AudioSample sample;
        Lane lane = 0;
    };

    PcmFormat m_output;
    std::size_t m_capacity;
    std::list<Placed> m_samples;
    std::vector<int> m_sums;

    // Blocks are numbered across all lanes, in the order they are mixed, so that a sample's last
    // block keeps its meaning when the sample moves to another lane.
    struct Unheard {
        std::uint64_t number;
        std::vector<const AudioSample*> of;  // the samples whose frames it holds
    };

    // Whether any of the lane's blocks that have not been heard holds frames of a sample for which
    // the condition holds.
    template <typename Condition>
    bool QueuedOfAny(Lane lane, Condition condition) const;

    std::uint64_t m_blocksMixed = 0;
    std::vector<std::deque<Unheard>> m_unheard = std::vector<std::deque<Unheard>>(1);
};
