// libcanberra, loaded by the first call into it instead of when the program starts: a toy that
// sounds no alert never maps the sound stack, and the stack stays loaded once it is. The player
// (soundcanberra.cpp) calls the library's functions by their own names; they are defined here
// and hand each call on to the library, against which the program is not linked. Without the
// library every call fails with CA_ERROR_NOTAVAILABLE and ca_strerror tells why.
// unloadcanberra() gives it back until the next call.
#include "app/canberralazy.h"

#include <canberra.h>
#include <dlfcn.h>

#include <cstdarg>
#include <string>

namespace app {

namespace {

// ALSA's library writes its complaints (no sound card, no such device) to standard error;
// whether a cue was heard is the toy's own business to report.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void quietalsa(const char*, int, const char*, int, const char*, ...) {}

struct Library {
    void load() {
        handle = ::dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* error = ::dlerror();
            why = error ? error : "libcanberra.so.0 cannot be loaded";
            return;
        }
        const bool complete =
            find("ca_context_create", context_create) &&
            find("ca_context_destroy", context_destroy) && find("ca_context_open", context_open) &&
            find("ca_context_change_props_full", context_change_props_full) &&
            find("ca_context_play_full", context_play_full) &&
            find("ca_context_cancel", context_cancel) &&
            find("ca_context_playing", context_playing) && find("ca_strerror", strerror) &&
            find("ca_proplist_create", proplist_create) &&
            find("ca_proplist_destroy", proplist_destroy) &&
            find("ca_proplist_sets", proplist_sets);
        if (!complete) {
            why = "libcanberra.so.0 lacks a function";
            ::dlclose(handle);
            handle = nullptr;
        }
    }

    void unload() {
        if (alsa) ::dlclose(alsa);
        alsa = nullptr;
        alsaquiet = false;
        if (handle) ::dlclose(handle);
        handle = nullptr;
    }

    template <typename F>
    bool find(const char* name, F& function) {
        function = reinterpret_cast<F>(::dlsym(handle, name));
        return function != nullptr;
    }

    // Silences ALSA once the library's back end has brought it in; a back end that does not
    // use ALSA leaves it unloaded.
    void quietalsa() {
        if (alsaquiet) return;
        alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
        if (!alsa) return;
        using SetHandler = int (*)(AlsaErrorHandler);
        if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler")))
            set(&app::quietalsa);
        alsaquiet = true;  // the reference is kept while the handler is set
    }

    // A property list from a call's key and value pairs, ended by a null key.
    int properties(ca_proplist** list, va_list pairs) {
        if (const int r = proplist_create(list); r != CA_SUCCESS) return r;
        int r = CA_SUCCESS;
        while (const char* key = va_arg(pairs, const char*)) {
            const char* value = va_arg(pairs, const char*);
            r = value ? proplist_sets(*list, key, value) : CA_ERROR_INVALID;
            if (r != CA_SUCCESS) break;
        }
        if (r != CA_SUCCESS) proplist_destroy(*list);
        return r;
    }

    void* handle = nullptr;
    std::string why;       // when it could not be loaded
    void* alsa = nullptr;  // ALSA's library, while its complaints are silenced
    bool alsaquiet = false;
    int (*context_create)(ca_context**) = nullptr;
    int (*context_destroy)(ca_context*) = nullptr;
    int (*context_open)(ca_context*) = nullptr;
    int (*context_change_props_full)(ca_context*, ca_proplist*) = nullptr;
    int (*context_play_full)(ca_context*, uint32_t, ca_proplist*, ca_finish_callback_t,
                             void*) = nullptr;
    int (*context_cancel)(ca_context*, uint32_t) = nullptr;
    int (*context_playing)(ca_context*, uint32_t, int*) = nullptr;
    const char* (*strerror)(int) = nullptr;
    int (*proplist_create)(ca_proplist**) = nullptr;
    int (*proplist_destroy)(ca_proplist*) = nullptr;
    int (*proplist_sets)(ca_proplist*, const char*, const char*) = nullptr;
};

Library& instance() {
    static Library l;
    return l;
}

// The library, loaded by the first call after the start or after unloadcanberra().
Library& library() {
    Library& l = instance();
    if (!l.handle) l.load();
    return l;
}

// Runs call(list) with a property list made from a call's key and value pairs.
template <typename Call>
int withproperties(Library& l, va_list pairs, Call call) {
    ca_proplist* list = nullptr;
    int r = l.properties(&list, pairs);
    if (r != CA_SUCCESS) return r;
    r = call(list);
    l.proplist_destroy(list);
    return r;
}

}  // namespace

void unloadcanberra() {
    instance().unload();
}

}  // namespace app

using app::library;

extern "C" {

int ca_context_create(ca_context** c) {
    auto& l = library();
    return l.handle ? l.context_create(c) : CA_ERROR_NOTAVAILABLE;
}

int ca_context_destroy(ca_context* c) {
    auto& l = library();
    return l.handle ? l.context_destroy(c) : CA_ERROR_NOTAVAILABLE;
}

int ca_context_open(ca_context* c) {
    auto& l = library();
    if (!l.handle) return CA_ERROR_NOTAVAILABLE;
    const int r = l.context_open(c);
    l.quietalsa();
    return r;
}

int ca_context_change_props(ca_context* c, ...) {
    auto& l = library();
    if (!l.handle) return CA_ERROR_NOTAVAILABLE;
    va_list pairs;
    va_start(pairs, c);
    const int r = app::withproperties(
        l, pairs, [&](ca_proplist* list) { return l.context_change_props_full(c, list); });
    va_end(pairs);
    return r;
}

int ca_context_play(ca_context* c, uint32_t id, ...) {
    auto& l = library();
    if (!l.handle) return CA_ERROR_NOTAVAILABLE;
    va_list pairs;
    va_start(pairs, id);
    const int r = app::withproperties(l, pairs, [&](ca_proplist* list) {
        l.quietalsa();
        return l.context_play_full(c, id, list, nullptr, nullptr);
    });
    va_end(pairs);
    return r;
}

int ca_context_cancel(ca_context* c, uint32_t id) {
    auto& l = library();
    return l.handle ? l.context_cancel(c, id) : CA_ERROR_NOTAVAILABLE;
}

int ca_context_playing(ca_context* c, uint32_t id, int* playing) {
    auto& l = library();
    return l.handle ? l.context_playing(c, id, playing) : CA_ERROR_NOTAVAILABLE;
}

const char* ca_strerror(int code) {
    auto& l = library();
    return l.handle ? l.strerror(code) : l.why.c_str();
}

}  // extern "C"
