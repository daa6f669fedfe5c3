// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grafici {

// Where bytes go, a piece at a time. False once a write has failed.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual bool Write(std::string_view bytes) = 0;
};

// Why a file was not written: a target the program will not write, or the
// system's error number.
enum class Refusal {
  kNone,         // not refused: see error_number
  kFolder,       // a directory
  kOtherKind,    // a block device, a socket, …
  kNotWritable,  // its permission bits give the user no write permission
  kHardLinked,   // a regular file with more than one name
  kSameTarget,   // the target of an earlier output too
  kNoReader,     // a FIFO no program is reading, where one may not be waited for
};
struct FileFailure {
  Refusal refusal = Refusal::kNone;
  int error_number = 0;
};

// The reason in words: the refusal in Italian, else the system's message.
std::string Describe(const FileFailure& failure);

// One file to write: its name as the user gave it (bytes, "-" for standard
// output) and what writes its bytes. `write` returns false when it could not
// make them (then the sink's failure, if any, is the reason; else ENOMEM).
struct FileOutput {
  std::string path;
  std::function<bool(ByteSink&)> write;
};

// Which output failed, and why.
struct OutputFailure {
  std::string path;
  FileFailure failure;
};

// Writes every output, all or nothing. Each name is followed through
// symbolic links to its final target, which gets:
//  - missing or a regular file: a temporary file ".grafici-XXXXXX" beside it,
//    created afresh, with the old file's permission bits (without set-user-ID
//    and set-group-ID) and, where the process may set them, its owner and
//    group, or those of a new file (0666 less the umask); written, forced to
//    the disk and renamed over the target only when every output is ready;
//  - a FIFO, a character device or standard output: written directly,
//    after every temporary file is complete and before any is renamed.
//    Standard output is "-" or another of its names (/dev/stdout,
//    /proc/self/fd/1, /dev/fd/1): its descriptor is written, a regular file
//    at its offset, or at its end where it was opened to append;
//  - a directory or another kind of file: refused.
// An existing file is written only when its permission bits let the user
// write it (for root, any write bit; the system's word alone would let root
// replace a read-only file), and a regular file with more than one hard link
// is refused: replacing it would split it from its other names. Two outputs
// that lead to one target (the same name, the same file by two names, or
// standard output twice) are refused: one would be lost, or both mixed in
// one stream. Nothing is left
// behind on failure. Returns the first failure.
//
// A FIFO no program reads yet is waited for (the command line: a reader may
// come), or, with kRefuse, refused at once (a window, which waiting would
// freeze until someone reads).
enum class FifoWithoutReader { kWaitForOne, kRefuse };
std::optional<OutputFailure> WriteOutputs(
    const std::vector<FileOutput>& outputs,
    FifoWithoutReader without_reader = FifoWithoutReader::kWaitForOne);

// Whether WriteOutputs writes `path` to the program's standard output: "-",
// another of its names (/dev/stdout, /proc/self/fd/1, /dev/fd/1), or a name
// of the pipe or device it is open on.
bool IsStandardOutput(const std::string& path);

}  // namespace grafici
