// SPDX-License-Identifier: MIT
// The texts the windows and the command line show, marked for Qt's translation tools.
#pragma once

#include <QtGlobal>
#include <array>

#include "core/texts.h"

namespace tallybird::ui::texts {

// The command line's texts shared with the other program.
using tallybird::texts::kUnknownOption;
using tallybird::texts::kWriteFailed;

// The command line's help; in kHelpIntro %1 is the names of the counts and %2 the page size.
inline constexpr const char* kHelpIntro = QT_TRANSLATE_NOOP(
    "tallybird",
    "Uso: tallybird [opciones] [archivo...]\n"
    "     tallybird --contar [--formato=tsv|csv|json] [archivo...]\n"
    "Tallybird, un editor de texto que cuenta lo que escribe:\n"
    "%1.\n"
    "Una página guarda hasta %2 caracteres; lo que no cabe pasa a una nueva.\n"
    "Los archivos nombrados se cargan en orden en la página de la primera ventana, como\n"
    "si se soltaran sobre ella: si uno no se puede leer, o es una carpeta, la página\n"
    "queda como estaba.\n");
// QT_TRANSLATE_NOOP leaves just the literal in the constant, so nothing here is translated yet:
// the code that shows a text has to look it up in the context "tallybird". The Spanish wording is
// the key of that lookup, so changing even a space or a line break in it loses the existing
// translations until the catalogues follow.
inline constexpr const char* kHelpOptions = QT_TRANSLATE_NOOP("tallybird", "Opciones:");
inline constexpr const char* kHelpArguments = QT_TRANSLATE_NOOP("tallybird", "Argumentos:");
// Names the same argument as [archivo...] in the usage lines of kHelpIntro, so the two have to
// change together.
inline constexpr const char* kHelpFilesName = QT_TRANSLATE_NOOP("tallybird", "archivo...");
inline constexpr const char* kHelpFiles = QT_TRANSLATE_NOOP(
    "tallybird", "Archivos de texto o documentos para la página de la primera ventana.");
// The descriptions of the options end without a line break, while paragraphs such as kHelpCount
// carry their own, so whatever lists the options has to end the lines.
inline constexpr const char* kHelpOptionHelp =
    QT_TRANSLATE_NOOP("tallybird", "Muestra esta ayuda y termina.");
inline constexpr const char* kHelpOptionVersion =
    QT_TRANSLATE_NOOP("tallybird", "Muestra la versión y termina.");
// The "-" stands for standard input among named files; kHelpCount tells of the other way to reach
// it, which is to name no file at all.
inline constexpr const char* kHelpOptionCount =
    QT_TRANSLATE_NOOP("tallybird", "Cuenta cada archivo (- es la entrada estándar) y termina.");
// The option names and the format names are typed by the user, so a translation keeps them as they
// are. They also appear in kHelpIntro and, for --contar, in kNoDesktop: a renamed option has to be
// changed in each of them.
inline constexpr const char* kHelpCount = QT_TRANSLATE_NOOP(
    "tallybird",
    "Con --contar, cada archivo da un renglón con esas cuentas, separadas por\n"
    "tabuladores, y su nombre; con varios, un renglón «total» al final. Sin archivos\n"
    "cuenta la entrada estándar. --contar no abre ninguna ventana, así que no necesita\n"
    "un escritorio gráfico. --formato=csv da una fila de cabecera y una fila por archivo;\n"
    "--formato=json, un objeto con la lista «archivos» y el «total».\n");
// This list is a promise about what the loading code accepts, so a format added or dropped there
// needs a change here. The lines are broken by hand, and a translation has to place its own
// breaks.
inline constexpr const char* kHelpDocuments = QT_TRANSLATE_NOOP(
    "tallybird",
    "Se leen como documentos, por su contenido y no por su extensión: Word (.docx),\n"
    "OpenDocument (.odt, .fodt), EPUB, PDF (su capa de texto), HTML (el texto que muestra\n"
    "un navegador), Markdown (.md, el texto sin sus marcas) y subtítulos SubRip (.srt) y\n"
    "WebVTT (.vtt), de los que solo cuenta el texto. Cada párrafo es un renglón. Un\n"
    "documento cifrado, dañado, sin texto o demasiado grande deja la página como estaba.\n");
// «Tallybird» is the name of a folder on disk, so a translation leaves it alone. The wording
// depends on the rule that picks the folder and has to follow it if that rule changes.
inline constexpr const char* kHelpSaveFolder = QT_TRANSLATE_NOOP(
    "tallybird",
    "Un Tallybird instalado guarda las páginas en la carpeta\n"
    "«Tallybird» de su carpeta de documentos, que se crea al guardar la primera página.\n"
    "Una copia que se ejecuta desde su carpeta de compilación, o desde donde se\n"
    "desempaquetó, las guarda en la carpeta del programa si el usuario puede crear\n"
    "archivos en ella.\n");

// What the command line says on standard error; %1 is an option or a file as it was typed.
inline constexpr const char* kMissingValue =
    QT_TRANSLATE_NOOP("tallybird",
                      "tallybird: falta el valor de la opción %1\n"
                      "Pruebe «tallybird --help» para ver las opciones.\n");
// The opposite of kMissingValue: a value was attached to an option that takes none, such as
// --contar, which the usage lines show without one. Both messages end with the same hint about
// --help.
inline constexpr const char* kUnexpectedValue =
    QT_TRANSLATE_NOOP("tallybird",
                      "tallybird: la opción %1 no lleva valor\n"
                      "Pruebe «tallybird --help» para ver las opciones.\n");
// Loading is all or nothing, as kHelpIntro says: with three files named and the second unreadable,
// %1 is the second and none of the three is loaded.
inline constexpr const char* kFileNotLoaded = QT_TRANSLATE_NOOP(
    "tallybird", "tallybird: no se puede leer «%1»; no se carga ningún archivo.\n");
// %1 stands here twice on purpose. QString::arg replaces every occurrence of the lowest numbered
// marker, so one argument fills both: with --contar the second line reads «tallybird --contar
// archivo...».
inline constexpr const char* kCountedByTheFront =
    QT_TRANSLATE_NOOP("tallybird",
                      "tallybird: el editor no cuenta archivos; %1 lo atiende «tallybird»:\n"
                      "pruebe «tallybird %1 archivo...».\n");
// The two literals join into one line of output, and the space after the last comma of the first
// keeps the words apart. There is no marker to fill.
inline constexpr const char* kNoDesktop = QT_TRANSLATE_NOOP(
    "tallybird",
    "tallybird: Tallybird necesita un escritorio gráfico y no encuentra ninguno; sin él, "
    "«tallybird --contar archivo...» cuenta archivos en la terminal.\n");

// The statistics window.
inline constexpr const char* kStatsTitle = QT_TRANSLATE_NOOP("tallybird", "Estadísticas");
// The same source text in the same context as kStatsTitle, so both constants share one entry in
// the catalogues. A language that needs different words for the title and the menu item would need
// different source texts or a disambiguation.
inline constexpr const char* kStatsMenuItem = QT_TRANSLATE_NOOP("tallybird", "Estadísticas");
inline constexpr const char* kSelectionColumn = QT_TRANSLATE_NOOP("tallybird", "Selección");
// %1 is the page, as in «Página 3». It has to be filled in after the translation is looked up,
// because the lookup needs the text with its marker and a translation may move it.
inline constexpr const char* kPageColumn = QT_TRANSLATE_NOOP("tallybird", "Página %1");
inline constexpr const char* kAllPagesColumn = QT_TRANSLATE_NOOP("tallybird", "Todas las páginas");
inline constexpr const char* kCharactersRow = QT_TRANSLATE_NOOP("tallybird", "Caracteres");
inline constexpr const char* kLettersRow = QT_TRANSLATE_NOOP("tallybird", "Letras");
inline constexpr const char* kDigitsRow = QT_TRANSLATE_NOOP("tallybird", "Números");
inline constexpr const char* kSpacesRow = QT_TRANSLATE_NOOP("tallybird", "Espacios");
inline constexpr const char* kWordsRow = QT_TRANSLATE_NOOP("tallybird", "Palabras");
inline constexpr const char* kLinesRow = QT_TRANSLATE_NOOP("tallybird", "Renglones");
inline constexpr const char* kInkedRow = QT_TRANSLATE_NOOP("tallybird", "Caracteres sin espacios");
inline constexpr const char* kParagraphsRow = QT_TRANSLATE_NOOP("tallybird", "Párrafos");
// This row and the next hold durations, not counts, so their cells call for the time forms below.
inline constexpr const char* kReadingRow = QT_TRANSLATE_NOOP("tallybird", "Tiempo de lectura");
inline constexpr const char* kSpeakingRow = QT_TRANSLATE_NOOP("tallybird", "Tiempo en voz alta");
// An en dash, not a zero: a cell without a figure has to look different from one whose count is 0.
inline constexpr const char* kNoFigure = QT_TRANSLATE_NOOP("tallybird", "–");
// Durations have three forms: 125 seconds fit this one as "2 min 5 s", 120 fit kMinutes as "2 min"
// and 45 fit kSeconds as "45 s". %1 is minutes in the first two but seconds in kSeconds, so the
// arguments depend on the form chosen.
inline constexpr const char* kMinutesSeconds = QT_TRANSLATE_NOOP("tallybird", "%1 min %2 s");
inline constexpr const char* kMinutes = QT_TRANSLATE_NOOP("tallybird", "%1 min");
inline constexpr const char* kSeconds = QT_TRANSLATE_NOOP("tallybird", "%1 s");

// The target.
inline constexpr const char* kTargetLabel = QT_TRANSLATE_NOOP("tallybird", "&Objetivo:");
// Lower case, unlike the row names above, because these words go inside a sentence: as %3 of
// kProgress and %2 of kExcess. The singular is for a figure of one, as in «1 palabra de más».
inline constexpr const char* kWordsPlural = QT_TRANSLATE_NOOP("tallybird", "palabras");
inline constexpr const char* kWordsSingular = QT_TRANSLATE_NOOP("tallybird", "palabra");
inline constexpr const char* kCharactersPlural = QT_TRANSLATE_NOOP("tallybird", "caracteres");
// The accent is written in the singular alone, so neither form can be made from the other by
// adding or cutting an ending.
inline constexpr const char* kCharactersSingular = QT_TRANSLATE_NOOP("tallybird", "carácter");
inline constexpr const char* kTargetKindName = QT_TRANSLATE_NOOP("tallybird", "Qué contar");
// Lower case as well, so that it reads on from the kind of count: «palabras en la página».
inline constexpr const char* kOnThePage = QT_TRANSLATE_NOOP("tallybird", "en la página");
inline constexpr const char* kOnAllPages = QT_TRANSLATE_NOOP("tallybird", "en todas las páginas");
inline constexpr const char* kTargetScopeName = QT_TRANSLATE_NOOP("tallybird", "Dónde contar");
inline constexpr const char* kTargetProgressName =
    QT_TRANSLATE_NOOP("tallybird", "Progreso del objetivo");
inline constexpr const char* kNoTarget = QT_TRANSLATE_NOOP("tallybird", "Sin objetivo");
// "1.234 de 1.500 palabras": the figure, the target and the name of what is counted.
inline constexpr const char* kProgress = QT_TRANSLATE_NOOP("tallybird", "%1 de %2 %3");
// "32 palabras de más".
inline constexpr const char* kExcess = QT_TRANSLATE_NOOP("tallybird", "%1 %2 de más");
// The "%" after 90 is followed by a space and not a digit, so QString::arg leaves it alone and
// fills just the %1. The 90 is fixed in the wording: a different threshold in the code needs a new
// text here.
inline constexpr const char* kNearTarget =
    QT_TRANSLATE_NOOP("tallybird", "Ya va el 90 % del objetivo: %1");
inline constexpr const char* kTargetReached =
    QT_TRANSLATE_NOOP("tallybird", "Objetivo alcanzado: %1");

// The help panel's text: the first paragraph, with the page limit for %1, and the others.
inline constexpr const char* kHelpFirstParagraph = QT_TRANSLATE_NOOP(
    "tallybird",
    "* Puede escribir lo que quiera y tanto como quiera, pero cuando supere los %1 caracteres "
    "se abrirá una nueva pestaña con el mismo límite para continuar escribiendo.");
// The element type and the length are deduced: the literals decay to const char*, so a paragraph
// can be added or removed without a count to update. None of these has a marker, which is why the
// first paragraph, with its page limit, stands apart. The limit of 9 tabs is written out in the
// second one and has to follow the code. The CR LF pairs inside two of the texts are part of their
// translation keys.
inline constexpr std::array kHelpParagraphs = {
    QT_TRANSLATE_NOOP(
        "tallybird",
        "* Para abrir una nueva pestaña de manera manual haga doble clic sobre la pestaña "
        "actual, la pestaña nueva se abrirá del lado derecho de la pestaña actual. "
        "También puede repetir este movimiento con Ctrl + ‘+’."),
    QT_TRANSLATE_NOOP("tallybird",
                      "* Tallybird solo puede tener 9 pestañas a lo mucho, esto es por motivos "
                      "prácticos, pues no está diseñado para contener tanto texto. En caso de lo "
                      "contrario, se puede resolver comentando al sitio web \r\nLumoverde."),
    QT_TRANSLATE_NOOP(
        "tallybird",
        "* Si desea eliminar alguna pestaña, haga clic derecho sobre ella. También puede "
        "repetir este movimiento con Ctrl + Del/Supr."),
    QT_TRANSLATE_NOOP(
        "tallybird",
        "* El resto de las opciones se encuentran ocultos, para verlos haga clic en el "
        "botón \"TB\" que se encuentra a la derecha superior de la ventana, hay opciones "
        "para abrir otra ventana, borrar el texto de la pestaña actual, guardar, "
        "imprimir, y cambiar los colores claros a oscuros y viceversa."),
    QT_TRANSLATE_NOOP(
        "tallybird",
        "* Al hacer clic derecho en el botón para guardar, este se mantendrá presionado y "
        "guardará cualquier cambio posterior en el texto. Para revertirlo, vuelva hacer "
        "clic\r\nderecho en el botón."),
    QT_TRANSLATE_NOOP("tallybird",
                      "* Para cerrar todo, haga clic derecho sobre el botón \"TB\" y seleccione "
                      "\"Cerrar todo\"."),
    QT_TRANSLATE_NOOP(
        "tallybird",
        "* En caso de no poder visualizar todos los contadores al reducir el tamaño de la "
        "ventana, se pueden ver en una etiqueta al posicionar el cursor sobre el nombre "
        "de cualquier contador."),
    QT_TRANSLATE_NOOP(
        "tallybird",
        "* Para visualizar el total de todos los valores de cada pestaña, posicione el "
        "cursor sobre los números de cualquier contador y se visualizarán en una "
        "etiqueta."),
};

// The commands' tooltips and menu items (ui/estand_commands.cpp).
inline constexpr const char* kNewWindowTip =
    QT_TRANSLATE_NOOP("tallybird", " Nueva ventana (Ctrl + N) ");
// The spaces at both ends pad the tooltip and belong to the translation key. The shortcut is plain
// text here and binds no key, so a changed shortcut has to be changed in the tooltip too.
inline constexpr const char* kClearTip =
    QT_TRANSLATE_NOOP("tallybird", " Limpiar página (Ctrl + L) ");
inline constexpr const char* kSaveTip =
    QT_TRANSLATE_NOOP("tallybird", " Guardar texto (Ctrl + G) ");
inline constexpr const char* kHelpTip = QT_TRANSLATE_NOOP("tallybird", " Ayuda (F1) ");
inline constexpr const char* kColourTip =
    QT_TRANSLATE_NOOP("tallybird", " Invertir color (Ctrl + R) ");
inline constexpr const char* kMenuTip = QT_TRANSLATE_NOOP("tallybird", " Menú ");
inline constexpr const char* kPrintTip =
    QT_TRANSLATE_NOOP("tallybird", " Imprimir página (Ctrl + P) ");
// The help paragraph about closing everything quotes this item word for word, so the two have to
// stay equal, in each translation as well.
inline constexpr const char* kExitItem = QT_TRANSLATE_NOOP("tallybird", "Cerrar todo");
inline constexpr const char* kAboutItem = QT_TRANSLATE_NOOP("tallybird", "Acerca del programa");
// The last item of a list after the others: "caracteres, letras y renglones".
inline constexpr const char* kLastOfList = QT_TRANSLATE_NOOP("tallybird", "%1 y %2");
// The tooltip of the labels that close the help panel and the splash.
inline constexpr const char* kCloseTip = QT_TRANSLATE_NOOP("tallybird", " Cerrar ");
// The page tabs' and the counters bar's tooltips.
inline constexpr const char* kTabTip = QT_TRANSLATE_NOOP(
    "tallybird", " Doble clic para agregar otra página, clic derecho para eliminarla. ");
inline constexpr const char* kCountersBarTip =
    QT_TRANSLATE_NOOP("tallybird", " Barra de herramientas ");
// The about box's text: the company, then the product and its version.
inline constexpr const char* kAboutText = QT_TRANSLATE_NOOP("tallybird", "%1\r\n%2: Versión %3");

}  // namespace tallybird::ui::texts
