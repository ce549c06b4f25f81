// SPDX-License-Identifier: MIT
// Reading documents made here, beside what the library underneath does alone: a 1,000-page
// .docx and .odt beside libzip inflating the same entries, a PDF of the same text beside
// poppler's own extraction, and 10 MB of HTML and of Markdown beside QTextDocument loading
// them. Runs on the offscreen platform unless another is set.
#include <poppler-document.h>
#include <poppler-page.h>
#include <zip.h>

#include <QGuiApplication>
#include <QTextDocument>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/paired.h"
#include "readers/read_document.h"
#include "test_support/readers.h"

using namespace tallybird;
using bench::paired;
using bench::timed;

namespace {

constexpr int kPages = 1000;
constexpr int kParagraphsPerPage = 8;
// Both web loops stop at the first block that reaches 10 × 1,048,576 = 10,485,760 bytes, so a
// document runs over by less than one block and its closing tags.
constexpr std::size_t kWebBytes = std::size_t{10} << 20;  // of HTML and of Markdown

// Paragraphs of Spanish-looking words, the same on every run.
std::vector<std::string> paragraphs(std::size_t count) {
  // No word holds a character that is special in XML, HTML or Markdown, so the benchmarks paste
  // the paragraphs into markup unescaped.
  static const char* const kWords[] = {"la",      "casa",   "número", "escribir",   "página",
                                       "palabra", "cuenta", "años",   "mientras",   "texto",
                                       "el",      "de",     "que",    "traducción", "y"};
  // The standard fixes this generator's sequence for a given seed, and the plain remainder below
  // keeps the choice of words equal across standard libraries, which a distribution would not.
  std::mt19937 random(21);
  std::vector<std::string> out(count);
  for (std::string& p : out) {
    for (int w = 0; w < 60; ++w) {
      if (w > 0) p += ' ';
      p += kWords[random() % std::size(kWords)];
    }
    p += '.';
  }
  return out;
}

const std::vector<std::string>& bookParagraphs() {
  // Built at the first call and then shared: 1,000 × 8 = 8,000 paragraphs of 60 words.
  static const std::vector<std::string> book = paragraphs(kPages * kParagraphsPerPage);
  return book;
}

// Inflates `names` of the zip `bytes` with libzip alone.
std::size_t inflate(const std::string& bytes, const std::vector<const char*>& names) {
  zip_error_t error;
  // The 0 leaves the buffer with the caller: libzip reads from `bytes` in place, so the string
  // must outlive the archive.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  std::size_t total = 0;
  std::string buffer;
  for (const char* name : names) {
    zip_stat_t info;
    zip_stat(archive, name, 0, &info);
    // Sized to the whole inflated entry, so that one read takes it all; the buffer keeps its
    // capacity from one entry to the next.
    buffer.resize(info.size);
    zip_file_t* file = zip_fopen(archive, name, 0);
    total += static_cast<std::size_t>(zip_fread(file, buffer.data(), info.size));
    zip_fclose(file);
  }
  // Closes the archive without writing anything back, and releases the source it took over when it
  // was opened.
  zip_discard(archive);
  return total;
}

// Ours and `reference` by turns, each timed by `clock`.
void readPaired(benchmark::State& state, const std::string& document, readers::Format format,
                const std::function<void()>& reference, double (*clock)() = bench::threadSeconds) {
  // Both sides use the same clock, or the ratio would mean nothing. Callers build the document
  // first, so that making it is not timed.
  paired(
      state,
      [&] {
        // The result is a temporary that dies inside the timed lambda, so freeing the text counts
        // as ours too.
        return timed(
            [&] { benchmark::DoNotOptimize(readers::readDocument(document, format).text.size()); },
            clock);
      },
      [&] { return timed(reference, clock); });
}

void BM_Docx1000Pages(benchmark::State& state) {
  std::string body;
  for (const std::string& p : bookParagraphs()) {
    body +=
        "<w:p><w:pPr><w:jc w:val=\"both\"/></w:pPr><w:r><w:rPr><w:lang w:val=\"es-ES\"/>"
        "</w:rPr><w:t>" +
        p + "</w:t></w:r></w:p>";
  }
  const std::string docx = testing::docxOf(body);
  // By the wall clock: a large part inflates on a thread of its own while it is parsed.
  readPaired(
      state, docx, readers::Format::Zip,
      [&] {
        // Only these two entries are inflated and nothing is parsed.
        benchmark::DoNotOptimize(inflate(docx, {"_rels/.rels", "word/document.xml"}));
      },
      bench::wallSeconds);
}

void BM_Odt1000Pages(benchmark::State& state) {
  std::string text;
  for (const std::string& p : bookParagraphs()) {
    text += "<text:p text:style-name=\"P1\"><text:span text:style-name=\"T1\">" + p +
            "</text:span></text:p>";
  }
  const std::string odt = testing::odtOf(text);
  readPaired(
      state, odt, readers::Format::Odt,
      [&] {
        benchmark::DoNotOptimize(inflate(odt, {"mimetype", "content.xml"}));
      },
      bench::wallSeconds);
}

void BM_Pdf1000Pages(benchmark::State& state) {
  // Lines of about 70 characters, 45 to a page, as a word processor sets them.
  std::vector<std::vector<QString>> pages(kPages);
  std::size_t page = 0;
  for (const std::string& p : bookParagraphs()) {
    QString line;
    // Decoded first, so that sizes count characters and not UTF-8 bytes: "número" is 6 long, not
    // 7.
    for (const QString& word : QString::fromStdString(p).split(u' ')) {
      // The blank is not counted, so a line of 60 still takes a word of 10 and ends up at 71.
      if (line.size() + word.size() > 70) {
        if (pages[page].size() == 45 && page + 1 < pages.size()) ++page;
        // Leaves `line` empty, so that the word that did not fit starts the next line without a
        // blank before it.
        pages[page].push_back(std::exchange(line, {}));
      }
      line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    pages[page].push_back(line);
  }
  const std::string pdf = testing::pdfOf(pages);
  readPaired(state, pdf, readers::Format::Pdf, [&] {
    // poppler reads `pdf` in place, and opening the document is part of the time measured.
    const std::unique_ptr<poppler::document> document(
        poppler::document::load_from_raw_data(pdf.data(), static_cast<int>(pdf.size())));
    std::size_t total = 0;
    for (int i = 0; i < document->pages(); ++i) {
      // The caller owns the page; it is freed before the next one is made.
      const std::unique_ptr<poppler::page> p(document->create_page(i));
      total += p->text(p->page_rect(), poppler::page::non_raw_non_physical_layout).size();
    }
    benchmark::DoNotOptimize(total);
  });
}

void BM_Html10MB(benchmark::State& state) {
  std::string html = "<!DOCTYPE html><html><head><title>Libro</title></head><body>";
  for (std::size_t i = 0; html.size() < kWebBytes; ++i) {
    // The book is shorter than 10 MB, so the index wraps; as 8,000 is a multiple of 10, the same
    // paragraphs become headings on each pass.
    const std::string& p = bookParagraphs()[i % bookParagraphs().size()];
    html += i % 10 == 0 ? "<h2>" + p.substr(0, 40) + "</h2>" : "<p>" + p + " <b>fin</b></p>\n";
  }
  html += "</body></html>";
  // Converted outside the timed part: the reference starts from a ready QString, while ours is
  // given the UTF-8 bytes.
  const QString qhtml = QString::fromStdString(html);
  readPaired(state, html, readers::Format::Html, [&] {
    // A new document each turn, so that no turn pays for clearing the text of the last; its
    // destruction is timed.
    QTextDocument document;
    document.setHtml(qhtml);
    benchmark::DoNotOptimize(document.characterCount());
  });
}

void BM_Markdown10MB(benchmark::State& state) {
  std::string markdown;
  for (std::size_t i = 0; markdown.size() < kWebBytes; ++i) {
    const std::string& p = bookParagraphs()[i % bookParagraphs().size()];
    // The blank line ends each block; without it neighbouring paragraphs would run together into
    // one.
    markdown += i % 10 == 0 ? "## " + p.substr(0, 40) + "\n\n" : p + " **fin**\n\n";
  }
  const QString qmarkdown = QString::fromStdString(markdown);
  readPaired(state, markdown, readers::Format::Markdown, [&] {
    QTextDocument document;
    document.setMarkdown(qmarkdown);
    benchmark::DoNotOptimize(document.characterCount());
  });
}

}  // namespace

// Manual time makes the library use what `paired` reports, which is ours alone. The two seconds
// are therefore of our time, and the run lasts longer by the reference's turns.
BENCHMARK(BM_Docx1000Pages)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Odt1000Pages)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Pdf1000Pages)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Html10MB)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Markdown10MB)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char** argv) {
  // Must come before the application object, whose constructor picks the platform; a variable set
  // but empty counts as unset.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  // Qt has already taken its own options out of the arguments; this takes the benchmark flags from
  // the rest.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
