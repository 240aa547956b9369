/*
 * Runs the program with the install pages and the full validation check, returning its result.
 */
#include "install.h"
#include "program.h"
#include "validation_ui.h"

int main(int argc, char** argv) {
    return Run_Program(argc, argv, Install_Pages, Validation::Check_All);
}
