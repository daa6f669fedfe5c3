// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>
#include <QTranslator>
#include <cstdio>

#include "app/standard_output.h"

namespace grafici {

namespace {

constexpr int kUsageError = 2;

// Qt's own words in the help and the parse errors, in the program's language.
class ParserMessagesInItalian : public QTranslator {
 public:
  bool isEmpty() const override { return false; }  // it loads no file, yet has words

  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    static const QHash<QByteArray, QString> italian = {
        {"Usage: %1", QStringLiteral("Uso: %1")},
        {"[options]", QStringLiteral("[opzioni]")},
        {"Options:", QStringLiteral("Opzioni:")},
        {"Unknown option '%1'.", QStringLiteral("opzione sconosciuta '%1'.")},
        {"Unknown options: %1.", QStringLiteral("opzioni sconosciute: %1.")},
        {"Unexpected value after '%1'.", QStringLiteral("valore inatteso dopo '%1'.")},
    };
    if (QByteArrayView(context) != "QCommandLineParser") return {};
    return italian.value(QByteArray(source));
  }
};

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toStdString().c_str(), stream);
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
  if (argc <= 1) return std::nullopt;  // the usual start costs nothing here

  GuardStandardOutput();
  QCoreApplication core(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("grafici"));
  QCoreApplication::setApplicationVersion(QStringLiteral(GRAFICI_VERSION));
  ParserMessagesInItalian italian;
  QCoreApplication::installTranslator(&italian);

  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);  // -help, -platform
  parser.setApplicationDescription(
      QStringLiteral("Disegna F(x) = Num(x)/Den(x), rapporto di due polinomi di terzo grado,\n"
                     "su un intervallo [a, b] e ne trova il minimo e il massimo."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Mostra questo aiuto ed esce."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Mostra la versione ed esce."));
  parser.addOption(help);
  parser.addOption(version);

  const QString refused = QStringLiteral("grafici: %1 Le opzioni sono --help e --version.\n");
  if (!parser.parse(QCoreApplication::arguments())) {
    Print(stderr, refused.arg(parser.errorText()));
    return kUsageError;
  }
  // A word that is no option, or "--" alone.
  const QStringList words = parser.positionalArguments();
  if (!words.isEmpty() || !(parser.isSet(help) || parser.isSet(version))) {
    const QString word = words.isEmpty() ? QStringLiteral("--") : words.constFirst();
    Print(stderr, refused.arg(QStringLiteral("argomento inatteso '%1'.").arg(word)));
    return kUsageError;
  }
  if (parser.isSet(help)) {
    Print(stdout, parser.helpText());
  } else {
    Print(stdout, QStringLiteral("grafici %1\n").arg(QCoreApplication::applicationVersion()));
  }
  return CloseStandardOutput() ? 0 : kWriteError;
}

}  // namespace grafici
