#include "bench/support/report.h"

#include <cstdio>
#include <iomanip>
#include <sstream>

namespace {

void PrintRow(const std::string& name, double ratio, double atMost, bool met,
              const std::string& details) {
    constexpr const char* kWidth = sizeof(void*) == 4 ? "win32" : "win64";
    std::printf("%-18s %s %7s  at most %-5g %-6s  %s\n", name.c_str(), kWidth,
                RatioText(ratio).c_str(), atMost, met ? "ok" : "MISSED", details.c_str());
    std::fflush(stdout);
}

}  // namespace

void Report::Row(const std::string& name, double ratio, double atMost, const std::string& details,
                 const std::optional<std::string>& unmeasured) {
    const bool met = ratio <= atMost && !unmeasured;
    m_failed = m_failed || !met;
    PrintRow(name, ratio, atMost, met,
             unmeasured ? "not measured, as it " + *unmeasured + "; " + details : details);
}

void Report::Require(bool holds, const std::string& what) {
    if (holds)
        return;
    m_failed = true;
    std::fprintf(stderr, "Not so: %s\n", what.c_str());
}

void Report::Note(const std::string& what) {
    std::printf("Note: %s\n", what.c_str());
    std::fflush(stdout);
}

std::string TimeText(Seconds time) {
    const double microseconds = time.count() * 1e6;
    return microseconds < 1000 ? RatioText(microseconds) + " us"
                               : RatioText(microseconds / 1000) + " ms";
}

std::string RatioText(double ratio) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(ratio < 10 ? 2 : ratio < 100 ? 1 : 0) << ratio;
    return text.str();
}
