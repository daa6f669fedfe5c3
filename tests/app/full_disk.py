# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A full disk for a test, never the system's /dev/full: a small tmpfs
filled up, mounted in a private mount namespace that ends with the command."""

import subprocess
import tempfile

# "$0" is the folder, "$@" the command; `yes` fills the tmpfs.
SCRIPT = ('mount -t tmpfs -o size=8k tmpfs "$0" && { yes > "$0/filler" 2> "$0/why" || true; }'
          ' && exec "$@" > "$0/out"')


def available():
    """Whether this machine gives the test a private mount namespace with a
    tmpfs (it needs root, or user namespaces)."""
    try:
        return subprocess.run(["unshare", "-m", "sh", "-c", "mount -t tmpfs tmpfs /mnt"],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              timeout=30).returncode == 0
    except (OSError, subprocess.TimeoutExpired):
        return False


def run_with_full_standard_output(command, **options):
    """Runs `command` with its standard output on a file of a full disk."""
    with tempfile.TemporaryDirectory() as folder:
        return subprocess.run(["unshare", "-m", "sh", "-c", SCRIPT, folder, *command],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, **options)
