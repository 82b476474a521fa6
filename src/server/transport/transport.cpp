// The only server file that includes Beast, which is slow to compile.
#include "server/transport/transport.h"

#include <unistd.h>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <list>
#include <optional>
#include <thread>

#include "base/log.h"
#include "protocol/limits.h"

namespace Crownspire::Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;
using Socket = asio::basic_stream_socket<tcp, asio::io_context::executor_type>;
using HttpRequest = http::request<http::string_body>;

// For each WebSocket. A client that reads too slowly is cut off here, so that its queue can't grow
// without end.
constexpr std::size_t MaxUnsentBytes = 256 << 10;
constexpr std::size_t DrainBytes = 16 << 10;
// A silent socket is pinged half-way through this.
constexpr std::chrono::seconds SocketSilenceLimit{60};
constexpr std::chrono::milliseconds AcceptRetryDelay{100};

// One WebSocket, from the handshake to its end. It has no locks, so every call must come on the
// thread that runs `Home`. Each pending operation holds a `shared_ptr` to the session, which
// therefore lives until the last of them has ended. At most one write is under way at a time, as
// Beast demands; `busy_` guards that.
class SocketSession final : public Peer, public std::enable_shared_from_this<SocketSession> {
 public:
  SocketSession(Socket socket, std::unique_ptr<SocketHandler> handler)
      : stream_(std::move(socket)), handler_(std::move(handler)) {}

  // The handler is told before the handshake is answered, so a client that sees its socket open misses nothing.
  void Accept(const HttpRequest& upgrade, std::chrono::milliseconds stallLimit) {
    // The first limit covers the closing handshake too, so a client that never answers a close
    // frame can't hold the session for long.
    stream_.set_option(websocket::stream_base::timeout{stallLimit, SocketSilenceLimit, true});
    stream_.set_option(websocket::stream_base::decorator(
        [](websocket::response_type& reply) { reply.set(http::field::server, "Crownspire"); }));
    stream_.read_message_max(Protocol::MaxFrameBytes);
    stream_.auto_fragment(false);
    // The handler may send at once: `busy_` starts out true, so its messages wait in the outbox
    // until `WriteNext` runs after the handshake.
    handler_->OnOpen(*this);
    stream_.async_accept(upgrade, [self = shared_from_this()](error_code error) {
      if (error) return self->Close();
      self->Read();
      self->WriteNext();
    });
  }

  // The message is shared, so one text can go to many sockets without a copy for each. After
  // `Close` or `Finish` it is silently dropped.
  void Send(std::shared_ptr<const std::string> message) override {
    if (closed_ || finishing_) return;
    unsentBytes_ += message->size();
    // Counts the new message and the one being written too: with 200 KiB waiting, one of 60 KiB
    // closes the socket. The handler's `OnClose` then runs inside this call, which a caller that
    // loops over its peers must allow for.
    if (unsentBytes_ > MaxUnsentBytes) return Close();
    outbox_.push_back(std::move(message));
    if (!busy_) WriteNext();
  }

  // Ends the connection at once, without a close frame. Pending operations then fail and call this
  // again, and the exchange makes sure that `OnClose` is heard only once.
  void Close() override {
    if (!std::exchange(closed_, true)) {
      error_code ignored;
      (void)stream_.next_layer().close(ignored);
      handler_->OnClose();
    }
  }

  // Ends the connection politely: what is queued still goes out, then the close frame. If a write
  // is under way, `WriteNext` sends the frame once the outbox is empty.
  void Finish() override {
    if (closed_ || std::exchange(finishing_, true)) return;
    if (!busy_) CloseWithFrame();
  }

 private:
  // The next message is read only when the handler calls the reply function, so a client has one
  // message in work at a time. A handler that never calls it stops the reading for good.
  void Read() {
    stream_.async_read(buffer_, [self = shared_from_this()](error_code error, std::size_t) {
      if (error || self->closed_) return self->Close();
      std::string message = beast::buffers_to_string(self->buffer_.data());
      self->buffer_.clear();
      // Gives the memory back, or each idle socket would go on holding room for its largest
      // message.
      self->buffer_.shrink_to_fit();
      self->handler_->OnMessage(std::move(message), [self](std::string reply) {
        self->Send(std::make_shared<const std::string>(std::move(reply)));
        self->Read();
      });
    });
  }

  // Runs after the handshake and after each write, and so empties the outbox one message at a
  // time. The front message stays in the list until its write ends, because `async_write` only
  // borrows its bytes.
  void WriteNext() {
    busy_ = !outbox_.empty();
    if (!busy_ && finishing_) return CloseWithFrame();
    if (!busy_) return;
    stream_.async_write(asio::buffer(*outbox_.front()), [self = shared_from_this()](error_code error, std::size_t) {
      if (error) return self->Close();
      self->unsentBytes_ -= self->outbox_.front()->size();
      self->outbox_.pop_front();
      self->WriteNext();
    });
  }

  void CloseWithFrame() {
    busy_ = true;
    stream_.async_close(websocket::close_code::normal, [self = shared_from_this()](error_code) { self->Close(); });
  }

  // `false` leaves out support for compressed messages.
  websocket::stream<Socket, false> stream_;
  std::unique_ptr<SocketHandler> handler_;
  beast::flat_buffer buffer_;
  std::list<std::shared_ptr<const std::string>> outbox_;
  std::size_t unsentBytes_ = 0;
  // The handshake or a message is being written.
  bool busy_ = true;
  bool closed_ = false;
  bool finishing_ = false;
};

/// What every connection needs of the transport.
struct Surroundings {
  // Only borrowed, so the handler must outlive the threads that serve the sessions.
  RequestHandler& Handler;
  std::chrono::milliseconds StallLimit;
  /// Where WebSockets live.
  asio::io_context& Home;
};

// One HTTP connection. It takes one request at a time, which bounds what a client can make the server hold.
class HttpSession final : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(Socket socket, const Surroundings& around)
      : socket_(std::move(socket)), around_(around), watchdog_(socket_.get_executor()) {}

  Socket::executor_type Executor() { return socket_.get_executor(); }

  void Start() {
    // Once, since the other end stays the same for as long as the connection lasts.
    error_code unknown;
    const auto peer = socket_.remote_endpoint(unknown);
    if (!unknown) clientAddress_ = peer.address().to_string();
    // `Read` comes first because it sets the deadline; `Watch` would otherwise find one long past
    // and close the socket.
    Read();
    Watch();
  }

  /// Carries on, on the first thread, with an upgrade read on another.
  void Upgrade(HttpRequest message, std::string clientAddress) {
    clientAddress_ = std::move(clientAddress);
    deadline_ = Clock::now() + around_.StallLimit;
    Watch();
    Handle(message);
  }

 private:
  // Moving a deadline is much cheaper than setting a timer for every request.
  void Watch() {
    watchdog_.expires_at(deadline_);
    // Holds the session weakly, so the timer doesn't keep a finished connection alive. With a
    // limit of 30 s, a read begun at 0 s and a reply begun at 12 s move the deadline to 42 s; the
    // timer wakes at 30 s, sees that and sleeps for 12 s more.
    watchdog_.async_wait([weak = weak_from_this()](error_code) {
      const auto self = weak.lock();
      if (self && Clock::now() < self->deadline_) {
        self->Watch();
      } else if (self) {
        error_code ignored;
        (void)self->socket_.close(ignored);
      }
    });
  }

  void Read() {
    // This also covers the time that the handler takes to answer, since the deadline moves on only
    // in `Write`.
    deadline_ = Clock::now() + around_.StallLimit;
    // A parser reads just one message, so each request gets a new one. `buffer_` stays, as it may
    // already hold the start of the next request.
    parser_.emplace();
    parser_->body_limit(Protocol::MaxBodyBytes);
    http::async_read(socket_, buffer_, *parser_, [self = shared_from_this()](error_code error, std::size_t) {
      if (error) return self->Refuse(error);
      self->Handle(self->parser_->get());
    });
  }

  // Only input that breaks the rules of HTTP gets a reply. If the client has gone, or the socket
  // failed or was closed by the watchdog, nothing new is started and the session ends with its
  // last `shared_ptr`. The connection isn't kept after the reply, since there is no telling where
  // the next request would start.
  void Refuse(error_code error) {
    const bool unreadable = error.category() == make_error_code(http::error::bad_target).category();
    if (unreadable && error != http::error::end_of_stream && error != http::error::partial_message) {
      keepAlive_ = false;
      Write(around_.Handler.OnUnreadable(error == http::error::body_limit || error == http::error::header_limit));
    }
  }

  void Handle(HttpRequest& message) {
    keepAlive_ = message.keep_alive();
    const bool upgrade = websocket::is_upgrade(message);
    if (upgrade && !around_.Home.get_executor().running_in_this_thread()) return MoveHome(std::move(message));
    // Takes only the body out of the message; its headers must stay, as `Accept` reads them for
    // the handshake.
    Request request{std::string(message.method_string()), std::string(message.target()),
                    std::string(message[http::field::authorization]), std::move(message.body()), clientAddress_};
    if (!upgrade) {
      // The reply is written on this connection's own thread, whichever thread has it.
      around_.Handler.OnRequest(std::move(request), [self = shared_from_this()](Response response) {
        // Fetched first, because the lambda moves `self` away and the order in which a call's
        // arguments are evaluated isn't fixed.
        auto executor = self->socket_.get_executor();
        asio::dispatch(executor, [self = std::move(self), response = std::move(response)]() mutable {
          self->Write(std::move(response));
        });
      });
      return;
    }
    auto outcome = around_.Handler.OnUpgrade(request);
    if (auto* refusal = std::get_if<Response>(&outcome)) return Write(std::move(*refusal));
    // The socket now belongs to the new session. Nothing holds this one any longer but its caller,
    // and the watchdog finds it gone.
    std::make_shared<SocketSession>(std::move(socket_), std::move(std::get<0>(outcome)))
        ->Accept(message, around_.StallLimit);
  }

  // The socket leaves this thread's reactor and joins the first thread's, where every WebSocket is served.
  void MoveHome(HttpRequest message) {
    error_code failed;
    const auto protocol = socket_.local_endpoint(failed).protocol();
    // An asio socket is tied to its `io_context`, so the bare descriptor is handed over. Nothing
    // closes it by itself until `assign` below has given it to a new socket, hence the explicit
    // `close` when that fails.
    const auto descriptor = failed ? -1 : socket_.release(failed);
    // The watchdog ends with the connection's time here.
    deadline_ = {};
    watchdog_.cancel();
    if (failed) return (void)socket_.close(failed);
    asio::post(around_.Home, [around = around_, protocol, descriptor, message = std::move(message),
                              address = std::move(clientAddress_)]() mutable {
      Socket socket(around.Home);
      error_code refused;
      if (socket.assign(protocol, descriptor, refused)) {
        ::close(descriptor);
        return;
      }
      std::make_shared<HttpSession>(std::move(socket), around)->Upgrade(std::move(message), std::move(address));
    });
  }

  void Write(Response response) {
    deadline_ = Clock::now() + around_.StallLimit;
    // The reply is a member because `async_write` borrows it until the write ends. Starting from
    // an empty one keeps headers such as Retry-After from leaking into the next reply.
    reply_ = {};
    reply_.result(static_cast<unsigned>(response.Status));
    reply_.set(http::field::content_type, response.ContentType);
    if (response.RetryAfter > 0) reply_.set(http::field::retry_after, std::to_string(response.RetryAfter));
    reply_.keep_alive(keepAlive_);
    reply_.body() = std::move(response.Body);
    // Sets Content-Length from the body, so it must come after the body is in place.
    reply_.prepare_payload();
    http::async_write(socket_, reply_, [self = shared_from_this()](error_code error, std::size_t) {
      if (!error && self->keepAlive_) {
        self->Read();
      } else if (!error) {
        (void)self->socket_.shutdown(tcp::socket::shutdown_send, error);
        self->Drain();
      }
    });
  }

  // Closing with unread input would reset the connection, and the client might never see the reply.
  void Drain() {
    buffer_.clear();
    // What arrives is never committed to the buffer, so it is thrown away. The deadline isn't
    // moved here, so a client that keeps sending is cut off when the one set in `Write` has
    // passed.
    socket_.async_read_some(buffer_.prepare(DrainBytes), [self = shared_from_this()](error_code error, std::size_t) {
      if (!error) self->Drain();
    });
  }

  Socket socket_;
  Surroundings around_;
  asio::steady_timer watchdog_;
  Clock::time_point deadline_;
  beast::flat_buffer buffer_{Protocol::MaxBodyBytes};
  std::optional<http::request_parser<http::string_body>> parser_;
  http::response<http::string_body> reply_;
  std::string clientAddress_;
  bool keepAlive_ = true;
};

}  // namespace

// Accepts connections and owns the threads that serve them. Each thread runs one `io_context` of
// its own, so a session's work never runs on two threads at once. The first context is `Home`,
// which also serves the acceptor, posted work and every WebSocket.
class Transport::Listener {
 public:
  // Binds and listens already here, so a taken port fails at construction; clients that connect
  // before `Start` wait in the system's queue. Port 0 is replaced by the port that the system
  // chose.
  Listener(const std::string& host, std::uint16_t port, std::chrono::milliseconds stallLimit, int threads)
      : contexts_(MakeContexts(threads)),
        acceptor_(Home(), *tcp::resolver(Home()).resolve(host, std::to_string(port)).begin()),
        port_(acceptor_.local_endpoint().port()),
        retry_(Home()),
        stallLimit_(stallLimit) {}

  std::uint16_t Port() const { return port_; }
  void Post(std::function<void()> work) { asio::post(Home(), std::move(work)); }

  void Start(RequestHandler& handler) {
    around_.emplace(Surroundings{.Handler = handler, .StallLimit = stallLimit_, .Home = Home()});
    // Each context runs until it is stopped, with or without connections.
    for (auto& context : contexts_) guards_.push_back(asio::make_work_guard(*context));
    // Comes after `around_` is set, which each new session copies, and before the threads start,
    // so that `nextContext_` is never touched by two at once.
    Accept();
    for (auto& context : contexts_) threads_.emplace_back([&io = *context] { Run(io); });
  }

  // Must not be called from one of these threads, which would wait for itself. A second call, such
  // as the destructor's, finds no threads left to join.
  void Stop() {
    // After what has been posted.
    for (auto& context : contexts_) asio::post(*context, [&io = *context] { io.stop(); });
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
  }

 private:
  static std::vector<std::unique_ptr<asio::io_context>> MakeContexts(int threads) {
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    // Zero or less still makes one context, since `Home` needs it.
    for (int number = 0; number < std::max(1, threads); ++number)
      contexts.push_back(std::make_unique<asio::io_context>(1));
    return contexts;
  }

  static void Run(asio::io_context& io) {
    // An exception from a handler leaves `run`, and with it goes that handler's hold on its
    // session. The loop then carries on with the other connections.
    while (!io.stopped()) {
      try {
        io.run();
      } catch (const std::exception& error) {
        Log::Error("A connection was dropped: {}", error.what());
      }
    }
  }

  asio::io_context& Home() { return *contexts_.front(); }

  void Accept() {
    // Connections take the threads in turn, each for as long as it lasts.
    asio::io_context& context = *contexts_[nextContext_++ % contexts_.size()];
    acceptor_.async_accept(context, [this](error_code error, Socket socket) {
      if (error) {
        // Most likely out of descriptors; trying again at once would only spin.
        retry_.expires_after(AcceptRetryDelay);
        retry_.async_wait([this](error_code) { Accept(); });
        return;
      }
      // Waits for the next connection first, so that an exception in setting up this one can't end
      // the accepting.
      Accept();
      (void)socket.set_option(tcp::no_delay(true), error);
      // Started on its own thread, where all its work is done.
      auto session = std::make_shared<HttpSession>(std::move(socket), *around_);
      asio::post(session->Executor(), [session] { session->Start(); });
    });
  }

  // Declared first and so destroyed last, since the acceptor, the timer and the guards below all
  // refer to these contexts.
  std::vector<std::unique_ptr<asio::io_context>> contexts_;
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards_;
  tcp::acceptor acceptor_;
  std::uint16_t port_;
  asio::steady_timer retry_;
  std::chrono::milliseconds stallLimit_;
  std::optional<Surroundings> around_;
  std::size_t nextContext_ = 0;
  std::vector<std::thread> threads_;
};

Transport::Transport(const std::string& host, std::uint16_t port, std::chrono::milliseconds stallLimit, int threads) {
  try {
    listener_ = std::make_unique<Listener>(host, port, stallLimit, threads);
  } catch (const boost::system::system_error& error) {
    // Adds the address to the bare system message, since this text is what the operator gets to
    // see.
    throw std::runtime_error("Cannot listen on " + host + ':' + std::to_string(port) + ": " + error.code().message());
  }
}

Transport::~Transport() {
  Stop();
}

std::uint16_t Transport::Port() const {
  return listener_->Port();
}

void Transport::Start(RequestHandler& handler) {
  listener_->Start(handler);
}

void Transport::Post(std::function<void()> work) {
  listener_->Post(std::move(work));
}

void Transport::Stop() {
  listener_->Stop();
}

}  // namespace Crownspire::Server
