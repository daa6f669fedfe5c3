#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/test and scripts/fuzz refuse arguments they do not know with one
usage line and status 2, before they install, configure or build anything: a
misspelt --sanitise must not run the plain build and report green. Run in a
scratch copy of the scripts, with the tools replaced by stand-ins that log
their calls.

Usage: script_arguments_test.py SOURCE_DIR"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = None

STAND_IN = """#!/bin/sh
echo "$(basename "$0") $*" >> "$CALL_LOG"
exit 0
"""

REFUSED = {
    "test": [["--sanitise"], ["--release-build"], ["sanitize"], ["--sanitize", "--soft-real"],
             ["--sanitize", "--sanitize"]],
    "fuzz": [["1x"], ["ten"], ["-5"], ["1.5"], [""], ["10", "20"]],
}


class ScriptArguments(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.tree = os.path.join(scratch.name, "tree")
        shutil.copytree(os.path.join(SOURCE, "scripts"), os.path.join(self.tree, "scripts"))
        stand_ins = os.path.join(scratch.name, "bin")
        os.mkdir(stand_ins)
        for tool in ("apt-get", "sudo", "dpkg-query", "cmake", "ctest", "clang++"):
            path = os.path.join(stand_ins, tool)
            with open(path, "w") as f:
                f.write(STAND_IN)
            os.chmod(path, 0o755)
        self.log = os.path.join(scratch.name, "calls")
        self.env = dict(os.environ, PATH=stand_ins + os.pathsep + os.environ["PATH"],
                        CALL_LOG=self.log)

    def test_unknown_arguments_are_refused_before_anything_runs(self):
        for script, cases in REFUSED.items():
            for arguments in cases:
                with self.subTest(script=script, arguments=arguments):
                    if os.path.exists(self.log):
                        os.remove(self.log)
                    result = subprocess.run(
                        [os.path.join(self.tree, "scripts", script)] + arguments, env=self.env,
                        capture_output=True, text=True, timeout=60)
                    self.assertEqual(result.returncode, 2, result.stderr)
                    self.assertEqual(result.stdout, "")
                    self.assertEqual(result.stderr.splitlines(),
                                     [result.stderr.splitlines()[0]], result.stderr)
                    self.assertTrue(result.stderr.startswith("usage: scripts/" + script),
                                    result.stderr)
                    self.assertFalse(os.path.exists(self.log), "a tool was run")


if __name__ == "__main__":
    SOURCE = os.path.abspath(sys.argv.pop(1))
    unittest.main()
