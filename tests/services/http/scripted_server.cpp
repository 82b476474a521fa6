/*
 * Listens on a loopback port and serves one connection after another from a background thread,
 * over plain TCP or TLS. The port is open before the constructor returns, so a client may connect
 * at once. The thread counts request heads in requests_, which WaitForRequest polls, and the
 * destructor ends the accept loop before it joins.
 */
#include "services/http/scripted_server.h"

#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <stdexcept>

namespace Crownspire::Testing {
namespace {

using Bio = std::unique_ptr<BIO, decltype(&BIO_free_all)>;

std::shared_ptr<SSL_CTX> SelfSignedContext(const std::string& certificateFile) {
  const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  const std::shared_ptr<X509> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  // The temporary closes the file at the end of this statement, so the certificate is complete
  // before the server starts.
  PEM_write_bio_X509(Bio(BIO_new_file(certificateFile.c_str(), "w"), BIO_free_all).get(), certificate.get());

  std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  SSL_CTX_use_certificate(context.get(), certificate.get());
  SSL_CTX_use_PrivateKey(context.get(), key.get());
  return context;
}

void Answer(int connection, SSL_CTX* tls, const std::string& reply, std::atomic<int>& requests) {
  BIO* socket = BIO_new_socket(connection, BIO_CLOSE);
  // Freeing the chain also closes the connection, through BIO_CLOSE on the socket at its end.
  const Bio stream(tls != nullptr ? BIO_push(BIO_new_ssl(tls, 0), socket) : socket, BIO_free_all);
  std::string request;
  char byte = 0;
  // With no reply this reads on until the client hangs up or the read fails.
  while ((reply.empty() || !request.ends_with("\r\n\r\n")) && BIO_read(stream.get(), &byte, 1) == 1) {
    request += byte;
    // Only the first blank line counts, so one in a body adds nothing: a head of 18 bytes has it
    // at 14, which is 18 - 4.
    if (request.ends_with("\r\n\r\n") && request.find("\r\n\r\n") == request.size() - 4) ++requests;
  }
  BIO_write(stream.get(), reply.data(), static_cast<int>(reply.size()));
}

}  // namespace

ScriptedServer::ScriptedServer(std::string reply, const std::string& certificateFile)
    : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
  // Otherwise a write to a client that has gone could end the whole process.
  signal(SIGPIPE, SIG_IGN);
  // The port stays 0, so the system picks a free one, which getsockname then reads back.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* raw = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener_, raw, size) != 0 || listen(listener_, 8) != 0 || getsockname(listener_, raw, &size) != 0) {
    throw std::runtime_error("Can't listen");
  }
  portSuffix_ = ':' + std::to_string(ntohs(address.sin_port));
  const auto tls = certificateFile.empty() ? nullptr : SelfSignedContext(certificateFile);
  thread_ = std::thread([this, tls, reply = std::move(reply)] {
    for (int connection = 0; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
      Answer(connection, tls.get(), reply, requests_);
    }
  });
}

void ScriptedServer::WaitForRequest() const {
  for (int waited = 0; requests_ == 0; ++waited) {
    if (waited == 10'000) throw std::runtime_error("No request came in");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

ScriptedServer::~ScriptedServer() {
  // On Linux this makes the waiting accept fail. The close waits for the join, so the thread can't
  // accept on a descriptor number that has been reused.
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
  close(listener_);
}

}  // namespace Crownspire::Testing
