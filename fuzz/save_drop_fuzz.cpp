// SPDX-License-Identifier: MIT
// A page saved and dropped back, on any text of up to a page. The save writes the text in
// Windows-1252 and then CR LF; read back as a drop, it gives the text as the code page holds
// it (each character the code page lacks as "?", a surrogate pair as one) with every line end
// (CR LF, CR or LF) as CR LF. The one exception is a text whose own bytes read as UTF-8: they
// start with the UTF-8 byte order mark, or they are valid UTF-8 holding a multi-byte sequence
// (a UTF-8 sequence written as Windows-1252 characters, such as "Ã©") and no character below
// U+0800 that Windows-1252 lacks; the drop then gives that UTF-8 reading.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/editor_state.h"
#include "files/code_page.h"
#include "files/drop_text.h"
#include "fuzz/drop_reference.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_text.h"

namespace {

using namespace tallybird::fuzzing;
using tallybird::files::Encoding;

constexpr std::size_t kAll = 3 * tallybird::kPageLimit;  // characters: more than a page gives

// What a drop of the one file `bytes` gives.
std::u16string dropped(std::string_view bytes) {
  tallybird::files::EncodingRule rule;
  rule.feed(bytes);
  tallybird::files::DropText text(kAll);
  tallybird::files::FileDecoder decoder(rule.decide(true), text);
  decoder.feed(bytes);
  decoder.finish();
  return text.take();
}

// `chars` with every line end as CR LF.
std::u16string lineEndsAsCrLf(std::u16string chars) { return withLineEnds(chars + u"\r\n"); }

// Whether the saved bytes of a page's text read as UTF-8.
bool readAsUtf8(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) return true;
  const bool multiByte = std::any_of(bytes.begin(), bytes.end(), [](char b) { return b & 0x80; });
  return multiByte && bytesView(bytes).isValidUtf8() &&
         !outsideWindows1252(QString::fromUtf8(bytesView(bytes)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string page = textFromBytes(data, size, tallybird::kPageLimit);
  const std::string bytes = tallybird::files::encodeCp1252(page);
  const std::u16string back = dropped(bytes + "\r\n");
  if (readAsUtf8(bytes)) {
    require(back == lineEndsAsCrLf(charsOfWhole(bytes, Encoding::Utf8)),
            "a page whose bytes are UTF-8 does not come back as their UTF-8 reading");
  } else {
    require(back == lineEndsAsCrLf(tallybird::files::decodeCp1252(bytes)),
            "a saved page dropped back is not the text as the code page holds it");
  }
  return 0;
}
