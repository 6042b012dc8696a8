// What a row counts of the sound that the output lacked, and what it leaves out where the host held
// a core or the sound server found Wine's stream empty. A row that leaves out too much is no
// measurement.
#pragma once

#include <chrono>
#include <string>

#include "bench/sound/host_holds.h"
#include "bench/support/report.h"

using Moment = std::chrono::steady_clock::time_point;

struct LossTally {
    int countedMs = 0;
    int leftOutMs = 0;
    int leftOutPlaces = 0;  // the losses, or the plays, any of which was left out
    std::string places;     // where each loss was, as ", 12 ms from ..."

    // A loss that began to arrive at the moment, of which the holds may leave out a part; one that
    // reaches the end of what was measured counts whole. Says where it was.
    void Add(HoldExcuses& excuses, Moment began, int lostMs, bool reachesEnd,
             const std::string& where);

    // What was left out, for a row's details, of whose sound where that is given.
    std::string LeftOutText(const HoldExcuses& excuses, const std::string& whose = {}) const;
};

// Fails where more than a tenth of the places measured, or of the milliseconds, was left out.
void RequireMeasured(Report& report, const std::string& row, const LossTally& tally, int places,
                     int measuredMs);
