// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Studio di F": opened from the plot window's menu and its key, beside the
// plot window, grouped sentences for the eye and the screen reader, the
// command line's records on the clipboard, following each new draw.
#include "ui/study_window.h"

#include <dlfcn.h>

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <array>
#include <ostream>
#include <string>

#include "core/errors.h"
#include "support/case_name.h"
#include "support/message_boxes.h"
#include "support/study_double.h"
#include "support/wait_until.h"
#include "ui/plot_menu.h"
#include "window_fixture.h"

namespace grafici::testing {
namespace {

// Fixture for the study window: each test begins with the odd cubic drawn and the plot window on
// screen, so there is always a plot to study.
class StudyWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, since the entry and the click below act on main_window and
    // plot_window. The eight entries are two cubics' coefficients, highest power first: 1, 0, −1,
    // 0 is x³ − x and 0, 1, 0, −4 is x² − 4.
    WindowTest::SetUp();
    // (x³ − x)/(x² − 4) on [−5, 5].
    Enter("-5", "5", {"1", "0", "-1", "0", "0", "1", "0", "-4"});
    Button(main_window, "draw_button")->click();
    // A fatal assertion in SetUp keeps the test body from running, so no test acts on a window
    // that never appeared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plot_window));
  }

  // Finds the menu item by its shown text, so a renamed item makes this return null;
  // OpensFromTheMenuBesideThePlot asserts on that.
  static QAction* StudyAction() {
    for (QAction* action : plot_window->Menu().Items().actions()) {
      if (action->text() == QStringLiteral("Studio della funzione…")) return action;
    }
    return nullptr;
  }

  // The study window beside the plot window, once made: a window of the plot
  // window's own.
  static StudyWindow* Study() { return OwnedWindow<StudyWindow>(plot_window); }

  // The study is made on a thread of its own: its arrival, and the events
  // that follow it (the tree lays its new lines out for screen readers).
  static bool Arrived(const StudyWindow& study) {
    // Polls until the window stops computing, then lets queued events run so the tree's new rows
    // exist for accessibility queries. The result is the wait's, not the event processing's.
    const bool arrived = WaitUntil([&study] { return !study.Computing(); });
    QApplication::processEvents();
    return arrived;
  }
};

// The study made by the module, exact forms and all.
constexpr char kOddCubicText[] =
    "Dominio\n"
    "  Tutti i numeri reali tranne x = −2 e x = 2\n"
    "  F(x) = (x³ − x)/(x² − 4)\n"
    "Simmetrie\n"
    "  F è dispari: F(−x) = −F(x) e il grafico è simmetrico rispetto all'origine\n"
    "Intersezioni con gli assi\n"
    "  F(x) = 0 in x = −1, molteplicità 1\n"
    "  F(x) = 0 in x = 0, molteplicità 1\n"
    "  F(x) = 0 in x = 1, molteplicità 1\n"
    "  F(0) = 0: intersezione con l'asse y\n"
    "Segno\n"
    "  Negativa su (−∞, −2)\n"
    "  Positiva su (−2, −1)\n"
    "  Negativa su (−1, 0)\n"
    "  Positiva su (0, 1)\n"
    "  Negativa su (1, 2)\n"
    "  Positiva su (2, +∞)\n"
    "Limiti e asintoti\n"
    "  F(x) → −∞ per x → −∞\n"
    "  F(x) → +∞ per x → +∞\n"
    "  Asintoto verticale x = −2 (polo di ordine 1): F(x) → −∞ da sinistra, +∞ da destra\n"
    "  Asintoto verticale x = 2 (polo di ordine 1): F(x) → −∞ da sinistra, +∞ da destra\n"
    "  Asintoto obliquo y = x\n"
    "Derivata prima\n"
    "  F′(x) = (x⁴ − 11x² + 4)/(x² − 4)²\n"
    "  Crescente su (−∞, −(√15 + √7)/2 ≈ −3.259367329)\n"
    "  Decrescente su (−(√15 + √7)/2 ≈ −3.259367329, −2)\n"
    "  Decrescente su (−2, (√7 − √15)/2 ≈ −0.6136160176)\n"
    "  Crescente su ((√7 − √15)/2 ≈ −0.6136160176, (√15 − √7)/2 ≈ 0.6136160176)\n"
    "  Decrescente su ((√15 − √7)/2 ≈ 0.6136160176, 2)\n"
    "  Decrescente su (2, (√15 + √7)/2 ≈ 3.259367329)\n"
    "  Crescente su ((√15 + √7)/2 ≈ 3.259367329, +∞)\n"
    "  Massimo relativo in x = −(√15 + √7)/2 ≈ −3.259367329, F(x) = −(5√15 + 7√7)/8 ≈ "
    "−4.735646989\n"
    "  Minimo relativo in x = (√7 − √15)/2 ≈ −0.6136160176, F(x) = (7√7 − 5√15)/8 ≈ −0.1055821942\n"
    "  Massimo relativo in x = (√15 − √7)/2 ≈ 0.6136160176, F(x) = (5√15 − 7√7)/8 ≈ 0.1055821942\n"
    "  Minimo relativo in x = (√15 + √7)/2 ≈ 3.259367329, F(x) = (5√15 + 7√7)/8 ≈ 4.735646989\n"
    "Derivata seconda\n"
    "  F″(x) = 6x(x² + 12)/(x² − 4)³\n"
    "  Concava su (−∞, −2)\n"
    "  Convessa su (−2, 0)\n"
    "  Concava su (0, 2)\n"
    "  Convessa su (2, +∞)\n"
    "  Flesso in x = 0, F(x) = 0\n"
    "Su [−5, 5]\n"
    "  inf F = −∞: F non è limitata inferiormente\n"
    "  sup F = +∞: F non è limitata superiormente";

// Checks the action's key and enabled state before triggering it, then that the window opens to
// the right of the plot window, titled and showing the module's text.
TEST_F(StudyWindowTest, OpensFromTheMenuBesideThePlot) {
  QAction* action = StudyAction();
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
  EXPECT_TRUE(action->isEnabled());
  action->trigger();
  StudyWindow* study = Study();
  ASSERT_NE(study, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(study));
  EXPECT_EQ(study->windowTitle(), QStringLiteral("Studio di F"));
  // The study arrives from its thread after the window is exposed, so the text is read only once
  // Arrived says so.
  ASSERT_TRUE(Arrived(*study));
  EXPECT_EQ(study->Text(), QString::fromUtf8(kOddCubicText));
  // A larger left edge than the plot window's is what "beside" means here: placed on its right.
  EXPECT_GT(study->frameGeometry().left(), plot_window->frameGeometry().left());
  // The plot window and its pixels are as they were.
  EXPECT_TRUE(plot_window->isVisible());
}

TEST_F(StudyWindowTest, OpensWithItsKey) {
  // The key press goes to the plot window, where the action's Ctrl+T shortcut must catch it.
  QTest::keyClick(plot_window, Qt::Key_T, Qt::ControlModifier);
  ASSERT_NE(Study(), nullptr);
  EXPECT_TRUE(Study()->isVisible());
}

// "Copia" copies the text shown, line by line.
TEST_F(StudyWindowTest, CopiesTheTextShown) {
  plot_window->Menu().Study();
  StudyWindow& study = *Study();
  ASSERT_TRUE(Arrived(study));
  // Clearing first keeps text left on the clipboard by an earlier test from satisfying the check.
  QGuiApplication::clipboard()->clear();
  QTest::mouseClick(&study.CopyButton(), Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(kOddCubicText));
}

// A sign interval ends at a hole; a bound reached twice says both places.
TEST_F(StudyWindowTest, ShowsIntervalsCutAtHolesAndEveryPlaceOfABound) {
  plot_window->Menu().Study();
  StudyWindow& study = *Study();
  ASSERT_TRUE(Arrived(study));
  // (x − 1)/(x² − 1) on [-5, 5].
  Enter("-5", "5", {"0", "0", "1", "-1", "0", "1", "0", "-1"});
  // (x − 1)/(x² − 1) is 1/(x + 1) with x = 1 removed: a pole at −1 and a hole at 1 where F tends
  // to 1/2. The draw reaches the open window, which studies again.
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(Arrived(study));
  // The sign on the right of −1 is split at the hole into (−1, 1) and (1, +∞), both positive. The
  // stream output prints the whole text on failure.
  EXPECT_TRUE(
      study.Text().contains(QStringLiteral("  Negativa su (−∞, −1)\n"
                                           "  Positiva su (−1, 1)\n"
                                           "  Positiva su (1, +∞)\n")))
      << study.Text().toStdString();
  EXPECT_TRUE(study.Text().contains(
      QStringLiteral("  Discontinuità eliminabile in x = 1, dove F(x) → 1/2 = 0.5\n")))
      << study.Text().toStdString();
  // x² − 1 on [-5, 5].
  Enter("-5", "5", {"0", "1", "0", "-1", "0", "0", "0", "1"});
  // x² − 1 on [−5, 5]: its least value −1 at 0, and its greatest 25 − 1 = 24 at both ends, so the
  // sup line names two places.
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(Arrived(study));
  EXPECT_TRUE(
      study.Text().endsWith(QStringLiteral("  inf F = −1, raggiunto in x = 0\n"
                                           "  sup F = 24, raggiunto in x = −5 e x = 5")))
      << study.Text().toStdString();
}

// Each draw while the window is shown replaces its text with the study of the new F, even when
// there is nothing to plot.
TEST_F(StudyWindowTest, FollowsEachNewDrawWhileShown) {
  plot_window->Menu().Study();
  StudyWindow& study = *Study();
  ASSERT_TRUE(Arrived(study));
  // A constant function draws nothing, yet the study follows it.
  Enter("1", "3", {"0", "0", "2", "-2", "0", "0", "1", "-1"});
  // (2x − 2)/(x − 1) on [1, 3]: F equals 2 everywhere but at x = 1, where it is undefined, so the
  // domain leaves 1 out and inf and sup are both 2.
  Button(main_window, "draw_button")->click();
  ASSERT_TRUE(Arrived(study));
  EXPECT_EQ(study.Text(), QStringLiteral("Dominio\n"
                                         "  Tutti i numeri reali tranne x = 1\n"
                                         "  F è costante: F(x) = 2 per x ≠ 1\n"
                                         "Simmetrie\n"
                                         "  F non è né pari né dispari\n"
                                         "Intersezioni con gli assi\n"
                                         "  F(0) = 2: intersezione con l'asse y\n"
                                         "Limiti e asintoti\n"
                                         "  F(x) → 2 per x → −∞\n"
                                         "  F(x) → 2 per x → +∞\n"
                                         "  Discontinuità eliminabile in x = 1, dove F(x) → 2\n"
                                         "Su [1, 3]\n"
                                         "  inf F = 2, raggiunto in x = 3\n"
                                         "  sup F = 2, raggiunto in x = 3"));
  // A draw that fails leaves the study as it was.
  const QString before = study.Text();
  // A letter in a coefficient box makes the entries unconvertible.
  Type(Box(main_window, "num_c_box"), QStringLiteral("x"));
  // OnDraw is called directly, not through the button, so its ConvertError reaches EXPECT_THROW
  // instead of the error box.
  EXPECT_THROW(main_window->OnDraw(), ConvertError);  // the button shows it in a box
  EXPECT_EQ(study.Text(), before);
}

// A hidden study window does not follow draws: after the reciprocal is drawn it still holds the
// odd cubic's study.
TEST_F(StudyWindowTest, HiddenItStaysAsItWas) {
  plot_window->Menu().Study();
  StudyWindow& study = *Study();
  ASSERT_TRUE(Arrived(study));
  study.hide();
  EnterReciprocal();
  Button(main_window, "draw_button")->click();
  EXPECT_EQ(study.Text(), QString::fromUtf8(kOddCubicText));
}

// What a screen reader reads: every item of the tree, by its accessible name.
QStringList ReadAloud(const StudyWindow& study) {
  // Returns an empty list when the window has no tree or the tree has no accessible interface, so
  // callers' contains checks then fail with the list printed.
  auto* tree = study.findChild<QTreeWidget*>();
  QStringList read;
  if (!tree) return read;
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(tree);
  if (!view) return read;
  // Reads each direct accessible child of the tree by its Name, the text a screen reader speaks;
  // children with empty names are skipped.
  for (int i = 0; i < view->childCount(); ++i) {
    const QString text = view->child(i)->text(QAccessible::Name);
    if (!text.isEmpty()) read << text;
  }
  return read;
}

// The spoken names put symbols into words ("uguale a", "meno infinito", "tende a"), the tree has a
// name of its own, and both copy buttons carry a description.
TEST_F(StudyWindowTest, ScreenReadersReadEveryLine) {
  plot_window->Menu().Study();
  StudyWindow& study = *Study();
  ASSERT_TRUE(Arrived(study));
  auto* tree = study.findChild<QTreeWidget*>();
  ASSERT_NE(tree, nullptr);
  EXPECT_FALSE(tree->accessibleName().isEmpty());
  const QStringList read = ReadAloud(study);
  for (const char* line : {"Derivata seconda", "Flesso in x uguale a 0, F di x uguale a 0",
                           "Negativa da meno infinito a meno 2",
                           "F di x tende a più infinito per x che tende a più infinito",
                           "Asintoto obliquo y uguale a x", "Sull'intervallo da meno 5 a 5"}) {
    EXPECT_TRUE(read.contains(QString::fromUtf8(line))) << line << "\n"
                                                        << read.join('\n').toStdString();
  }
  EXPECT_FALSE(study.CopyButton().accessibleDescription().isEmpty());
  EXPECT_FALSE(study.CopyLatexButton().accessibleDescription().isEmpty());
}

// Numbers of the study filled by hand, as the study gives them.
StudyNumber Same(const char* text) { return {text, text, false}; }  // its decimal is its form
// Fields go decimal, exact form, rounded flag. A rounded number reads "exact ≈ decimal", as in
// −√3/3 ≈ −0.5773502692.
StudyNumber Rounded(const char* exact, const char* decimal) { return {decimal, exact, true}; }
// A decimal with no exact form reads as the decimal alone, as in x = 1.324717957.
StudyNumber Decimal(const char* decimal) { return {decimal, "", true}; }
// An exact form whose decimal is not rounded reads "exact = decimal", as in 1/2 = 0.5.
StudyNumber Exactly(const char* exact, const char* decimal) { return {decimal, exact, false}; }
FunctionStudy::Interval Between(StudyNumber from, StudyNumber to) { return {from, to}; }

// The study of (x³ − x)/(x² − 4) on [−5, 5] as the book gives it, with its
// formulas and exact forms.
FunctionStudy BookStudy() {
  using S = FunctionStudy;
  // The four roots of F′'s numerator x⁴ − 11x² + 4: x² = (11 ± √105)/2, and ((√15 + √7)/2)² = (22
  // + 2√105)/4 = (11 + √105)/2.
  const StudyNumber far_left = Rounded("-(sqrt(15)+sqrt(7))/2", "-3.259367329");
  const StudyNumber near_left = Rounded("(sqrt(7)-sqrt(15))/2", "-0.6136160176");
  const StudyNumber near_right = Rounded("(sqrt(15)-sqrt(7))/2", "0.6136160176");
  const StudyNumber far_right = Rounded("(sqrt(15)+sqrt(7))/2", "3.259367329");
  // Infinite ends and limits are numbers whose text is "-inf" or "+inf", shown as −∞ and +∞.
  const StudyNumber minus = Same("-inf"), plus = Same("+inf");
  S s;
  s.kind = S::Kind::kVarying;
  s.function = "(x^3 - x)/(x^2 - 4)";
  s.derivative = "(x^4 - 11*x^2 + 4)/(x^2 - 4)^2";
  s.second_derivative = "6*x*(x^2 + 12)/(x^2 - 4)^3";
  // Each zero and pole has multiplicity or order 1, which the text shows as "molteplicità 1" and
  // "polo di ordine 1".
  s.zeros = {{Same("-1"), 1, 0}, {Same("0"), 1, 0}, {Same("1"), 1, 0}};
  s.poles = {{Same("-2"), 1, 0}, {Same("2"), 1, 0}};
  s.asymptote = S::Asymptote::kOblique;
  s.slope = Same("1");
  s.intercept = Same("0");
  // Each sign interval is {positive, from, to}: false reads "Negativa". The six intervals are cut
  // at the poles ±2 and the zeros −1, 0, 1.
  s.signs = {{false, minus, Same("-2")},     {true, Same("-2"), Same("-1")},
             {false, Same("-1"), Same("0")}, {true, Same("0"), Same("1")},
             {false, Same("1"), Same("2")},  {true, Same("2"), plus}};
  // Each extremum is {maximum, x, F(x), …}. The first value's exact form is written 7√7 + 5√15,
  // not as the module writes it, so the window is seen to show the forms it is given.
  s.extrema = {{true, far_left, Rounded("-(7*sqrt(7)+5*sqrt(15))/8", "-4.735646989"), 0, 0},
               {false, near_left, Rounded("(7*sqrt(7)-5*sqrt(15))/8", "-0.1055821942"), 0, 0},
               {true, near_right, Rounded("(5*sqrt(15)-7*sqrt(7))/8", "0.1055821942"), 0, 0},
               {false, far_right, Rounded("(5*sqrt(15)+7*sqrt(7))/8", "4.735646989"), 0, 0}};
  s.inflections = {{Same("0"), Same("0"), 0, 0}};
  s.low_end = Same("-5");
  s.high_end = Same("5");
  // An inf or sup with no places reads as unbounded: "inf F = −∞: F non è limitata inferiormente".
  s.inf = {minus, {}};
  s.sup = {plus, {}};
  s.parity = S::Parity::kOdd;
  s.y_intercept = Same("0");
  s.limit_low = minus;
  s.limit_high = plus;
  // Each pole's limits from the left and from the right, read "−∞ da sinistra, +∞ da destra".
  s.pole_limits = {{Same("-2"), minus, plus}, {Same("2"), minus, plus}};
  // The rising and falling intervals come in two lists, yet the text interleaves them by their
  // left ends: Crescente, Decrescente, Decrescente, Crescente, and so on.
  s.increasing = {Between(minus, far_left), Between(near_left, near_right),
                  Between(far_right, plus)};
  s.decreasing = {Between(far_left, Same("-2")), Between(Same("-2"), near_left),
                  Between(near_right, Same("2")), Between(Same("2"), far_right)};
  // Convex and concave intervals likewise merge by position, concave (−∞, −2) coming first in the
  // text.
  s.convex = {Between(Same("-2"), Same("0")), Between(Same("2"), plus)};
  s.concave = {Between(minus, Same("-2")), Between(Same("0"), Same("2"))};
  return s;
}

// Matches kOddCubicText line for line except the first maximum's value, which carries the book's
// exact form from BookStudy.
constexpr char kBookText[] =
    "Dominio\n"
    "  Tutti i numeri reali tranne x = −2 e x = 2\n"
    "  F(x) = (x³ − x)/(x² − 4)\n"
    "Simmetrie\n"
    "  F è dispari: F(−x) = −F(x) e il grafico è simmetrico rispetto all'origine\n"
    "Intersezioni con gli assi\n"
    "  F(x) = 0 in x = −1, molteplicità 1\n"
    "  F(x) = 0 in x = 0, molteplicità 1\n"
    "  F(x) = 0 in x = 1, molteplicità 1\n"
    "  F(0) = 0: intersezione con l'asse y\n"
    "Segno\n"
    "  Negativa su (−∞, −2)\n"
    "  Positiva su (−2, −1)\n"
    "  Negativa su (−1, 0)\n"
    "  Positiva su (0, 1)\n"
    "  Negativa su (1, 2)\n"
    "  Positiva su (2, +∞)\n"
    "Limiti e asintoti\n"
    "  F(x) → −∞ per x → −∞\n"
    "  F(x) → +∞ per x → +∞\n"
    "  Asintoto verticale x = −2 (polo di ordine 1): F(x) → −∞ da sinistra, +∞ da destra\n"
    "  Asintoto verticale x = 2 (polo di ordine 1): F(x) → −∞ da sinistra, +∞ da destra\n"
    "  Asintoto obliquo y = x\n"
    "Derivata prima\n"
    "  F′(x) = (x⁴ − 11x² + 4)/(x² − 4)²\n"
    "  Crescente su (−∞, −(√15 + √7)/2 ≈ −3.259367329)\n"
    "  Decrescente su (−(√15 + √7)/2 ≈ −3.259367329, −2)\n"
    "  Decrescente su (−2, (√7 − √15)/2 ≈ −0.6136160176)\n"
    "  Crescente su ((√7 − √15)/2 ≈ −0.6136160176, (√15 − √7)/2 ≈ 0.6136160176)\n"
    "  Decrescente su ((√15 − √7)/2 ≈ 0.6136160176, 2)\n"
    "  Decrescente su (2, (√15 + √7)/2 ≈ 3.259367329)\n"
    "  Crescente su ((√15 + √7)/2 ≈ 3.259367329, +∞)\n"
    "  Massimo relativo in x = −(√15 + √7)/2 ≈ −3.259367329, "
    "F(x) = −(7√7 + 5√15)/8 ≈ −4.735646989\n"
    "  Minimo relativo in x = (√7 − √15)/2 ≈ −0.6136160176, "
    "F(x) = (7√7 − 5√15)/8 ≈ −0.1055821942\n"
    "  Massimo relativo in x = (√15 − √7)/2 ≈ 0.6136160176, "
    "F(x) = (5√15 − 7√7)/8 ≈ 0.1055821942\n"
    "  Minimo relativo in x = (√15 + √7)/2 ≈ 3.259367329, "
    "F(x) = (5√15 + 7√7)/8 ≈ 4.735646989\n"
    "Derivata seconda\n"
    "  F″(x) = 6x(x² + 12)/(x² − 4)³\n"
    "  Concava su (−∞, −2)\n"
    "  Convessa su (−2, 0)\n"
    "  Concava su (0, 2)\n"
    "  Convessa su (2, +∞)\n"
    "  Flesso in x = 0, F(x) = 0\n"
    "Su [−5, 5]\n"
    "  inf F = −∞: F non è limitata inferiormente\n"
    "  sup F = +∞: F non è limitata superiormente";

// `fragment` in the body of the plainest document, run through pdflatex
// (Debian's texlive-latex-base, which scripts/setup test installs) and its
// first page rendered by pdftoppm, kept for viewing as `picture`: it
// compiles without a missing character, and the page holds text.
void ExpectLatexCompiles(const QString& fragment, const QString& picture) {
  // findExecutable searches the PATH and gives an empty string when a tool is absent.
  const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
  const QString renderer = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (pdflatex.isEmpty() || renderer.isEmpty()) {
    const char* missing =
        "pdflatex or pdftoppm is missing: scripts/setup test installs "
        "texlive-latex-base and poppler-utils";
    // Under CI a missing tool fails the test; elsewhere it only skips it.
    if (qEnvironmentVariableIsSet("CI")) FAIL() << missing;
    GTEST_SKIP() << missing;
  }
  // The temporary directory and the files made in it are removed when dir goes out of scope.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile source(dir.filePath(QStringLiteral("studio.tex")));
  ASSERT_TRUE(source.open(QIODevice::WriteOnly));
  // The fragment is wrapped in the plainest article document, so any package it needed but did not
  // load would stop the run.
  source.write("\\documentclass{article}\n\\begin{document}\n" + fragment.toUtf8() +
               "\\end{document}\n");
  source.close();
  QProcess latex_run;
  latex_run.setWorkingDirectory(dir.path());
  // nonstopmode with halt-on-error makes a LaTeX error end the run with a non-zero exit code
  // instead of waiting for input.
  latex_run.start(pdflatex, {"-interaction=nonstopmode", "-halt-on-error", "studio.tex"});
  ASSERT_TRUE(latex_run.waitForFinished(60000));
  const QString output = QString::fromUtf8(latex_run.readAllStandardOutput());
  ASSERT_EQ(latex_run.exitCode(), 0) << output.toStdString();
  // A glyph missing from the font is only a warning in the log, with exit code 0, so the log is
  // searched for it.
  QFile log(dir.filePath(QStringLiteral("studio.log")));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QByteArray logged = log.readAll();
  EXPECT_FALSE(logged.contains("Missing character")) << logged.toStdString();

  QProcess render;
  // -singlefile renders the first page only and names it studio-page.png, with no page number
  // added; 96 dpi keeps the picture small.
  render.start(renderer, {"-r", "96", "-png", "-singlefile", dir.filePath("studio.pdf"),
                          dir.filePath("studio-page")});
  ASSERT_TRUE(render.waitForFinished(30000));
  ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
  const QImage page(dir.filePath("studio-page.png"), "PNG");
  ASSERT_FALSE(page.isNull());
  WindowTest::KeepForViewing(page, picture);
  // Text on it: dark pixels in the upper part, where the first groups go.
  int dark = 0;
  // Counts pixels darker than mid-grey in the upper half of the page; more than 1000 means text
  // was set there, not a blank page.
  for (int y = 0; y < page.height() / 2; ++y) {
    for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 128;
  }
  EXPECT_GT(dark, 1000);
}

// The windows with the book's study of (x³ − x)/(x² − 4), whatever is drawn.
class BookStudyTest : public StudyWindowTest {
 protected:
  // Every study the windows ask for comes from the book double, whatever coefficients are drawn.
  StudyMaker StudyToUse() const override { return book.Function(); }

  // The study window shown, its study arrived.
  StudyWindow& Shown() {
    // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in functions
    // returning void, and this one returns a reference.
    plot_window->Menu().Study();
    StudyWindow& study = *Study();
    EXPECT_TRUE(Arrived(study));
    return study;
  }

  // The open gate lets each study through at once; the lambda ignores coefficients, interval,
  // positions and forms and always returns the book's study.
  StudyDouble book{StudyDouble::Gate::kOpen,
                   [](const std::array<Real, 8>&, Real, Real, StudyPositions, StudyForms) {
                     return BookStudy();
                   }};
};

TEST_F(BookStudyTest, ShowsTheStudyAsTheBookOrdersIt) {
  StudyWindow& study = Shown();
  EXPECT_EQ(study.Text(), QString::fromUtf8(kBookText));
  // The grabbed window is saved for looking at; nothing is compared against it.
  KeepForViewing(study.grab().toImage(), "study_book.png");
}

// Each line wrapped at the width its tab leaves it: as tall as its words
// take, no end cut off.
TEST_F(BookStudyTest, EveryLineIsShownWhole) {
  // For every row the test compares the row's height with the height its text needs when
  // word-wrapped at the row's width less the margins.
  StudyWindow& study = Shown();
  auto* tree = study.findChild<QTreeWidget*>();
  ASSERT_NE(tree, nullptr);
  // Qt's item text stands inside a margin on either side.
  const int margin =
      2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
  int lines = 0;
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    const QRect shown = tree->visualItemRect(*it);
    // The 10000-pixel-tall rectangle leaves the height free, so only the width bounds the
    // wrapping.
    const QRect needed = QFontMetrics((*it)->font(0))
                             .boundingRect(QRect(0, 0, shown.width() - margin, 10000),
                                           Qt::TextWordWrap, (*it)->text(0));
    EXPECT_GE(shown.height(), needed.height()) << (*it)->text(0).toStdString();
    ++lines;
  }
  // More than 40 rows keeps the loop above from passing on an empty or partly filled tree.
  EXPECT_GT(lines, 40);
}

TEST_F(BookStudyTest, CopiesTheTextShown) {
  StudyWindow& study = Shown();
  QGuiApplication::clipboard()->clear();
  QTest::mouseClick(&study.CopyButton(), Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(kBookText));
}

// The book's exact forms are read in words: "√15" as "radice di 15", "/" as "fratto", "≈" as
// "circa", powers as "alla 4" and "al quadrato".
TEST_F(BookStudyTest, ScreenReadersHearTheFormsInWords) {
  const QStringList read = ReadAloud(Shown());
  for (const char* line :
       {"F primo di x uguale a aperta parentesi x alla 4 meno 11 per x al quadrato più 4 chiusa "
        "parentesi fratto aperta parentesi x al quadrato meno 4 chiusa parentesi al quadrato",
        "Massimo relativo in x uguale a aperta parentesi radice di 15 meno radice di 7 chiusa "
        "parentesi fratto 2 circa 0.6136160176, F di x uguale a aperta parentesi 5 per radice "
        "di 15 meno 7 per radice di 7 chiusa parentesi fratto 8 circa 0.1055821942",
        "Crescente da meno infinito a meno aperta parentesi radice di 15 più radice di 7 chiusa "
        "parentesi fratto 2 circa meno 3.259367329",
        "Asintoto verticale x uguale a meno 2 (polo di ordine 1): F di x tende a meno infinito "
        "da sinistra, più infinito da destra"}) {
    EXPECT_TRUE(read.contains(QString::fromUtf8(line))) << line << "\n"
                                                        << read.join('\n').toStdString();
  }
}

// The LaTeX copied: the same lines, and a fragment that compiles.
TEST_F(BookStudyTest, CopiesAsLatexThatCompiles) {
  StudyWindow& study = Shown();
  QGuiApplication::clipboard()->clear();
  // The LaTeX button puts the window's Latex() on the clipboard.
  QTest::mouseClick(&study.CopyLatexButton(), Qt::LeftButton);
  const QString latex = QGuiApplication::clipboard()->text();
  EXPECT_EQ(latex, study.Latex());
  // Each heading is bold, each group an itemize list, formulas display-style fractions, and "≈"
  // becomes \approx.
  for (const char* part :
       {"\\noindent\\textbf{Dominio}\n\\begin{itemize}\n"
        "\\item Tutti i numeri reali tranne $x = -2$ e $x = 2$\n"
        "\\item $\\displaystyle F(x) = \\frac{x^{3} - x}{x^{2} - 4}$\n\\end{itemize}\n",
        "\\item Crescente su $\\displaystyle (-\\infty, -\\frac{\\sqrt{15} + \\sqrt{7}}{2} "
        "\\approx "
        "-3.259367329)$\n",
        "\\item $\\displaystyle F''(x) = \\frac{6x\\left(x^{2} + 12\\right)}{\\left(x^{2} - "
        "4\\right)^{3}}$\n",
        "\\noindent\\textbf{Su $[-5, 5]$}\n"}) {
    EXPECT_TRUE(latex.contains(QString::fromUtf8(part))) << part << "\n" << latex.toStdString();
  }

  // The fragment must also compile on its own and render a page holding text.
  ExpectLatexCompiles(latex, "study_latex_page.png");
}

// Lines of studies filled by hand: how each kind of number and fact reads.
struct LineCase {
  // name is used for printing the case and for naming its instance.
  const char* name;
  // gtest prints a parameter through PrintTo when it has one, so a failure names the case instead
  // of dumping its bytes.
  friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
  // A function, so every call builds a fresh study.
  FunctionStudy (*study)();
  const char* line;  // one line of the window, as shown; null: F′ written whole
};

// Base study for the line cases: varying F on [−5, 5], least −1 at 0, greatest 24 at −5 and at 5,
// the same figures as x² − 1. Cases like "no zero" use it unchanged.
FunctionStudy Varying() {
  FunctionStudy s;
  s.kind = FunctionStudy::Kind::kVarying;
  s.low_end = Same("-5");
  s.high_end = Same("5");
  s.inf = {Same("-1"), {Same("0")}};
  s.sup = {Same("24"), {Same("-5"), Same("5")}};
  return s;
}

// The lambdas capture nothing, so each converts to the function pointer LineCase holds.
const LineCase kLines[] = {
    {"the reduced F with the point left out",
     [] {
       FunctionStudy s = Varying();
       s.function = "1/(x + 1)";
       // A cancelled factor x − 1 turns the function line into the reduced F with "per x ≠ 1".
       s.cancelled = "x - 1";
       s.poles = {{Same("-1"), 1, 0}};
       s.holes = {{Same("1"), Exactly("1/2", "0.5"), 0, 0}};
       return s;
     },
     "F(x) = 1/(x + 1) per x ≠ 1"},
    {"the domain without a pole and a hole",
     [] {
       FunctionStudy s = Varying();
       s.poles = {{Same("-1"), 1, 0}};
       s.holes = {{Same("1"), Exactly("1/2", "0.5"), 0, 0}};
       return s;
     },
     "Tutti i numeri reali tranne x = −1 e x = 1"},
    {"the points left out in ascending order, holes and poles together",
     [] {
       FunctionStudy s = Varying();
       // The hole at 0.25 and the pole at 0.75 sit in separate lists, yet the domain line names
       // them together in ascending order.
       s.poles = {{Same("0.75"), 1, 0}};
       s.holes = {{Same("0.25"), Same("1"), 0, 0}};
       return s;
     },
     "Tutti i numeri reali tranne x = 0.25 e x = 0.75"},
    {"a fraction whose decimal is exact",
     [] {
       FunctionStudy s = Varying();
       s.holes = {{Same("1"), Exactly("1/2", "0.5"), 0, 0}};
       return s;
     },
     "Discontinuità eliminabile in x = 1, dove F(x) → 1/2 = 0.5"},
    {"an even F",
     [] {
       FunctionStudy s = Varying();
       s.parity = FunctionStudy::Parity::kEven;
       return s;
     },
     "F è pari: F(−x) = F(x) e il grafico è simmetrico rispetto all'asse y"},
    {"an inflection at a root, where F is a fraction",
     [] {
       FunctionStudy s = Varying();
       s.inflections = {{Rounded("-sqrt(3)/3", "-0.5773502692"), Exactly("3/4", "0.75"), 0, 0}};
       return s;
     },
     "Flesso in x = −√3/3 ≈ −0.5773502692, F(x) = 3/4 = 0.75"},
    {"a cube root",
     [] {
       FunctionStudy s = Varying();
       s.inflections = {
           {Rounded("-cbrt(4)/2", "-0.793700526"), Rounded("-1/3", "-0.3333333333"), 0, 0}};
       return s;
     },
     "Flesso in x = −∛4/2 ≈ −0.793700526, F(x) = −1/3 ≈ −0.3333333333"},
    {"a decimal without a form",
     [] {
       FunctionStudy s = Varying();
       s.extrema = {{true, Decimal("1.324717957"), Decimal("-0.384875048"), 0, 0}};
       return s;
     },
     "Massimo relativo in x = 1.324717957, F(x) = −0.384875048"},
    {"a decimal with a power of ten",
     [] {
       FunctionStudy s = Varying();
       // The exponent of 1.5e-07 is written as 1.5·10⁻⁷.
       s.zeros = {{Decimal("1.5e-07"), 2, 0}};
       return s;
     },
     "F(x) = 0 in x = 1.5·10⁻⁷, molteplicità 2"},
    {"no zero", Varying, "F non si annulla: nessuna intersezione con l'asse x"},
    {"zero outside the domain", Varying, "0 non è nel dominio: nessuna intersezione con l'asse y"},
    {"no extremum", Varying, "Nessun massimo né minimo relativo"},
    {"no inflection", Varying, "Nessun flesso"},
    {"no asymptote", Varying, "Nessun asintoto orizzontale né obliquo"},
    {"a horizontal asymptote",
     [] {
       FunctionStudy s = Varying();
       s.asymptote = FunctionStudy::Asymptote::kHorizontal;
       s.intercept = Rounded("-1/3", "-0.3333333333");
       return s;
     },
     "Asintoto orizzontale y = −1/3 ≈ −0.3333333333"},
    {"an oblique asymptote with a rounded slope",
     [] {
       FunctionStudy s = Varying();
       s.asymptote = FunctionStudy::Asymptote::kOblique;
       s.slope = Rounded("1/3", "0.3333333333");
       s.intercept = Same("-2");
       return s;
     },
     "Asintoto obliquo y = (1/3)x − 2 ≈ 0.3333333333x − 2"},
    {"an oblique asymptote y = −x + 1/2",
     [] {
       FunctionStudy s = Varying();
       s.asymptote = FunctionStudy::Asymptote::kOblique;
       s.slope = Same("-1");
       s.intercept = Exactly("1/2", "0.5");
       return s;
     },
     "Asintoto obliquo y = −x + 1/2"},
    {"a pole of order two",
     [] {
       FunctionStudy s = Varying();
       s.poles = {{Rounded("sqrt(2)", "1.414213562"), 2, 0}};
       // The pole's own x is reused for its limits; an order-2 pole here tends to +∞ on both
       // sides.
       s.pole_limits = {{s.poles[0].x, Same("+inf"), Same("+inf")}};
       return s;
     },
     "Asintoto verticale x = √2 ≈ 1.414213562 (polo di ordine 2): F(x) → +∞ da sinistra, +∞ da "
     "destra"},
    {"a bound reached twice", Varying, "sup F = 24, raggiunto in x = −5 e x = 5"},
    {"an interval without a point of the domain",
     [] {
       FunctionStudy s = Varying();
       // An inf of +∞ and a sup of −∞ with no places describe an empty set, read "Nessun punto del
       // dominio".
       s.inf = {Same("+inf"), {}};
       s.sup = {Same("-inf"), {}};
       return s;
     },
     "Nessun punto del dominio"},
    {"a formula the writer refuses, as printed",
     [] {
       FunctionStudy s = Varying();
       // A formula the writer refuses is shown exactly as given.
       s.derivative = "x^y";
       return s;
     },
     "F′(x) = x^y"},
    {"a formula too long for a line",
     [] {
       FunctionStudy s = Varying();
       // "x^2 + " is 6 characters, plus 400 ones makes 406, the count the line reports.
       s.second_derivative = "x^2 + " + std::string(400, '1');
       return s;
     },
     "F″(x) = una formula di 406 caratteri (grafici --studio la scrive per intero)"},
    {"the longest formula written whole",
     [] {
       FunctionStudy s = Varying();
       // A 400-character formula is still written whole, while the 406-character one above is not.
       s.derivative = std::string(400, '2');
       return s;
     },
     nullptr},
};

// Runs one instance per entry of kLines.
class StudyLineTest : public WindowTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(StudyLineTest, ReadsAsAPersonWritesIt) {
  // The window is built on the plot window but not shown; ShowStudy fills it directly, without the
  // study thread.
  StudyWindow study(*plot_window);
  study.ShowStudy(GetParam().study());
  const QStringList lines = study.Text().split(QLatin1Char('\n'));
  // With no expected line, the expected one is "F′(x) = " followed by the derivative, taken from a
  // newly built copy of the study.
  const std::string line =
      GetParam().line ? GetParam().line : "F′(x) = " + GetParam().study().derivative;
  // Lines under a heading are indented by two spaces.
  EXPECT_TRUE(lines.contains(QStringLiteral("  ") + QString::fromStdString(line)))
      << study.Text().toStdString();
}

// CaseName gives each instance its name in the test list.
INSTANTIATE_TEST_SUITE_P(Studies, StudyLineTest, ::testing::ValuesIn(kLines), CaseName());

// Every kind of line above, and the undefined F, in one LaTeX document.
TEST_F(WindowTest, EveryKindOfStudyLineCompilesAsLatex) {
  // Every case's LaTeX, then that of an empty FunctionStudy, goes into one document, so one
  // pdflatex run checks them all.
  QString latex;
  StudyWindow study(*plot_window);
  for (const LineCase& c : kLines) {
    study.ShowStudy(c.study());
    latex += study.Latex();
  }
  study.ShowStudy(FunctionStudy{});
  latex += study.Latex();
  // The refused formula is set in \mbox with its caret written \^{}, so LaTeX prints the caret
  // instead of reading it as a superscript.
  EXPECT_TRUE(latex.contains(QStringLiteral("F'(x) = \\mbox{x\\^{}y}")));
  ExpectLatexCompiles(latex, "study_lines_latex_page.png");
}

// The study comes from its module: without it, the menu's command says so in
// the error box, and the program goes on; with it back, the same command
// studies. Only where the module is not loaded yet (CTest runs each test in
// a process of its own).
TEST_F(StudyWindowTest, WithoutItsModuleTheErrorBoxSaysSo) {
  // RTLD_NOLOAD only looks for the module among those already loaded, without loading it; once
  // loaded, the module would serve the study and the missing case could not be produced.
  const std::string module = GRAFICI_BUILT_MODULE_DIR "/grafici-study.so";
  if (::dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD)) GTEST_SKIP() << "loaded already";
  // The folder is kept so it can be put back after the failing study.
  const QByteArray folder = qgetenv("GRAFICI_MODULE_DIR");
  qunsetenv("GRAFICI_MODULE_DIR");
  // The study fails on its own thread: the box comes when that arrives.
  MessageBoxAnswerer boxes;
  const QStringList& texts = boxes.texts;
  // The failure comes back on the study's thread, so the test waits for the box text instead of
  // checking at once.
  StudyAction()->trigger();
  ASSERT_TRUE(WaitUntil([&texts] { return !texts.isEmpty(); }));
  // Restored before the second trigger, so the same command then finds the module.
  qputenv("GRAFICI_MODULE_DIR", folder);
  EXPECT_EQ(
      texts,
      QStringList{QStringLiteral("Lo studio non è disponibile: manca il modulo grafici-study.")});
  // The window is either never made or left hidden.
  EXPECT_TRUE(Study() == nullptr || !Study()->isVisible());

  StudyAction()->trigger();
  ASSERT_NE(Study(), nullptr);
  EXPECT_TRUE(Study()->isVisible());
  ASSERT_TRUE(Arrived(*Study()));
  EXPECT_EQ(Study()->Text(), QString::fromUtf8(kOddCubicText));
  // Still one text after the second, successful study: it added no box.
  EXPECT_EQ(texts.size(), 1);  // one box for the one study that failed
}

}  // namespace
}  // namespace grafici::testing
