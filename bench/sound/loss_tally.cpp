#include "bench/sound/loss_tally.h"

void LossTally::Add(HoldExcuses& excuses, Moment began, int lostMs, bool reachesEnd,
                    const std::string& where) {
    const Excused excused = reachesEnd ? Excused{} : excuses.Excuse(began, lostMs);
    countedMs += lostMs - excused.Total();
    leftOutMs += excused.Total();
    leftOutPlaces += excused.Total() > 0;
    places += ", " + std::to_string(lostMs) + " ms " + where;
    if (excused.hostMs > 0)
        places += " (" + std::to_string(excused.hostMs) + " ms of it as the host held a core)";
    if (excused.serverMs > 0)
        places += " (" + std::to_string(excused.serverMs) +
                  " ms of it as the sound server found Wine's stream empty)";
}

namespace {

std::string TimesText(std::size_t times) {
    return times == 1 ? "once" : std::to_string(times) + " times";
}

}  // namespace

std::string LossTally::LeftOutText(const HoldExcuses& excuses, const std::string& whose) const {
    const std::size_t holds = excuses.Count(HoldCause::kHost);
    const std::size_t dries = excuses.Count(HoldCause::kServer);
    return (holds == 0 ? "the host held no core" : "the host held a core " + TimesText(holds)) +
           (dries == 0 ? " and the sound server found no stream of Wine's empty while it played"
                       : " and the sound server found a stream of Wine's empty while it played " +
                             TimesText(dries)) +
           ", and " + std::to_string(leftOutMs) + " ms" + whose + " lost then were not counted";
}

void RequireMeasured(Report& report, const std::string& row, const LossTally& tally, int places,
                     int measuredMs) {
    report.Require(10 * tally.leftOutPlaces <= places && 10 * tally.leftOutMs <= measuredMs,
                   row + " measures what it leaves out no more than a tenth of, and left out " +
                       std::to_string(tally.leftOutMs) + " ms of " + std::to_string(measuredMs) +
                       ", in " + std::to_string(tally.leftOutPlaces) + " of " +
                       std::to_string(places) + " places");
}
