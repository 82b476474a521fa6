// The only client file that includes Beast, which is slow to compile.
#include "services/http/network.h"

#include <poll.h>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "services/http/requests_under_way.h"
#include "services/http/url.h"

namespace Crownspire::Services {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::use_awaitable;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Ticket = std::shared_ptr<RequestUnderWay>;

// 4 MiB, for the body of an HTTP reply and for a single WebSocket message. A larger one fails the
// request or ends the socket.
constexpr std::size_t MaxReplyBytes = 4 << 20;
constexpr std::size_t MaxIdleConnections = 4;
// Well under the time after which servers drop an idle connection.
constexpr std::chrono::seconds ReuseWithin{10};
constexpr std::chrono::seconds SocketSilenceLimit{40};

// A TCP connection with or without TLS, so that Beast is instantiated once for both.
class Connection {
 public:
  using executor_type = tcp::socket::executor_type;

  explicit Connection(asio::io_context& io) : socket_(io) {}

  // The lower-case members are the ones Asio and Beast ask of a stream.
  executor_type get_executor() { return socket_.get_executor(); }
  tcp::socket& next_layer() { return socket_; }

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    if (tls_) {
      tls_->async_read_some(buffers, std::forward<Handler>(handler));
    } else {
      socket_.async_read_some(buffers, std::forward<Handler>(handler));
    }
  }

  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    if (tls_) {
      tls_->async_write_some(buffers, std::forward<Handler>(handler));
    } else {
      socket_.async_write_some(buffers, std::forward<Handler>(handler));
    }
  }

  template <class Handler>
  friend void async_teardown(beast::role_type role, Connection& self, Handler&& handler) {
    // Ends the connection at the TCP level even under TLS, without the TLS closing exchange.
    websocket::async_teardown(role, self.socket_, std::forward<Handler>(handler));
  }

  // Looks up the name, connects, and shakes hands when there is a TLS context. Any failure is
  // thrown to the coroutine that awaits it.
  asio::awaitable<void> Open(const Url& url, asio::ssl::context* tlsContext) {
    boost::system::error_code notNumeric;
    // A numeric address needs no lookup, and the error code remembers for later that the host was
    // a name.
    const auto address = asio::ip::make_address(url.Host, notNumeric);
    std::vector<tcp::endpoint> endpoints;
    if (notNumeric) {
      tcp::resolver resolver(get_executor());
      const auto port = std::to_string(url.Port);
      const auto found = co_await resolver.async_resolve(url.Host, port, use_awaitable);
      endpoints.assign(found.begin(), found.end());
    } else {
      endpoints.emplace_back(address, url.Port);
    }
    // Close may have been called during the lookup, when there was no open socket to close.
    // Without this check the connect would open one after all.
    if (closed_) throw boost::system::system_error(asio::error::operation_aborted);
    // Tries the endpoints in turn until one accepts.
    co_await asio::async_connect(socket_, endpoints, use_awaitable);
    socket_.set_option(tcp::no_delay(true));
    if (tlsContext != nullptr) {
      // The TLS stream only refers to socket_, which is declared before it and so outlives it.
      tls_.emplace(socket_, *tlsContext);
      tls_->set_verify_mode(asio::ssl::verify_peer);
      // Checking the chain alone would accept a valid certificate of any other host; this ties it
      // to the one that was asked for.
      tls_->set_verify_callback(asio::ssl::host_name_verification(url.Host));
      // Server name indication carries host names, not numeric addresses. It must be set before
      // the handshake, which sends it.
      if (notNumeric) {
        SSL_ctrl(tls_->native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                 const_cast<char*>(url.Host.c_str()));
      }
      co_await tls_->async_handshake(asio::ssl::stream_base::client, use_awaitable);
    }
  }

  void Close() {
    closed_ = true;
    boost::system::error_code ignored;
    (void)socket_.close(ignored);
  }

  // An idle connection has nothing to read unless the peer has closed it.
  bool IsQuiet() {
    // With a time-out of zero, poll returns 0 at once when nothing is waiting. A close by the peer
    // shows as readable, and so do stray bytes; either makes the connection unfit for reuse.
    pollfd descriptor{socket_.native_handle(), POLLIN, 0};
    return socket_.is_open() && ::poll(&descriptor, 1, 0) == 0;
  }

 private:
  tcp::socket socket_;
  std::optional<asio::ssl::stream<tcp::socket&>> tls_;
  bool closed_ = false;
};

// What requests and sockets share: the event loop, the TLS settings and the way back to the owner's thread.
class Loop {
 public:
  explicit Loop(std::string authoritiesFile) : authoritiesFile_(std::move(authoritiesFile)) {}

  asio::io_context& Io() { return io_; }

  // Null for a plain address. The authorities are slow to load, so that waits for the first secure one.
  asio::ssl::context* TlsFor(const Url& url) {
    // Runs on the network thread alone, so tls_ needs no lock. The context is built aside: if the
    // authorities can't be loaded, tls_ stays empty and the next secure request tries again.
    if (url.Secure && !tls_) {
      asio::ssl::context context(asio::ssl::context::tls_client);
      if (authoritiesFile_.empty()) {
        context.set_default_verify_paths();
      } else {
        context.load_verify_file(authoritiesFile_);
      }
      tls_.emplace(std::move(context));
    }
    return url.Secure ? &*tls_ : nullptr;
  }

  void Report(std::uint64_t id, NetworkEvent::Kinds kind, HttpResponse result) {
    // The event list is what both threads touch, so it is what the mutex guards.
    const std::lock_guard lock(mutex_);
    events_.push_back({id, kind, std::move(result)});
  }

  std::vector<NetworkEvent> TakeEvents() {
    const std::lock_guard lock(mutex_);
    // Takes the whole batch and leaves an empty list, so the lock is not held while callbacks run.
    return std::exchange(events_, {});
  }

 private:
  std::string authoritiesFile_;
  std::optional<asio::ssl::context> tls_;
  std::mutex mutex_;
  std::vector<NetworkEvent> events_;
  // The hint says that one thread runs the loop. Being declared last, the loop is destroyed first,
  // and unfinished coroutines go while the other members still exist.
  asio::io_context io_{1};
};

// Connections kept open between requests.
class ConnectionPool {
 public:
  std::unique_ptr<Connection> Take(const std::string& origin) {
    // Clears out every stale connection, whatever its origin, before looking for a match.
    std::erase_if(idle_, [](const Idle& idle) { return Clock::now() > idle.Until || !idle.Link->IsQuiet(); });
    const auto found = std::ranges::find(idle_, origin, &Idle::Origin);
    if (found == idle_.end()) return nullptr;
    auto connection = std::move(found->Link);
    idle_.erase(found);
    return connection;
  }

  void Give(std::string origin, std::unique_ptr<Connection> connection) {
    // When the pool is full, the connection is closed as the parameter goes out of scope.
    if (idle_.size() < MaxIdleConnections) {
      idle_.push_back({std::move(origin), std::move(connection), Clock::now() + ReuseWithin});
    }
  }

 private:
  struct Idle {
    std::string Origin;
    std::unique_ptr<Connection> Link;
    Clock::time_point Until;
  };
  std::vector<Idle> idle_;
};

HttpResponse Failure(std::string error, bool timedOut = false) {
  return {.Status = 0, .Body = {}, .Error = std::move(error), .TimedOut = timedOut};
}

HttpResponse Failure(const std::exception& error) {
  const auto* system = dynamic_cast<const boost::system::system_error*>(&error);
  // The code's message is the bare system text, without the prefixes that what() may add.
  return Failure(system != nullptr ? system->code().message() : error.what());
}

HttpResponse Answer(http::response<http::string_body>& reply) {
  // Moves the body out of the reply, which must not be read for it again.
  return {.Status = static_cast<int>(reply.result_int()), .Body = std::move(reply.body()), .Error = {}};
}

Url CheckedUrl(const std::string& text, const HttpHeaders& headers) {
  for (const auto& [name, value] : headers) {
    // A line break would end the header early and let the rest pass as another header. Name and
    // value are joined so that one search covers both.
    if ((name + value).find_first_of("\r\n") != std::string::npos) {
      throw std::invalid_argument("A header holds a line break");
    }
  }
  auto url = Url::Parse(text);
  if (!url) throw std::invalid_argument("Not an http or https address");
  return *url;
}

// One HTTP request and its reply.
class Exchange : public std::enable_shared_from_this<Exchange> {
 public:
  Exchange(Loop& loop, std::uint64_t id, Ticket ticket)
      : loop_(loop), id_(id), ticket_(std::move(ticket)), deadline_(loop.Io()) {}

  // The coroutine holds the exchange through its own parameter, so it lives as long as the work
  // does. A failure in Perform becomes the one response.
  static asio::awaitable<void> Run(std::shared_ptr<Exchange> self, ConnectionPool& pool, HttpRequest request) {
    self->StartDeadline(request.Timeout);
    try {
      co_await self->Perform(pool, request);
    } catch (const std::exception& error) {
      self->Finish(Failure(error));
    }
  }

 private:
  // A name lookup cannot be interrupted, so the time-out reports for itself instead of waiting for Perform.
  void StartDeadline(std::chrono::milliseconds timeout) {
    deadline_.expires_after(timeout);
    // The waiting timer shares ownership of the exchange until it fires or Finish cancels it.
    deadline_.async_wait([self = shared_from_this()](boost::system::error_code cancelled) {
      if (!cancelled) self->Finish(Failure("The request timed out", true));
    });
  }

  asio::awaitable<void> Perform(ConnectionPool& pool, HttpRequest& request) {
    const Url url = CheckedUrl(request.Url, request.Headers);
    // A pooled connection skips the lookup, the connect and the TLS handshake.
    connection_ = pool.Take(url.Origin());
    if (!connection_) {
      connection_ = std::make_unique<Connection>(loop_.Io());
      co_await connection_->Open(url, loop_.TlsFor(url));
    }
    connected_ = true;
    loop_.Report(id_, NetworkEvent::Kinds::Connected, {});

    http::request<http::string_body> message;
    message.method_string(request.Method);
    message.target(url.Target);
    message.set(http::field::host, url.Authority());
    message.set(http::field::user_agent, "Crownspire");
    // Setting replaces a field of the same name, so the caller's headers win over the two above,
    // and the last of duplicates counts.
    for (const auto& [name, value] : request.Headers) message.set(name, value);
    message.body() = std::move(request.Body);
    // Derives the content length from the body, which must be in place by now.
    message.prepare_payload();
    co_await http::async_write(*connection_, message, use_awaitable);

    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    parser.body_limit(MaxReplyBytes);
    co_await http::async_read(*connection_, buffer, parser, use_awaitable);
    // Leftover bytes would be taken for the start of the next reply, so such a connection is not
    // reused. Moving it to the pool empties connection_, which keeps Finish from closing it.
    if (parser.keep_alive() && buffer.size() == 0) pool.Give(url.Origin(), std::move(connection_));
    Finish(Answer(parser.get()));
  }

  void Finish(HttpResponse response) {
    // The ticket doubles as the mark of an unfinished exchange, so the first result counts. After
    // a time-out, Perform still fails on its closed connection and arrives here a second time.
    if (!ticket_) return;
    response.Connected = connected_;
    deadline_.cancel();
    // Makes whatever Perform is still waiting for on this connection fail, which ends the
    // coroutine.
    if (connection_) connection_->Close();
    loop_.Report(id_, NetworkEvent::Kinds::Response, std::move(response));
    ticket_.reset();
  }

  Loop& loop_;
  std::uint64_t id_;
  Ticket ticket_;
  asio::steady_timer deadline_;
  std::unique_ptr<Connection> connection_;
  bool connected_ = false;
};

// One WebSocket, from the connection attempt to its end.
class Channel : public std::enable_shared_from_this<Channel> {
 public:
  Channel(Loop& loop, std::uint64_t id, WebSocketRequest request, Ticket ticket)
      : loop_(loop), id_(id), request_(std::move(request)), stream_(loop.Io()), deadline_(loop.Io()) {
    // The connection attempt is the first thing awaited, so the deadline for replies covers it
    // too.
    awaited_.push_back(std::move(ticket));
  }

  static asio::awaitable<void> Run(std::shared_ptr<Channel> self) {
    self->RestartDeadline();
    try {
      co_await self->Connect();
      co_await self->ReadMessages();
    } catch (const std::exception& error) {
      self->End(Failure(error));
    }
  }

  void Write(std::string message, Ticket ticket) {
    // The owner may write before it has polled the event that tells of the end; such a message is
    // dropped.
    if (ended_) return;
    if (ticket) {
      awaited_.push_back(std::move(ticket));
      // With others still waiting, the deadline already runs for the oldest. At a time-out of 30
      // s, requests at 0 s and 10 s share the deadline at 30 s; a reply at 20 s moves it to 50 s
      // for the second.
      if (awaited_.size() == 1) RestartDeadline();
    }
    // Messages written before the socket is open wait here until Connect starts the writer.
    outbox_.push_back(std::move(message));
    StartWriting();
  }

  void End(HttpResponse why) {
    // The first reason is the one reported. Closing the connection below makes pending reads and
    // writes fail, and their errors come back here.
    if (std::exchange(ended_, true)) return;
    why.Connected = connected_;
    stream_.next_layer().Close();
    deadline_.cancel();
    // Before opening, the end is the answer to the connection attempt; afterwards it is a close.
    // This is what lets OnConnect be called once.
    loop_.Report(id_, opened_ ? NetworkEvent::Kinds::Closed : NetworkEvent::Kinds::Response, std::move(why));
    awaited_.clear();
  }

 private:
  asio::awaitable<void> Connect() {
    const Url url = CheckedUrl(request_.Url, request_.Headers);
    co_await stream_.next_layer().Open(url, loop_.TlsFor(url));
    connected_ = true;
    loop_.Report(id_, NetworkEvent::Kinds::Connected, {});
    stream_.read_message_max(MaxReplyBytes);
    // The request's time-out bounds the handshake. Once open, Beast pings a silent peer after half
    // the limit, 20 s, and gives up at 40 s.
    stream_.set_option(websocket::stream_base::timeout{request_.Timeout, SocketSilenceLimit, true});
    stream_.set_option(websocket::stream_base::decorator([this](websocket::request_type& upgrade) {
      for (const auto& [name, value] : request_.Headers) upgrade.set(name, value);
    }));
    websocket::response_type reply;
    const auto host = url.Authority();
    try {
      co_await stream_.async_handshake(reply, host, url.Target, use_awaitable);
    } catch (const boost::system::system_error& error) {
      // The server's refusal has a status and a body worth reporting. Ending with it first makes
      // the error rethrown below count for nothing.
      if (error.code() == websocket::error::upgrade_declined) End(Answer(reply));
      throw;
    }
    // A time-out or the owner may have ended the channel while the handshake was finishing, and it
    // must not open after that.
    if (!ended_) {
      opened_ = true;
      // Reported before reading starts, so the owner hears of the opening ahead of the first
      // message.
      loop_.Report(id_, NetworkEvent::Kinds::Response, Answer(reply));
      OneAnswered();
      StartWriting();
    }
  }

  asio::awaitable<void> ReadMessages() {
    beast::flat_buffer buffer;
    while (!ended_) {
      // Completes with one whole message, however many frames it came in.
      co_await stream_.async_read(buffer, use_awaitable);
      HttpResponse message;
      message.Body = beast::buffers_to_string(buffer.data());
      // Otherwise the next message would be appended to this one.
      buffer.clear();
      // Must be asked before the report, which moves the message away.
      const bool isReply = request_.IsReply && request_.IsReply(message.Body);
      loop_.Report(id_, NetworkEvent::Kinds::Message, std::move(message));
      if (isReply) OneAnswered();
    }
  }

  void StartWriting() {
    // Beast allows one write at a time on a stream, so a single coroutine empties the outbox.
    // While it runs, new messages just join the queue.
    if (opened_ && !std::exchange(writing_, true)) {
      asio::co_spawn(loop_.Io(), WriteMessages(shared_from_this()), asio::detached);
    }
  }

  static asio::awaitable<void> WriteMessages(std::shared_ptr<Channel> self) {
    try {
      // The message stays in the queue until it is written, as the buffer points into it.
      // Appending to a deque leaves that reference valid.
      for (; !self->outbox_.empty(); self->outbox_.pop_front()) {
        co_await self->stream_.async_write(asio::buffer(self->outbox_.front()), use_awaitable);
      }
      // Nothing else runs on the loop between finding the outbox empty and this line, so no
      // message is left without a writer.
      self->writing_ = false;
    } catch (const std::exception& error) {
      self->End(Failure(error));
    }
  }

  void OneAnswered() {
    // Replies are counted, not matched: each one releases the oldest ticket, whichever request it
    // answers.
    if (!awaited_.empty()) awaited_.pop_front();
    RestartDeadline();
  }

  void RestartDeadline() {
    // Setting the expiry also cancels the earlier wait, so with nothing awaited the clock stops.
    deadline_.expires_after(request_.Timeout);
    if (awaited_.empty()) return;
    deadline_.async_wait([self = shared_from_this()](boost::system::error_code cancelled) {
      // A wait that had already expired when the deadline moved still arrives without an error.
      // Comparing with the current expiry tells it from a real time-out.
      if (!cancelled && self->deadline_.expiry() <= Clock::now()) {
        self->End(Failure("The socket timed out", true));
      }
    });
  }

  Loop& loop_;
  std::uint64_t id_;
  WebSocketRequest request_;
  // False leaves out support for compressed messages.
  websocket::stream<Connection, false> stream_;
  asio::steady_timer deadline_;
  std::deque<Ticket> awaited_;
  std::deque<std::string> outbox_;
  bool connected_ = false;
  bool opened_ = false;
  bool writing_ = false;
  bool ended_ = false;
};

}  // namespace

struct Network::State {
  explicit State(std::string authoritiesFile) : Events(std::move(authoritiesFile)) {}

  // Declared first so that it outlives the pool and the channels, whose sockets and timers belong
  // to its loop.
  Loop Events;
  ConnectionPool Pool;
  // Touched on the network thread alone, through posted work. An ended channel stays until its
  // owner closes it, so late writes still find it.
  std::map<std::uint64_t, std::shared_ptr<Channel>> Channels;
  std::thread Thread;
};

Network::Network(std::string authoritiesFile) : state_(std::make_unique<State>(std::move(authoritiesFile))) {
  state_->Thread = std::thread([&io = state_->Events.Io()] {
    // Without the guard, run() would return as soon as nothing was pending, and later requests
    // would never start.
    const auto keepRunning = asio::make_work_guard(io);
    io.run();
  });
}

Network::~Network() {
  // Work still under way is abandoned and reports nothing. The join must come before the state is
  // destroyed, since the thread uses it.
  state_->Events.Io().stop();
  state_->Thread.join();
}

void Network::Send(std::uint64_t id, HttpRequest request) {
  auto exchange = std::make_shared<Exchange>(state_->Events, id, std::make_shared<RequestUnderWay>());
  asio::co_spawn(state_->Events.Io(), Exchange::Run(std::move(exchange), state_->Pool, std::move(request)),
                 asio::detached);
}

void Network::OpenSocket(std::uint64_t id, const WebSocketRequest& request) {
  // The callbacks are left out, so the network thread neither calls them nor destroys what they
  // captured.
  WebSocketRequest plain;
  plain.Url = request.Url;
  plain.Headers = request.Headers;
  plain.Timeout = request.Timeout;
  plain.IsReply = request.IsReply;
  auto channel = std::make_shared<Channel>(state_->Events, id, std::move(plain), std::make_shared<RequestUnderWay>());
  asio::post(state_->Events.Io(), [&state = *state_, id, channel = std::move(channel)] {
    state.Channels.emplace(id, channel);
    asio::co_spawn(state.Events.Io(), Channel::Run(channel), asio::detached);
  });
}

void Network::Write(std::uint64_t id, std::string message, bool awaitsReply) {
  // Made on the caller's thread, so the ticket exists before the loop gets to the message.
  Ticket ticket = awaitsReply ? std::make_shared<RequestUnderWay>() : nullptr;
  asio::post(state_->Events.Io(),
             [&state = *state_, id, message = std::move(message), ticket = std::move(ticket)]() mutable {
               // Posted work runs in order on the one thread, so the channel is there: opening was
               // posted before, and closing comes after the last write. An unknown id would throw
               // out of the loop.
               state.Channels.at(id)->Write(std::move(message), std::move(ticket));
             });
}

void Network::CloseSocket(std::uint64_t id) {
  asio::post(state_->Events.Io(),
             [&state = *state_, id] { state.Channels.extract(id).mapped()->End(Failure("Closed by its owner")); });
}

std::vector<NetworkEvent> Network::TakeEvents() {
  return state_->Events.TakeEvents();
}

}  // namespace Crownspire::Services
