// The statistics window: the pet's age, food, life, behaviour and mood in words, and the
// button that keeps the toy above other windows.
#pragma once

#include "companion.h"
#include "presentation/controller.h"

namespace win32 {

class Form2 final : public Companion {
  public:
    explicit Form2(presentation::Controller& controller);

    // The statistics refresh: creates the window hidden when absent and recomputes its texts.
    void loadform2();

  protected:
    void created() override;
    void clicked(std::size_t index) override;

  private:
    void settexts();
    // The on-top button as assistive technology reads it.
    void sayontop();

    presentation::Controller& m_controller;
};

}  // namespace win32
