// SPDX-License-Identifier: MIT
// The readers of text formats: Markdown as rendered, and the cue text of subtitles.
#pragma once

#include <QStringView>

#include "readers/text_builder.h"

namespace tallybird::readers {

// Markdown (CommonMark with GitHub's tables, strike-through and task lists), read with md4c: the
// text as it renders, without its marks, link targets or images.
void readMarkdown(QStringView markdown, TextBuilder& out);

// SubRip: each cue's text, its lines kept, without numbers, timings or tags.
void readSubRip(QStringView subtitles, TextBuilder& out);

// WebVTT: each cue's text, its lines kept, without the header, identifiers, timings, notes,
// styles, regions or tags.
void readWebVtt(QStringView subtitles, TextBuilder& out);

}  // namespace tallybird::readers
