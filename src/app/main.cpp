#include "install.h"
#include "program.h"

int main(int argc, char** argv) {
    return Run_Program(argc, argv, Install_Pages);
}
