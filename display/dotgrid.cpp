/*
 * Keeps each dot's look in an array indexed 15 * x + y and marks every dot given a new look as
 * touched; takechanges compares only touched dots with the looks last reported, so the painter
 * gets just the dots that really differ.
 */
#include "display/dotgrid.h"

#include <cmath>

namespace display {

int dotindex(double xcoord, double ycoord) {
    const double k = ycoord + 15.0 * xcoord;
    if (!std::isfinite(k)) return -1;
    // dotindex(0.5, 0) gives 7.5, which becomes 8; dotindex(0, 6.5) gives 6.
    const double rounded = std::nearbyint(k);  // default rounding mode: halves to even
    if (rounded < 0.0 || rounded >= kDotCount) return -1;
    return static_cast<int>(rounded);
}

void DotGrid::setupdots() {
    m_placed = true;
}

void DotGrid::set(double index, DotLook look) {
    // The index is already combined, so x = 0 leaves dotindex to round it and check its bounds.
    const int k = dotindex(0.0, index);
    if (k < 0) return;  // outside the grid: ignored
    auto& slot = m_looks[static_cast<std::size_t>(k)];
    if (slot != look) {
        slot = look;
        m_touched.set(static_cast<std::size_t>(k));
    }
}

void DotGrid::doton(double xcoord, double ycoord) {
    set(ycoord + 15.0 * xcoord, DotLook::Lit);
}
void DotGrid::dotoff(double xcoord, double ycoord) {
    set(ycoord + 15.0 * xcoord, DotLook::Unlit);
}
// The swap forms take the row first: dotonswap(2, 3) sets 2 + 45 = 47, the same dot as doton(3,
// 2).
void DotGrid::dotonswap(double ycoord, double xcoord) {
    set(ycoord + 15.0 * xcoord, DotLook::Lit);
}
void DotGrid::dotoffswap(double ycoord, double xcoord) {
    set(ycoord + 15.0 * xcoord, DotLook::SwitchedOff);
}

// dotoff on every dot in index order (column by column), without the coordinate arithmetic.
void DotGrid::alldotsoff() {
    for (std::size_t k = 0; k < m_looks.size(); ++k) {
        if (m_looks[k] != DotLook::Unlit) {
            m_looks[k] = DotLook::Unlit;
            m_touched.set(k);
        }
    }
}

bool DotGrid::lit(int x, int y) const {
    const DotLook l = look(x, y);
    return l == DotLook::Lit || l == DotLook::AsDefined;
}

DotGrid::ChangeSet DotGrid::takechanges() {
    ChangeSet out;
    if (m_touched.none()) return out;
    for (std::size_t k = 0; k < m_looks.size(); ++k) {
        if (m_touched.test(k) && m_looks[k] != m_reported[k]) {
            out.set(k);
            m_reported[k] = m_looks[k];
        }
    }
    m_touched.reset();
    return out;
}

}  // namespace display
