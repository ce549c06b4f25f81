// SPDX-License-Identifier: MIT
// libxml2 reports a few errors (of a document's encoding, of its input) to the thread's own
// handler rather than to the parser's, which prints them: a QuietLibxmlErrors keeps them from
// printing while it lives, and gives the thread its handler back after.
#pragma once

#include <libxml/xmlerror.h>

namespace tallybird::readers {

class QuietLibxmlErrors {
 public:
  QuietLibxmlErrors() : handler_(xmlStructuredError), context_(xmlStructuredErrorContext) {
    xmlSetStructuredErrorFunc(nullptr, [](void*, xmlErrorPtr) {});
  }
  ~QuietLibxmlErrors() { xmlSetStructuredErrorFunc(context_, handler_); }
  QuietLibxmlErrors(const QuietLibxmlErrors&) = delete;
  QuietLibxmlErrors& operator=(const QuietLibxmlErrors&) = delete;

 private:
  xmlStructuredErrorFunc handler_;
  void* context_;
};

}  // namespace tallybird::readers
