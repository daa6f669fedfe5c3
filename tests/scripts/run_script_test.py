#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/run in a scratch copy of the tree, with apt, dpkg-query, cmake and
the program replaced by stand-ins that log their calls: without a display it
stops at once with one line; with one it installs only the run group,
configures a new build folder once, builds and starts the program.

Usage: run_script_test.py SOURCE_DIR"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = None

# Logs its name and arguments; dpkg-query answers that everything is installed.
STAND_IN = """#!/bin/sh
echo "$(basename "$0") $*" >> "$CALL_LOG"
[ "$(basename "$0")" = dpkg-query ] && printf 'install ok installed'
exit 0
"""


class RunScript(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.tree = os.path.join(scratch.name, "tree")
        shutil.copytree(os.path.join(SOURCE, "scripts"), os.path.join(self.tree, "scripts"))
        stand_ins = os.path.join(scratch.name, "bin")
        os.mkdir(stand_ins)
        for tool in ("apt-get", "sudo", "dpkg-query", "cmake"):
            self.write_stand_in(os.path.join(stand_ins, tool))
        self.write_stand_in(os.path.join(self.tree, "build", "src", "app", "grafici"))
        self.log = os.path.join(scratch.name, "calls")
        self.env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        self.env.update(PATH=stand_ins + os.pathsep + os.environ["PATH"], CALL_LOG=self.log)

    @staticmethod
    def write_stand_in(path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(STAND_IN)
        os.chmod(path, 0o755)

    def run_script(self, **display):
        result = subprocess.run([os.path.join(self.tree, "scripts", "run")], env=dict(
            self.env, **display), capture_output=True, text=True, timeout=60)
        if not os.path.exists(self.log):
            return result, []
        with open(self.log) as log:
            return result, log.read().splitlines()

    def test_without_a_display_it_stops_before_anything_else(self):
        result, calls = self.run_script()
        self.assertNotEqual(result.returncode, 0)
        self.assertEqual(result.stdout, "")
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        self.assertIn("DISPLAY", result.stderr)
        self.assertIn("WAYLAND_DISPLAY", result.stderr)
        self.assertEqual(calls, [])

    def test_with_a_display_it_sets_up_builds_and_starts(self):
        for display in ({"DISPLAY": ":5"}, {"WAYLAND_DISPLAY": "wayland-0"}):
            with self.subTest(**display):
                if os.path.exists(self.log):
                    os.remove(self.log)
                result, calls = self.run_script(**display)
                self.assertEqual(result.returncode, 0, result.stderr)
                queried = " ".join(c for c in calls if c.startswith("dpkg-query"))
                self.assertIn("qt6-base-dev", queried)  # the run group ...
                self.assertNotIn("libgtest-dev", queried)  # ... and nothing of the test group
                self.assertNotIn("clang", queried)
                self.assertEqual([c for c in calls if not c.startswith("dpkg-query")], [
                    "cmake -S . -B build -G Ninja",
                    "cmake --build build --target grafici",
                    "grafici ",
                ])

    def test_a_configured_build_folder_is_not_configured_again(self):
        open(os.path.join(self.tree, "build", "build.ninja"), "w").close()
        result, calls = self.run_script(DISPLAY=":5")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual([c for c in calls if not c.startswith("dpkg-query")], [
            "cmake --build build --target grafici",
            "grafici ",
        ])


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    SOURCE = sys.argv.pop()
    unittest.main(verbosity=2)
