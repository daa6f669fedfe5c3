// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/application.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "forms/error_box_display.h"
#include "forms/font_substitutes.h"
#include "forms/qt_translations.h"
#include "forms/termination_signals.h"

namespace grafici {

namespace {
Application* instance = nullptr;
}  // namespace

QString ApplicationTitle(const QString& executable_path) {
  const QString name = QFileInfo(executable_path).fileName();
  const QString stem = name.left(name.indexOf(QLatin1Char('.')));
  if (stem.isEmpty()) return stem;
  return stem.left(1) + stem.mid(1).toLower();
}

Application::Application(QApplication& qt)
    : qt_(qt), title_(ApplicationTitle(QCoreApplication::applicationFilePath())) {
  // The main window decides when the application ends, not the last window.
  qt_.setQuitOnLastWindowClosed(false);
  SubstituteDesignFont();
  InstallItalianQtTexts();
  // A session that ends, or Ctrl+C, ends the program as closing the main window does.
  termination_signals_ = std::make_unique<TerminationSignals>([this] { Terminate(); });
  instance = this;
}

Application::~Application() {
  termination_signals_.reset();
  DestroyForms();
  instance = nullptr;
}

Application& Application::Instance() {
  if (!instance) throw std::logic_error("no application object exists");
  return *instance;
}

bool Application::IsMainForm(const QWidget* form) const {
  return main_form_ && forms_.front().get() == form;
}

TForm& Application::MainForm() const {
  if (!main_form_) throw std::logic_error("no main window exists");
  return *forms_.front();
}

int Application::Run() {
  qt_.exec();
  DestroyForms();
  return 0;
}

// exit, not quit: quit would first close every window; the windows are
// hidden and destroyed after the loop, the plot window first.
void Application::Terminate() { QCoreApplication::exit(0); }

void Application::DestroyForms() {
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) (*it)->hide();
  while (!forms_.empty()) forms_.pop_back();
  main_form_ = false;
}

void Application::ShowException(const Exception& error) {
  try {
    QPointer<QWidget> previous = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, title_, QString(), QMessageBox::Ok);
    // The message may hold what the user typed: never read as markup.
    SetErrorBoxText(box, error);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (previous) previous->activateWindow();
  } catch (const std::exception& failure) {
    // No box (out of memory): the message goes to the terminal, whole, and
    // the application goes on. Nothing here allocates.
    const std::string& message = error.Message();
    std::fputs("grafici: ", stderr);
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fprintf(stderr, ". (no error box: %s)\n", failure.what());
  }
}

}  // namespace grafici
