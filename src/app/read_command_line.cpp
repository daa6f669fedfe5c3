// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/read_command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/plot_state.h"
#include "app/raw_option.h"
#include "batch/field_options.h"

namespace grafici {

namespace {

// The largest picture side: a raster of 8192 × 8192 takes 256 MiB.
constexpr int kLargestSide = 8192;

// After Qt's list of options.
constexpr char kHelpEnd[] =
    "\n"
    "Con un'opzione dei campi o delle uscite calcola senza finestre, come il\n"
    "pulsante \"Disegna\": un campo non dato o vuoto è una casella vuota.\n"
    "Stampa Inf(F) e Sup(F) con le loro ascisse, separati da tabulazioni, e\n"
    "\"Funzione costante\" quando la finestra la mostrerebbe.\n"
    "\n"
    "Esempi:\n"
    "  grafici -a -1 -b 1 --d1 1 --c2 1 --d2 0\n"
    "      F(x) = 1/x su [-1, 1]; stampa\n"
    "      Inf(F)=\t-Inf\tper X=\t-0.047\n"
    "      Sup(F)=\t+Inf\tper X=\t0.007\n"
    "  grafici -a -1 -b 1 --d1 1 --c2 1 --d2 0 --png grafico.png\n"
    "      lo stesso, e scrive il grafico in grafico.png (%1x%2 pixel).\n"
    "  grafici -a -5 -b 5 --a1 1 --c1 -1 --b2 1 --d2 -4 --studio\n"
    "      F(x) = (x^3 - x)/(x^2 - 4) su [-5, 5]; dopo Inf(F) e Sup(F) stampa\n"
    "      zero\t-1\t1  (zero -1 di molteplicità 1), polo\t2\t1,\n"
    "      asintoto_obliquo\t1\t0  (y = x), massimo\t0.6136160176\t0.1055821942,\n"
    "      flesso\t0\t0, inf\t-inf\t-  e gli altri record (man grafici).\n"
    "  grafici -a -5 -b 5 --a1 1 --c1 -1 --b2 1 --d2 -4 --png esatta.png --vista-esatta\n"
    "      lo stesso F nella vista esatta: ogni ramo esce dal bordo, nessun\n"
    "      segmento unisce i rami di un polo; le y da -7 a 7 scelte dallo studio\n"
    "      (con --y -10:10 le sceglie chi scrive).\n"
    "\n"
    "Stato d'uscita: 0 risultati stampati (e file scritti); 1 testo non numerico\n"
    "o errore aritmetico (il messaggio sullo standard error); 2 opzioni errate;\n"
    "3 funzione costante con --png o --svg: nessun file scritto; 4 errore di\n"
    "scrittura.\n";

// Qt's own words in the help and the parse errors, in the program's language.
class ParserMessagesInItalian : public QTranslator {
 public:
  bool isEmpty() const override { return false; }  // it loads no file, yet has words

  // Each string of QCommandLineParser is looked up by its English source. Returning an empty
  // string leaves that source to other translators or to the English text.
  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    // Built once, on the first call. Its keys must equal Qt's source strings byte for byte; a
    // source not among them stays in English.
    static const QHash<QByteArray, QString> italian = {
        {"Usage: %1", QStringLiteral("Uso: %1")},
        {"[options]", QStringLiteral("[opzioni]")},
        {"Options:", QStringLiteral("Opzioni:")},
        {"Unknown option '%1'.", QStringLiteral("opzione sconosciuta '%1'.")},
        {"Unknown options: %1.", QStringLiteral("opzioni sconosciute: %1.")},
        {"Unexpected value after '%1'.", QStringLiteral("valore inatteso dopo '%1'.")},
        {"Missing value after '%1'.", QStringLiteral("valore mancante dopo '%1'.")},
    };
    if (QByteArrayView(context) != "QCommandLineParser") return {};
    return italian.value(QByteArray(source));
  }
};

// L × A, each a whole number from 1 to kLargestSide, and nothing more ("$"
// would also match before a final line break).
bool ParseSize(const QString& text, int& width, int& height) {
  // Static, so the pattern is compiled once. anchoredPattern makes the whole text match, and at
  // most five digits keep toInt from overflowing before the range check.
  static const QRegularExpression size(
      QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{1,5})x([0-9]{1,5})")));
  const QRegularExpressionMatch match = size.match(text);
  if (!match.hasMatch()) return false;
  width = match.captured(1).toInt();
  height = match.captured(2).toInt();
  // For "800x600" both sides are in range. "0x600" and "9000x10" match the pattern but fail here,
  // and "800X600" does not match at all; the caller refuses on false.
  return width >= 1 && height >= 1 && width <= kLargestSide && height <= kLargestSide;
}

// The picture a table's file name asks for: SVG for a name ending in
// ".svg" (in any case), else PNG, "-" included.
TablePicture TableKind(const std::string& path) {
  // An empty path means --tabella was not given.
  if (path.empty()) return TablePicture::kNone;
  std::string end = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
  // Lowers ASCII letters byte by byte, since the path is raw bytes, not text: "Tab.SVG" gives
  // ".svg", while "-" and names under four bytes give PNG.
  for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return end == ".svg" ? TablePicture::kSvg : TablePicture::kPng;
}

// The options the program answers. The fields are kFieldOptions' own, in
// its order; the others ask for work without windows too.
struct Options {
  QCommandLineOption help, version;
  // One option per entry of kFieldOptions, at the same index as that entry.
  std::vector<QCommandLineOption> fields;
  QCommandLineOption size, png, svg, samples, study, exact_forms, scale, points, exact, y_range,
      table, table_latex;

  // These are pointers into this object, valid only while it lives. The order is that of
  // registration, and so of the help.
  std::vector<const QCommandLineOption*> Work() const {
    return {&size,  &png,    &svg,   &samples, &study, &exact_forms,
            &scale, &points, &exact, &y_range, &table, &table_latex};
  }
};

Options DeclareOptions(QCommandLineParser& parser) {
  // Makes "-png" the option png rather than the letters p, n and g, the same reading
  // RawOptionValue gives a single dash.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);  // -help, -platform
  parser.setApplicationDescription(
      QStringLiteral("Disegna F(x) = Num(x)/Den(x), rapporto di due polinomi di terzo grado,\n"
                     "su un intervallo [a, b] e ne trova il minimo e il massimo."));
  // The designated initializers follow the member order. fields is left empty here and filled from
  // kFieldOptions below.
  Options options{
      .help = QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                 QStringLiteral("Mostra questo aiuto ed esce.")),
      .version = QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                                    QStringLiteral("Mostra la versione ed esce.")),
      .fields = {},
      .size = QCommandLineOption(
          QStringLiteral("dimensioni"),
          QStringLiteral("Area interna della finestra principale, larghezza x altezza in pixel: "
                         "fissa la scala del grafico e le dimensioni delle immagini "
                         "(predefinita: %1x%2).")
              .arg(kDesignedClientWidth)
              .arg(kDesignedClientHeight),
          QStringLiteral("LxA")),
      .png = QCommandLineOption(
          QStringLiteral("png"),
          QStringLiteral("Scrive in FILE l'immagine PNG di LxA pixel della finestra del grafico."),
          QStringLiteral("FILE")),
      .svg = QCommandLineOption(
          QStringLiteral("svg"),
          QStringLiteral("Scrive in FILE lo stesso grafico come disegno vettoriale SVG."),
          QStringLiteral("FILE")),
      .samples = QCommandLineOption(
          QStringLiteral("campioni"),
          QStringLiteral("Stampa anche le %1 ascisse e i valori campionati, una coppia per riga, "
                         "con 21 cifre significative e il punto decimale.")
              .arg(SampleCount)),
      .study = QCommandLineOption(
          QStringLiteral("studio"),
          QStringLiteral("Stampa anche lo studio esatto di F, dopo le righe dei risultati: zeri, "
                         "poli, discontinuità eliminabili, asintoti, segno, massimi e minimi "
                         "relativi, flessi, estremo inferiore e superiore su [a, b], F, F′ e F″, "
                         "parità, F(0), limiti, intervalli di crescenza e di concavità; un "
                         "record per riga, separato da tabulazioni, con %.10g del valore "
                         "esatto.")),
      .exact_forms = QCommandLineOption(
          QStringLiteral("forme-esatte"),
          QStringLiteral("Con '--studio', scrive i numeri dello studio in forma esatta dove "
                         "la trova (-1/3, (sqrt(15)-sqrt(7))/2), gli altri con %.10g.")),
      .scale = QCommandLineOption(
          QStringLiteral("scala"),
          QStringLiteral("Disegna nelle immagini anche la scala: tacche e numeri sugli assi, "
                         "F e [a, b] sopra il grafico.")),
      .points = QCommandLineOption(
          QStringLiteral("punti"),
          QStringLiteral("Segna nelle immagini anche i punti notevoli dello studio su [a, b]: "
                         "zeri (cerchio blu), massimi e minimi (triangolo bordeaux in su, in "
                         "giù), flessi (rombo blu scuro), e gli asintoti a tratteggio nero.")),
      .exact = QCommandLineOption(
          QStringLiteral("vista-esatta"),
          QStringLiteral("Disegna nelle immagini la vista esatta: ogni pixel della curva deciso "
                         "esattamente, i poli mai uniti, le discontinuità eliminabili come "
                         "cerchietti, l'intervallo delle y scelto dallo studio (o da '--y').")),
      .y_range = QCommandLineOption(
          QStringLiteral("y"),
          QStringLiteral("Con '--vista-esatta', l'intervallo delle y da Y0 a Y1 (Y0 < Y1, "
                         "con il separatore decimale delle caselle)."),
          QStringLiteral("Y0:Y1")),
      .table = QCommandLineOption(
          QStringLiteral("tabella"),
          QStringLiteral("Scrive in FILE la tabella di variazione di F (x, F′, F, F″ e il segno "
                         "di F), in bianco e nero: SVG se FILE finisce in .svg, altrimenti PNG "
                         "(- per lo standard output)."),
          QStringLiteral("FILE")),
      .table_latex = QCommandLineOption(
          QStringLiteral("tabella-latex"),
          QStringLiteral("Scrive in FILE la stessa tabella in LaTeX, un tikzpicture del "
                         "pacchetto tkz-tab (- per lo standard output)."),
          QStringLiteral("FILE")),
  };
  // Each field option takes a value named TESTO. Its index here is the index FieldText uses in
  // ReadRequest.
  for (const FieldOption& f : kFieldOptions) {
    options.fields.emplace_back(QString::fromLatin1(f.name), QString::fromUtf8(f.description),
                                QStringLiteral("TESTO"));
  }
  // Help and version come first, then the fields, then the work options: the order they are listed
  // in the help.
  parser.addOption(options.help);
  parser.addOption(options.version);
  for (const QCommandLineOption& option : options.fields) parser.addOption(option);
  for (const QCommandLineOption* option : options.Work()) parser.addOption(*option);
  return options;
}

// A usage error: one line, status 2.
CommandLineRefusal Refuse(const QString& why) {
  // For why "argomento inatteso 'x'." the line is "grafici: argomento inatteso 'x'. Vedi grafici
  // --help." followed by a line break, so why brings its own full stop.
  return {QStringLiteral("grafici: %1 Vedi grafici --help.\n").arg(why).toStdString()};
}

// A word that is no option, or "--" alone, or nothing asked at all: the
// word to name.
std::optional<QString> UnexpectedWord(const QCommandLineParser& parser, const Options& options) {
  const QStringList words = parser.positionalArguments();
  // asked is true when any declared option is set, help and version included.
  bool asked = parser.isSet(options.help) || parser.isSet(options.version);
  for (const QCommandLineOption* option : options.Work()) asked = asked || parser.isSet(*option);
  for (const QCommandLineOption& option : options.fields) asked = asked || parser.isSet(option);
  // Only the first stray word is named: for "grafici -a 1 x y" it is 'x'. With no word and no
  // option, as for "grafici --", "--" is named.
  if (words.isEmpty() && asked) return std::nullopt;
  return words.isEmpty() ? QStringLiteral("--") : words.constFirst();
}

// What the command line asks for without windows, or the usage error that
// refused it.
CommandLineAnswer ReadRequest(int argc, char** argv, const QCommandLineParser& parser,
                              const Options& options) {
  CommandLineRun request;
  BatchRequest& batch = request.batch;
  // Field text goes through toStdString as UTF-8. Fields not given are left untouched in
  // batch.typed.
  for (std::size_t i = 0; i < options.fields.size(); ++i) {
    if (parser.isSet(options.fields[i])) {
      FieldText(batch.typed, i) = parser.value(options.fields[i]).toStdString();
    }
  }
  // A bad size ends the reading at once, before any file name is looked at: "--dimensioni 0x5" is
  // refused, with 8192 as the limit.
  if (parser.isSet(options.size) &&
      !ParseSize(parser.value(options.size), batch.client_width, batch.client_height)) {
    return Refuse(QStringLiteral("dimensioni non valide '%1': scrivi LxA, con L e A da 1 a %2.")
                      .arg(parser.value(options.size))
                      .arg(kLargestSide));
  }
  // The file names as the arguments hold them: bytes that need not be text.
  std::vector<std::string_view> with_values{"dimensioni", "png",           "svg",
                                            "tabella",    "tabella-latex", "y"};
  // Every option declared with a value must be listed, or the two readers pair words differently.
  // If a field option were missing, the word after it, "--png=a.png" say, would count here as
  // png's value, while Qt counts it as the field's.
  for (const FieldOption& f : kFieldOptions) with_values.emplace_back(f.name);
  for (const auto& [option, path] :
       {std::pair{&options.png, &request.png}, std::pair{&options.svg, &request.svg},
        std::pair{&options.table, &request.table},
        std::pair{&options.table_latex, &request.table_latex}}) {
    if (!parser.isSet(*option)) continue;
    *path = RawOptionValue(argc, argv, option->names().constFirst().toStdString(), with_values);
    // An empty name, as in "--png=", is refused, since empty also means "not asked" in
    // CommandLineRun.
    if (path->empty()) {
      return Refuse(
          QStringLiteral("manca il nome del file dopo '--%1'.").arg(option->names().constFirst()));
    }
  }
  // A file name, not a flag, turns each output on.
  batch.raster = !request.png.empty();
  batch.svg = !request.svg.empty();
  batch.table = TableKind(request.table);
  batch.table_latex = !request.table_latex.empty();
  batch.samples = parser.isSet(options.samples);
  batch.study = parser.isSet(options.study);
  batch.exact_forms = parser.isSet(options.exact_forms);
  // Options that only refine another output are refused when alone. The checks run in this order,
  // so "--forme-esatte --scala" alone reports the first.
  if (batch.exact_forms && !batch.study) {
    return Refuse(QStringLiteral("'--forme-esatte' vale solo con '--studio'."));
  }
  batch.scale = parser.isSet(options.scale);
  // A table alone does not count: "--tabella t.png --scala" is refused.
  if (batch.scale && !batch.raster && !batch.svg) {
    return Refuse(QStringLiteral("'--scala' vale solo con '--png' o '--svg'."));
  }
  batch.points = parser.isSet(options.points);
  if (batch.points && !batch.raster && !batch.svg) {
    return Refuse(QStringLiteral("'--punti' vale solo con '--png' o '--svg'."));
  }
  batch.exact = parser.isSet(options.exact);
  if (batch.exact && !batch.raster && !batch.svg) {
    return Refuse(QStringLiteral("'--vista-esatta' vale solo con '--png' o '--svg'."));
  }
  // The range is kept as text here. Only its presence, its pairing with --vista-esatta and its
  // emptiness, as in "--y=", are checked.
  if (parser.isSet(options.y_range)) {
    if (!batch.exact) return Refuse(QStringLiteral("'--y' vale solo con '--vista-esatta'."));
    batch.y_range = parser.value(options.y_range).toStdString();
    if (batch.y_range.empty()) return Refuse(QStringLiteral("manca Y0:Y1 dopo '--y'."));
  }
  // Returned as the CommandLineRun alternative of the variant.
  return request;
}

}  // namespace

CommandLineAnswer ReadCommandLine(int argc, char** argv) {
  ParserMessagesInItalian italian;  // for the parse and the help; it removes itself when it goes
  // Installed before the parse, so both errorText and helpText come out in Italian. It lives until
  // ReadCommandLine returns, which covers every use of the parser.
  QCoreApplication::installTranslator(&italian);

  QStringList arguments;
  // Decoded as QCoreApplication::arguments() does on Linux. Invalid bytes do not survive this,
  // which is why the file names are read again from argv.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  const Options options = DeclareOptions(parser);
  // parse, not process: errors come back as text instead of being printed with an exit. Unknown
  // options and a missing value end here.
  if (!parser.parse(arguments)) return Refuse(parser.errorText());
  // Stray words are refused before help is looked at, so "grafici --help x" gets the usage error,
  // not the help.
  if (const auto word = UnexpectedWord(parser, options)) {
    return Refuse(QStringLiteral("argomento inatteso '%1'.").arg(*word));
  }
  // Help wins over version and over any work: with "--help --png a.png" no file name is checked.
  // The %1 and %2 in kHelpEnd become the designed client size.
  if (parser.isSet(options.help)) {
    return CommandLineText{
        (parser.helpText() +
         QString::fromUtf8(kHelpEnd).arg(kDesignedClientWidth).arg(kDesignedClientHeight))
            .toStdString()};
  }
  if (parser.isSet(options.version)) {
    return CommandLineText{
        QStringLiteral("grafici %1\n").arg(QCoreApplication::applicationVersion()).toStdString()};
  }
  // argc and argv go on beside the parser so the file names keep their bytes.
  return ReadRequest(argc, argv, parser, options);
}

}  // namespace grafici
