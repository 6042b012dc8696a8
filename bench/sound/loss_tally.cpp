#include "bench/sound/loss_tally.h"

void LossTally::Add(HoldExcuses& excuses, Moment began, int lostMs, bool reachesEnd,
                    const std::string& where) {
    const int excused = reachesEnd ? 0 : excuses.Excuse(began, lostMs);
    countedMs += lostMs - excused;
    leftOutMs += excused;
    leftOutPlaces += excused > 0;
    places += ", " + std::to_string(lostMs) + " ms " + where;
    if (excused > 0)
        places += " (" + std::to_string(excused) + " ms of it as the host held a core)";
}

std::string LossTally::LeftOutText(const HoldExcuses& excuses) const {
    if (excuses.Count() == 0)
        return "the host held no core";
    const std::size_t holds = excuses.Count();
    return "the host held a core " + (holds == 1 ? "once" : std::to_string(holds) + " times") +
           ", and " + std::to_string(leftOutMs) + " ms lost then were not counted";
}

void RequireMeasured(Report& report, const std::string& row, const LossTally& tally, int places,
                     int measuredMs) {
    report.Require(10 * tally.leftOutPlaces <= places && 10 * tally.leftOutMs <= measuredMs,
                   row + " measures what it leaves out no more than a tenth of, and left out " +
                       std::to_string(tally.leftOutMs) + " ms of " + std::to_string(measuredMs) +
                       ", in " + std::to_string(tally.leftOutPlaces) + " of " +
                       std::to_string(places) + " places");
}
