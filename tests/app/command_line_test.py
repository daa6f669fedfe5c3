#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's arguments, answered with no display at all: --help and
--version print and end with 0, a word that is no option is refused with one
line on standard error and exit code 2 (the options that compute without
windows are tested in without_windows_test.py), and an answer that cannot be
written is reported with one line on standard error and exit code 4. Had the
program opened its windows first, Qt
would abort for want of a display. The exact study comes from its module,
and without it the command line says so.

Usage: command_line_test.py PATH_TO_GRAFICI VERSION PLANTED_MODULE

PLANTED_MODULE is a stand-in for a study module someone else planted: it
appends "loaded" to the file $GRAFICI_TEST_MARKER when it is loaded."""

import os
import pathlib
import resource
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
sys.dont_write_bytecode = True  # keep the source tree clean
import full_disk  # noqa: E402

PROGRAM = VERSION = PLANTED = None
NOBODY = 65534

HELP = """\
Uso: {program} [opzioni]
Disegna F(x) = Num(x)/Den(x), rapporto di due polinomi di terzo grado,
su un intervallo [a, b] e ne trova il minimo e il massimo.

Opzioni:
  -h, --help              Mostra questo aiuto ed esce.
  -v, --version           Mostra la versione ed esce.
  -a <TESTO>              Estremo sinistro a dell'intervallo.
  -b <TESTO>              Estremo destro b dell'intervallo.
  --a1 <TESTO>            Coefficiente a' del numeratore (x^3).
  --b1 <TESTO>            Coefficiente b' del numeratore (x^2).
  --c1 <TESTO>            Coefficiente c' del numeratore (x).
  --d1 <TESTO>            Coefficiente d' del numeratore (costante).
  --a2 <TESTO>            Coefficiente a'' del denominatore (x^3).
  --b2 <TESTO>            Coefficiente b'' del denominatore (x^2).
  --c2 <TESTO>            Coefficiente c'' del denominatore (x).
  --d2 <TESTO>            Coefficiente d'' del denominatore (costante).
  --dimensioni <LxA>      Area interna della finestra principale, larghezza x
                          altezza in pixel: fissa la scala del grafico e le
                          dimensioni delle immagini (predefinita: 763x471).
  --png <FILE>            Scrive in FILE l'immagine PNG di LxA pixel della
                          finestra del grafico.
  --svg <FILE>            Scrive in FILE lo stesso grafico come disegno
                          vettoriale SVG.
  --campioni              Stampa anche le 301 ascisse e i valori campionati,
                          una coppia per riga, con 21 cifre significative e il
                          punto decimale.
  --studio                Stampa anche lo studio esatto di F, dopo le righe dei
                          risultati: zeri, poli, discontinuità eliminabili,
                          asintoti, segno, massimi e minimi relativi, flessi,
                          estremo inferiore e superiore su [a, b], F, F′ e F″,
                          parità, F(0), limiti, intervalli di crescenza e di
                          concavità; un record per riga, separato da
                          tabulazioni, con %.10g del valore esatto.
  --forme-esatte          Con '--studio', scrive i numeri dello studio in forma
                          esatta dove la trova (-1/3, (sqrt(15)-sqrt(7))/2), gli
                          altri con %.10g.
  --scala                 Disegna nelle immagini anche la scala: tacche e
                          numeri sugli assi, F e [a, b] sopra il grafico.
  --punti                 Segna nelle immagini anche i punti notevoli dello
                          studio su [a, b]: zeri (cerchio blu), massimi e minimi
                          (triangolo bordeaux in su, in giù), flessi (rombo blu
                          scuro), e gli asintoti a tratteggio nero.
  --vista-esatta          Disegna nelle immagini la vista esatta: ogni pixel
                          della curva deciso esattamente, i poli mai uniti, le
                          discontinuità eliminabili come cerchietti,
                          l'intervallo delle y scelto dallo studio (o da '--y').
  -y <Y0:Y1>              Con '--vista-esatta', l'intervallo delle y da Y0 a Y1
                          (Y0 < Y1, con il separatore decimale delle caselle).
  --tabella <FILE>        Scrive in FILE la tabella di variazione di F (x, F′,
                          F, F″ e il segno di F), in bianco e nero: SVG se FILE
                          finisce in .svg, altrimenti PNG (- per lo standard
                          output).
  --tabella-latex <FILE>  Scrive in FILE la stessa tabella in LaTeX, un
                          tikzpicture del pacchetto tkz-tab (- per lo standard
                          output).

Con un'opzione dei campi o delle uscite calcola senza finestre, come il
pulsante "Disegna": un campo non dato o vuoto è una casella vuota.
Stampa Inf(F) e Sup(F) con le loro ascisse, separati da tabulazioni, e
"Funzione costante" quando la finestra la mostrerebbe.

Esempi:
  grafici -a -1 -b 1 --d1 1 --c2 1 --d2 0
      F(x) = 1/x su [-1, 1]; stampa
      Inf(F)=	-Inf	per X=	-0.047
      Sup(F)=	+Inf	per X=	0.007
  grafici -a -1 -b 1 --d1 1 --c2 1 --d2 0 --png grafico.png
      lo stesso, e scrive il grafico in grafico.png (763x471 pixel).
  grafici -a -5 -b 5 --a1 1 --c1 -1 --b2 1 --d2 -4 --studio
      F(x) = (x^3 - x)/(x^2 - 4) su [-5, 5]; dopo Inf(F) e Sup(F) stampa
      zero	-1	1  (zero -1 di molteplicità 1), polo	2	1,
      asintoto_obliquo	1	0  (y = x), massimo	0.6136160176	0.1055821942,
      flesso	0	0, inf	-inf	-  e gli altri record (man grafici).
  grafici -a -5 -b 5 --a1 1 --c1 -1 --b2 1 --d2 -4 --png esatta.png --vista-esatta
      lo stesso F nella vista esatta: ogni ramo esce dal bordo, nessun
      segmento unisce i rami di un polo; le y da -7 a 7 scelte dallo studio
      (con --y -10:10 le sceglie chi scrive).

Stato d'uscita: 0 risultati stampati (e file scritti); 1 testo non numerico
o errore aritmetico (il messaggio sullo standard error); 2 opzioni errate;
3 funzione costante con --png o --svg: nessun file scritto; 4 errore di
scrittura.
"""
OPTIONS = " Vedi grafici --help.\n"


def run(*args, stdout=subprocess.PIPE, close_stdout=False, full_disk_stdout=False, program=None,
        as_user=None, marker=None, address_space=None):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "GRAFICI_MODULE_DIR")}
    env["LC_ALL"] = "C.UTF-8"  # the system's error texts in English
    if marker:
        env["GRAFICI_TEST_MARKER"] = str(marker)
    command = [program or PROGRAM, *args]
    if as_user is not None:
        command = ["setpriv", f"--reuid={as_user}", f"--regid={as_user}", "--clear-groups",
                   *command]
    if full_disk_stdout:
        return full_disk.run_with_full_standard_output(command, text=True, timeout=30, env=env)
    if close_stdout:
        command = ["/bin/sh", "-c", '"$0" "$@" >&-', *command]

    def limit():  # in the child, before the program starts
        if address_space is not None:
            resource.setrlimit(resource.RLIMIT_AS, (address_space, address_space))
    return subprocess.run(command, stdout=stdout, stderr=subprocess.PIPE, text=True, timeout=30,
                          env=env, preexec_fn=limit)


class CommandLine(unittest.TestCase):
    def test_answers(self):
        help_text = HELP.format(program=PROGRAM)
        for args, stdout in [
            (["--help"], help_text),
            (["-h"], help_text),
            (["-help"], help_text),
            (["--version"], f"grafici {VERSION}\n"),
            (["-v"], f"grafici {VERSION}\n"),
        ]:
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual((result.returncode, result.stdout, result.stderr),
                                 (0, stdout, ""))

    def test_refusals(self):
        for args, reason in [
            (["--verbose"], "opzione sconosciuta 'verbose'."),
            (["--verbose", "--quiet"], "opzioni sconosciute: verbose, quiet."),
            (["-platform", "xcb"], "opzione sconosciuta 'platform'."),
            (["--help=yes"], "valore inatteso dopo '--help'."),
            (["grafico.txt"], "argomento inatteso 'grafico.txt'."),
            (["--version", "1"], "argomento inatteso '1'."),
            (["--"], "argomento inatteso '--'."),
            ([""], "argomento inatteso ''."),
            (["-a", "-1", "-b", "1", "--scala"], "'--scala' vale solo con '--png' o '--svg'."),
            (["-a", "-1", "-b", "1", "--vista-esatta"],
             "'--vista-esatta' vale solo con '--png' o '--svg'."),
            (["-a", "-1", "-b", "1", "--png", "x.png", "--y", "-3:3"],
             "'--y' vale solo con '--vista-esatta'."),
            (["-a", "-1", "-b", "1", "--punti"], "'--punti' vale solo con '--png' o '--svg'."),
            (["-a", "-1", "-b", "1", "--punti", "--studio"],
             "'--punti' vale solo con '--png' o '--svg'."),
            (["-a", "-1", "-b", "1", "--forme-esatte"],
             "'--forme-esatte' vale solo con '--studio'."),
            (["-a", "-1", "-b", "1", "--forme-esatte", "--png", "f.png"],
             "'--forme-esatte' vale solo con '--studio'."),
        ]:
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual((result.returncode, result.stdout, result.stderr),
                                 (2, "", "grafici: " + reason + OPTIONS))

    def test_write_errors(self):
        """A full disk and a closed standard output: the answer is lost, and
        the program says so instead of ending with success."""
        reason = "grafici: impossibile scrivere lo standard output: "
        for args in (["--help"], ["--version"]):
            for stdout, cause in [
                ("full disk", "No space left on device"),
                ("closed", "Bad file descriptor"),
                ("closed pipe", "Broken pipe"),
            ]:
                with self.subTest(args=args, stdout=stdout):
                    if stdout == "closed":  # as `grafici --help >&-` runs it
                        result = run(*args, stdout=None, close_stdout=True)
                    elif stdout == "closed pipe":  # as `grafici --help | true` runs it
                        read_end, write_end = os.pipe()
                        os.close(read_end)
                        result = run(*args, stdout=write_end)
                        os.close(write_end)
                    elif full_disk.available():
                        result = run(*args, full_disk_stdout=True)
                    else:
                        print("skipped: no private mount namespace for a full disk here",
                              file=sys.stderr)
                        continue
                    self.assertEqual((result.returncode, result.stderr),
                                     (4, reason + cause + "\n"))

    def test_study_module(self):
        """The study comes from its module, beside the program in the build
        tree, installed elsewhere: the same program in a folder without it
        says so, for the study's records and its points on a picture, when it
        is installed nowhere, and studies as well when it is."""
        function = ["-a", "-5", "-b", "5", "--a1", "1", "--c1", "-1", "--b2", "1", "--d2", "-4"]
        program = pathlib.Path(PROGRAM).resolve()
        with tempfile.TemporaryDirectory() as folder:
            alone = pathlib.Path(folder) / "grafici"
            shutil.copy(program, alone)
            for extra in (["--studio"], ["--svg", "-", "--punti"]):
                with self.subTest(extra=extra):
                    found = run(*function, *extra)
                    self.assertEqual((found.returncode, found.stderr), (0, ""))
                    self.assertIn("asintoto_obliquo\t1\t0\n" if "--studio" in extra
                                  else "<svg", found.stdout)
                    moved = run(*function, *extra, program=str(alone))
                    if (program.parent / "grafici-study.so").exists():  # the build tree
                        self.assertEqual((moved.returncode, moved.stdout, moved.stderr),
                                         (1, "", "grafici: Lo studio non è disponibile: manca "
                                                 "il modulo grafici-study\n"))
                    else:  # installed: from the modules' folder
                        self.assertEqual((moved.returncode, moved.stdout, moved.stderr),
                                         (0, found.stdout, ""))

    def test_study_without_memory(self):
        """An address space too small for the study, for its records and for
        its points on a picture: status 1, one line, nothing on standard
        output, never a signal, whichever allocation fails (FLINT and GMP
        would abort the program). Halving finds, to 256 KiB, the smallest
        limit at which the study succeeds; just below it the study, its
        module loaded, runs out of memory. A limit at which `--version`
        does not succeed is below the program's own start (the dynamic
        loader or a library's initialisation fails) and shows nothing."""
        # Coefficients of 1e-4000: integers of 26,000 bits in the study.
        function = ["-a", "-3", "-b", "3", "--a1", "1", "--b1", "1e-4000", "--c1", "-2",
                    "--d1", "1e-4000", "--b2", "1", "--c2", "1e-4000", "--d2", "-2"]
        for extra in (["--studio"], ["--svg", "-", "--punti"]):
            with self.subTest(extra=extra):
                whole = run(*function, *extra)
                self.assertEqual((whole.returncode, whole.stderr), (0, ""))
                low, high = 16 << 20, 256 << 20
                if run(*function, *extra, address_space=high).returncode != 0:
                    self.skipTest("the study does not succeed within 256 MiB: a sanitizer's "
                                  "build reserves terabytes of shadow address space")
                failure = None
                while high - low > 256 << 10:
                    middle = (low + high) // 2
                    if run("--version", address_space=middle).returncode != 0:
                        low = middle
                        continue
                    result = run(*function, *extra, address_space=middle)
                    if result.returncode == 0:
                        self.assertEqual(result.stdout, whole.stdout)
                        high = middle
                        continue
                    self.assertEqual((result.returncode, result.stdout), (1, ""), result.stderr)
                    self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
                    self.assertTrue(result.stderr.startswith("grafici: "), result.stderr)
                    low, failure = middle, result.stderr
                self.assertEqual(failure, "grafici: Cannot allocate memory\n")

    @unittest.skipUnless(os.geteuid() == 0, "needs root, to be another user and to chown")
    def test_planted_module(self):
        """A study module that another user put beside the program, in a
        folder anyone may write to but no one may rename another's files in
        (sticky, as /tmp), is never loaded: not by root, nor by anyone else
        but its owner, for whom it is the user's own code."""
        function = ["-a", "-5", "-b", "5", "--a1", "1", "--c1", "-1", "--b2", "1", "--d2", "-4",
                    "--studio"]
        program = pathlib.Path(PROGRAM).resolve()
        build_tree = (program.parent / "grafici-study.so").exists()
        with tempfile.TemporaryDirectory() as folder:
            os.chmod(folder, 0o755)
            shared = pathlib.Path(folder) / "shared"
            shared.mkdir(mode=0o1777)
            os.chmod(shared, 0o1777)
            alone = shared / "grafici"
            shutil.copy(program, alone)
            planted = shared / "grafici-study.so"
            shutil.copy(PLANTED, planted)
            os.chown(planted, NOBODY, NOBODY)
            marker = shared / "marker"

            as_root = run(*function, program=str(alone), marker=marker)
            self.assertFalse(marker.exists(), "the planted module ran as root")
            if build_tree:  # installed nowhere: the refusal says why
                self.assertEqual((as_root.returncode, as_root.stdout, as_root.stderr),
                                 (1, "", "grafici: Lo studio non è disponibile: il modulo "
                                         f"grafici-study è stato rifiutato: {planted} "
                                         "appartiene a un altro utente\n"))
            else:  # the installed module comes first
                self.assertEqual((as_root.returncode, as_root.stderr), (0, ""))

            as_another = run(*function, program=str(alone), marker=marker, as_user=NOBODY + 1)
            self.assertFalse(marker.exists(), "the planted module ran as another user")
            self.assertEqual(as_another.returncode, 1 if build_tree else 0)
            if build_tree:  # its owner may run it: the marker works
                run(*function, program=str(alone), marker=marker, as_user=NOBODY)
                self.assertEqual(marker.read_text(), "loaded\ncalled\n")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    PLANTED = sys.argv.pop()
    VERSION = sys.argv.pop()
    PROGRAM = sys.argv.pop()
    unittest.main(verbosity=2)
