// The options window: feed, spank or pet the tuvik, or cancel.
#pragma once

#include "companion.h"
#include "presentation/controller.h"

namespace win32 {

class Form3 final : public Companion {
  public:
    explicit Form3(presentation::Controller& controller);

  protected:
    void clicked(std::size_t index) override;

  private:
    presentation::Controller& m_controller;
};

}  // namespace win32
