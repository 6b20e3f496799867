#pragma once

#include <sys/types.h>

#include <array>
#include <functional>
#include <memory>

namespace torture {

// Work that goes on in a process of its own, as each run of the game must: it begins with fresh
// static state, and its crash, hang or leak does not take the trial along.
class Process {
public:
    explicit Process(const std::function<void()>& work);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // These throw playtest::Failure if the work has failed, crashed or hung.
    void Join();
    void Kill();
    bool HasEnded();

    // For the work, which counts as hung when it has not called this for a long time.
    static void ShowLife();

private:
    using Message = std::array<char, 4096>;

    [[noreturn]] void RunAndExit(const std::function<void()>& work) const;
    bool Reap(int waitOptions);

    std::shared_ptr<Message> _failure;
    pid_t _id = 0;
    bool _isKilled = false;
};

std::shared_ptr<void> MapSharedMemory(std::size_t size);

// A record that the processes started from now on share with this one. It must hold no pointers.
template <class Record>
std::shared_ptr<Record> MakeShared() {
    auto record = std::static_pointer_cast<Record>(MapSharedMemory(sizeof(Record)));
    std::construct_at(record.get());
    return record;
}

} // namespace torture
