// SPDX-License-Identifier: MIT
// The documents module as a program without Qt loads it: by dlopen, through its C entry point.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "readers/document.h"
#include "readers/documents_module.h"
#include "test_support/readers.h"

using namespace tallybird;
namespace fixtures = tallybird::testing;

namespace {

// Loads the module at run time and calls it through two function pointers, as a C caller would.
// SetUp opens the library and resolves both symbols before each test, and TearDown closes it. A
// document that read_ fills goes back through free_ while the module is still loaded.
class DocumentsModule : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = dlopen(DOCUMENTS_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module_, nullptr) << dlerror();
    read_ = reinterpret_cast<TallybirdReadDocument>(dlsym(module_, TALLYBIRD_READ_DOCUMENT));
    free_ = reinterpret_cast<TallybirdFreeDocument>(dlsym(module_, TALLYBIRD_FREE_DOCUMENT));
    ASSERT_NE(read_, nullptr);
    ASSERT_NE(free_, nullptr);
  }
  void TearDown() override {
    // TearDown runs even when an assertion in SetUp failed, so the handle may be null.
    if (module_ != nullptr) dlclose(module_);
  }

  void* module_ = nullptr;
  TallybirdReadDocument read_ = nullptr;
  TallybirdFreeDocument free_ = nullptr;
};

TEST_F(DocumentsModule, GivesTheTextAsUtf8AndTheFormatFound) {
  const std::string docx =
      fixtures::docxOf("<w:p><w:r><w:t>Camión</w:t></w:r></w:p><w:p><w:r><w:t>b</w:t></w:r></w:p>");
  TallybirdDocument d = read_(docx.data(), docx.size(), static_cast<int>(readers::Format::Zip));
  EXPECT_EQ(d.error, 0);
  EXPECT_EQ(std::string_view(d.format), "docx");
  // The view takes its length from d.size, so the check does not rely on a terminator.
  EXPECT_EQ(std::string_view(d.text, d.size), "Camión\nb\n");
  EXPECT_EQ(d.why, nullptr);
  free_(&d);
  // free_ also clears the pointer in the caller's struct.
  EXPECT_EQ(d.text, nullptr);
}

TEST_F(DocumentsModule, GivesTheErrorAndItsMessage) {
  const std::string pdf = fixtures::pdfOf({{}});
  TallybirdDocument d = read_(pdf.data(), pdf.size(), static_cast<int>(readers::Format::Pdf));
  EXPECT_EQ(d.error, static_cast<int>(readers::ReadError::NoText));
  EXPECT_EQ(d.text, nullptr);
  // Compares characters, not addresses, since the module may hold its own copy of the message.
  EXPECT_STREQ(d.why, readers::errorText(readers::ReadError::NoText));
  free_(&d);
}

}  // namespace
