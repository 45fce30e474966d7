#include "tests/core/fixture.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace testing_support {

std::string render(const display::DotGrid& grid, int firstrow, int rows) {
    std::string out;
    for (int y = firstrow; y < firstrow + rows; ++y) {
        for (int x = 0; x < display::kSide; ++x) {
            switch (grid.look(x, y)) {
                case display::DotLook::Unlit:
                    out += '.';
                    break;
                case display::DotLook::SwitchedOff:
                    out += '-';
                    break;
                default:
                    out += '#';
                    break;
            }
        }
        out += '\n';
    }
    return out;
}

void lightall(pet::Tuvik& t) {
    for (int x = 0; x < display::kSide; ++x)
        for (int y = 0; y < display::kSide; ++y) t.doton(x, y);
}

namespace {
std::filesystem::path freshdir() {
    static std::atomic<int> n{0};
    auto d = std::filesystem::temp_directory_path() /
             ("tuvik-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}
}  // namespace

PetTest::PetTest()
    : dir(freshdir()), file(dir / "ctuvik.dat"), tuvik(host, random, file), rec(tuvik.record()) {
    tuvik.setupdots();
    tuvik.alldotsoff();
}

PetTest::~PetTest() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void PetTest::livingpet() {
    rec.time = 100;
    rec.lifetime = 20000;
    rec.eventtime = 5000;
    rec.sleeptime = 6000;
    rec.eventtype = "sick";
    rec.age = 1000;
    rec.ageshown = 1000;
    rec.foodamount = 5;
    rec.mood = 5;
    rec.behaviour = 5;
    tuvik.start();  // clock running; the draws it takes are overwritten below
    rec.eventtime = 5000;
    rec.sleeptime = 6000;
    rec.eventtype = "sick";
    host = CountingHost{};
}

}  // namespace testing_support
