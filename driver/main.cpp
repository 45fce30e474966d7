// tuvik-driver: runs a script of pet commands (standard input, or the file named as the one
// argument) against the main window's controller and prints the dumps it asks for.
#include <fstream>
#include <iostream>

#include "driver/script.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: tuvik-driver [script]\n";
        return 2;
    }
    if (argc == 2) {
        std::ifstream file(argv[1]);
        if (!file) {
            std::cerr << "cannot open " << argv[1] << '\n';
            return 2;
        }
        return driver::runscript(file, std::cout, std::cerr);
    }
    return driver::runscript(std::cin, std::cout, std::cerr);
}
