// SPDX-License-Identifier: MIT
#include "readers/zip_package.h"

#include <zip.h>

#include <algorithm>

namespace tallybird::readers {
namespace {

struct CloseFile {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

void ZipPackage::Close::operator()(zip* archive) const { zip_discard(archive); }

std::optional<ZipPackage> ZipPackage::open(std::string_view bytes) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_error_fini(&error);
  if (source == nullptr) return std::nullopt;
  zip_error_init(&error);
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  zip_error_fini(&error);
  if (archive == nullptr) {
    zip_source_free(source);
    return std::nullopt;
  }
  return ZipPackage(archive);
}

bool ZipPackage::contains(const std::string& name) const {
  return zip_name_locate(archive_.get(), name.c_str(), 0) >= 0;
}

ReadError ZipPackage::read(const std::string& name, std::string& out) const {
  out.clear();
  const ReadError e = stream(name, [&](std::string_view piece) {
    out.append(piece);
    return true;
  });
  if (e != ReadError::None) out.clear();
  return e;
}

ReadError ZipPackage::stream(const std::string& name,
                             const std::function<bool(std::string_view)>& take) const {
  zip_stat_t info;
  zip_stat_init(&info);
  if (zip_stat(archive_.get(), name.c_str(), 0, &info) != 0) return ReadError::Damaged;
  constexpr zip_uint64_t kNeeded = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_INDEX;
  if ((info.valid & kNeeded) != kNeeded) return ReadError::Damaged;
  if ((info.valid & ZIP_STAT_ENCRYPTION_METHOD) && info.encryption_method != ZIP_EM_NONE) {
    return ReadError::Encrypted;
  }
  if (info.size > kMaxEntryBytes ||
      (info.size > kSmallEntryBytes && info.size / kMaxInflateRatio > info.comp_size) ||
      info.size > kMaxInflatedBytes - inflated_) {
    return ReadError::TooLarge;
  }
  std::unique_ptr<zip_file_t, CloseFile> file(zip_fopen_index(archive_.get(), info.index, 0));
  if (!file) return ReadError::Damaged;
  // The declared size is all an entry may inflate to: each piece asks for one byte more than
  // what is left of it, so that an entry that inflates past it shows.
  std::string piece(std::min<std::size_t>(info.size + 1, kStreamChunkBytes), '\0');
  std::size_t got = 0;
  while (true) {
    const std::size_t want = std::min<std::size_t>(piece.size(), info.size - got + 1);
    const zip_int64_t n = zip_fread(file.get(), piece.data(), want);
    if (n < 0) return ReadError::Damaged;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
    if (got > info.size) return ReadError::Damaged;
    inflated_ += static_cast<std::size_t>(n);
    if (!take(std::string_view(piece.data(), static_cast<std::size_t>(n)))) return ReadError::None;
  }
  return got == info.size ? ReadError::None : ReadError::Damaged;
}

}  // namespace tallybird::readers
