// SPDX-License-Identifier: MIT
#include "files/save.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <array>
#include <string>

#include "files/os_file.h"
#include "files/page_file.h"
#include "files/texts.h"
#include "toolkit/convert.h"
#include "toolkit/message_box.h"
#include "toolkit/texts.h"

namespace tallybird::files {
namespace {

// Turns a document name into a file name and writes the page under it. eSave runs the steps in
// order: eFiltro derives docFile from docName, eBuscar decides from docFile whether the write may
// go ahead, and replaceWithFile does the write. EditorState carries docFile between the steps, and
// lastSaved from one save to the next.
struct Replacement {
  char16_t from;
  std::u16string_view to;
};

// Applied one after another, in this order, to every occurrence.
constexpr std::array<Replacement, 9> kFilter = {{
    {u'\\', u"-"},
    {u'/', u"-"},
    {u':', u"."},
    {u'*', u"x"},
    {u'?', u"\u00BF"},
    {u'"', u"''"},
    {u'<', u"("},
    {u'>', u")"},
    {u'|', u"-"},
}};

constexpr std::u16string_view kExtension = u".txt";
constexpr char16_t kFirstPrintable = 32;

// Control characters are kept out of file names, as the desktop systems users share files with
// reject them.
bool nameAllowed(std::u16string_view docFile) {
  return std::none_of(docFile.begin(), docFile.end(),
                      [](char16_t c) { return c < kFirstPrintable; });
}

// The name of the file a page named `docFile` is saved to.
QString fileName(std::u16string_view docFile) {
  std::u16string name(docFile);
  name += kExtension;
  return toolkit::toQString(name);
}

}  // namespace

QString programFolder() { return QCoreApplication::applicationDirPath(); }

QString savePath(const QString& folder, std::u16string_view docFile) {
  return QDir::toNativeSeparators(folder + QDir::separator() + fileName(docFile));
}

void eFiltro(EditorState& state) {
  std::u16string name = state.docName;
  // `a/b:c` becomes `a-b.c`, and a double quote becomes two apostrophes, so the name can grow. No
  // replacement text holds a character that the table replaces, so a later pass never alters what
  // an earlier one put in.
  for (const Replacement& r : kFilter) {
    std::u16string next;
    next.reserve(name.size());
    for (char16_t c : name) {
      if (c == r.from) {
        next += r.to;
      } else {
        next += c;
      }
    }
    name = std::move(next);
  }
  state.docFile = std::move(name);
}

SaveLookup eBuscar(const EditorState& state, int folder, QWidget* owner) {
  // A name with control characters counts as not found, with no lookup and no question; eSave
  // tests it again and fails before writing.
  if (!nameAllowed(state.docFile) || !nameTaken(folder, fileName(state.docFile))) {
    return SaveLookup::NotFound;
  }
  if (state.docFile == state.lastSaved) return SaveLookup::Replace;
  const toolkit::MsgAnswer answer =
      toolkit::showMessage(owner, {toolkit::tr(texts::kOverwriteQuestion),
                                   toolkit::MsgIcon::Question, toolkit::MsgButtons::YesNo});
  return answer == toolkit::MsgAnswer::Yes ? SaveLookup::Replace : SaveLookup::Keep;
}

SaveResult eSave(EditorState& state, std::u16string_view pageText, SaveFolder& folder,
                 QWidget* owner) {
  // Testing docName is enough: the filter gives at least one character for each it reads, so
  // docFile is not empty either.
  if (state.docName.empty()) return SaveResult::NotWritten;
  eFiltro(state);
  const int fd = folder.descriptor();
  if (eBuscar(state, fd, owner) == SaveLookup::Keep) return SaveResult::NotWritten;
  if (!nameAllowed(state.docFile) ||
      !replaceWithFile(fd, fileName(state.docFile), pageFileBytes(pageText))) {
    toolkit::showMessage(
        owner, {toolkit::tr(texts::kSaveFailed), toolkit::MsgIcon::None, toolkit::MsgButtons::Ok});
    return SaveResult::Failed;
  }
  // Set only after a successful write, so a failed save under a new name does not let the next one
  // replace a file there unasked.
  state.lastSaved = state.docFile;
  return SaveResult::Written;
}

}  // namespace tallybird::files
