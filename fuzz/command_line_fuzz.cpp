// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the reading of the command line (ReadCommandLine): any
// arguments, of any bytes. What must hold:
//  - --help and --version give the texts they give alone;
//  - a refusal is one line "grafici: … Vedi grafici --help." (more lines only
//    when an argument quoted in it holds a line break);
//  - a run asks what it can: a picture exactly when its file is named, the
//    scale and the points only with a picture, the table as SVG exactly when
//    its file's name ends in .svg, the table in LaTeX exactly when its file
//    is named;
//  - the names of the files are the values Qt's own parser reads for --png,
//    --svg, --tabella and --tabella-latex (a parser declared here with the program's
//    options), and the size the value of --dimensioni, which is "LxA"
//    (1 … 8192 a side, in one to five digits) and nothing more;
//  - the run written back as arguments, in the spelling the flag byte
//    chooses (--name=value, --name value, -name value or -name=value; the
//    options in reverse order; each given first with another value, which the
//    last one overrides; "--" at the end), is read as the same run.
// Input: one byte of flags (1, 2 the spelling, 4 reversed, 8 repeated, 16
// "--" at the end), then the arguments after the program's name, separated
// by NUL bytes.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/read_command_line.h"
#include "batch/field_options.h"

namespace {

using grafici::CommandLineAnswer;
using grafici::CommandLineRefusal;
using grafici::CommandLineRun;
using grafici::CommandLineText;

constexpr std::size_t kMostArguments = 40;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

// The program's application object, made once: the parser's messages and
// texts need one.
void NeedApplication() {
  static int argc = 1;
  static char name[] = "grafici";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* application = [] {
    auto* app = new QCoreApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("grafici"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
    return app;
  }();
  (void)application;
}

CommandLineAnswer Read(const std::vector<std::string>& words) {
  std::vector<char*> argv;
  std::vector<std::string> copies = words;
  static char name[] = "grafici";
  argv.push_back(name);
  for (std::string& word : copies) argv.push_back(word.data());
  argv.push_back(nullptr);
  return grafici::ReadCommandLine(static_cast<int>(argv.size() - 1), argv.data());
}

// What the option gives alone: the help or the version.
std::string TextAlone(const char* option) {
  const CommandLineAnswer answer = Read({option});
  const auto* text = std::get_if<CommandLineText>(&answer);
  if (!text) Fail(std::string(option) + " alone gives no text");
  return text->text;
}

// The values Qt's parser reads for --png, --svg, --tabella, --tabella-latex
// and --dimensioni, as UTF-8: the options declared as the program declares
// them, names and values.
struct QtValues {
  std::string png, svg, table, table_latex;
  std::optional<std::string> size;
};
QtValues ReadWithQt(const std::vector<std::string>& words) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const char* flag : {"campioni", "studio", "forme-esatte", "scala", "punti"}) {
    parser.addOption(QCommandLineOption(QString::fromLatin1(flag)));
  }
  parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
  parser.addOption(QCommandLineOption(QStringList{QStringLiteral("v"), QStringLiteral("version")}));
  for (const char* with_value : {"dimensioni", "png", "svg", "tabella", "tabella-latex"}) {
    parser.addOption(QCommandLineOption(QString::fromLatin1(with_value), {}, QStringLiteral("V")));
  }
  for (const grafici::FieldOption& f : grafici::kFieldOptions) {
    parser.addOption(QCommandLineOption(QString::fromLatin1(f.name), {}, QStringLiteral("V")));
  }
  QStringList arguments{QStringLiteral("grafici")};
  for (const std::string& word : words) arguments << QString::fromLocal8Bit(word);
  if (!parser.parse(arguments)) Fail("Qt's parser refuses what the program ran");
  const QString size = QStringLiteral("dimensioni");
  return {parser.value(QStringLiteral("png")).toStdString(),
          parser.value(QStringLiteral("svg")).toStdString(),
          parser.value(QStringLiteral("tabella")).toStdString(),
          parser.value(QStringLiteral("tabella-latex")).toStdString(),
          parser.isSet(size) ? std::optional(parser.value(size).toStdString()) : std::nullopt};
}

// "LxA": one to five digits, "x", one to five digits, nothing else; each
// side 1 … 8192.
std::optional<std::pair<int, int>> SizeOf(const std::string& text) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  const auto side = [](const std::string& digits) -> std::optional<int> {
    if (digits.empty() || digits.size() > 5 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
      return std::nullopt;
    }
    const int n = std::stoi(digits);
    return n >= 1 && n <= 8192 ? std::optional(n) : std::nullopt;
  };
  const auto width = side(text.substr(0, x)), height = side(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return std::pair{*width, *height};
}

std::string AsText(const std::string& bytes) { return QString::fromLocal8Bit(bytes).toStdString(); }

bool SameRun(const CommandLineRun& x, const CommandLineRun& y) {
  const grafici::BatchRequest &p = x.batch, &q = y.batch;
  return p.typed.a == q.typed.a && p.typed.b == q.typed.b &&
         p.typed.coefficients == q.typed.coefficients && p.client_width == q.client_width &&
         p.client_height == q.client_height && p.study == q.study &&
         p.exact_forms == q.exact_forms && p.samples == q.samples && p.raster == q.raster &&
         p.svg == q.svg && p.scale == q.scale && p.points == q.points && p.table == q.table &&
         p.table_latex == q.table_latex && x.png == y.png && x.svg == y.svg && x.table == y.table &&
         x.table_latex == y.table_latex;
}

// One option of a run written back: its name, and its value unless a flag.
struct Written {
  std::string name;
  std::optional<std::string> value;
  std::string decoy;  // another value, given first when repeated
};

std::vector<std::string> WrittenBack(const CommandLineRun& run, std::uint8_t flags) {
  std::vector<Written> options;
  grafici::TypedTexts typed = run.batch.typed;
  for (std::size_t i = 0; i < grafici::kFieldOptions.size(); ++i) {
    // An empty box is the same as a field not given.
    const std::string& text = grafici::FieldText(typed, i);
    if (!text.empty()) options.push_back({grafici::kFieldOptions[i].name, text, "x"});
  }
  const grafici::BatchRequest& b = run.batch;
  options.push_back({"dimensioni",
                     std::to_string(b.client_width) + "x" + std::to_string(b.client_height),
                     "0x0"});
  if (!run.png.empty()) options.push_back({"png", run.png, "decoy.png"});
  if (!run.svg.empty()) options.push_back({"svg", run.svg, "decoy.svg"});
  if (!run.table.empty()) options.push_back({"tabella", run.table, "decoy.svg"});
  if (!run.table_latex.empty()) options.push_back({"tabella-latex", run.table_latex, "decoy.tex"});
  for (const auto& [on, name] : {std::pair{b.samples, "campioni"}, std::pair{b.study, "studio"},
                                 std::pair{b.exact_forms, "forme-esatte"},
                                 std::pair{b.scale, "scala"}, std::pair{b.points, "punti"}}) {
    if (on) options.push_back({name, std::nullopt, {}});
  }
  if (flags & 4) std::reverse(options.begin(), options.end());
  std::vector<std::string> words;
  const auto write = [&words, flags](const std::string& name, const std::optional<std::string>& v) {
    const std::string dashes = flags & 2 ? "-" : "--";
    if (!v) {
      words.push_back(dashes + name);
    } else if (flags & 1) {
      words.push_back(dashes + name);
      words.push_back(*v);
    } else {
      words.push_back(dashes + name + "=" + *v);
    }
  };
  for (const Written& option : options) {
    if (flags & 8) write(option.name, option.value ? std::optional(option.decoy) : std::nullopt);
    write(option.name, option.value);
  }
  if (flags & 16) words.emplace_back("--");
  return words;
}

void CheckRun(const CommandLineRun& run, const std::vector<std::string>& words,
              std::uint8_t flags) {
  const grafici::BatchRequest& b = run.batch;
  if (b.raster != !run.png.empty() || b.svg != !run.svg.empty()) {
    Fail("a picture without its file, or a file without its picture");
  }
  if ((b.scale || b.points) && !b.raster && !b.svg) Fail("the scale or the points, no picture");
  if ((b.table == grafici::TablePicture::kNone) != run.table.empty()) {
    Fail("a table without its file, or a file without its table");
  }
  const bool svg_name =
      run.table.size() >= 4 && QString::fromLocal8Bit(run.table.substr(run.table.size() - 4))
                                       .compare(QStringLiteral(".svg"), Qt::CaseInsensitive) == 0;
  if (!run.table.empty() && (b.table == grafici::TablePicture::kSvg) != svg_name) {
    Fail("the table's picture is not the one its name ends with: '" + run.table + "'");
  }
  if (b.table_latex == run.table_latex.empty()) {
    Fail("a LaTeX table without its file, or a file without its LaTeX table");
  }
  const QtValues qt = ReadWithQt(words);
  if (AsText(run.png) != qt.png || AsText(run.svg) != qt.svg || AsText(run.table) != qt.table ||
      AsText(run.table_latex) != qt.table_latex) {
    Fail("the files named are not the values Qt's parser reads: '" + run.png + "', '" + run.svg +
         "' against '" + qt.png + "', '" + qt.svg + "'");
  }
  const auto size = qt.size
                        ? SizeOf(*qt.size)
                        : std::pair{grafici::kDesignedClientWidth, grafici::kDesignedClientHeight};
  if (!size) Fail("a size not written LxA, 1 … 8192 a side, was taken: '" + *qt.size + "'");
  if (*size != std::pair{b.client_width, b.client_height}) Fail("the size is not the one given");
  const CommandLineAnswer again = Read(WrittenBack(run, flags));
  const auto* same = std::get_if<CommandLineRun>(&again);
  if (!same) {
    const auto* refusal = std::get_if<CommandLineRefusal>(&again);
    Fail("the run written back is not a run: " + (refusal ? refusal->line : std::string("text")));
  }
  if (!SameRun(run, *same)) Fail("the run written back is read as another run");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  NeedApplication();
  if (size == 0) return 0;
  const std::uint8_t flags = data[0];
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start <= rest.size() && words.size() < kMostArguments) {
    const std::size_t end = std::min(rest.find('\0', start), rest.size());
    words.emplace_back(rest.substr(start, end - start));
    start = end + 1;
  }

  const CommandLineAnswer answer = Read(words);
  if (const auto* text = std::get_if<CommandLineText>(&answer)) {
    static const std::string help = TextAlone("--help"), version = TextAlone("--version");
    if (text->text != help && text->text != version) {
      Fail("a text that is neither the help nor the version");
    }
    return 0;
  }
  if (const auto* refusal = std::get_if<CommandLineRefusal>(&answer)) {
    const std::string& line = refusal->line;
    const std::string end = " Vedi grafici --help.\n";
    if (!line.starts_with("grafici: ") || !line.ends_with(end) || line.size() <= 9 + end.size()) {
      Fail("a refusal not in the usual form: " + line);
    }
    bool line_break_given = false;
    for (const std::string& word : words) {
      line_break_given = line_break_given || word.find('\n') != std::string::npos;
    }
    if (!line_break_given && line.find('\n') != line.size() - 1) Fail("a refusal of many lines");
    return 0;
  }
  CheckRun(std::get<CommandLineRun>(answer), words, flags);
  return 0;
}
