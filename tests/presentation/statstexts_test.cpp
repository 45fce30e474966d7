/*
 * Checks the text lines that presentation::statstexts builds from a pet::PetRecord, each case
 * setting only the fields one line reads on an otherwise default record. The age line divides
 * ageshown by 500 and rounds down, the food line shows foodamount times ten as a percent, the
 * alive line compares age with lifetime, and behaviour and mood each fall into four bands split
 * after 0, 4 and 7. Each table reaches the extremes of its field's type, so any overflow in the
 * formatting shows up here.
 */
#include "presentation/statstexts.h"

#include <gtest/gtest.h>

namespace {

TEST(Statistics, AgeInWholeYearsRoundedDown) {
    // Rounding is toward minus infinity, not toward zero: 499/500 gives 0, -1/500 gives -1 and
    // -501/500 gives -2; at the int limits 2147483647/500 is 4294967.29, shown as 4294967, and
    // -2147483648/500 is -4294967.3, shown as -4294968.
    for (auto [ageshown, text] : {std::pair{0, "Age: 0 Years"},
                                  {499, "Age: 0 Years"},
                                  {500, "Age: 1 Years"},
                                  {999, "Age: 1 Years"},
                                  {1000, "Age: 2 Years"},
                                  {-1, "Age: -1 Years"},
                                  {-500, "Age: -1 Years"},
                                  {-501, "Age: -2 Years"},
                                  {2147483647, "Age: 4294967 Years"},
                                  {-2147483647 - 1, "Age: -4294968 Years"}}) {
        pet::PetRecord r;
        r.ageshown = ageshown;
        EXPECT_EQ(presentation::statstexts(r).age, text);
    }
}

TEST(Statistics, FoodInWholePercent) {
    for (auto [food, text] : {std::pair{0, "Food amount: 0%"},
                              {3, "Food amount: 30%"},
                              {7, "Food amount: 70%"},
                              {10, "Food amount: 100%"},
                              {-1, "Food amount: -10%"},
                              {50, "Food amount: 500%"},
                              {32767, "Food amount: 327670%"},
                              {-32768, "Food amount: -327680%"}}) {
        pet::PetRecord r;
        // Every value in the table fits int16_t, so the cast keeps it; 32767 shows as 327670% and
        // -32768 as -327680%, beyond what int16_t itself could hold.
        r.foodamount = static_cast<std::int16_t>(food);
        EXPECT_EQ(presentation::statstexts(r).food, text) << food;
    }
}

TEST(Statistics, AliveUntilAgeReachesLifetime) {
    pet::PetRecord r;
    r.lifetime = 20000;
    // 19999 is one below lifetime: the pet is alive while age is strictly less, and dies exactly
    // when the two are equal.
    r.age = 19999;
    EXPECT_EQ(presentation::statstexts(r).alive, "tuvik is alive!");
    r.age = 20000;
    EXPECT_EQ(presentation::statstexts(r).alive, "Sorry, your tuvik died!");
}

TEST(Statistics, BehaviourAndMoodInFourBands) {
    struct Case {
        std::int16_t value;
        const char* behaviour;
        const char* mood;
    };
    // The rows sit on both edges of each band: 0 and below, 1 to 4, 5 to 7, 8 and up.
    const Case cases[] = {
        {-32768, "Behaviour: Insolent!", "Mood: Very sad"},
        {0, "Behaviour: Insolent!", "Mood: Very sad"},
        {1, "Behaviour: Temperamental", "Mood: Sad"},
        {4, "Behaviour: Temperamental", "Mood: Sad"},
        {5, "Behaviour: Good", "Mood: Happy"},
        {7, "Behaviour: Good", "Mood: Happy"},
        {8, "Behaviour: Excellent", "Mood: Ecstatic!"},
        {32767, "Behaviour: Excellent", "Mood: Ecstatic!"},
    };
    for (const Case& c : cases) {
        pet::PetRecord r;
        r.behaviour = c.value;
        r.mood = c.value;
        EXPECT_EQ(presentation::statstexts(r).behaviour, c.behaviour) << c.value;
        EXPECT_EQ(presentation::statstexts(r).mood, c.mood) << c.value;
    }
}

}  // namespace
