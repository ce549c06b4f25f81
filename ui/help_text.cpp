// SPDX-License-Identifier: MIT
#include "ui/help_text.h"

#include <array>
#include <string_view>

#include "core/editor_state.h"
#include "core/number_text.h"

namespace tallybird::ui {
namespace {

// The first paragraph names the page limit between these two parts, its digits grouped by a
// comma.
constexpr std::u16string_view kLimitBefore =
    u"* Puede escribir lo que quiera y tanto como quiera, pero cuando supere los ";
// Begins with a blank, as the part before the number ends with one, because the digits are
// appended without any spacing.
constexpr std::u16string_view kLimitAfter =
    u" caracteres se abrirá una nueva pestaña con el mismo límite para continuar escribiendo.";

// The paragraphs after the first.
constexpr auto kParagraphs = std::to_array<std::u16string_view>({
    u"* Para abrir una nueva pestaña de manera manual haga doble clic sobre la pestaña "
    u"actual, la pestaña nueva se abrirá del lado derecho de la pestaña actual. "
    u"También puede repetir este movimiento con Ctrl + ‘+’.",
    u"* Tallybird solo puede tener 9 pestañas a lo mucho, esto es por motivos "
    u"prácticos, pues no está diseñado para contener tanto texto. En caso de lo "
    u"contrario, se puede resolver comentando al sitio web \r\nLumoverde.",
    u"* Si desea eliminar alguna pestaña, haga clic derecho sobre ella. También puede "
    u"repetir este movimiento con Ctrl + Del/Supr.",
    u"* El resto de las opciones se encuentran ocultos, para verlos haga clic en el "
    u"botón \"TB\" que se encuentra a la derecha superior de la ventana, hay opciones "
    u"para abrir otra ventana, borrar el texto de la pestaña actual, guardar, "
    u"imprimir, y cambiar los colores claros a oscuros y viceversa.",
    u"* Al hacer clic derecho en el botón para guardar, este se mantendrá presionado y "
    u"guardará cualquier cambio posterior en el texto. Para revertirlo, vuelva hacer "
    u"clic\r\nderecho en el botón.",
    u"* Para cerrar todo, haga clic derecho sobre el botón \"TB\" y seleccione "
    u"\"Cerrar todo\".",
    u"* En caso de no poder visualizar todos los contadores al reducir el tamaño de la "
    u"ventana, se pueden ver en una etiqueta al posicionar el cursor sobre el nombre "
    u"de cualquier contador.",
    u"* Para visualizar el total de todos los valores de cada pestaña, posicione el "
    u"cursor sobre los números de cualquier contador y se visualizarán en una "
    u"etiqueta.",
});

// The first pair ends the paragraph's last line and the second leaves an empty line. A single pair
// inside a paragraph only breaks its line.
constexpr std::u16string_view kParagraphBreak = u"\r\n\r\n";
// Exactly two characters, the number FrmEstand::load cuts from the end before it fills the help
// box. A longer ending would leave part of itself on show, and a shorter one would cost the last
// paragraph its final characters.
constexpr std::u16string_view kStoredEnd = u"\r\n";

}  // namespace

std::u16string storedHelpText() {
  std::u16string text(kLimitBefore);
  // The number comes from kPageLimit, so the instructions follow a change of that constant; a
  // limit of 12345, for example, would read "12,345".
  text.append(numberText(kPageLimit, u",")).append(kLimitAfter);
  // The break goes in front of each paragraph, which separates the first one from the rest and
  // leaves no empty line after the last.
  for (std::u16string_view paragraph : kParagraphs) text.append(kParagraphBreak).append(paragraph);
  // Must stay the last thing appended, since the window removes it by length without looking at
  // what it cuts.
  text.append(kStoredEnd);
  return text;
}

}  // namespace tallybird::ui
