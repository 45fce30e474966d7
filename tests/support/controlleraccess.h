// The test-only door into a controller's pet: tests and the scripted driver's set and call
// commands write the record and run the core's operations directly, to put the pet into a state
// no key would reach quickly. Front ends have no such door.
#pragma once

#include "pet/tuvik.h"
#include "presentation/controller.h"

namespace presentation {

struct ControllerTestAccess {
    static pet::Tuvik& tuvik(Controller& controller) { return controller.m_tuvik; }
    static pet::PetRecord& record(Controller& controller) { return controller.m_tuvik.record(); }
};

}  // namespace presentation
