// Prints a benchmark's rows, each with the width of the build that measured it, and remembers
// whether all of them met their targets.
#pragma once

#include <optional>
#include <string>

#include "bench/support/measure.h"

class Report {
public:
    // The ratio is of figures measured in this run; the details say what they were. A row whose
    // run measured nothing that it could judge misses its target whatever the figure, and says why.
    void Row(const std::string& name, double ratio, double atMost, const std::string& details,
             const std::optional<std::string>& unmeasured = std::nullopt);

    // A figure means nothing when the work that was timed went wrong.
    void Require(bool holds, const std::string& what);

    // Something that the figures are to be read with.
    void Note(const std::string& what);

    // What main returns.
    int ExitCode() const { return m_failed ? 1 : 0; }

private:
    bool m_failed = false;
};

// With three digits and a unit that suits: "12.3 us".
std::string TimeText(Seconds time);
std::string RatioText(double ratio);
