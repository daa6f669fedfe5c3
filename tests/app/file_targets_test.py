#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What --png and --svg do to each kind of target, through the program: one
row per kind of target and outcome (status, the target's bytes, its mode,
nothing left behind), the signals and limits that can stop a write, and
too little memory. Every target is made in a temporary folder; a device node
and a full disk only inside a private mount namespace (`unshare -m`, a small
tmpfs), never a real one; permissions are checked as the user nobody
(`setpriv`), since the tests run as root.

Usage: file_targets_test.py PATH_TO_GRAFICI"""

import os
import pathlib
import resource
import signal
import stat
import subprocess
import sys
import tempfile
import threading
import time
import unittest

PROGRAM = None
RECIPROCAL = ["-a", "-1", "-b", "1", "--d1", "1", "--c2", "1", "--d2", "0"]
RESULTS = b"Inf(F)=\t-Inf\tper X=\t-0.047\nSup(F)=\t+Inf\tper X=\t0.007\n"
NOBODY = 65534
OLD = b"old bytes\n"


def environment():
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["LC_ALL"] = "C.UTF-8"  # the system's error texts in English
    return env


def run(args, stdout=subprocess.PIPE, limits=(), prefix=(), timeout=60):
    def apply_limits():
        for which, value in limits:
            resource.setrlimit(which, (value, value))
    return subprocess.run([*prefix, PROGRAM, *args], stdout=stdout, stderr=subprocess.PIPE,
                          env=environment(), timeout=timeout, preexec_fn=apply_limits)


def leftovers(folder):
    return [n for n in os.listdir(folder) if n.startswith(".grafici-")]


def can(command):
    """Whether this machine lets the test run `command` (as root, with the
    namespaces the kernel allows)."""
    try:
        return subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              timeout=30).returncode == 0
    except (OSError, subprocess.TimeoutExpired):
        return False


def reference(kind):
    """The picture of the reciprocal as a new file gets it."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, f"f.{kind}")
        result = run(RECIPROCAL + [f"--{kind}", path])
        assert result.returncode == 0, result.stderr
        return pathlib.Path(path).read_bytes()


class Targets(unittest.TestCase):
    """One row per kind of target: how it is made in the folder (returning
    the name to give), who runs the program, the status, the target's bytes
    and mode afterwards."""

    @classmethod
    def setUpClass(cls):
        cls.png = reference("png")
        umask = os.umask(0)
        os.umask(umask)
        cls.new_mode = 0o666 & ~umask

    def check_one_line(self, result, status, reason):
        self.assertEqual(status, result.returncode, result.stderr)
        self.assertEqual(b"", result.stdout)
        self.assertEqual(1, result.stderr.count(b"\n"), result.stderr)
        self.assertTrue(result.stderr.startswith(b"grafici: impossibile scrivere '"),
                        result.stderr)
        self.assertIn(reason.encode(), result.stderr)

    def test_rows(self):
        def plain(folder, name, mode):
            path = os.path.join(folder, name)
            pathlib.Path(path).write_bytes(OLD)
            os.chmod(path, mode)
            return path

        def symlink(folder):
            plain(folder, "real.png", 0o640)
            os.symlink("real.png", os.path.join(folder, "link.png"))
            return os.path.join(folder, "link.png")

        def dangling(folder):
            os.symlink("sub/made.png", os.path.join(folder, "link.png"))
            os.mkdir(os.path.join(folder, "sub"))
            return os.path.join(folder, "link.png")

        def hard_link(folder):
            path = plain(folder, "one.png", 0o644)
            os.link(path, os.path.join(folder, "two.png"))
            return path

        def others_file(folder):
            path = plain(folder, "theirs.png", 0o600)
            os.chown(path, NOBODY, NOBODY)
            return path

        def directory(folder):
            os.mkdir(os.path.join(folder, "dir.png"))
            return os.path.join(folder, "dir.png")

        def socket_file(folder):
            import socket
            path = os.path.join(folder, "sock.png")
            with socket.socket(socket.AF_UNIX) as s:
                s.bind(path)
            return path

        png = self.png
        # name, make the target, (status, reason), then the check of what is there
        rows = [
            ("new file", lambda f: os.path.join(f, "new.png"), 0,
             {"new.png": (png, self.new_mode)}),
            ("existing 0600 file", lambda f: plain(f, "old.png", 0o600), 0,
             {"old.png": (png, 0o600)}),
            ("existing 0444 file", lambda f: plain(f, "old.png", 0o444),
             (4, "i permessi del file non ne consentono la scrittura"),
             {"old.png": (OLD, 0o444)}),
            ("another user's 0600 file, as root", others_file, 0,
             {"theirs.png": (png, 0o600, NOBODY)}),
            ("symbolic link", symlink, 0,
             {"real.png": (png, 0o640), "link.png": "real.png"}),
            ("dangling symbolic link", dangling, 0,
             {"sub/made.png": (png, self.new_mode), "link.png": "sub/made.png"}),
            ("hard link", hard_link, (4, "il file ha altri collegamenti fisici"),
             {"one.png": (OLD, 0o644), "two.png": (OLD, 0o644)}),
            ("directory", directory, (4, "è una cartella"), {}),
            ("socket", socket_file,
             (4, "non è un file, una FIFO né un dispositivo a caratteri"), {}),
            ("missing folder", lambda f: os.path.join(f, "no", "x.png"),
             (4, "No such file or directory"), {}),
            ("missing folder named as a folder", lambda f: os.path.join(f, "no", "folder") + "/",
             (4, "No such file or directory"), {}),
            ("directory named as a folder", lambda f: directory(f) + "/", (4, "è una cartella"),
             {}),
        ]
        for name, make, outcome, after in rows:
            with self.subTest(row=name), tempfile.TemporaryDirectory() as folder:
                path = make(folder)
                result = run(RECIPROCAL + ["--png", path])
                if outcome == 0:
                    self.assertEqual((0, RESULTS, b""),
                                     (result.returncode, result.stdout, result.stderr))
                else:
                    self.check_one_line(result, *outcome)
                    self.assertIn(path.encode(), result.stderr)
                self.check_folder(folder, after)

    def check_folder(self, folder, after):
        for name, want in after.items():
            path = os.path.join(folder, name)
            if isinstance(want, str):  # a link that stays a link
                self.assertEqual(want, os.readlink(path))
                continue
            info = os.lstat(path)
            self.assertTrue(stat.S_ISREG(info.st_mode), name)
            self.assertEqual(want[0], pathlib.Path(path).read_bytes(), name)
            self.assertEqual(oct(want[1]), oct(stat.S_IMODE(info.st_mode)), name)
            if len(want) > 2:
                self.assertEqual((want[2], want[2]), (info.st_uid, info.st_gid), name)
        for root, _, _ in os.walk(folder):
            self.assertEqual([], leftovers(root))

    def test_fifo_reader_gets_the_picture(self):
        with tempfile.TemporaryDirectory() as folder:
            fifo = os.path.join(folder, "pipe.png")
            os.mkfifo(fifo)
            got = []
            reader = threading.Thread(target=lambda: got.append(pathlib.Path(fifo).read_bytes()))
            reader.start()
            result = run(RECIPROCAL + ["--png", fifo])
            reader.join(30)
            self.assertEqual((0, b""), (result.returncode, result.stderr))
            self.assertEqual([self.png], got)
            self.assertTrue(stat.S_ISFIFO(os.lstat(fifo).st_mode))
            self.assertEqual(["pipe.png"], os.listdir(folder))

    def test_standard_output_gets_the_picture_alone(self):
        for kind in ("png", "svg"):
            with self.subTest(kind=kind):
                result = run(RECIPROCAL + ["--campioni", f"--{kind}", "-"])
                self.assertEqual((0, b""), (result.returncode, result.stderr))
                self.assertEqual(reference(kind), result.stdout)
        # A link to the process's own standard output (as /dev/stdout is):
        # the pipe is written, the link stays.
        with tempfile.TemporaryDirectory() as folder:
            link = os.path.join(folder, "stdout.svg")
            os.symlink("/proc/self/fd/1", link)
            result = run(RECIPROCAL + ["--svg", link])
            self.assertEqual((0, b""), (result.returncode, result.stderr))
            self.assertEqual(reference("svg"), result.stdout)
            self.assertEqual("/proc/self/fd/1", os.readlink(link))
        # Both pictures to standard output would be one unreadable stream:
        # refused, nothing written.
        for second in ("-", "/dev/stdout"):
            with self.subTest(png="-", svg=second):
                result = run(RECIPROCAL + ["--png", "-", "--svg", second])
                self.assertEqual((4, b""), (result.returncode, result.stdout))
                self.assertEqual(1, result.stderr.count(b"\n"), result.stderr)
                self.assertIn(b"un'altra immagine", result.stderr)
        # No picture for a constant function: the results, as without "-".
        result = run(["-a", "-1", "-b", "1", "--png", "-"])
        self.assertEqual(3, result.returncode, result.stderr)
        self.assertTrue(result.stdout.endswith(b"Funzione costante\n"), result.stdout)

    def test_standard_output_on_a_file(self):
        """Standard output on a regular file of the test's folder, opened as
        a shell's `>` and `>>` open it: each name of it is its descriptor,
        written where it stands (after the old text when opened to append);
        two names of it, or one and the file's own name, are one target
        twice, refused with nothing written."""
        for name in ("-", "/dev/stdout", "/proc/self/fd/1", "/dev/fd/1"):
            for mode, before in (("wb", b""), ("ab", OLD)):
                with self.subTest(name=name, mode=mode), \
                        tempfile.TemporaryDirectory() as folder:
                    path = pathlib.Path(folder, "results.log")
                    path.write_bytes(OLD)
                    with open(path, mode) as out:
                        result = run(RECIPROCAL + ["--png", name], stdout=out)
                    self.assertEqual((0, b""), (result.returncode, result.stderr))
                    self.assertEqual(before + self.png, path.read_bytes())
                    self.assertEqual(["results.log"], os.listdir(folder))
        for png, svg in (("-", "/dev/stdout"), ("/proc/self/fd/1", "/dev/fd/1"),
                         ("/dev/stdout", "-"), ("-", None)):
            with self.subTest(png=png, svg=svg), tempfile.TemporaryDirectory() as folder:
                path = pathlib.Path(folder, "o.txt")
                with open(path, "wb") as out:
                    result = run(RECIPROCAL + ["--png", png, "--svg", svg or str(path)],
                                 stdout=out)
                self.assertEqual(4, result.returncode, result.stderr)
                self.assertEqual(1, result.stderr.count(b"\n"), result.stderr)
                self.assertIn(b"vi si scrive gi\xc3\xa0 un'altra immagine", result.stderr)
                self.assertEqual(b"", path.read_bytes())
                self.assertEqual(["o.txt"], os.listdir(folder))

    def test_names_are_bytes(self):
        with tempfile.TemporaryDirectory() as folder:
            name = os.path.join(os.fsencode(folder), b"caf\xe9.svg")
            result = subprocess.run([PROGRAM, *RECIPROCAL, "--svg", name],
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                    env=environment(), timeout=60)
            self.assertEqual(0, result.returncode, result.stderr)
            self.assertEqual([b"caf\xe9.svg"], os.listdir(os.fsencode(folder)))

    def test_all_or_nothing(self):
        with tempfile.TemporaryDirectory() as folder:
            svg = pathlib.Path(folder, "a.svg")
            svg.write_bytes(OLD)
            # The last is the SVG's own name: the PNG would replace it.
            for bad in (os.path.join(folder, "no", "x.png"), folder, str(svg)):
                with self.subTest(bad=bad):
                    result = run(RECIPROCAL + ["--svg", str(svg), "--png", bad])
                    self.assertEqual(4, result.returncode)
                    self.assertEqual(OLD, svg.read_bytes())
                    self.assertEqual(["a.svg"], os.listdir(folder))

    def as_nobody(self):
        if not can(["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups",
                    "true"]):
            self.skipTest("setpriv cannot run a command as nobody here")
        return ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"]

    def test_permissions_as_another_user(self):
        """A read-only folder, and a file of root's in a folder nobody may
        write: refused, unchanged; a file nobody owns: its mode kept."""
        nobody = self.as_nobody()
        with tempfile.TemporaryDirectory() as folder:
            os.chmod(folder, 0o755)
            closed = os.path.join(folder, "closed")
            os.mkdir(closed, 0o555)
            open_folder = os.path.join(folder, "open")
            os.mkdir(open_folder)
            os.chmod(open_folder, 0o777)
            roots = pathlib.Path(open_folder, "roots.png")
            roots.write_bytes(OLD)
            os.chmod(roots, 0o644)
            own = pathlib.Path(open_folder, "own.png")
            own.write_bytes(OLD)
            os.chown(own, NOBODY, NOBODY)
            os.chmod(own, 0o604)
            for path, outcome, after in [
                (os.path.join(closed, "x.png"), (4, "Permission denied"), {}),
                (str(roots), (4, "i permessi del file non ne consentono la scrittura"),
                 {"open/roots.png": (OLD, 0o644, 0)}),
                (str(own), 0, {"open/own.png": (self.png, 0o604, NOBODY)}),
            ]:
                with self.subTest(path=path):
                    result = run(RECIPROCAL + ["--png", path], prefix=nobody)
                    if outcome == 0:
                        self.assertEqual(0, result.returncode, result.stderr)
                    else:
                        self.check_one_line(result, *outcome)
                    self.check_folder(folder, after)
            self.assertEqual([], os.listdir(closed))

    def in_namespace(self, script, folder):
        """Runs the shell `script` in `folder`, a 32 KiB tmpfs mounted in a
        private mount namespace (it goes with it): "$0" is the program,
        "$@" the reciprocal's options."""
        if not can(["unshare", "-m", "sh", "-c", "mount -t tmpfs -o size=4k tmpfs /mnt"]):
            self.skipTest("no private mount namespace with a tmpfs here (needs root)")
        return subprocess.run(
            ["unshare", "-m", "sh", "-c",
             f'mount -t tmpfs -o size=32k,mode=755 tmpfs "$1" && cd "$1" && shift && {script}',
             PROGRAM, folder, *RECIPROCAL],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=environment(), timeout=60)

    def test_full_disk(self):
        """A disk that fills while the pictures are written: the old files
        stay, nothing is left. The tmpfs holds 32 KiB, the pictures more."""
        with tempfile.TemporaryDirectory() as folder:
            result = self.in_namespace(
                'printf "old bytes\\n" > old.png; cp old.png old.svg;'
                ' "$0" "$@" --dimensioni 4000x4000 --svg old.svg --png old.png > out 2> err;'
                ' echo "status $?"; cat old.png old.svg err; ls -A', folder)
            lines = result.stdout.decode(errors="replace").splitlines()
            self.assertEqual(["status 4", "old bytes", "old bytes"], lines[:3], result.stderr)
            self.assertRegex(lines[3], "^grafici: impossibile scrivere '.*': "
                                       "No space left on device$")
            self.assertEqual(["err", "old.png", "old.svg", "out"], sorted(lines[4:]))

    def test_device_node(self):
        """A character device is written, not replaced: one made in a
        tmpfs of a private mount namespace (the system's null device)."""
        with tempfile.TemporaryDirectory() as folder:
            result = self.in_namespace(
                'mknod -m 666 node.png c 1 3; "$0" "$@" --png node.png;'
                ' echo "status $?"; stat -c %F node.png; ls -A', folder)
            self.assertEqual(["status 0", "character special file", "node.png"],
                             result.stdout.decode().splitlines()[-3:], result.stderr)


class SignalsAndLimits(unittest.TestCase):
    def test_closed_pipe_on_standard_output(self):
        """`grafici --help | true`: the reader is gone before the program
        writes. Status 4 and one line, not death by SIGPIPE."""
        for args in (["--help"], RECIPROCAL + ["--campioni"], RECIPROCAL + ["--png", "-"]):
            with self.subTest(args=args):
                read_end, write_end = os.pipe()
                os.close(read_end)
                try:
                    result = run(args, stdout=write_end)
                finally:
                    os.close(write_end)
                self.assertEqual(4, result.returncode, result.stderr)
                self.assertEqual(1, result.stderr.count(b"\n"), result.stderr)
                self.assertIn(b"Broken pipe", result.stderr)

    def test_signal_during_a_write(self):
        """The program waits for the reader of a FIFO while the SVG's
        temporary file exists: a signal then removes it and ends the program
        by that signal, the old file as it was."""
        for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal=number.name), tempfile.TemporaryDirectory() as folder:
                svg = pathlib.Path(folder, "a.svg")
                svg.write_bytes(OLD)
                fifo = os.path.join(folder, "pipe.png")
                os.mkfifo(fifo)
                process = subprocess.Popen([PROGRAM, *RECIPROCAL, "--svg", str(svg),
                                            "--png", fifo], stdout=subprocess.PIPE,
                                           stderr=subprocess.PIPE, env=environment())
                deadline = time.monotonic() + 30
                while not leftovers(folder) and time.monotonic() < deadline:
                    time.sleep(0.01)
                self.assertTrue(leftovers(folder), "the temporary file never appeared")
                process.send_signal(number)
                process.communicate(timeout=30)
                self.assertEqual(-number, process.returncode)
                self.assertEqual(OLD, svg.read_bytes())
                self.assertEqual(sorted(["a.svg", "pipe.png"]), sorted(os.listdir(folder)))

    def test_file_size_limit(self):
        """Beyond `ulimit -f` a write fails (SIGXFSZ is ignored): status 4."""
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder, "a.png")
            path.write_bytes(OLD)
            result = run(RECIPROCAL + ["--png", str(path)],
                         limits=[(resource.RLIMIT_FSIZE, 1024)])
            self.assertEqual(4, result.returncode, result.stderr)
            self.assertIn(b"File too large", result.stderr)
            self.assertEqual(1, result.stderr.count(b"\n"))
            self.assertEqual(OLD, path.read_bytes())
            self.assertEqual(["a.png"], os.listdir(folder))

    def test_too_little_memory(self):
        """An address space too small for the largest picture, at several
        sizes: status 1 or 4 and one line, never a signal, no file. Below
        some size the program cannot even start: the dynamic loader fails to
        map a library, or a library's own initialisation runs out of memory
        before the program's first line (Qt's GUI library throws there). A
        size where `--version` does not succeed is such a size, and shows
        nothing about the program."""
        failed = started = 0
        for mib in (80, 84, 88, 92, 96, 100, 110, 120, 140, 200, 400):
            with self.subTest(limit_mib=mib), tempfile.TemporaryDirectory() as folder:
                limits = [(resource.RLIMIT_AS, mib << 20)]
                if run(["--version"], limits=limits).returncode != 0:
                    continue
                started += 1
                result = run(RECIPROCAL + ["--dimensioni", "8192x8192", "--png",
                                           os.path.join(folder, "big.png"), "--svg",
                                           os.path.join(folder, "big.svg")],
                             limits=limits, timeout=120)
                self.assertIn(result.returncode, (0, 1, 4), result.stderr)
                if result.returncode == 0:
                    self.assertEqual(["big.png", "big.svg"], sorted(os.listdir(folder)))
                    continue
                failed += 1
                self.assertEqual(1, result.stderr.count(b"\n"), result.stderr)
                self.assertTrue(result.stderr.startswith(b"grafici: "), result.stderr)
                self.assertTrue(result.stderr.endswith(b"Cannot allocate memory\n"), result.stderr)
                self.assertEqual([], os.listdir(folder))
        if not started:
            # A sanitizer's build reserves terabytes of shadow address space.
            self.skipTest("the program starts under none of these limits")
        self.assertGreater(failed, 0, "no limit was too small: the test shows nothing")

if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    PROGRAM = os.path.abspath(sys.argv.pop())
    unittest.main(verbosity=2)
