// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The yardstick for the start-up benchmark: the least a Qt 6 Widgets program
// does to show one dialog (a title, a label and two push buttons). It shows
// nothing else and ends when the dialog is closed.
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QDialog dialog;
  dialog.setWindowTitle("Minimal Qt dialog");
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel("A minimal Qt 6 Widgets dialog.", &dialog));
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton("OK", &dialog);
  auto* cancel = new QPushButton("Cancel", &dialog);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  QObject::connect(&dialog, &QDialog::finished, &application, &QApplication::quit);
  dialog.show();
  return application.exec();
}
