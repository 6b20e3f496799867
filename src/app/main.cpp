/*
 * Runs the game in a window and returns its exit code.
 */
#include "app/CommandLine.h"
#include "app/Game.h"

int main(int argc, char** argv) {
    return RunInWindow(argc, argv, "ringlight", "Ringlight", GameProgram());
}
