#include "server/floors.h"

#include <sqlite3.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <thread>

#include "server/driving.h"

namespace Crownspire::Load {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;
using Socket = asio::basic_stream_socket<tcp, asio::io_context::executor_type>;

class BareSession : public std::enable_shared_from_this<BareSession> {
 public:
  explicit BareSession(Socket socket) : socket_(std::move(socket)) {
    socket_.set_option(tcp::no_delay(true));
    reply_.body() = "1773230400";
    reply_.prepare_payload();
  }

  void Read() {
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
  void Accept() {
    Acceptor.async_accept(Io, [this](error_code error, Socket socket) {
      if (error) return;
      std::make_shared<BareSession>(std::move(socket))->Read();
      Accept();
    });
  }

  asio::io_context Io{1};
  tcp::acceptor Acceptor{Io, {asio::ip::address_v4::loopback(), 0}};
  std::jthread Thread;
};

BareEndpoint::BareEndpoint() : state_(std::make_unique<State>()) {
  state_->Accept();
  state_->Thread = std::jthread([this] { state_->Io.run(); });
}

BareEndpoint::~BareEndpoint() {
  state_->Io.stop();
}

std::uint16_t BareEndpoint::Port() const {
  return state_->Acceptor.local_endpoint().port();
}

double BareSqliteCommitRate(const std::string& folder, double seconds) {
  sqlite3* opened = nullptr;
  sqlite3_open((folder + "/bare.sqlite").c_str(), &opened);
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(opened, sqlite3_close);
  sqlite3_exec(opened, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE scores (score)", nullptr,
               nullptr, nullptr);
  sqlite3_stmt* prepared = nullptr;
  sqlite3_prepare_v2(opened, "INSERT INTO scores VALUES (random())", -1, &prepared, nullptr);
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> insert(prepared, sqlite3_finalize);

  const Stopwatch watch;
  int commits = 0;
  for (; watch.Seconds() < seconds; ++commits) {
    if (sqlite3_step(prepared) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(opened));
    sqlite3_reset(prepared);
  }
  return commits / watch.Seconds();
}

}  // namespace Crownspire::Load
