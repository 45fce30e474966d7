// The operating system's side of the file calls: one source file per system
// (platform_posix.cpp, platform_win32.cpp), chosen by the build. Failures set errno.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace storage {

// fopen; an "x" in the mode creates the file exclusively (failing with EEXIST).
std::FILE* opensystemfile(const std::filesystem::path& path, const char* mode);
// The stream's data onto the disk (after fflush); 0 or -1.
int syncfile(std::FILE* f);
// Replaces "to" where it exists, in one step; 0 or -1.
int renamereplacing(const std::filesystem::path& from, const std::filesystem::path& to);
// A rename in the directory reaches the disk.
void syncdirectory(const std::filesystem::path& dir);

unsigned long thisprocess();
// False only when the process is surely gone.
bool processruns(unsigned long pid);

// The system's words for an errno value that one of storage's calls gave, in the user's
// language where the system has one: what the C library says on POSIX systems, what Windows
// says for the error behind it on Windows.
std::string systemwords(int err);

}  // namespace storage
