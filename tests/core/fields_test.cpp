// The field table: every name reaches the member of that name, and every member is listed.
#include "pet/fields.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(FieldTable, EachNameReachesItsOwnMember) {
    // Distinct values, set by member: a name paired with another member shows up here.
    const pet::PetRecord r{.time = 1,
                           .lifetime = 2,
                           .eventtime = 3,
                           .sleeptime = 4,
                           .sickcounter = 5,
                           .eventtype = "six",
                           .sleeping = 7,
                           .sleeplength = 8,
                           .age = 9,
                           .sickflag = 10,
                           .sleepfor = 11,
                           .dummy = 12,
                           .foodamount = 13,
                           .ageshown = 14,
                           .isontop = 15,
                           .mood = 16,
                           .behaviour = 17};
    std::ostringstream out;
    for (const pet::Field& f : pet::kFields) {
        out << f.name << '=';
        pet::withvalue(r, f.member, [&out](const auto& v) { out << v << ' '; });
        EXPECT_EQ(pet::findfield(f.name), &f);
    }
    EXPECT_EQ(out.str(),
              "time=1 lifetime=2 eventtime=3 sleeptime=4 sickcounter=5 eventtype=six sleeping=7 "
              "sleeplength=8 age=9 sickflag=10 sleepfor=11 dummy=12 foodamount=13 ageshown=14 "
              "isontop=15 mood=16 behaviour=17 ");
    EXPECT_EQ(pet::findfield("nosuch"), nullptr);
}

}  // namespace
