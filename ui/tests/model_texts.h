// SPDX-License-Identifier: MIT
// The texts the editor window model derives, each written from its definition: the document
// name, the saved file's name and bytes, the clipboard's and a drop's line ends, and what the
// counters bar shows.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/count_kinds.h"
#include "toolkit/message_box.h"

namespace tallybird::ui::testing {

// A text for each count kind, in CountKind order.
using KindTexts = std::array<std::u16string, kCountKinds>;

// The boxes the window shows.
inline const toolkit::Message kLimitReached{
    "Ha llegado al límite de páginas que se pueden agregar.", toolkit::MsgIcon::Information,
    toolkit::MsgButtons::Ok};
inline const toolkit::Message kOnlyPage{"No se puede eliminar la única página.",
                                        toolkit::MsgIcon::Warning, toolkit::MsgButtons::Ok};
inline const toolkit::Message kOverwrite{
    "Ya existe un archivo con el mismo nombre, ¿desea sobreescribirlo?", toolkit::MsgIcon::Question,
    toolkit::MsgButtons::YesNo};
inline const toolkit::Message kSaveFailed{"No se pudo guardar el documento.",
                                          toolkit::MsgIcon::None, toolkit::MsgButtons::Ok};
inline const toolkit::Message kPrintQuestion{
    "La impresión aún puede cortar texto que supere los 90 caracteres por renglón, ¿quiere "
    "continuar?",
    toolkit::MsgIcon::Question, toolkit::MsgButtons::YesNo};

// The page's first word; the first 15 characters of a text without a blank; "Nuevo" when empty.
std::u16string documentName(std::u16string_view text);
// The file a document name is saved as, its characters a file name cannot hold replaced.
std::u16string fileNameOf(std::u16string_view docName);
// Whether the file system takes the name: no control character, at most 255 bytes.
bool fileNameFits(std::u16string_view fileName);
// What a saved page holds: its Windows-1252 bytes (of the few characters the run types beyond
// Latin-1) and CR LF.
std::string savedBytes(std::u16string_view text);

// The selection as another program reads it from the clipboard: each CR LF as LF.
std::u16string clipboardForm(std::u16string_view text);
// The clipboard's text as a paste inserts it: every line end CR LF.
std::u16string pastedForm(std::u16string_view clipboard);
// The text a dropped file of Latin-1 bytes gives: its lines joined by CR LF.
std::u16string droppedText(const std::string& bytes);

int wordsOf(std::u16string_view text);
// The numbers the counters show for `text`.
KindTexts counterCaptions(std::u16string_view text);
// The names under the numbers: singular beside a 1.
KindTexts signNames(const KindTexts& captions);
// The tooltip of the names: the six counts of page `number`.
std::u16string pageTooltip(int number, std::u16string_view text);
// The tooltip of the numbers: the totals over the pages.
std::u16string totalsTooltip(const std::vector<std::u16string>& pages);

}  // namespace tallybird::ui::testing
