#include "app/CommandLine.h"
#include "app/samples/Samples.h"

// One of the samples deletes every preference, so they keep out of the game's data folder.
int main(int argc, char** argv) {
    return RunInWindow(argc, argv, "ringlight-sdk-samples", "Ringlight SDK samples",
                       SamplesProgram());
}
