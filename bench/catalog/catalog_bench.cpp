// NIMBAL32.exe as its user meets it: how soon it shows and answers, and what it takes of the
// computer. Times end when the screen shows the result.
#include <fstream>
#include <string>

#include "bench/catalog/watched_program.h"
#include "bench/support/report.h"

namespace {

namespace fs = std::filesystem;

constexpr POINT kCategories[] = {{40, 243}, {40, 184}, {40, 125}};
constexpr POINT kFirstCategory = kCategories[2];
constexpr POINT kHeading{100, 14};
constexpr POINT kSecondRow[] = {{130, 200}, {230, 200}};
constexpr POINT kThirdRow[] = {{130, 285}, {230, 285}};
constexpr POINT kPicture{345, 20};
constexpr POINT kVideoButton{568, 323};

constexpr DWORD kIntroMs = 6500;
constexpr DWORD kVideoMs = 5000;
constexpr DWORD kBlinkDelayMs = 5500;

// The click sound has ended by then, and the sound device is at rest.
constexpr DWORD kReadingMs = 1300;

// Returns the path of the program. It has the sample's intro and titles.
fs::path InstallSample(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / name;
    fs::copy(SAMPLE_FOLDER, folder, fs::copy_options::recursive);
    fs::copy(CATALOG_PROGRAM, folder / "NIMBAL32.exe");
    return folder / "NIMBAL32.exe";
}

// Without an intro, and with titles that each have a thumbnail file of their own. They are found in
// another order than their names', and neighbours in the list have different pictures.
fs::path InstallTitles(int count) {
    fs::path program = InstallSample("titles" + std::to_string(count));
    const fs::path titles = program.parent_path() / "TITLES";
    fs::remove_all(program.parent_path() / "VIDEO");
    for (const fs::path& file : std::vector<fs::path>{fs::directory_iterator{titles}, {}}) {
        if (file.extension() == ".TTL")
            fs::remove(file);
    }

    constexpr int kShuffle = 7919;
    const fs::path thumbnails = titles / "CONTENT" / "THUMBS";
    for (int i = 0; i < count; ++i) {
        const int rank = i * kShuffle % count;
        const std::string file = std::to_string(i);
        const std::string model = rank % 2 ? "ROCKET" : "PUDDLE";
        fs::copy(thumbnails / (model + ".BMP"), thumbnails / (file + ".BMP"));
        std::ofstream{titles / (file + ".TTL")}
            << "NAME=Title " << 100'000 + rank << "\nPRICE=1995\nCATEGORIES=VANTREL\n"
            << "THUMBNAIL=THUMBS\\" << file << ".BMP\nIMAGE=PICTURES\\" << model << ".BMP\n"
            << "DESCRIPTION=TEXT\\" << model << ".TXT\nVIDEO=MOVIES\\" << model << ".AVI\n";
    }
    return program;
}

Trial Starting(const fs::path& program) {
    return [program] { return WatchedProgram{program}.StartTime(); };
}

void MeasureStart(Report& report, const fs::path& sample) {
    const auto times = FastestOf({Starting(sample), Starting(EMPTY_PROGRAM)}, {.rounds = 20});
    report.Row(
        "catalog.start", times[0] / times[1], 1.8,
        TimeText(times[0]) + " to the first page, " + TimeText(times[1]) + " to an empty window");
}

void MeasureSelect(Report& report, const fs::path& program) {
    const WatchedProgram catalog{program};
    WatchedProgram::Click(kFirstCategory, kHeading);
    bool left = false;
    const Trial choose = [&] {
        Sleep(kReadingMs);
        left = !left;
        return WatchedProgram::Press(left ? kSecondRow[0] : kThirdRow[1], kPicture);
    };
    const Seconds time = FastestOf({choose})[0];
    report.Row("catalog.select", time / kFrameTime, 0.5,
               TimeText(time) + " from a press to the details, among 5,000 titles");
}

// What a start with no titles takes is not reading, and would flatter the ratio. Reading 500 titles
// is then the difference of two starts, in which a start's noise weighs ten times as much as in
// reading 5,000, hence the rounds.
void MeasureGrowth(Report& report, const fs::path& large) {
    const auto times =
        FastestOf({Starting(InstallTitles(0)), Starting(InstallTitles(500)), Starting(large)},
                  {.rounds = 16});
    const Seconds few = times[1] - times[0];
    const Seconds many = times[2] - times[0];
    report.Require(few > Seconds{}, "the titles are read before the first page shows");
    report.Row("catalog.growth", many / few, 12,
               TimeText(many) + " to read 5,000 titles, " + TimeText(few) + " for 500");
}

// The intro, every category, some titles and a video. It ends on a title whose video button blinks.
void TakeTheTour() {
    Sleep(kIntroMs);
    for (const POINT category : kCategories)
        WatchedProgram::Click(category, kHeading);
    for (const POINT title : {kSecondRow[1], kSecondRow[0], kThirdRow[1]})
        WatchedProgram::Click(title, kPicture);
    WatchedProgram::Click(kVideoButton, kPicture);
    Sleep(kVideoMs);
    WatchedProgram::Click(kSecondRow[0], kPicture);
    Sleep(kBlinkDelayMs);
}

void MeasureMemoryAndIdle(Report& report, const fs::path& sample) {
    const double empty = WatchedProgram{EMPTY_PROGRAM}.PeakMegabytes();
    const WatchedProgram catalog{sample};
    TakeTheTour();
    const double peak = catalog.PeakMegabytes();
    report.Row("catalog.memory", peak / empty, 2.25,
               RatioText(peak) + " MB at the peak of a tour, " + RatioText(empty) +
                   " MB for an empty window");

    constexpr DWORD kIdleMs = 20'000;
    const Seconds before = catalog.ProcessorTime();
    const Seconds passed = TimeOnce([] { Sleep(kIdleMs); });
    const Seconds used = catalog.ProcessorTime() - before;
    report.Require(before > Seconds{} && used >= Seconds{}, "processor time is counted");
    report.Row("catalog.idle", 100 * used / passed, 1,
               TimeText(used) + " of processor time in 20 s, with the video button blinking");
}

}  // namespace

int main() {
    Report report;
    try {
        const fs::path sample = InstallSample("sample");
        const fs::path large = InstallTitles(5000);
        MeasureStart(report, sample);
        MeasureSelect(report, large);
        MeasureGrowth(report, large);
        MeasureMemoryAndIdle(report, sample);
    } catch (const std::exception& error) {
        report.Require(false, error.what());
    }
    return report.ExitCode();
}
