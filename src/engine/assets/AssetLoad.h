#pragma once

#include "engine/scene/Delegate.h"
#include "engine/tasks/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// A handle to a load that ends on a later frame, whatever it loads. Copies are the same load. A
// failure is not logged: Error says what went wrong, for the caller to report.
class AssetLoadHandle {
public:
    // False for a handle to nothing and after Release.
    bool IsValid() const;
    bool IsDone() const;
    bool Succeeded() const;
    const std::string& Error() const;

    // Callbacks run in the order given, and at once when the load is done already.
    void OnCompleted(Callback<> callback) const;
    // For `co_await load.Wait()`.
    Task Wait() const;

    // Lets go of the result, or abandons the load and its callbacks. The asset itself lives on
    // for as long as anything else uses it.
    void Release() const;

    // Ends the loads that were begun before this call; the application makes it once a frame.
    static void CompletePending();
    static void AbandonPending();

protected:
    void Begin(std::function<std::shared_ptr<const void>()> work);
    std::shared_ptr<const void> UntypedResult() const;

private:
    struct State;

    static Task WaitFor(AssetLoadHandle load);

    std::shared_ptr<State> _state;
};

template <class T>
class AssetLoad : public AssetLoadHandle {
public:
    AssetLoad() = default;
    // `work` runs on a later frame, and fails by throwing.
    explicit AssetLoad(std::function<std::shared_ptr<T>()> work) { Begin(std::move(work)); }

    // Null until the load has succeeded.
    std::shared_ptr<T> Result() const {
        return std::static_pointer_cast<T>(std::const_pointer_cast<void>(UntypedResult()));
    }
};

} // namespace engine
