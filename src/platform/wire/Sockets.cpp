#include "platform/wire/Sockets.h"

#include <map>
#include <mutex>
#include <thread>

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <fmt/core.h>

namespace platform {
namespace {

using asio::ip::tcp;
using base::Ref;
using base::Weak;
using namespace std::chrono_literals;

/// What the objects of the event thread hold weakly, so that they notice when the socket thread has gone.
struct Context {
    base::Scheduler& scheduler;
    asio::io_context io;
    /// Keeps each socket and acceptor until it closes or the context goes. Touched on the socket thread only.
    std::map<void*, Ref<void>> open;
};

class Stream;

/// How many connections each address holds. A connection holds its place in a `Place`, which gives it up when it goes.
class Holdings : public std::enable_shared_from_this<Holdings> {
public:
    explicit Holdings(int perAddress) : perAddress_(perAddress) {}

    using Place = std::shared_ptr<void>;

    /// None when the address already holds its share.
    Place take(const std::string& address) {
        const std::lock_guard lock(mutex_);
        int& held = held_[address];
        if (perAddress_ > 0 && held >= perAddress_)
            return nullptr;
        ++held;
        return Place(this, [holdings = shared_from_this(), address](void*) { holdings->giveUp(address); });
    }

private:
    void giveUp(const std::string& address) {
        const std::lock_guard lock(mutex_);
        if (--held_[address] <= 0)
            held_.erase(address);
    }

    int perAddress_;
    std::mutex mutex_;
    std::map<std::string, int> held_;
};

/// The event thread's side of a connection.
class SocketLink final : public Link {
public:
    SocketLink(Weak<Context> context, Weak<Stream> stream) : context_(std::move(context)), stream_(std::move(stream)) {}
    ~SocketLink() override { dispose(); }

    void send(std::string bytes) override;
    void withStream(std::function<void(Stream&)> work);
    using Link::closed;

private:
    void onDispose() override;

    Weak<Context> context_;
    Weak<Stream> stream_;
};

/// The socket thread's side of a connection.
class Stream : public std::enable_shared_from_this<Stream> {
public:
    Stream(Context& context, tcp::socket socket)
        : context_(context), socket_(std::move(socket)), resolver_(context.io) {}

    Weak<SocketLink> link;
    /// An accepted connection's place among its address's.
    Holdings::Place place;

    void connect(const std::string& host, int port) {
        resolver_.async_resolve(host, std::to_string(port), onSuccess([this](const tcp::resolver::results_type& found) {
                                    asio::async_connect(
                                        socket_, found, onSuccess([this](const tcp::endpoint&) {
                                            tell([](SocketLink& link) { link.dispatch(base::Event::OPEN); });
                                            start();
                                        }));
                                }));
    }

    void start() {
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        read();
    }

    void write(const std::string& bytes) {
        if (queued_.size() + writing_.size() + bytes.size() > Link::MAX_UNSENT_BYTES)
            return fail("the peer does not read");
        queued_ += bytes;
        flush();
    }

    void close() {
        asio::error_code ignored;
        resolver_.cancel();
        socket_.close(ignored);
        closed_ = true;
        place.reset();
        context_.open.erase(this);
    }

private:
    template <class Next>
    struct Completion {
        Ref<Stream> stream;
        Next next;

        template <class Result>
        void operator()(const asio::error_code& error, const Result& result) {
            if (error)
                stream->fail(error == asio::error::eof ? "closed by the peer" : error.message());
            else if (!stream->closed_)
                next(result);
        }
    };

    template <class Next>
    Completion<Next> onSuccess(Next next) {
        return {shared_from_this(), std::move(next)};
    }

    /// The next read waits until the event thread has taken this one, so a flood queues at the sender.
    void read() {
        socket_.async_read_some(asio::buffer(incoming_), onSuccess([this](std::size_t size) {
                                    tell([bytes = std::string(incoming_.data(), size)](SocketLink& link) {
                                        link.dispatch(Link::DATA, std::string_view(bytes));
                                        link.withStream(&Stream::read);
                                    });
                                }));
    }

    void flush() {
        if (!writing_.empty() || queued_.empty())
            return;
        writing_.swap(queued_);
        asio::async_write(socket_, asio::buffer(writing_), onSuccess([this](std::size_t) {
                              writing_.clear();
                              flush();
                          }));
    }

    void fail(std::string reason) {
        if (!closed_)
            tell([reason = std::move(reason)](SocketLink& link) { link.closed(reason); });
        close();
    }

    void tell(std::function<void(SocketLink&)> work) {
        context_.scheduler.post([link = link, work = std::move(work)] {
            if (const auto alive = link.lock())
                work(*alive);
        });
    }

    Context& context_;
    tcp::socket socket_;
    tcp::resolver resolver_;
    std::array<char, 16 << 10> incoming_;
    std::string queued_;
    std::string writing_;
    bool closed_ = false;
};

void SocketLink::send(std::string bytes) {
    withStream([bytes = std::move(bytes)](Stream& stream) { stream.write(bytes); });
}

void SocketLink::withStream(std::function<void(Stream&)> work) {
    if (const auto context = context_.lock())
        asio::post(context->io, [stream = stream_, work = std::move(work)] {
            if (const auto alive = stream.lock())
                work(*alive);
        });
}

void SocketLink::onDispose() {
    withStream(&Stream::close);
    Link::onDispose();
}

/// Runs on the event thread. `begin` is the stream's first step on the socket thread.
Ref<Link> openLink(const Ref<Context>& context, tcp::socket socket, std::function<void(Stream&)> begin,
                   Holdings::Place place = {}) {
    auto stream = std::make_shared<Stream>(*context, std::move(socket));
    const auto link = base::make<SocketLink>(context, stream);
    stream->link = link;
    stream->place = std::move(place);
    asio::post(context->io, [&open = context->open, stream = std::move(stream), begin = std::move(begin)] {
        open[stream.get()] = stream;
        begin(*stream);
    });
    return link;
}

/// Accepts connections, one at a time, for as long as the context lives. One from an address that holds its share is
/// closed here, on the socket thread, so that a flood of them costs the event thread nothing.
class Listener {
public:
    Listener(const Ref<Context>& context, const tcp::endpoint& endpoint, std::function<void(Ref<Link>)> accept,
             int connectionsPerAddress)
        : context_(context), scheduler_(context->scheduler), acceptor_(context->io, endpoint), pause_(context->io),
          accepted_(context->io), accept_(std::move(accept)),
          holdings_(std::make_shared<Holdings>(connectionsPerAddress)) {}

    int port() const { return acceptor_.local_endpoint().port(); }

    void wait() {
        acceptor_.async_accept(accepted_, [this](const asio::error_code& error) {
            if (error)
                return retryLater();
            asio::error_code gone;
            const tcp::endpoint peer = accepted_.remote_endpoint(gone);
            place_ = gone ? nullptr : holdings_->take(peer.address().to_string());
            if (!place_) {
                accepted_.close(gone);
                return wait();
            }
            scheduler_.post([this, context = context_] {
                if (const auto alive = context.lock())
                    handOver(alive);
            });
        });
    }

private:
    /// The usual error is a lack of file descriptors, which only time mends.
    void retryLater() {
        pause_.expires_after(100ms);
        pause_.async_wait([this](const asio::error_code&) { wait(); });
    }

    /// Runs on the event thread, while the socket thread leaves the listener alone.
    void handOver(const Ref<Context>& context) {
        Ref<Link> link = openLink(context, std::move(accepted_), &Stream::start, std::move(place_));
        asio::post(context->io, [this] { wait(); });
        accept_(std::move(link));
    }

    Weak<Context> context_;
    base::Scheduler& scheduler_;
    tcp::acceptor acceptor_;
    asio::steady_timer pause_;
    tcp::socket accepted_;
    std::function<void(Ref<Link>)> accept_;
    Ref<Holdings> holdings_;
    Holdings::Place place_;
};

} // namespace

struct Sockets::Engine {
    Ref<Context> context;
    std::thread thread;
};

Sockets::Sockets(base::Scheduler& scheduler) : engine_(std::make_unique<Engine>(std::make_shared<Context>(scheduler))) {
    engine_->thread = std::thread([&io = engine_->context->io] {
        const auto work = asio::make_work_guard(io);
        io.run();
    });
}

Sockets::~Sockets() {
    engine_->context->io.stop();
    engine_->thread.join();
}

Ref<Link> Sockets::dial(const std::string& host, int port) {
    const Ref<Context>& context = engine_->context;
    return openLink(context, tcp::socket(context->io), [host, port](Stream& stream) { stream.connect(host, port); });
}

int Sockets::listen(const std::string& address, int port, std::function<void(Ref<Link>)> accept,
                    int connectionsPerAddress) {
    const Ref<Context>& context = engine_->context;
    try {
        const tcp::endpoint endpoint(asio::ip::make_address(address), static_cast<std::uint16_t>(port));
        auto listener = std::make_shared<Listener>(context, endpoint, std::move(accept), connectionsPerAddress);
        const int boundPort = listener->port();
        asio::post(context->io, [&open = context->open, listener = std::move(listener)] {
            open[listener.get()] = listener;
            listener->wait();
        });
        return boundPort;
    } catch (const asio::system_error& error) {
        throw std::runtime_error(
            fmt::format("Cannot listen on {}, port {}: {}", address, port, error.code().message()));
    }
}

} // namespace platform
