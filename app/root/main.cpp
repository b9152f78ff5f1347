/*
 * Starts the game through Launch without extras, returning its exit code.
 */
#include "app/root/launch.h"

int main(int argc, char** argv) {
    return Vantor::Launch(argc, argv);
}
