#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <numeric>
#include <ranges>

#include "core/app/dynamic_load.h"
#include "core/app/main_controller.h"
#include "core/app/scene_index.h"
#include "core/route_map/city_class.h"
#include "core/route_map/route_info.h"
#include "core/saves/options_data.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "network/track/track_manager.h"
#include "network/trains/train_controller.h"
#include "pilot/command.h"
#include "pilot/driver.h"
#include "pilot/free_drive.h"
#include "pilot/player.h"
#include "platform/base/random.h"
#include "platform/desktop/gl/program.h"
#include "platform/desktop/gl/render_target.h"
#include "platform/desktop/offscreen_backend.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/quality.h"
#include "platform/graphics/screen.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "support/paths.h"
#include "support/railway.h"

namespace velmora::pilot {
namespace {

using Clock = std::chrono::steady_clock;

/// Set before `main` runs, so as near to the start of the process as a program can see.
const Clock::time_point kProcessStart = Clock::now();

constexpr int kFloorWarmUp = 10;
constexpr int kFloorPasses = 60;
/// Frames timed in each of a drive's two windows: from the end of its loading panel, and from
/// the planning of the next leg, whose scenery then streams in.
constexpr int kTimedFrames = 900;
/// Outside the windows one frame in so many is drawn, untimed, so that the device's copies of
/// what comes into view are made as in play, not all at once.
constexpr int kDrawnOutsideWindows = 30;
constexpr int kPictureSide = 256;
constexpr float kWarmUpSeconds = 10;
/// The traffic bench times ten minutes of traffic, departures and arrivals included, in blocks of
/// ten seconds; the median block stands for the run, so that a stretch in which a busy machine
/// ran slow does not.
constexpr int kLogicBlocks = 60;
constexpr int kLogicBlockFrames = 600;
/// A few trains take a fraction of a second for that, which a busy machine can spend in a slow
/// spell: the same traffic is run again from its start until the timing has spread over so long.
constexpr double kLogicSpreadMilliseconds = 4000;
constexpr int kMostLogicRounds = 5;
constexpr int kStationsPerTwoTrains = 1;
constexpr int kFewestStations = 4;
constexpr float kCameraHeight = 5;
/// The slowest frames that the report names.
constexpr std::size_t kWorstFramesShown = 5;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// The peak resident memory of the process so far.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

constexpr std::string_view kFloorVertex = R"(
out vec2 uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    uv = corner * vec2(8.0, 4.5);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFloorFragment = R"(
uniform sampler2D picture;
uniform vec3 light;
in vec2 uv;
out vec4 colour;
void main() {
    vec3 normal = normalize(vec3(sin(uv.x * 3.0), cos(uv.y * 3.0), 2.0));
    float lit = 0.3 + 0.7 * max(dot(normal, light), 0.0);
    colour = vec4(texture(picture, uv).rgb * lit, 1.0);
})";

/// One lit, textured pass over the whole screen and the wait for it to be shown, as the median
/// of many. It needs the context of an off-screen back end, and leaves its state changed.
double measureFloor() {
    Picture picture(kPictureSide, kPictureSide);
    for (int y = 0; y < kPictureSide; ++y) {
        for (int x = 0; x < kPictureSide; ++x) {
            const auto shade = static_cast<std::uint8_t>(((x ^ y) & 0xff) / 2 + 64);
            picture.pixels[static_cast<std::size_t>(y * kPictureSide + x)] =
                Pixel(shade, shade / 2 + 64, 255 - shade, 255);
        }
    }
    const gl::Texture texture(picture, {GL_REPEAT, GL_LINEAR_MIPMAP_LINEAR});
    gl::Program program(kFloorVertex, kFloorFragment);
    const gl::VertexArray nothing;
    const gl::RenderTarget target(screen::size());

    std::vector<double> passes;
    for (int pass = 0; pass < kFloorWarmUp + kFloorPasses; ++pass) {
        const Clock::time_point start = Clock::now();
        glBindFramebuffer(GL_FRAMEBUFFER, target.id());
        glViewport(0, 0, screen::size().x, screen::size().y);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        program.use();
        texture.bind();
        program.set("picture", 0);
        program.set("light", glm::normalize(Vec3(0.3f, 0.5f, 0.8f)));
        nothing.bind();
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glFinish();
        if (pass >= kFloorWarmUp) passes.push_back(millisecondsSince(start));
    }
    return median(passes);
}

/// The first station with two legs ahead of it in a row, neither ending at a junction.
TripWish fixedTrip() {
    TripWish wish{.type = TripType::singleTrip, .weather = 0, .hour = 12.0f, .plain = true};
    for (const Ref<CityClass>& from : MainController::routeInfo->cities) {
        if (from->isJunction()) continue;
        for (const Neighbour& next : from->neighbours(Direction::forward)) {
            if (next.city->isJunction()) continue;
            for (const Neighbour& after : next.city->neighbours(next.arrival)) {
                if (after.city->isJunction()) continue;
                wish.from = from->stationid;
                wish.to = after.city->stationid;
                return wish;
            }
        }
    }
    throw std::runtime_error("no route has two legs in a row");
}

/// One timed frame: which window, its place in it, its length, and the main thread's share.
struct TimedFrame {
    int window;
    int index;
    double milliseconds;
    double thread_milliseconds;
};

/// What the frames of a drive's two windows took. The floor is measured at the start and end
/// of each, so that its figure follows the load through the run.
struct Drive {
    std::vector<double> frames;
    std::vector<TimedFrame> timed;
    std::vector<double> floors;
    int draw_calls = 0;
    int triangles = 0;
};

/// Which frames of a drive are timed, and which drawn.
class Windows {
public:
    explicit Windows(bool drawn) : drawn(drawn) {}

    bool over() const { return windows_done == 2; }

    /// After each frame; gives whether the next one is drawn.
    bool afterFrame(double milliseconds, double thread_used, Drive& measured) {
        if (timing) {
            measured.frames.push_back(milliseconds);
            measured.timed.push_back({windows_done, timed, milliseconds, thread_used});
            measured.draw_calls = std::max(measured.draw_calls, screen::statistics().draw_calls);
            measured.triangles = std::max(measured.triangles, screen::statistics().triangles);
            if (++timed == kTimedFrames) close(measured);
        } else if (scenes::current() == kDriveScene && !MainController::dynamicLoad->isShowing()) {
            const int stop = Game::trip().targetStationIndex;
            if (!first_stop) open(measured);
            if (!first_stop) first_stop = stop;
            if (windows_done == 1 && stop != *first_stop) open(measured);
        }
        return drawn && (timing || ++untimed % kDrawnOutsideWindows == 0);
    }

private:
    void open(Drive& measured) {
        measured.floors.push_back(measureFloor());
        timing = true;
        timed = 0;
    }
    void close(Drive& measured) {
        measured.floors.push_back(measureFloor());
        timing = false;
        ++windows_done;
    }

    bool drawn;
    bool timing = false;
    int timed = 0;
    int untimed = 0;
    int windows_done = 0;
    std::optional<int> first_stop;
};

/// The two windows of the trip, drawn or not, and then back to the menu.
Drive drive(Player& player, TripWish& wish, bool drawn) {
    setUpFreeDrive(player, wish);
    // The second drive takes the same stock.
    wish.engine = Game::trip().engine_id;
    wish.coaches = Game::trip().coach_id;
    Drive measured;
    Windows windows(drawn);
    player.on_frame = [&](double milliseconds, double thread_milliseconds) {
        player.drawEveryFrame(windows.afterFrame(milliseconds, thread_milliseconds, measured));
    };
    Driver driver(player, Temper::careful);
    const bool went = driver.driveUntil([&] { return windows.over(); });
    player.on_frame = nullptr;
    player.drawEveryFrame(drawn);
    if (!went) throw std::runtime_error("the bench's trip got stuck");
    if (scenes::current() == kDriveScene) {
        player.press("PauseButton");
        player.press("ExitButton");
    }
    returnToMenu(player);
    player.waitFor("Drive");
    return measured;
}

/// The frames that are largest by `measure`, largest first, as a JSON array.
std::string largestFrames(std::vector<TimedFrame> frames, double TimedFrame::*measure) {
    const std::size_t shown = std::min(kWorstFramesShown, frames.size());
    std::ranges::partial_sort(frames, frames.begin() + static_cast<std::ptrdiff_t>(shown),
                              std::ranges::greater{}, measure);
    std::vector<std::string> entries;
    for (const TimedFrame& frame : frames | std::views::take(shown)) {
        entries.push_back(
            fmt::format(R"({{"window":{},"frame":{},"ms":{:.2f},"thread_ms":{:.2f}}})",
                        frame.window, frame.index, frame.milliseconds, frame.thread_milliseconds));
    }
    return fmt::format("[{}]", fmt::join(entries, ","));
}

bool benchTrip(Options options) {
    const test::TemporaryFolder pictures;
    if (options.shots.empty()) options.shots = pictures.path();
    ownEverything();
    // The first drive would otherwise pick a quality by the frame rate.
    preferences::setInt("checkFrame", 1);
    Player player(options);
    player.drawEveryFrame(true);
    player.boot();
    const double boot_ms = millisecondsSince(kProcessStart);

    std::vector<double> floors{measureFloor()};
    TripWish wish = fixedTrip();
    const Drive drawn = drive(player, wish, true);
    const double rss_mb = peakMegabytes();
    const Drive headless = drive(player, wish, false);
    floors.insert(floors.end(), drawn.floors.begin(), drawn.floors.end());
    floors.insert(floors.end(), headless.floors.begin(), headless.floors.end());
    const double floor_ms = median(floors);
    std::vector<double> thread_frames;
    for (const TimedFrame& frame : drawn.timed) thread_frames.push_back(frame.thread_milliseconds);

    printLine(fmt::format(
        R"({{"floor_ms":{:.2f},"frame_ms":{:.2f},"worst_frame_ms":{:.2f},"logic_ms":{:.3f},)"
        R"("draw_calls":{},"triangles":{},"boot_ms":{:.0f},"rss_mb":{:.0f},"quality":{},)"
        R"("from":{},"to":{},"frames":{},"floors":{},"frame_thread_ms":{:.2f},)"
        R"("most_thread_ms":{:.2f},"worst_frames":{},"busiest_frames":{}}})",
        floor_ms, median(drawn.frames), drawn.frames.empty() ? 0 : std::ranges::max(drawn.frames),
        median(headless.frames), drawn.draw_calls, drawn.triangles, boot_ms, rss_mb,
        quality::level(), *wish.from, *wish.to, drawn.frames.size(), floors.size(),
        median(thread_frames), thread_frames.empty() ? 0 : std::ranges::max(thread_frames),
        largestFrames(drawn.timed, &TimedFrame::milliseconds),
        largestFrames(drawn.timed, &TimedFrame::thread_milliseconds)));
    return !drawn.frames.empty() && !headless.frames.empty();
}

/// One block of frames of the traffic bench, in milliseconds of the thread's processor time a
/// frame, which leaves out the time that a busy machine gave to other work. A function of its own,
/// so that a profiler can count these frames alone.
[[gnu::noinline]] double timedBlock(Engine& engine) {
    const double start = threadMilliseconds();
    for (int frame = 0; frame < kLogicBlockFrames; ++frame) engine.runFrame();
    return (threadMilliseconds() - start) / kLogicBlockFrames;
}

/// What one run of the traffic from its start gave.
struct TrafficRound {
    std::vector<double> blocks;
    /// The trains moving after each block, counted outside the timing.
    std::vector<double> moving;
    std::size_t trains = 0;
    double floor_ms = 0;
};

/// A line with room for the trains at its stations, and nothing drawn.
TrafficRound runTraffic(const Options& options, int trains, int stations) {
    random::seed(options.seed);
    OffscreenBackend backend(glm::ivec2(options.width, options.height), options.fps);
    backend.drawing = false;
    Engine engine(backend);
    test::Railway railway(engine, test::Railway::line(stations));
    railway.addComputerTrains(trains);
    const std::vector<Ref<TrainController>>& all = railway.network().train_list;
    // As in a drive, a camera watches one end of the line, and the trains far from it go inactive.
    Object::create("Camera").add<Camera>().object().setPosition(all.front()->object().position() +
                                                                kCameraHeight * kUp);
    railway.open();
    for (const float end = timing::realNow() + kWarmUpSeconds; timing::realNow() < end;) {
        engine.runFrame();
    }
    TrafficRound round;
    for (int block = 0; block < kLogicBlocks; ++block) {
        round.blocks.push_back(timedBlock(engine));
        round.moving.push_back(static_cast<double>(std::ranges::count_if(
            all, [](const auto& train) { return train->current_speed != 0; })));
    }
    round.trains = all.size();
    round.floor_ms = measureFloor();
    return round;
}

bool benchTraffic(const Options& options, int trains) {
    const int stations = std::max(kFewestStations, trains / 2 * kStationsPerTwoTrains + 2);
    const Clock::time_point start = Clock::now();
    std::vector<TrafficRound> rounds;
    while (rounds.size() < kMostLogicRounds &&
           (rounds.empty() || millisecondsSince(start) < kLogicSpreadMilliseconds)) {
        rounds.push_back(runTraffic(options, trains, stations));
    }
    std::vector<double> blocks;
    std::vector<double> floors;
    for (const TrafficRound& round : rounds) {
        blocks.insert(blocks.end(), round.blocks.begin(), round.blocks.end());
        floors.push_back(round.floor_ms);
    }
    std::ranges::sort(blocks);
    const auto quartile = [&](std::size_t quarter) {
        return blocks[(blocks.size() - 1) * quarter / 4];
    };
    const std::vector<double>& moving = rounds.front().moving;
    const std::size_t listed = rounds.front().trains;
    printLine(fmt::format(
        R"({{"floor_ms":{:.2f},"logic_ms":{:.4f},"logic_quartiles_ms":[{:.4f},{:.4f}],)"
        R"("rounds":{},"trains":{},"stations":{},"moving":{},"moving_share":{:.2f}}})",
        median(floors), quartile(2), quartile(1), quartile(3), rounds.size(), listed, stations,
        std::ranges::max(moving),
        std::reduce(moving.begin(), moving.end()) / static_cast<double>(moving.size() * listed)));
    // Standing trains would not be much of a measure.
    return std::ranges::max(moving) > 0;
}

Command::Run declareBench(CLI::App& command) {
    const auto trains = std::make_shared<int>(0);
    command.add_option("--trains", *trains,
                       "Runs the logic alone on a generated line with that many trains");
    return [trains](const Options& options) {
        return *trains > 0 ? benchTraffic(options, *trains) : benchTrip(options);
    };
}

const Command kBench("bench", "Times a fixed trip drawn off screen and headless, and the floor",
                     declareBench);

}  // namespace
}  // namespace velmora::pilot
