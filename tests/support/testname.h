// The running test's name, for labelling the scratch folders of gtest suites.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// "Suite.Test" of the running gtest test, or "test" outside one.
inline std::string testname() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
}

}  // namespace testsupport
