// SPDX-License-Identifier: MIT
// Entries of a zip package inflated piece by piece: small ones in the reader's thread, large
// ones ahead of it on a thread of their own, with the same bytes and errors either way.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "readers/zip_package.h"
#include "test_support/readers.h"

namespace fixtures = tallybird::testing;
using tallybird::readers::EntryStream;
using tallybird::readers::ReadError;
using tallybird::readers::ZipPackage;

namespace {

// Bytes that deflate no smaller, the same on every run.
std::string noise(std::size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

struct EntryCase {
  const char* what;
  std::size_t size;
  bool stored;
};

constexpr EntryCase kEntries[] = {
    {"a small entry, inflated where it is read", 1000, false},
    {"a large entry, inflated ahead", 3 * EntryStream::kPieceBytes* EntryStream::kPiecesAhead,
     false},
    {"a large stored entry", 5 * EntryStream::kPieceBytes + 1, true},
};

TEST(ZipPackage, GivesAnEntryWholeInPiecesInOrder) {
  for (const EntryCase& c : kEntries) {
    const std::string bytes = noise(c.size);
    const std::string zip = fixtures::zipOf({{"e", bytes, c.stored}});
    const std::optional<ZipPackage> package = ZipPackage::open(zip);
    ASSERT_TRUE(package) << c.what;
    std::string pieces;
    std::size_t largest = 0;
    EXPECT_EQ(package->stream("e",
                              [&](std::string_view piece) {
                                pieces += piece;
                                largest = std::max(largest, piece.size());
                                return true;
                              }),
              ReadError::None)
        << c.what;
    EXPECT_TRUE(pieces == bytes) << c.what;
    EXPECT_LE(largest, EntryStream::kPieceBytes) << c.what;
    std::string whole;
    EXPECT_EQ(package->read("e", whole), ReadError::None) << c.what;
    EXPECT_TRUE(whole == bytes) << c.what;
  }
}

TEST(ZipPackage, StopsInflatingWhereTheReaderStops) {
  for (const EntryCase& c : kEntries) {
    const std::string zip = fixtures::zipOf({{"e", noise(c.size), c.stored}});
    const std::optional<ZipPackage> package = ZipPackage::open(zip);
    ASSERT_TRUE(package) << c.what;
    int taken = 0;
    EXPECT_EQ(package->stream("e", [&](std::string_view) { return ++taken < 2; }), ReadError::None)
        << c.what;
    EXPECT_EQ(taken, c.size > EntryStream::kPieceBytes ? 2 : 1) << c.what;
  }
}

TEST(ZipPackage, ADamagedEntryIsDamagedWhereverItInflates) {
  for (const EntryCase& c : kEntries) {
    std::string zip = fixtures::zipOf({{"e", noise(c.size), c.stored}});
    // The entry's data begins after its local header: spoil some of it past the header.
    for (std::size_t at = 100; at < 100 + c.size / 2; at += 97)
      zip[at] = static_cast<char>(~zip[at]);
    const std::optional<ZipPackage> package = ZipPackage::open(zip);
    ASSERT_TRUE(package) << c.what;
    std::string whole;
    EXPECT_EQ(package->read("e", whole), ReadError::Damaged) << c.what;
    EXPECT_TRUE(whole.empty()) << c.what;
  }
}

}  // namespace
