# Writes a driver script for one stretch of a pet's life in which every draw is queued, so the
# run does not depend on the clock seed that a new pet takes. Variables (awk -v):
#   phase=new     a new pet from an empty directory: start-up, the i key, a short lifetime
#   phase=resume  start-up from the save file the previous stretch left
#   blocks=N      how many blocks of 40 ticks follow (each queues 150 draws, more than 40 ticks
#                 and the care actions use, so the queue never runs dry)
#   quit=1        end with the X key (saves the pet)
# Draws come from a Park-Miller generator (exact in double precision, so every awk agrees),
# mixed with the thresholds the life tick compares against. Each block opens with a high draw
# so that food, behaviour and mood run low between the care actions: the pet sleeps, gets sick,
# leaves droppings, starves, turns insolent and sad, and dies of old age in the resumed stretch.
function next01() {
    seed = (seed * 16807) % 2147483647
    return seed / 2147483647
}
function queue(n,   i, line) {
    line = "draws 0.9991"
    for (i = 1; i < n; i++) {
        if (i % 37 == 0)      line = line " 0.995"
        else if (i % 41 == 0) line = line " 0.99500001"
        else if (i % 43 == 0) line = line " 0.5"
        else if (i % 47 == 0) line = line " 0.8"
        else                  line = line " " sprintf("%.7f", next01())
    }
    print line
}
BEGIN {
    seed = (phase == "new") ? 20240601 : 777
    print "startup"
    print "dump"
    if (phase == "new") {
        # reset: food, behaviour, mood, lifetime; start: event time, trouble kind, sleep time
        print "draws 0.25 0.75 0.95 0.5 0.05 0.7 0.3"
        print "key i yes"
        print "set lifetime 6000"
        print "dump"
    }
    for (b = 0; b < blocks; b++) {
        queue(150)
        print "tick 40"
        if (b % 2 == 1) print "key R"
        if (b % 2 == 0) print "feed"
        if (b % 4 == 1) print "pet"
        if (b % 5 == 2) print "spank"
        if (b % 7 == 3) print "cancel"
        if (b % 6 == 5) print "key L"
        print "dump"
    }
    if (quit) print "key X"
}
