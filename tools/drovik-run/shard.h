// Splitting a suite of scripts over the jobs of a CI matrix: the K-th of N
// slices of the script list, so that N jobs that each run their own slice
// of the same list run every script once.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace drovik_run {

struct Shard {
  unsigned k = 1;  // 1-based
  unsigned n = 1;
};

constexpr unsigned kMaxShards = 10000;

// "K/N" with 1 <= K <= N <= kMaxShards, decimal digits only.
std::optional<Shard> ParseShard(const std::string& text);

// The scripts of the shard, in their order: the K-th of N runs of
// consecutive scripts whose lengths differ by one at most. The same list
// always gives the same slices; a slice is empty when the list is shorter
// than N.
std::vector<std::string> ShardOf(const std::vector<std::string>& scripts, Shard shard);

}  // namespace drovik_run
