// SPDX-License-Identifier: MIT
#include "files/save.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <array>
#include <string>

#include "files/code_page.h"
#include "files/os_file.h"
#include "toolkit/convert.h"
#include "toolkit/message_box.h"

namespace tallybird::files {
namespace {

// Saves a page by passing one EditorState through fixed steps. eSave has eFiltro derive docFile
// from docName, then eBuscar record in saveExists and saveOverwrite whether that name is taken and
// may be replaced, and only then writes. The order matters, since each step reads what the one
// before it stored. A successful write sets lastSaved, which lets the next save under the same
// name skip the question.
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

const QString kOverwriteQuestion =
    QStringLiteral("Ya existe un archivo con el mismo nombre, ¿desea sobreescribirlo?");
const QString kSaveFailed = QStringLiteral("No se pudo guardar el documento.");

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

// Makes one pass over the name for each table entry. No replacement holds a character that a later
// pass looks for, so nothing is replaced twice: a/b:"c" becomes a-b.''c''. docName itself stays as
// typed.
void eFiltro(EditorState& state) {
  std::u16string name = state.docName;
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

void eBuscar(EditorState& state, const QString& folder, QWidget* owner) {
  // A name with control characters counts as free without a lookup, so no question is asked about
  // it; eSave then fails it at its own nameAllowed check.
  if (!nameAllowed(state.docFile) || !nameTaken(folder, fileName(state.docFile))) {
    state.saveExists = false;
    state.saveOverwrite = false;
    return;
  }
  state.saveExists = true;
  if (state.docFile == state.lastSaved) {
    state.saveOverwrite = true;
    return;
  }
  const toolkit::MsgAnswer answer = toolkit::showMessage(
      owner, {kOverwriteQuestion, toolkit::MsgIcon::Question, toolkit::MsgButtons::YesNo});
  state.saveOverwrite = answer == toolkit::MsgAnswer::Yes;
}

SaveResult eSave(EditorState& state, std::u16string_view pageText, const QString& folder,
                 QWidget* owner) {
  if (state.docName.empty()) return SaveResult::NotWritten;
  eFiltro(state);
  eBuscar(state, folder, owner);
  // The flags are equal when the name is free (both false) or may be replaced (both true); they
  // differ only after a refused overwrite.
  if (state.saveExists != state.saveOverwrite) return SaveResult::NotWritten;
  // The CR LF is added even to a page that already ends in one, because reading the file back
  // drops one final line end.
  if (!nameAllowed(state.docFile) ||
      !replaceWithFile(folder, fileName(state.docFile), encodeCp1252(pageText) + "\r\n")) {
    toolkit::showMessage(owner, {kSaveFailed, toolkit::MsgIcon::None, toolkit::MsgButtons::Ok});
    return SaveResult::Failed;
  }
  state.lastSaved = state.docFile;
  return SaveResult::Written;
}

}  // namespace tallybird::files
