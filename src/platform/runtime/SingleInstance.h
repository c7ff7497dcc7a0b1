#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

/// Lets only one process run on a storage folder; a later one hands its arguments to the first.
class SingleInstance {
public:
    using Arguments = std::vector<std::string>;

    /// Claims the folder, unless another process holds it. The claim ends with the process, however that ends.
    explicit SingleInstance(const std::filesystem::path& storage);
    ~SingleInstance();

    /// Gives the arguments to the user's process that holds the folder. False when there is none: this one runs.
    bool handOver(const Arguments& arguments) const;
    /// From now on calls `onInvoke`, on a thread of its own, with the arguments of each later process.
    void listen(std::function<void(Arguments)> onInvoke);

private:
    std::string name_;
    /// -1 when the claim failed.
    int socket_;
    std::thread thread_;
};

} // namespace platform
