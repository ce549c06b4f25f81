// SPDX-License-Identifier: MIT
#include "contar/documents.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <filesystem>

#include "contar/os_input.h"
#include "contar/texts.h"
#include "readers/document.h"
#include "readers/documents_module.h"

namespace tallybird::contar {
namespace {

constexpr std::size_t kChunk = std::size_t{1} << 20;  // bytes read at a time

// The two entry points of the documents module, or none when it cannot be loaded.
struct Module {
  TallybirdReadDocument read = nullptr;
  TallybirdFreeDocument free = nullptr;
};

// Loads the module once, from beside the program (the build tree) or from the library folder
// of the prefix it is installed in; it stays loaded for the process's life.
const Module& documentsModule() {
  static const Module module = [] {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder = self.parent_path();
    for (const std::filesystem::path& candidate :
         {folder / TALLYBIRD_DOCUMENTS_MODULE,
          (folder / TALLYBIRD_DOCUMENTS_FROM_BINDIR / TALLYBIRD_DOCUMENTS_MODULE)
              .lexically_normal()}) {
      void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (handle == nullptr) continue;
      return Module{
          reinterpret_cast<TallybirdReadDocument>(::dlsym(handle, TALLYBIRD_READ_DOCUMENT)),
          reinterpret_cast<TallybirdFreeDocument>(::dlsym(handle, TALLYBIRD_FREE_DOCUMENT))};
    }
    return Module{};
  }();
  return module;
}

// The whole file, or up to one byte past what a document may hold.
std::optional<std::string> readWhole(const std::string& name) {
  const Fd file(openInput(name));
  if (file.get() < 0) return std::nullopt;
  std::string bytes;
  while (bytes.size() <= readers::kMaxDocumentBytes) {
    const std::size_t start = bytes.size();
    bytes.resize(start + kChunk);
    const std::ptrdiff_t got = readSome(file.get(), bytes.data() + start, kChunk, start);
    if (got < 0) return std::nullopt;
    bytes.resize(start + static_cast<std::size_t>(got));
    if (got == 0) break;
  }
  return bytes;
}

}  // namespace

readers::Format formatOf(const std::string& name) {
  if (name == kStandardInput) return readers::Format::Text;  // read as it comes
  const Fd file(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.get() < 0) return readers::Format::Text;
  std::string head(readers::kSniffBytes, '\0');
  const std::ptrdiff_t got = readSome(file.get(), head.data(), head.size(), 0);
  if (got < 0) return readers::Format::Text;
  head.resize(static_cast<std::size_t>(got));
  return readers::sniffFormat(head, name);
}

DocumentText documentText(const std::string& name, readers::Format format) {
  DocumentText result{.format = readers::formatName(format)};
  const Module& module = documentsModule();
  if (module.read == nullptr || module.free == nullptr) {
    result.error = texts::kNoDocumentsModule;
    return result;
  }
  const std::optional<std::string> bytes = readWhole(name);
  if (!bytes) {
    result.error = texts::kUnreadableShort;
    return result;
  }
  TallybirdDocument document = module.read(bytes->data(), bytes->size(), static_cast<int>(format));
  result.format = document.format;
  if (document.error == static_cast<int>(readers::ReadError::NotADocument)) {
    result.notADocument = true;
  } else if (document.error != 0) {
    result.error = document.why;
  } else {
    result.text.emplace(document.text, document.size);
  }
  module.free(&document);
  return result;
}

}  // namespace tallybird::contar
