// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCoreApplication>
#include <cstdio>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/read_command_line.h"
#include "app/standard_output.h"
#include "batch/batch_request.h"
#include "batch/run_batch.h"
#include "core/fpu.h"
#include "files/output_files.h"
#include "files/png_encoder.h"
#include "files/temporary_files.h"
#include "modules/module_version.h"
#include "text/decimal_separator.h"
#include "ui/plot_window.h"

namespace grafici {

namespace {

// Writes every byte, NULs included (the error box quotes what was typed).
void Write(std::FILE* stream, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

// Runs the batch, writes its picture files, then prints the results and errors; the status
// returned is the batch's, or kExitWriteError when a file or standard output cannot be written.
int RunWithoutWindows(const CommandLineRun& run) {
  const BatchRequest& request = run.batch;
  QCoreApplication::setLibraryPaths({});  // no plugin is needed: loading them costs time
  InitFpu();
  LoadDecimalSeparator();
  const Color background = DefaultPlotBackground();
  BatchResult result = RunBatch(request, DecimalSeparator(), background);
  // The pictures first, all or none: when the results are printed, the
  // files are there.
  std::vector<FileOutput> files;
  if (result.status == kExitOk && !run.svg.empty()) {
    // The writers capture result by reference and run only inside WriteOutputs below, while result
    // is still alive and unchanged.
    files.push_back({run.svg, [&result](ByteSink& sink) { return sink.Write(result.svg); }});
  }
  if (result.status == kExitOk && result.raster) {
    // The plot is encoded on the same background the batch drew with; the table's raster below
    // uses white.
    files.push_back({run.png, [&result, background](ByteSink& sink) {
                       return EncodePng(*result.raster, background, sink);
                     }});
  }
  if (result.status == kExitOk && !result.table_svg.empty()) {
    files.push_back(
        {run.table, [&result](ByteSink& sink) { return sink.Write(result.table_svg); }});
  }
  if (result.status == kExitOk && result.table_raster) {
    files.push_back({run.table, [&result](ByteSink& sink) {
                       return EncodePng(*result.table_raster, kWhite, sink);
                     }});
  }
  // Decided from the batch's own status before the writes, so a later kExitWriteError does not
  // change it.
  const bool picture_on_standard_output =
      result.status == kExitOk &&
      (IsStandardOutput(run.png) || IsStandardOutput(run.svg) || IsStandardOutput(run.table));
  // On a failed write, the results already computed are dropped and standard output gets nothing;
  // standard error gets one line naming the path.
  if (const auto failed = WriteOutputs(files)) {
    result.status = kExitWriteError;
    result.out.clear();
    result.err =
        "grafici: impossibile scrivere '" + failed->path + "': " + Describe(failed->failure) + "\n";
  }
  // A picture on standard output is the stream alone.
  if (picture_on_standard_output) result.out.clear();
  WriteStandardOutput(result.out);
  Write(stderr, result.err);
  // Closing can still fail, for example on a full disk, and that failure outranks any status.
  return CloseStandardOutput() ? result.status : kExitWriteError;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
  // Only the program's name: main goes on to open the windows.
  if (argc <= 1) return std::nullopt;  // the usual start costs nothing here

  GuardStandardOutput();
  RemoveTemporaryFilesOnSignals();
  QCoreApplication core(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("grafici"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));

  const CommandLineAnswer answer = ReadCommandLine(argc, argv);
  // A refusal ends with kExitUsage before any batch work is done.
  if (const auto* refusal = std::get_if<CommandLineRefusal>(&answer)) {
    std::fputs(refusal->line.c_str(), stderr);
    return kExitUsage;
  }
  // Help or version text: exit 0 unless standard output cannot be closed.
  if (const auto* text = std::get_if<CommandLineText>(&answer)) {
    WriteStandardOutput(text->text);
    return CloseStandardOutput() ? 0 : kExitWriteError;
  }
  return RunWithoutWindows(std::get<CommandLineRun>(answer));
}

}  // namespace grafici
