#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// SHA-256 and HMAC-SHA-256 (FIPS 180-4, RFC 2104), all a work file's seal
// needs: written out here so that the lab's rules, seal included, build and
// run without any library besides the standard one.
namespace lab {

using Digest = std::array<uint8_t, 32>;

Digest sha256(std::string_view data);
Digest hmacSha256(std::string_view key, std::string_view data);
// 64 lowercase hex digits.
std::string hex(const Digest &digest);

} // namespace lab
