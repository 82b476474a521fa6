#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Crownspire::Testing {

/// A blocking loopback connection, for saying what the client library never would.
class RawConnection {
 public:
  explicit RawConnection(std::uint16_t port);
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  /// False when the server has closed the connection.
  bool Write(std::string_view bytes) const;
  /// Tells the server that nothing more will come.
  void FinishWriting() const;
  /// Reads until the text has come, or the connection ends. Throws after half a minute of silence.
  std::string ReadUntil(std::string_view text) const;
  std::string ReadToEnd() const { return ReadUntil({}); }
  /// Reads one HTTP reply, header and body.
  std::string ReadReply() const;

  /// The bytes of a request that leaves the connection open.
  static std::string Post(const std::string& path, const std::string& authorization, const std::string& body);

  /// For waiting on several connections at once.
  int Descriptor() const { return descriptor_; }

  /// Upgrades to the realtime socket, or throws.
  void OpenSocket(const std::string& token) const;
  /// A client's text frame, with a mask that changes nothing.
  static std::string TextFrame(std::string_view payload);

 private:
  /// False at the end of the connection.
  bool ReadMore(std::string& received) const;

  int descriptor_;
};

}  // namespace Crownspire::Testing
