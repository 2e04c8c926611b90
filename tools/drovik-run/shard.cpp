#include "shard.h"

#include <charconv>

namespace drovik_run {
namespace {

std::optional<unsigned> Count(std::string_view digits) {
  unsigned value = 0;
  if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

}  // namespace

std::optional<Shard> ParseShard(const std::string& text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos) return std::nullopt;
  const std::string_view all(text);
  std::optional<unsigned> k = Count(all.substr(0, slash)), n = Count(all.substr(slash + 1));
  if (!k || !n || *k < 1 || *k > *n || *n > kMaxShards) return std::nullopt;
  return Shard{*k, *n};
}

std::vector<std::string> ShardOf(const std::vector<std::string>& scripts, Shard shard) {
  // Slice k holds the scripts from (k-1)*M/N up to k*M/N.
  const std::size_t m = scripts.size();
  const std::size_t first = (shard.k - 1) * m / shard.n, end = shard.k * m / shard.n;
  return std::vector<std::string>(scripts.begin() + static_cast<std::ptrdiff_t>(first),
                                  scripts.begin() + static_cast<std::ptrdiff_t>(end));
}

}  // namespace drovik_run
