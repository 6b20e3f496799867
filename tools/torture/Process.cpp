/*
 * Forks a child to do the work and turns the way it ends into a return or a Failure. The child
 * leaves its error text in memory mapped before the fork, and the parent reads it once waitpid has
 * reported the end.
 */
#include "torture/Process.h"

#include "playtest/Player.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <iostream>

using playtest::Failure;

namespace torture {

namespace {

// Ample for a launch under the sanitizers on a busy machine.
constexpr unsigned HangSeconds = 120;

} // namespace

Process::Process(const std::function<void()>& work) : _failure(MakeShared<Message>()) {
    // Text still buffered at the fork would be printed by both processes.
    std::cout.flush();
    _id = fork();
    if (_id == 0) {
        RunAndExit(work);
    }
    if (_id < 0) {
        throw Failure("no process can be started for the game");
    }
}

Process::~Process() {
    if (_id > 0) {
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
    }
}

void Process::Join() {
    Reap(0);
}

void Process::Kill() {
    if (_id > 0) {
        _isKilled = kill(_id, SIGKILL) == 0;
    }
    Join();
}

bool Process::HasEnded() {
    return Reap(WNOHANG);
}

void Process::ShowLife() {
    // Each call replaces the pending alarm. SIGALRM ends the process that called, so this belongs
    // in the child.
    alarm(HangSeconds);
}

void Process::RunAndExit(const std::function<void()>& work) const {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Process::ShowLife();
    int status = EXIT_SUCCESS;
    try {
        work();
    } catch (const std::exception& error) {
        // One byte is held back, so the zeroed record still ends the text.
        std::string_view(error.what()).copy(_failure->data(), _failure->size() - 1);
        status = EXIT_FAILURE;
    }
    // The leak sanitizer has its say on the way out.
    std::exit(status);
}

bool Process::Reap(int waitOptions) {
    int status = 0;
    if (_id > 0 && waitpid(_id, &status, waitOptions) == 0) {
        return false;
    }
    // Cleared before any throw, so the destructor cannot signal a process id that is already
    // reaped. A later Join finds status 0 and returns quietly.
    _id = 0;
    if (WIFEXITED(status) && WEXITSTATUS(status) != EXIT_SUCCESS) {
        throw Failure(_failure->front() ? _failure->data() : "a sanitizer has reported a fault");
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        throw Failure("the game hung");
    }
    // Only death by signal is excused after Kill; an error exit or a hang has already thrown
    // above.
    if (WIFSIGNALED(status) && !_isKilled) {
        throw Failure(fmt::format("the game crashed: {}", strsignal(WTERMSIG(status))));
    }
    return true;
}

std::shared_ptr<void> MapSharedMemory(std::size_t size) {
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        throw Failure("there is no memory to share with the game");
    }
    // Releasing the record only unmaps it; its destructor does not run.
    return {memory, [size](void* mapped) { munmap(mapped, size); }};
}

} // namespace torture
