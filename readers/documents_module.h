/* SPDX-License-Identifier: MIT */
/* The entry point of the module tallybird_documents, which a program with no Qt of its own (the
 * terminal counter) loads with dlopen for a file that sniffFormat() finds to be a document:
 * the text the readers read from it, as UTF-8. Plain C, so that loader and module need share
 * nothing else. */
#pragma once
/* NOLINTBEGIN(modernize-deprecated-headers, modernize-use-using): C has neither <cstddef> nor
 * using. */

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The module's file name, and the names of its two functions. */
#define TALLYBIRD_DOCUMENTS_MODULE "tallybird_documents.so"
#define TALLYBIRD_READ_DOCUMENT "tallybird_read_document"
#define TALLYBIRD_FREE_DOCUMENT "tallybird_free_document"

struct TallybirdDocument {
  char* text;         /* UTF-8, each paragraph ended by LF; NULL unless error is 0 */
  size_t size;        /* bytes of text */
  int error;          /* 0, or a readers::ReadError other than None */
  const char* format; /* the format found, as formatName() names it */
  const char* why;    /* the message for error, in Spanish; NULL when error is 0 */
};

/* Reads the document of `size` bytes at `data`, of the format `format` (a readers::Format).
 * Free what it gives with tallybird_free_document. */
typedef struct TallybirdDocument (*TallybirdReadDocument)(const char* data, size_t size,
                                                          int format);
typedef void (*TallybirdFreeDocument)(struct TallybirdDocument* document);

#ifdef __cplusplus
}
#endif
/* NOLINTEND(modernize-deprecated-headers, modernize-use-using) */
