// The 15 x 15 dot screen as a model: the look of each dot and which dots look different from
// when the painter last asked. Coordinates: x is the column, y the row, both 0..14 from the
// top-left; the dot index is 15 * x + y.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

namespace display {

inline constexpr int kSide = 15;
inline constexpr int kDotCount = kSide * kSide;

// What a dot shows. Lit and AsDefined both paint a black border; Unlit a light-blue one and
// SwitchedOff (dotoffswap) a grey-green one. The interior is black in every state.
enum class DotLook : std::uint8_t { AsDefined, Lit, Unlit, SwitchedOff };

class DotGrid {
  public:
    using ChangeSet = std::bitset<kDotCount>;

    // Places the dots. Their positions are fixed (the front end's layout), so this only records
    // that the layout has been done; the look of each dot is unchanged.
    void setupdots();
    bool placed() const { return m_placed; }

    void doton(double xcoord, double ycoord);
    void dotoff(double xcoord, double ycoord);
    void dotonswap(double ycoord, double xcoord);
    void dotoffswap(double ycoord, double xcoord);
    void alldotsoff();

    DotLook look(int index) const { return m_looks[static_cast<std::size_t>(index)]; }
    DotLook look(int x, int y) const { return look(kSide * x + y); }
    bool lit(int x, int y) const;

    // Dots whose look differs from their look at the last call (at first: from AsDefined). A dot
    // switched and switched back in between is not among them. The painter repaints only these.
    ChangeSet takechanges();

  private:
    void set(double index, DotLook look);

    std::array<DotLook, kDotCount> m_looks{};     // all AsDefined
    std::array<DotLook, kDotCount> m_reported{};  // the looks at the last takechanges
    ChangeSet m_touched;                          // dots set to a new look since then
    bool m_placed = false;
};

// Dot index of a general coordinate pair: 15 * x + y rounded to the nearest integer, halves to
// even, or -1 when it does not name one of the 225 dots.
int dotindex(double xcoord, double ycoord);

}  // namespace display
