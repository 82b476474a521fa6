/*
 * Speaks HTTP and WebSocket to a local server byte by byte over a blocking TCP socket. Reads build
 * on ReadMore, which appends whatever has arrived; ReadUntil repeats it up to a given text, and
 * ReadReply goes on to the end of the body. Silence from the server becomes an exception, whereas
 * a closed connection is an ordinary result. Post and TextFrame only build bytes, which the caller
 * then writes.
 */
#include "server/support/raw_connection.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace Crownspire::Testing {

RawConnection::RawConnection(std::uint16_t port) : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // Limits each single send and recv to 30 seconds. When the time is up the call fails with
  // EAGAIN, which Write and ReadMore turn into an exception, so a stuck server can't hang the
  // test.
  const timeval patience{.tv_sec = 30};
  setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  setsockopt(descriptor_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    throw std::system_error(errno, std::generic_category(), "Can't connect");
  }
}

RawConnection::~RawConnection() {
  close(descriptor_);
}

bool RawConnection::Write(std::string_view bytes) const {
  // Without MSG_NOSIGNAL, writing to a connection that the server has closed would raise SIGPIPE
  // and end the test program.
  if (send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0) return true;
  if (errno == EAGAIN) throw std::runtime_error("The server neither reads nor closes");
  return false;
}

void RawConnection::FinishWriting() const {
  // Shuts the sending half only; replies can still be read.
  shutdown(descriptor_, SHUT_WR);
}

bool RawConnection::ReadMore(std::string& received) const {
  std::array<char, 32 << 10> buffer;
  const auto count = recv(descriptor_, buffer.data(), buffer.size(), 0);
  if (count < 0 && errno == EAGAIN) throw std::runtime_error("The server neither answers nor closes");
  if (count > 0) received.append(buffer.data(), count);
  // Zero is an orderly end and a negative count a failure such as a reset; both count as the end
  // of the connection.
  return count > 0;
}

std::string RawConnection::ReadUntil(std::string_view text) const {
  // An empty text would be found at once, so it is taken to mean reading to the end. Everything
  // received is searched after each read, which also finds a text split between two reads. The
  // result may go on past the text.
  std::string received;
  while ((text.empty() || received.find(text) == std::string::npos) && ReadMore(received)) continue;
  return received;
}

std::string RawConnection::ReadReply() const {
  constexpr std::string_view HeaderEnd = "\r\n\r\n";
  constexpr std::string_view LengthField = "Content-Length: ";
  std::string reply = ReadUntil(HeaderEnd);
  const auto field = reply.find(LengthField);
  if (field == std::string::npos) throw std::runtime_error("Not a reply: " + reply);
  // With the blank line at 120 and a length of 45, the reply ends at 120 + 4 + 45 = 169 bytes.
  // Part of the body may have come with the header already, so only the rest is read. std::stoul
  // stops at the line's end.
  const auto size = reply.find(HeaderEnd) + HeaderEnd.size() + std::stoul(reply.substr(field + LengthField.size(), 10));
  while (reply.size() < size && ReadMore(reply)) continue;
  return reply;
}

std::string RawConnection::Post(const std::string& path, const std::string& authorization, const std::string& body) {
  return "POST " + path + " HTTP/1.1\r\nHost: localhost\r\nAuthorization: " + authorization +
         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

void RawConnection::OpenSocket(const std::string& token) const {
  Write(
      "GET /v1/socket HTTP/1.1\r\nHost: localhost\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
      "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nAuthorization: Bearer " +
      token + "\r\n\r\n");
  if (!ReadUntil("\r\n\r\n").starts_with("HTTP/1.1 101")) throw std::runtime_error("The socket was refused");
}

// WebSocket requires clients to mask their frames. The mask is XORed with the payload, so four
// zero bytes meet the rule and leave the text readable.
std::string RawConnection::TextFrame(std::string_view payload) {
  const std::size_t size = payload.size();
  // The final fragment bit and the opcode for text.
  std::string frame = "\x81";
  if (size < 126) {
    // The high bit says that a mask follows, and the rest is the length: 5 bytes give 0x85.
    frame += static_cast<char>(0x80 | size);
  } else {
    // 0xFE is the mask bit with 126, which announces a 16-bit length, high byte first: 300 becomes
    // 0x01 0x2C. The payload may therefore have at most 65535 bytes.
    frame += {'\xfe', static_cast<char>(size >> 8), static_cast<char>(size)};
  }
  return frame.append(4, '\0').append(payload);
}

}  // namespace Crownspire::Testing
