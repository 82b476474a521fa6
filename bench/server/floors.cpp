/*
 * Measures how fast Beast, SQLite and PostgreSQL work alone, to set beside the rates of the real
 * server. BareEndpoint starts accepting and then gives each io_context a thread of its own. An
 * accepted connection becomes a BareSession on one of those contexts, where a read and a write
 * start each other until one of them fails. The commit rates repeat a one-row insert against a
 * Stopwatch and divide by the time that really passed, which may run a little over the time asked
 * for.
 */
#include "server/floors.h"

#include <libpq-fe.h>
#include <sqlite3.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include "server/driving.h"
#include "server/server_options.h"

namespace Crownspire::Load {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;
using Socket = asio::basic_stream_socket<tcp, asio::io_context::executor_type>;

// Lives through the shared pointer in its pending handler. When a read or write fails, nothing new
// is started, the last pointer goes and the socket closes. A shared_ptr must therefore hold the
// session before Read is called.
class BareSession : public std::enable_shared_from_this<BareSession> {
 public:
  explicit BareSession(Socket socket) : socket_(std::move(socket)) {
    socket_.set_option(tcp::no_delay(true));
    reply_.body() = "1773230400";
    // Sets the Content-Length of 10, which tells the client where the reply ends on a connection
    // that stays open.
    reply_.prepare_payload();
  }

  auto Executor() { return socket_.get_executor(); }

  void Read() {
    // Beast must read into an empty message. buffer_ isn't cleared, as it may hold bytes of the
    // next request.
    request_ = {};
    http::async_read(socket_, buffer_, request_, [self = shared_from_this()](error_code error, std::size_t) {
      if (!error) self->Write();
    });
  }

 private:
  void Write() {
    http::async_write(socket_, reply_, [self = shared_from_this()](error_code error, std::size_t) {
      if (!error) self->Read();
    });
  }

  Socket socket_;
  boost::beast::flat_buffer buffer_;
  http::request<http::string_body> request_;
  http::response<http::string_body> reply_;
};

}  // namespace

struct BareEndpoint::State {
  State() {
    const int threads = Server::NetworkThreadsFor(std::thread::hardware_concurrency());
    for (int number = 0; number < threads; ++number) Contexts.push_back(std::make_unique<asio::io_context>(1));
    Acceptor.emplace(*Contexts.front(), tcp::endpoint{asio::ip::address_v4::loopback(), 0});
  }

  void Accept() {
    // Connections take the threads in turn, as the server's do.
    asio::io_context& context = *Contexts[NextContext++ % Contexts.size()];
    // The handler runs on the acceptor's own context, the first, though the new socket belongs to
    // the chosen one. So one thread at a time touches NextContext, and the first read is posted
    // over to the socket's thread.
    Acceptor->async_accept(context, [this](error_code error, Socket socket) {
      if (error) return;
      auto session = std::make_shared<BareSession>(std::move(socket));
      asio::post(session->Executor(), [session] { session->Read(); });
      Accept();
    });
  }

  // Members are destroyed from last to first, so the threads are joined while the contexts they
  // run still exist.
  std::vector<std::unique_ptr<asio::io_context>> Contexts;
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> Guards;
  std::optional<tcp::acceptor> Acceptor;
  std::size_t NextContext = 0;
  std::vector<std::jthread> Threads;
};

BareEndpoint::BareEndpoint() : state_(std::make_unique<State>()) {
  state_->Accept();
  for (auto& context : state_->Contexts) {
    // At the start only the first context has work, the pending accept. Without a guard, run()
    // could return at once on the others.
    state_->Guards.push_back(asio::make_work_guard(*context));
    state_->Threads.emplace_back([&io = *context] { io.run(); });
  }
}

BareEndpoint::~BareEndpoint() {
  for (auto& context : state_->Contexts) context->stop();
}

std::uint16_t BareEndpoint::Port() const {
  return state_->Acceptor->local_endpoint().port();
}

double BareSqliteCommitRate(const std::string& folder, double seconds) {
  sqlite3* opened = nullptr;
  sqlite3_open((folder + "/bare.sqlite").c_str(), &opened);
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(opened, sqlite3_close);
  sqlite3_exec(opened, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE scores (score)", nullptr,
               nullptr, nullptr);
  sqlite3_stmt* prepared = nullptr;
  sqlite3_prepare_v2(opened, "INSERT INTO scores VALUES (random())", -1, &prepared, nullptr);
  // Declared after db so that it is finalized first: sqlite3_close refuses while a statement is
  // open.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> insert(prepared, sqlite3_finalize);

  const Stopwatch watch;
  int commits = 0;
  for (; watch.Seconds() < seconds; ++commits) {
    // Outside a transaction each insert is one of its own, so one step is one commit.
    if (sqlite3_step(prepared) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(opened));
    sqlite3_reset(prepared);
  }
  return commits / watch.Seconds();
}

int PostgresConnectionLimit(const std::string& url) {
  const std::unique_ptr<PGconn, decltype(&PQfinish)> db(PQconnectdb(url.c_str()), PQfinish);
  if (PQstatus(db.get()) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(db.get()));
  // Where PostgreSQL doesn't know reserved_connections, the true gives null instead of an error,
  // and it counts as 0: 100 - 3 - 0 leaves 97.
  const std::unique_ptr<PGresult, decltype(&PQclear)> result(
      PQexec(db.get(),
             "SELECT current_setting('max_connections')::int"
             " - current_setting('superuser_reserved_connections')::int"
             " - COALESCE(current_setting('reserved_connections', true)::int, 0)"),
      PQclear);
  if (PQresultStatus(result.get()) != PGRES_TUPLES_OK) throw std::runtime_error(PQerrorMessage(db.get()));
  return std::stoi(PQgetvalue(result.get(), 0, 0));
}

double BarePostgresCommitRate(const std::string& url, int connections, double seconds) {
  using Handle = std::unique_ptr<PGconn, decltype(&PQfinish)>;
  const auto run = [](PGconn* db, const char* sql) {
    const std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(db, sql), PQclear);
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) throw std::runtime_error(PQerrorMessage(db));
  };
  std::vector<Handle> handles;
  for (int number = 0; number < connections; ++number) {
    handles.emplace_back(PQconnectdb(url.c_str()), PQfinish);
    if (PQstatus(handles.back().get()) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(handles.back().get()));
  }
  run(handles.front().get(),
      "SET client_min_messages = warning; DROP TABLE IF EXISTS bare_commits; CREATE TABLE bare_commits (score BIGINT)");
  std::atomic<int> commits = 0;
  const Stopwatch watch;
  std::vector<std::future<void>> threads;
  for (Handle& handle : handles) {
    // Two threads mustn't use one PGconn at once, so each thread has its own.
    threads.push_back(std::async(std::launch::async, [&, db = handle.get()] {
      while (watch.Seconds() < seconds) {
        run(db, "INSERT INTO bare_commits VALUES (random() * 1000000)");
        ++commits;
      }
    }));
  }
  for (auto& thread : threads) thread.get();
  const double rate = commits / watch.Seconds();
  run(handles.front().get(), "DROP TABLE bare_commits");
  return rate;
}

}  // namespace Crownspire::Load
