/*
 * Runs the sample scenes in a window, on their own data subfolder.
 */
#include "app/CommandLine.h"
#include "app/samples/Samples.h"

int main(int argc, char** argv) {
    return RunInWindow(argc, argv, "ringlight-sdk-samples", "Ringlight SDK samples",
                       SamplesProgram(), SamplesSubfolder);
}
