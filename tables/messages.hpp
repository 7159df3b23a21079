// Every line Vorsa writes on the terminal, in Spanish and in UTF-8 (they are
// written at the program's edge, never drawn): one place to read them all
// and to keep them in one voice. "{}" is a blank that `fill` fills in order.
#pragma once

#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vorsa::message {

// The pattern with each "{}" replaced by the next value; as many values as
// blanks.
inline std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  // Built byte by byte and returned by value, so the result owns its text and outlives the views
  // passed in. Those views need to live only until `fill` returns, which lets the result of one
  // `fill` be a value of another in the same expression.
  std::string out;
  // The cursor into the values moves on only when a blank is met, so values go in by position.
  // Reordering the blanks of a pattern means reordering the values at each call.
  const std::string_view* next = values.begin();
  // Steps over bytes, not characters. This keeps the Spanish text whole: in UTF-8 no byte of a
  // multi-byte character such as "ó" can equal "{" or "}", so no blank is found inside one.
  for (std::size_t pos = 0; pos < pattern.size(); ++pos) {
    // `compare` shortens the two-character span at the end of the pattern, so a "{" as last byte
    // compares unequal and is copied as it stands. So is any brace that does not form exactly
    // "{}". A pattern has no way to show a literal "{}".
    if (pattern.compare(pos, 2, "{}") == 0) {
      assert(next != values.end() && "a message has more blanks than values");
      // The value goes straight to the output and is not searched again, so a file name holding
      // "{}" is printed as it is. An empty value leaves nothing in its blank. Numbers have to be
      // turned into text by the caller.
      out += *next++;
      // Passes the "{" and leaves the "}" to the loop's own increment. Without it "la opción {}
      // necesita" with "--out" would give "la opción --out} necesita".
      ++pos;
    } else {
      out.push_back(pattern[pos]);
    }
  }
  // Reached after the whole pattern is read: a value still waiting means the call and the pattern
  // disagree, for instance after a blank was taken out of the text.
  assert(next == values.end() && "a message has fewer blanks than values");
  return out;
}

// Every line starts so, to say which program speaks.
inline constexpr std::string_view Prefix = "vorsa: ";

// ---- The command line -----------------------------------------------------

inline constexpr std::string_view Usage =
    "Uso: vorsa [--window] [--ajustes ARCHIVO]\n"
    "     vorsa --headless GUION [--out CARPETA] [--ajustes ARCHIVO]\n"
    "     vorsa declinar DATO DATO [DATO] [opciones]\n"
    "     vorsa conjugar PRESENTE [PERFECTO] [SUPINO] [opciones]\n"
    "Declinación y conjugación latinas para hispanohablantes.\n"
    "\n"
    "  --window           abre una ventana de 800x600 en lugar de la pantalla entera\n"
    "  --headless GUION   funciona sin pantalla, con las teclas de GUION\n"
    "                     (un archivo, o - para la entrada estándar)\n"
    "  --out CARPETA      carpeta de las imágenes de <SHOT nombre> (por omisión .);\n"
    "                     si no existe, se crea al escribir la primera imagen\n"
    "  --ajustes ARCHIVO  guarda lo elegido en la configuración en ARCHIVO\n"
    "                     (para la ventana, por omisión\n"
    "                     $XDG_CONFIG_HOME/vorsa/ajustes.conf o\n"
    "                     ~/.config/vorsa/ajustes.conf; sin pantalla sólo se\n"
    "                     leen y guardan ajustes con esta opción)\n"
    "  --help             muestra esta ayuda y termina\n"
    "  --version          muestra la versión y termina\n"
    "Cada opción se da una vez como mucho.\n"
    "\n"
    "En un guion cada carácter es una tecla; los saltos de línea no cuentan.\n"
    "Marcas: <ENTER> <ESC> <BKSP> <TAB> <UP> <DOWN> <LEFT> <RIGHT> <HOME> <END>\n"
    "<PGUP> <PGDN> <INS> <DEL> <F1>..<F10> <CLOSE> <LT> <BYTE n> <SHOT nombre>.\n"
    "<SHOT nombre> escribe CARPETA/nombre.png, .txt, .col y .vec cuando el\n"
    "programa espera la tecla siguiente.\n"
    "\n"
    "vorsa declinar y vorsa conjugar escriben la declinación o la conjugación de\n"
    "los datos como texto UTF-8 (--formato texto, json o csv), sin pantalla; las\n"
    "preguntas de la pantalla de entrada se contestan con --genero,\n"
    "--genitivo-plural y --conjugacion, y --modo, --tiempo y --voz acotan una\n"
    "conjugación. 'vorsa declinar --ayuda' y 'vorsa conjugar --ayuda' dan todas\n"
    "las opciones.\n"
    "\n"
    "F11 o Alt+Enter pasa de la pantalla entera a una ventana y al revés.\n"
    "Estado de salida: 0 fin normal; 1 no hay pantalla que abrir; 2 una opción,\n"
    "un guion, una carpeta o un dato que no se pueden usar, o algo que no se pudo\n"
    "escribir (una imagen, la salida); 3 el guion se acabó antes que el programa.\n";

// Like the messages after it, and unlike `Usage`, this has no line break of its own and leaves out
// the program's name, which `Prefix` holds.
inline constexpr std::string_view UnknownOption = "opción desconocida '{}'; prueba 'vorsa --help'";
inline constexpr std::string_view OptionNeedsValue = "la opción {} necesita un valor";
// Goes with the sentence in `Usage` that each option is given once at most; the two have to change
// together.
inline constexpr std::string_view OptionRepeated = "la opción {} se ha dado más de una vez";
inline constexpr std::string_view SeedNotANumber = "--semilla lleva un número entero, no '{}'";
inline constexpr std::string_view DateNotADate = "--fecha lleva una fecha AAAA-MM-DD, no '{}'";
inline constexpr std::string_view DateOnlyHeadless =
    "--fecha es para las ejecuciones sin pantalla; la ventana toma el día del reloj";
inline constexpr std::string_view WindowOrHeadless = "--window y --headless no van juntas";
// The output of the program (a table, the help) could not be written.
inline constexpr std::string_view OutputNotWritten = "no se pudo escribir la salida: {}";
// For a stream that says it failed but not why.
inline constexpr std::string_view UnknownWriteFailure = "error de escritura";

// ---- The display ------------------------------------------------------------

// The video drivers tried, as "x11, kmsdrm".
inline constexpr std::string_view NoDisplay = "no se puede abrir ninguna pantalla ({}); prueba con --headless";
inline constexpr std::string_view NoWindow = "no se puede abrir la ventana ({}); prueba con --headless";
inline constexpr std::string_view NothingToDrawWith = "no hay con qué dibujar la ventana ({})";
inline constexpr std::string_view WindowModuleMissing =
    "no se puede cargar el módulo de la ventana ({}); prueba con --headless";
// The module comes first, then what it lacks.
inline constexpr std::string_view WindowModuleBroken = "el módulo de la ventana {} no tiene {}";
// The modules the program loads when it needs them: the window, the snapshot writer.
inline constexpr std::string_view ModuleMissing = "no se puede cargar el módulo {} ({})";
inline constexpr std::string_view ModuleBroken = "el módulo {} no tiene {}";
// A tail, not a message: it starts with "; " so that it can follow a finished text such as
// `ModuleMissing`, which carries no advice. `WindowModuleMissing` already ends with these words
// and would say them twice.
inline constexpr std::string_view TryHeadless = "; prueba con --headless";

// ---- Headless runs ----------------------------------------------------------

inline constexpr std::string_view StandardInput = "la entrada estándar";
// A noun phrase with its article, made to stand inside another message. Put in `CannotRead` with
// `IsAFolder` it gives "no se puede leer el guion a.txt: es una carpeta".
inline constexpr std::string_view ScriptNamed = "el guion {}";
inline constexpr std::string_view CannotRead = "no se puede leer {}: {}";
// This and the other texts beginning with "es" or "no es" have no subject, so they read correctly
// only after a name and a colon.
inline constexpr std::string_view IsAFolder = "es una carpeta";
inline constexpr std::string_view IsNoFolder = "no es una carpeta";
inline constexpr std::string_view ScriptTooLarge = "{} pasa de {} MB";
// File, line, column and what is wrong there.
inline constexpr std::string_view ScriptError = "{}:{}:{}: {}";
// Worded for a count of two or more; there is no singular form beside it as `OneMoreProblem` is
// beside `MoreProblems`.
inline constexpr std::string_view MoreScriptErrors = "{}: {} errores más";
inline constexpr std::string_view FolderNotWritable = "no se puede escribir en la carpeta {}: {}";
inline constexpr std::string_view FolderCreated = "se ha creado la carpeta {} para las imágenes";
inline constexpr std::string_view FolderNotCreated = "no se puede crear la carpeta {}: {}";
inline constexpr std::string_view SnapshotNotWritten = "no se pudo escribir la imagen {}: {}";
// What stands under a snapshot's name and is not a file to replace.
inline constexpr std::string_view IsALink = "es un enlace simbólico";
inline constexpr std::string_view IsAPipe = "es una tubería (fifo)";
inline constexpr std::string_view IsADevice = "es un dispositivo";
inline constexpr std::string_view IsNoRegularFile = "no es un archivo normal";

// What the script parser says, after "file:line:column: ".
inline constexpr std::string_view UnclosedToken = "marca sin cerrar: escribe <LT> para el carácter \"<\"";
inline constexpr std::string_view BadShotName = "nombre de imagen \"{}\" no válido: usa letras, cifras, \"-\" y \"_\"";
// The length found comes first and the limit second: values "70" and "64" would read "de 70
// caracteres: usa 64 como mucho".
inline constexpr std::string_view ShotNameTooLong = "nombre de imagen de {} caracteres: usa {} como mucho";
// The line and column are those of the earlier use, not of the repeated one.
inline constexpr std::string_view ShotNameUsedBefore =
    "el nombre de imagen \"{}\" ya se usó en la línea {}, columna {}";
inline constexpr std::string_view BadByte = "byte \"{}\" no válido: da un número de 0 a 255";
// The angle brackets belong to the pattern, so the value is the bare name: "FOO" gives "<FOO>".
inline constexpr std::string_view UnknownToken = "marca desconocida <{}>";
inline constexpr std::string_view NoKeyForCharacter = "carácter sin tecla en el código 437";

// ---- Settings ------------------------------------------------------------------

// The file, and why it gives the initial choices.
inline constexpr std::string_view SettingsUnreadable = "{}: {}; se usan los ajustes iniciales";
// A reason for the second blank of `SettingsUnreadable`, itself with a blank for the cause, so it
// is filled first and the result passed on.
inline constexpr std::string_view CannotBeRead = "no se puede leer ({})";
inline constexpr std::string_view IsAFolderNotAFile = "es una carpeta, no un archivo";
inline constexpr std::string_view LargerThan = "pasa de {} bytes";
// The file, the line of the first problem, the problem and the count of more.
inline constexpr std::string_view SettingsDamaged =
    "{}:{}: {}{}; se usan los ajustes iniciales en lo que no se puede leer";
// The leading space is needed because the last two blanks of `SettingsDamaged` touch. With no
// further problem that blank takes an empty text and the sentence runs on to its semicolon.
inline constexpr std::string_view OneMoreProblem = " (y un problema más)";
// For two or more: "3" gives " (y 3 problemas más)".
inline constexpr std::string_view MoreProblems = " (y {} problemas más)";
inline constexpr std::string_view StoredSettingsDamaged =
    "los ajustes guardados, línea {}: {}; se usan los ajustes iniciales en lo que no se puede leer";
// The file, and why the choices were not written to it.
inline constexpr std::string_view SettingsNotKept = "{}: no se guardan los ajustes: {}";
inline constexpr std::string_view NotAFolder = "{} no es una carpeta";
inline constexpr std::string_view CannotMakeFolder = "no se puede crear la carpeta {} ({})";
inline constexpr std::string_view NoConfigurationFolder = "no existe la carpeta de configuración {}";
inline constexpr std::string_view CannotMakeFile = "no se puede crear un archivo nuevo en su carpeta ({})";
inline constexpr std::string_view CannotWrite = "no se puede escribir ({})";
inline constexpr std::string_view CannotReplace = "no se puede reemplazar ({})";
// Wraps another reason: `IsAPipe` becomes "es una tubería (fifo), y no se reemplaza", which then
// fits the last blank of `SettingsNotKept`.
inline constexpr std::string_view NotReplaced = "{}, y no se reemplaza";
inline constexpr std::string_view BrokenLink = "es un enlace simbólico que no lleva a ningún archivo";
inline constexpr std::string_view NoSettingsPlace =
    "ni XDG_CONFIG_HOME ni HOME están definidas: lo elegido en la configuración no se guarda";
inline constexpr std::string_view BrowserKeepsNothing = "no se guardan los ajustes: el navegador no guarda nada";
inline constexpr std::string_view ProgressNotRead = "{}: {}; la práctica empieza sin él";
inline constexpr std::string_view ProgressNotKept = "{}: no se puede guardar el progreso: {}";
// The same words as `CannotMakeFile`; a change to one has to be made in the other to keep them
// alike.
inline constexpr std::string_view NoNewFileInFolder = "no se puede crear un archivo nuevo en su carpeta ({})";
inline constexpr std::string_view ProgressLineDamaged = "{}:{}: una línea dañada, que se deja fuera";
inline constexpr std::string_view BrowserKeepsNoProgress = "no se guarda el progreso: el navegador no guarda nada";

// What the settings reader says of a line, after "file:line: ".
inline constexpr std::string_view EmptyFile = "el archivo está vacío";
inline constexpr std::string_view NotAKeyValueLine = "no es una línea \"clave = valor\": {}";
inline constexpr std::string_view UnknownSetting = "ajuste desconocido {}";
// Tells the user that the first line wins, so it holds only while the reader ignores later ones.
inline constexpr std::string_view SettingRepeated = "{} aparece por segunda vez; vale la primera línea";
inline constexpr std::string_view NoLineFor = "falta la línea de \"{}\"";
inline constexpr std::string_view LetterStyleValue = "\"{}\" es 0, 1 o 2, no {}";
// Four blanks: the setting, its two accepted values and the one found. "x", "a", "b", "c" give
// "\"x\" es a o b, no c" with plain quotes around x.
inline constexpr std::string_view EndingValue = "\"{}\" es {} o {}, no {}";

// ---- Tables on the command line ----------------------------------------------

inline constexpr std::string_view DatumTooLong =
    "un dato de {} caracteres es más largo que cualquier palabra latina: '{}'";

}  // namespace vorsa::message
