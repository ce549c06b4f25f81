// SPDX-License-Identifier: MIT
#include "readers/zip_package.h"

#include <zip.h>

#include "readers/entry_stream.h"

namespace tallybird::readers {
namespace {

// Entries larger than this inflate ahead of their reader: below it a thread costs more than
// it saves.
constexpr std::size_t kInflateAheadBytes = std::size_t{1} << 20;

}  // namespace

// Closes without writing anything back, and frees the source that a successful open handed to the
// archive.
void ZipPackage::Close::operator()(zip* archive) const { zip_discard(archive); }

std::optional<ZipPackage> ZipPackage::open(std::string_view bytes) {
  zip_error_t error;
  zip_error_init(&error);
  // The 0 keeps `bytes` the caller's: libzip reads them in place and does not free them.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_error_fini(&error);
  if (source == nullptr) return std::nullopt;
  zip_error_init(&error);
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  zip_error_fini(&error);
  if (archive == nullptr) {
    // libzip takes over the source only when the open succeeds, so after a failure it is still
    // ours to free.
    zip_source_free(source);
    return std::nullopt;
  }
  return ZipPackage(archive);
}

bool ZipPackage::contains(const std::string& name) const {
  // Index 0 is a real entry, and a missing name gives -1, hence >= 0.
  return zip_name_locate(archive_.get(), name.c_str(), 0) >= 0;
}

ReadError ZipPackage::read(const std::string& name, std::string& out) const {
  out.clear();
  const ReadError e = stream(name, [&](std::string_view piece) {
    out.append(piece);
    return true;
  });
  // Pieces appended before the error are dropped, so a failed read never leaves half an entry in
  // `out`.
  if (e != ReadError::None) out.clear();
  return e;
}

ReadError ZipPackage::stream(const std::string& name, const PieceTaker& take) const {
  zip_stat_t info;
  zip_stat_init(&info);
  if (zip_stat(archive_.get(), name.c_str(), 0, &info) != 0) return ReadError::Damaged;
  constexpr zip_uint64_t kNeeded = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_INDEX;
  // libzip flags the fields it filled in; the limits below mean nothing without both sizes.
  if ((info.valid & kNeeded) != kNeeded) return ReadError::Damaged;
  if ((info.valid & ZIP_STAT_ENCRYPTION_METHOD) && info.encryption_method != ZIP_EM_NONE) {
    return ReadError::Encrypted;
  }
  // Checked on the declared sizes, before anything inflates. Dividing avoids an overflowing
  // product but rounds down: were the ratio 100, 10 compressed bytes would allow 1,099 and refuse
  // 1,100. The last test needs inflated_ to stay within kMaxInflatedBytes, or the unsigned
  // subtraction wraps.
  if (info.size > kMaxEntryBytes ||
      (info.size > kSmallEntryBytes && info.size / kMaxInflateRatio > info.comp_size) ||
      info.size > kMaxInflatedBytes - inflated_) {
    return ReadError::TooLarge;
  }
  zip_file_t* file = zip_fopen_index(archive_.get(), info.index, 0);
  if (file == nullptr) return ReadError::Damaged;
  EntryStream entry(file, info.size);
  // A large entry inflates on a thread of its own while the reader parses it.
  const ReadError e =
      info.size > kInflateAheadBytes ? entry.inflateAhead(take) : entry.inflate(take);
  // Added after errors and early stops too, and again each time the same entry is read.
  inflated_ += entry.inflated();
  return e;
}

}  // namespace tallybird::readers
