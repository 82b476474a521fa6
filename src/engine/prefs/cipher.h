#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Authenticated encryption (AES-256-GCM) with a random nonce for each message.
namespace Crownspire::Cipher {

constexpr std::size_t KeySize = 32;

std::string Encrypt(std::string_view key, std::string_view plain);
/// None when the message was altered or made with another key.
std::optional<std::string> Decrypt(std::string_view key, std::string_view message);

}  // namespace Crownspire::Cipher
