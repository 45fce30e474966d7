/*
 * Turns a band of the dot grid's rows into text, one character per dot and a newline per row, so
 * that tests can compare pictures as strings.
 */
#include "tests/support/grid.h"

namespace testsupport {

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
                // Every other look, lit among them, prints as '#', so the text cannot tell those
                // looks apart.
                default:
                    out += '#';
                    break;
            }
        }
        out += '\n';
    }
    return out;
}

}  // namespace testsupport
