/*
 * Runs one pet's life on its PetRecord through a Host and a RandomSource. startup loads the record
 * and redraws a running pet. Each clock tick advances time, which draws the boot letters at ticks
 * 2 and 3, shows the pet at tick 8 and from tick 9 runs timertriggered. timertriggered's steps
 * (waking, trouble, falling asleep, ageing, walking, decline, penalties, starvation, death,
 * statistics) run in that fixed order. Care actions and keys change fields with saturating add,
 * and each step takes its draws in a fixed order, which is what lets a queued source script them.
 */
#include "pet/tuvik.h"

#include "pet/saturate.h"

namespace pet {

using display::picture;

Tuvik::Tuvik(Host& host, RandomSource& random, std::filesystem::path savefile)
    : m_host(host), m_random(random), m_savefile(std::move(savefile)) {}

// --- start-up and exit -------------------------------------------------------------------

storage::Status Tuvik::startup() {
    setupdots();
    alldotsoff();
    storage::Status status = loaddata();
    PetRecord& r = m_record;
    // Only a pet past its boot ticks resumes; a sickflag that is neither kTrue nor kFalse draws
    // nothing.
    if (r.time > 5) {
        startclock();
        if (r.sickflag == kTrue) {
            draw(picture("tuvikfront"));
            if (isdroppings(r)) {
                draw(picture("poop"));
            } else {
                draw(picture("sick"));
            }
        }
        if (r.sickflag == kFalse) draw(picture("tuvikleft"));
    } else {
        stopclock();
        // With time 0 the tick never advances time, so the pet stays idle until reset sets time to
        // 1.
        r.time = 0;
    }
    return status;
}

ExitSave Tuvik::exitsave() {
    ExitSave out;
    // Nothing is saved for a pet that has not started, that is, one whose time is 0 or 1.
    if (m_record.time > 1) {
        out.saved = true;
        out.status = savedata();
    }
    return out;
}

storage::Status Tuvik::loaddata() {
    storage::Status status = storage::loaddata(m_record, m_savefile);
    // A damaged file is remembered so the next save keeps it before overwriting.
    m_keepdamaged = status.code == storage::Status::Code::Damaged;
    return status;
}
storage::Status Tuvik::savedata() {
    if (m_keepdamaged) {
        storage::Status kept = storage::keepdamaged(m_savefile);
        // If keeping fails, nothing is saved and the flag stays set, so the next save tries again.
        if (!kept.ok()) return kept;
        m_keepdamaged = false;
    }
    return storage::savedata(m_record, m_savefile);
}

// --- clock -------------------------------------------------------------------------------

void Tuvik::startclock() {
    m_clockrunning = true;
    m_host.startclock();
}

void Tuvik::stopclock() {
    m_clockrunning = false;
    m_host.stopclock();
}

void Tuvik::clocktick() {
    PetRecord& r = m_record;
    // From reset's time 1: the tick to 2 draws H, 3 draws I, 4 and 5 clear the dots, 8 shows the
    // pet, and 9 onwards runs timertriggered.
    if (r.time > 0) add(r.time, 1);  // held at 32767: the pet lives on
    if (r.time < 6) testdots();
    if (r.time == 8) draw(picture("tuvikleft"));
    if (r.time > 8) timertriggered();
}

void Tuvik::testdots() {
    switch (m_record.time) {
        case 2:
            draw(picture("makeH"));
            break;
        case 3:
            alldotsoff();
            draw(picture("makeI"));
            break;
        case 4:
        case 5:
            alldotsoff();
            break;
        default:
            break;
    }
}

// One draw decides the kind of the next trouble; a draw of exactly 0.5 gives droppings.
void Tuvik::nexttroublekind() {
    const float r = draw();
    if (r > 0.5f) m_record.eventtype = "sick";
    if (r <= 0.5f) m_record.eventtype = "poo";
}

void Tuvik::timertriggered() {
    PetRecord& r = m_record;

    if (r.sleeping == kTrue) {
        // Sleeping ticks alternate the two sleep pictures by the parity of sleepfor and skip every
        // later step.
        if (r.sleepfor % 2 == 1) draw(picture("animatez"));
        if (r.sleepfor % 2 == 0) draw(picture("tuviksleep"));
        if (r.sleepfor > r.sleeplength) {
            r.time = 9;
            // Waking takes three draws in order: sleeptime, eventtime, then the trouble kind. With
            // time reset to 9, a draw of 0.5 gives sleeptime 909.
            r.sleeptime = nearest<std::int16_t>(9.0 + static_cast<double>(draw()) * 60 * 30);
            r.eventtime = nearest<std::int16_t>(static_cast<double>(draw()) * 60 * 10);
            nexttroublekind();
            r.sleeping = kFalse;
            m_host.soundcue();
        }
        add(r.sleepfor, 1);
        add(r.age, 1);
        add(r.ageshown, 1);
        return;
    }

    // Trouble.
    if (r.time == r.eventtime) {
        alldotsoff();
        draw(picture("tuvikfront"));
        if (isdroppings(r)) {
            draw(picture("poop"));
        } else {
            draw(picture("sick"));
        }
        m_host.soundcue();
        r.sickflag = kTrue;
    }

    // Falling asleep.
    if (r.time == r.sleeptime) {
        r.sleeping = kTrue;
        r.sleeplength = nearest<std::int16_t>(static_cast<double>(draw()) * 60 * 20);
        draw(picture("tuviksleep"));
        m_host.soundcue();
        r.sleepfor = 0;
        add(r.age, 1);
        add(r.ageshown, 1);
        return;
    }

    // Ageing.
    if (r.sickflag == kTrue) {
        // Sickness ages the pet five times as fast as health.
        add(r.age, 5);
        add(r.ageshown, 5);
        if (r.age % 300 < 6) m_host.soundcue();
    } else {
        add(r.age, 1);
        add(r.ageshown, 1);
    }

    // Walking.
    if (r.sickflag == kFalse) {
        if (r.age % 2 == 1) draw(picture("movetuvikleft"));
        if (r.age % 2 == 0) {
            alldotsoff();
            draw(picture("tuvikleft"));
        }
    }

    // Decline.
    if (draw() > 0.995f) add(r.foodamount, -1);
    // Three draws on every awake tick; a draw above 0.995 lowers its field by one.
    if (draw() > 0.995f) add(r.behaviour, -1);
    if (draw() > 0.995f) add(r.mood, -1);

    // Hunger warning.
    if (r.foodamount == 1) draw(picture("hungryon"));

    // Behaviour penalty: the sound test sees age before the penalty.
    if (r.behaviour < 1) {
        draw(picture("exclaimon"));
        if (r.age % 60 < 5) m_host.soundcue();
        add(r.age, 3);
    }

    // Mood penalty: the sound test sees age after the penalty.
    if (r.mood < 1) {
        draw(picture("exclaimon"));
        add(r.age, 3);
        if (r.age % 60 < 5) m_host.soundcue();
    }

    // Starvation.
    if (r.foodamount < 0 || r.foodamount == 0) {
        // Clamped to 0; starving ages age by 10 but ageshown by only 1.
        r.foodamount = 0;
        add(r.age, 10);
        add(r.ageshown, 1);
        if (r.age % 2 == 1) {
            draw(picture("hungryon"));
        } else {
            draw(picture("hungryoff"));
        }
        if (r.age % 60 < 5) m_host.soundcue();
    }

    // Death.
    if (r.age > r.lifetime) {
        // Death does not end the tick: the statistics step still runs.
        stopclock();
        alldotsoff();
        draw(picture("tuviksleep"));
        draw(picture("animatez"));
        draw(picture("addcross"));
    }

    // Statistics.
    if (r.age % 60 == 1) m_host.loadform2();
}

// --- keys and care actions ---------------------------------------------------------------

void Tuvik::reset(bool confirmed) {
    // A declined reset changes nothing.
    if (!confirmed) return;
    PetRecord& r = m_record;
    r.time = 1;
    r.sickflag = kFalse;
    r.sleeping = kFalse;
    r.age = 0;
    r.ageshown = 0;
    // Four draws in order. nearest rounds halves to even, so a draw of 0.25 gives foodamount 2,
    // and a lifetime draw of 0.5 gives 25000.
    r.foodamount = nearest<std::int16_t>(static_cast<double>(draw()) * 10);
    r.behaviour = nearest<std::int16_t>(static_cast<double>(draw()) * 10);
    r.mood = nearest<std::int16_t>(static_cast<double>(draw()) * 10);
    r.lifetime = nearest<std::int32_t>(static_cast<double>(draw()) * 30000 + 10000);
    m_host.soundcue();
    start();
}

void Tuvik::start() {
    // The generator is reseeded before the event and sleep draws.
    m_random.seedfromclock();
    PetRecord& r = m_record;
    r.eventtime = nearest<std::int16_t>(static_cast<double>(draw()) * 600);
    nexttroublekind();
    r.sleeptime = nearest<std::int16_t>(static_cast<double>(draw()) * 60 * 30);
    r.sleeping = kFalse;
    startclock();
}

void Tuvik::rightkeypressed() {
    PetRecord& r = m_record;
    if (r.sickflag == kTrue) {
        r.sickflag = kFalse;
        // The next trouble moves up to 600 ticks past the old event time, and a new kind is drawn.
        r.eventtime = nearest<std::int16_t>(r.eventtime + static_cast<double>(draw()) * 60 * 10);
        alldotsoff();
        draw(picture("tuvikleft"));
        nexttroublekind();
    } else {
        // When the pet is not sick, the right key opens the options instead.
        m_host.showoptions();
    }
}

void Tuvik::feedaction() {
    PetRecord& r = m_record;
    if (r.foodamount == 1 || r.foodamount == 0) draw(picture("hungryoff"));
    add(r.foodamount, 2);
    // Food rises by two, capped at 10: 9 becomes 10.
    if (r.foodamount > 10) r.foodamount = 10;
    m_host.loadform2();
    m_host.closeoptions();
}

void Tuvik::petaction() {
    PetRecord& r = m_record;
    add(r.mood, 1);
    if (r.mood > 10) r.mood = 10;
    if (r.mood < 0) r.mood = 0;
    // Two independent draws, so behaviour may fall, rise, or stay put.
    if (draw() > 0.8f) add(r.behaviour, -1);
    if (draw() > 0.8f) add(r.behaviour, 1);
    m_host.loadform2();
}

void Tuvik::spankaction() {
    PetRecord& r = m_record;
    add(r.behaviour, 1);
    if (r.behaviour > 10) r.behaviour = 10;
    if (r.behaviour < 0) r.behaviour = 0;
    if (draw() > 0.5f) add(r.mood, -1);
    // Spanking wakes a sleeping pet.
    if (r.sleeping == kTrue) r.sleeping = kFalse;
    m_host.loadform2();
}

}  // namespace pet
